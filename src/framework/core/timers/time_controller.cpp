/*
 * Runs a countdown on a saved `Timer` and caches its remaining and elapsed time. `StartTimer` sets
 * the expiry and registers with `TimerTracker`, whose action ends in `Completed`. Pausing,
 * resuming and shifting refresh the cache first, because they or a later resume calculate from it,
 * and the last two then go through `StartTimer`, so they raise `OnTimeStarted` as well.
 */
#include "framework/core/timers/time_controller.h"

#include "engine/core/random.h"

namespace Framework::Core {
namespace {

/// A number that makes no span becomes one that no date can take, which the timer reports.
Engine::TimeSpan ToSpan(float seconds) {
  try {
    return Engine::TimeSpan::FromSeconds(seconds);
  } catch (const std::out_of_range&) {
    return Engine::TimeSpan(Engine::DateTime::MaxTicks);
  }
}

}  // namespace

REGISTER_TYPE(TimeController, "Framework.Core.TimeController");

void TimeController::Describe(Engine::TypeBuilder<TimeController>& type) {
  type.Base<SavableBehaviour<Timer>>()
      .Field("_updateDelay", &TimeController::_updateDelay)
      .Property("IsRunning", &TimeController::IsRunning)
      .Property("IsExpired", &TimeController::IsExpired)
      .Property("RemainingSeconds", &TimeController::RemainingSeconds)
      .Property("FormattedTime", &TimeController::FormattedTime)
      .Method("StartTimer", &TimeController::StartTimer)
      .Method("Pause", &TimeController::Pause)
      .Method("Resume", &TimeController::Resume)
      .Method("Finish", &TimeController::Finish)
      .Method("AddSeconds", &TimeController::AddSeconds)
      .Method("SubtractSeconds", &TimeController::SubtractSeconds);
}

std::string_view TimeController::GetDefaultTimeFormat(Engine::TimeSpan span) {
  if (span.TotalDays() >= 1) return "d'd:'hh'h'";
  return span.TotalHours() >= 1 ? "h'h:'mm'm'" : "m':'ss";
}

// Clocks start out of step, so that those of a room don't all refresh in one frame.
void TimeController::OnFirstFrame() { _timer = Engine::Random::Range(0.0f, _updateDelay); }

void TimeController::OnFrame() {
  // Cleared even while stopped, so `DidUpdate` holds for a single frame.
  _didUpdate = false;
  if (!_isRunning) return;
  _timer += Engine::Time::Delta();
  if (_timer < _updateDelay) return;
  _didUpdate = true;
  _timer = 0;
  Refresh();
}

void TimeController::Refresh() {
  // The timer's dates don't move during a pause, so recalculating then would count the pause as
  // elapsed time. The cached values stay frozen instead.
  if (_isRunning) {
    UpdateRemainingTime();
    UpdatePassedTime();
  } else if (timer.StartingTime == Engine::DateTime::MinValue()) {
    remainingTime = elapsedTime = {};
  }
}

void TimeController::StartTimer(float seconds) {
  // Must be set before `Refresh`, which recalculates only while running.
  _isRunning = true;
  timer.SetExpireTime(ToSpan(seconds));
  Refresh();
  // The tracker doesn't look for duplicates, so a restart without this would complete twice.
  TimerTracker::UntrackTimer(timer);
  TimerTracker::TrackTimer(timer, [self = Engine::Ref(this)] {
    if (!self) return;
    // The last refresh may be from before the app was put away.
    self->remainingTime = {};
    self->Completed();
  });
  OnTimeStarted.Raise();
}

void TimeController::Pause() {
  // Has to come before the flag is cleared, or the times would stay as old as the last periodic
  // refresh.
  Refresh();
  _isRunning = false;
  timer.IsInvalid = true;
  TimerTracker::UntrackTimer(timer);
}

void TimeController::Resume() {
  Refresh();
  // Moves the start forward by the length of the pause. Paused 40 seconds into 100, the timer gets
  // a start 40 seconds ago and an expiry 60 ahead, so its duration is still 100.
  timer.StartingTime = Engine::DateTime::Now() - elapsedTime;
  StartTimer(RemainingSeconds());
}

void TimeController::Shift(float seconds) {
  Refresh();
  // With 30 seconds left, subtracting 45 gives -15. That expiry is already past, so the tracker
  // completes it on a following frame.
  StartTimer(RemainingSeconds() + seconds);
}

void TimeController::Completed() {
  // Handlers run before the state is cleared, so they still see the timer running and its full
  // duration.
  OnTimeFinished.Raise();
  timer.StartingTime = Engine::DateTime::MinValue();
  _isRunning = false;
}

void TimeController::Restore() {
  // Called directly because nothing is running yet, so `Refresh` would skip it.
  UpdateRemainingTime();
  if (remainingTime > Engine::TimeSpan()) {
    StartTimer(RemainingSeconds());
  } else {
    timer.StartingTime = Engine::DateTime::MinValue();
  }
  _isLoaded = true;
  OnLoaded.Raise();
}

}  // namespace Framework::Core
