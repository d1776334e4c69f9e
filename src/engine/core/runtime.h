#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

/// The moments of a frame at which engine modules work, in order.
enum class Phase {
  Input,        // the device's state for this frame
  Pointers,     // UI and collider events; scene loads and first-frame hooks come just before
  Physics,      // once per fixed step, after OnFixedStep
  BeforeFrame,  // after the fixed steps, before OnFrame
  Tweens,       // after OnFrame, delayed calls, routines and tasks
  Animation,
  LateTweens,  // after OnLateFrame
  Layout,
  Particles,
  Audio,
  Visibility,  // end-of-frame waits and destruction follow
  Count
};

struct RuntimeOptions {
  /// Empty: `../content` and `../baked`, seen from the program.
  std::filesystem::path contentDir, bakedDir;
  /// Where saves go. Empty: the user's data folder.
  std::filesystem::path dataDir;
  /// Absent: different at every run.
  std::optional<std::uint64_t> seed;
  /// When set, the wall clock starts at these ticks and follows game time.
  std::optional<std::int64_t> virtualClockStart;
  /// Empty: the system's.
  std::string language;
  Vec2Int screenSize{1280, 720};
  /// No window and no audio device.
  bool headless = true;
  /// Each frame first waits for the thread pool to run dry, so that runs repeat exactly.
  bool waitForPool = false;
  /// Runs `Object::Check` on whatever is loaded.
  bool checkContent = false;
};

/// One run of the engine. It owns all state, so another can follow it in the same process; only one exists at a time.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  /// Cancels tasks, destroys every object, then the assets, then the services. Doesn't pause: see `Quit`.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current() { return *_current; }
  static bool Exists() { return _current != nullptr; }

  Event<> BeforeFirstScene, AfterFirstScene;
  /// After the components' own hooks.
  Event<bool> PauseChanged;
  /// Raised first thing when the run ends, while everything still exists.
  Event<> Stopping;
  /// For engine modules. Game code has the hooks of `Behaviour`.
  Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

  const RuntimeOptions& Options() const { return _options; }
  void Start(std::string_view firstScene);
  /// Runs one frame, without drawing it.
  void Step();

  /// Pausing takes the focus first, and resuming gives it back afterwards.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool IsPaused() const { return _paused; }
  bool IsFocused() const { return _focused; }
  /// Asks the main loop to end. The game is paused when the frame is over, so that it saves.
  void Quit() { _quitting = true; }
  bool IsQuitting() const { return _quitting; }
  /// True while the run is being torn down.
  bool IsStopping() const { return _stopping; }

  /// Makes `service` the answer of `Service<T>()`, for interfaces and stand-ins. Call it before the first use.
  template <class T>
  T& Provide(std::unique_ptr<T> service) {
    return *static_cast<T*>(Adopt(IndexOf<T>(), service.release(), [](void* s) { delete static_cast<T*>(s); }));
  }

  /// The service if it has been made, else null.
  template <class T>
  T* Find() const {
    return static_cast<T*>(_services[IndexOf<T>()]);
  }

 private:
  struct Owned {
    std::size_t index;
    void (*free)(void*);
  };

  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = NextIndex();
    return index;
  }
  static std::size_t NextIndex();
  void* Adopt(std::size_t index, void* service, void (*free)(void*));

  static inline Runtime* _current = nullptr;
  RuntimeOptions _options;
  std::array<Event<>, static_cast<std::size_t>(Phase::Count)> _phases;
  std::array<void*, 512> _services{};
  std::vector<Owned> _owned;
  bool _paused = false;
  bool _focused = true;
  bool _quitting = false;
  bool _stopping = false;
};

/// The one `T` of this run, made on first use (on the main thread) and destroyed with the run, latest first.
/// This is where state goes that would otherwise be static.
template <class T>
T& Service() {
  Runtime& runtime = Runtime::Current();
  if (T* service = runtime.Find<T>()) return *service;
  if constexpr (std::is_default_constructible_v<T>) {
    return runtime.Provide(std::unique_ptr<T>(new T()));
  } else {
    Detail::ThrowNullReference();
  }
}

}  // namespace Engine
