/*
 * Owns the running game and moves it on frame by frame, turning errors in its log into exceptions.
 * The log listener gathers errors under a lock, and each step ends by throwing the first of them.
 * Restart and Kill note the clock, screen size and reachability while the runtime lives, close it,
 * and launch a new one that goes on from there.
 */
#include "playthrough.h"

#include <filesystem>

#include "app/game.h"
#include "crosspromo/promotion.h"
#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace Drive {

using Engine::Service;

Playthrough::Playthrough(Engine::RuntimeOptions options)
    : _options(std::move(options)), _listener([this](Engine::Log::Level level, std::string_view message) {
        const std::scoped_lock lock(_logMutex);
        const auto occurs = [&](const std::string& text) { return message.find(text) != message.npos; };
        // The allowed texts are matched as a message arrives, so Allow has no effect on errors
        // gathered before it.
        if (level == Engine::Log::Level::Error && std::ranges::none_of(_allowed, occurs)) _errors.emplace_back(message);
      }) {
  Launch(true);
}

// The device and the app handler are set up between making the runtime and launching the game, so
// that the game finds them from its start.
void Playthrough::Launch(bool reachable) {
  _runtime.emplace(_options);
  Service<Engine::Device>().SetReachable(reachable);
  // The maker's other apps are the sibling apps of the data folder, so that a scenario can install one.
  _runtime->Provide<CrossPromo::IAppHandler>(std::make_unique<CrossPromo::SiblingAppHandler>());
  App::Launch(*_runtime);
}

void Playthrough::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Skipping one frame's time keeps Wait meaning the same number of seconds on the clock while
    // no frame runs.
    if (_runtime->IsPaused())
      Service<Engine::Clock>().Skip(Engine::TimeSpan::FromSeconds(Engine::Time::UnscaledDelta()));
    else if (frame)
      frame(*_runtime);
    else
      _runtime->Step();
    CheckLog();
  }
}

void Playthrough::Wait(double seconds) {
  // The small deduction keeps a rounding error from costing a frame: at 60 frames a second, a
  // product of 6.0000001 gives 6 frames, not 7.
  Step(Engine::ToInt(std::ceil(seconds * Engine::Time::FramesPerSecond - 1e-3)));
}

void Playthrough::Restart() {
  const bool reachable = Service<Engine::Device>().IsReachable();
  _options.virtualClockStart = Service<Engine::Clock>().UtcNow().Ticks();
  _options.screenSize = Service<Engine::Screen>().Size();
  Close();
  Launch(reachable);
}

void Playthrough::Kill() {
  namespace fs = std::filesystem;
  const fs::path data = _options.dataDir;
  if (data.empty()) throw Failure("kill needs a data folder");
  // The copy lies beside the data folder, "data.killed" next to "data", so that the rename below
  // needn't move it between file systems.
  const fs::path kept = data.parent_path() / (data.filename().string() + ".killed");
  fs::remove_all(kept);
  fs::copy(data, kept, fs::copy_options::recursive);
  const bool reachable = Service<Engine::Device>().IsReachable();
  _options.virtualClockStart = Service<Engine::Clock>().UtcNow().Ticks();
  _options.screenSize = Service<Engine::Screen>().Size();
  Close();
  // Whatever closing wrote is what a killed game never gets to write.
  fs::remove_all(data);
  fs::rename(kept, data);
  Launch(reachable);
}

void Playthrough::Close() {
  // Leaves _runtime empty: no Step or Game may follow until Launch fills it again.
  _runtime->SetPaused(true);
  _runtime.reset();
}

void Playthrough::CheckLog() {
  const std::scoped_lock lock(_logMutex);
  // Not a `Failure`, which `try` would swallow.
  if (!_errors.empty()) throw std::runtime_error("error in the log: " + std::exchange(_errors, {}).front());
}

void Playthrough::Allow(std::string text) {
  const std::scoped_lock lock(_logMutex);
  _allowed.push_back(std::move(text));
}

}  // namespace Drive
