#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

namespace Framework::Core {

/// When a timer started and when it expires, on the device's wall clock, so that it goes on while the app is closed.
struct Timer : Engine::Tracked {
  static void Describe(Engine::TypeBuilder<Timer>& type);

  /// Both start it, and keep a `StartingTime` that it already has.
  void SetExpireTime(Engine::TimeSpan span);
  void SetExpireTime(Engine::DateTime dateTime);
  /// In seconds.
  double Duration() const { return (ExpireTime - StartingTime).TotalSeconds(); }
  void From(const Timer& other) { *this = other; }
  /// A clock moved back leaves the start ahead of `now`, and more time left than the timer's length: it then counts
  /// from `now` again, keeping its length.
  void FollowClockBack(Engine::DateTime now);

  /// Not counting: never started, paused or fired.
  bool IsInvalid = true;
  Engine::DateTime ExpireTime;
  /// The minimum date until it is started.
  Engine::DateTime StartingTime;
};

/// Fires the timers whose time has passed, once a frame.
class TimerTracker : public Engine::Behaviour {
 public:
  /// The timer is made invalid after `completed` has run, so restarting it from there has no effect. It stays tracked
  /// until it is untracked or gone. Throws `std::invalid_argument` for an empty action.
  static void TrackTimer(Timer& timer, std::function<void()> completed);
  static void UntrackTimer(const Timer& timer);
  /// Negative once it has expired.
  static Engine::TimeSpan TimerRemaining(const Timer& timer) { return timer.ExpireTime - Engine::DateTime::Now(); }
  static Engine::TimeSpan TimerElapsed(const Timer& timer) { return Engine::DateTime::Now() - timer.StartingTime; }

  size_t TrackedCount() const { return _timers.size(); }

 private:
  struct Entry {
    Engine::Ref<Timer> timer;
    std::function<void()> completed;
  };

  void OnFrame() override;

  static inline Engine::Ref<TimerTracker> _instance;
  /// A deque, so that an action stays where it is while it tracks more timers.
  std::deque<Entry> _timers;
};

}  // namespace Framework::Core
