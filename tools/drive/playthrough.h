#pragma once

#include "engine/engine.h"

namespace Drive {

/// A command did not do, or find, what the scenario says.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The real game without a window, on a virtual clock.
class Playthrough {
 public:
  explicit Playthrough(Engine::RuntimeOptions options);

  Engine::Runtime& Game() { return *_runtime; }
  /// Counts from the next `Restart`.
  Engine::RuntimeOptions& Options() { return _options; }

  /// No frames run while the game is paused or has quit; only the wall clock goes on.
  void Step(int frames = 1);
  void Wait(double seconds);
  /// As closing the window and starting the game again does. The device stays as it is.
  void Restart();
  /// As the system killing the game and the player starting it again: only what was already on disk is kept.
  void Kill();
  /// As closing the window does.
  void Close();

  /// Throws if an error has been logged since the last time, other than one that `Allow` let through.
  void CheckLog();
  void Allow(std::string text);

  /// When set, runs each frame in place of a bare step, so that a benchmark can time it and build its draw list.
  std::function<void(Engine::Runtime&)> frame;

 private:
  void Launch(bool reachable);

  Engine::RuntimeOptions _options;
  std::mutex _logMutex;
  std::vector<std::string> _errors, _allowed;
  Engine::Log::Listener _listener;
  std::optional<Engine::Runtime> _runtime;
};

}  // namespace Drive
