#pragma once

#include "framework/core/timers/timer.h"
#include "framework/save/savable.h"

namespace Framework::Core {

/// A countdown that is saved with its room. The times it reports are refreshed every `_updateDelay` seconds, and
/// whenever it is started, paused or changed.
class TimeController : public Managers::SaveSystem::SavableBehaviour<Timer> {
 public:
  static void Describe(Engine::TypeBuilder<TimeController>& type);
  /// The pattern for `TimeSpan::ToString`: "1d:02h", "2h:05m" or "5:09".
  static std::string_view GetDefaultTimeFormat(Engine::TimeSpan span);

  Engine::Event<> OnTimeStarted, OnTimeFinished, OnLoaded;

  virtual void StartTimer(float seconds);
  virtual void Pause();
  virtual void Resume();
  /// Completes on a following frame.
  virtual void Finish() { StartTimer(0); }
  virtual void Completed();
  void AddSeconds(int seconds) { Shift(static_cast<float>(seconds)); }
  void SubtractSeconds(int seconds) { Shift(-static_cast<float>(seconds)); }

  Engine::TimeSpan RemainingTime() const { return remainingTime; }
  float RemainingSeconds() const { return static_cast<float>(remainingTime.TotalSeconds()); }
  double Duration() const { return timer.Duration(); }
  bool IsExpired() const { return RemainingSeconds() < 0.001f; }
  std::string FormattedTime() const { return remainingTime.ToString(GetDefaultTimeFormat(remainingTime)); }
  bool IsRunning() const { return _isRunning; }
  bool IsLoaded() const { return _isLoaded; }
  /// Whether this frame made the periodic refresh.
  bool DidUpdate() const { return _didUpdate; }
  void UpdateRemainingTime() {
    timer.FollowClockBack(Engine::DateTime::Now());
    remainingTime = TimerTracker::TimerRemaining(timer);
  }
  void UpdatePassedTime() { elapsedTime = TimerTracker::TimerElapsed(timer); }

  Timer& State() override { return timer; }

 protected:
  /// A timer that expired meanwhile raises `OnLoaded` but not `OnTimeFinished`.
  void Restore() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override { TimerTracker::UntrackTimer(timer); }

  Timer timer;
  Engine::TimeSpan remainingTime, elapsedTime;

 private:
  /// Makes the cached times exact. Those of a paused timer are already.
  void Refresh();
  void Shift(float seconds);

  float _updateDelay = 0.25f;
  /// Seconds since the last refresh.
  float _timer = 0;
  bool _isRunning = false, _isLoaded = false, _didUpdate = false;
};

}  // namespace Framework::Core
