#include "engine/platform/input.h"
#include "framework/core/timers/timer.h"
#include "framework/save/savable.h"

namespace Framework::Core {

/// For trying saved timers by hand: Q starts one of ten seconds, and the log says when it ends.
class TestTimeSave : public Managers::SaveSystem::SavableBehaviour<Timer> {
 public:
  Timer& State() override { return _timer; }

 private:
  void OnFirstFrame() override {
    TimerTracker::TrackTimer(_timer, [] { Engine::Log::Info("completed"); });
    Engine::Service<Engine::Input>().SetTextEntryActive(true);
  }

  void OnFrame() override {
    if (Engine::Service<Engine::Input>().TypedText().find_first_of("qQ") == std::string::npos) return;
    Engine::Log::Info("started_________");
    _timer.SetExpireTime(Engine::TimeSpan::FromSeconds(10));
  }

  void OnDestroy() override { TimerTracker::UntrackTimer(_timer); }

  Timer _timer;
};

REGISTER_TYPE(TestTimeSave, "Framework.Core.TestTimeSave");

}  // namespace Framework::Core
