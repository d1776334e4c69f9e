/*
 * Keeps timers as wall-clock dates and runs an action when one expires. `TrackTimer` makes sure
 * that the shared tracker exists and adds an entry, and `OnFrame` checks all entries against one
 * reading of the clock. Untracking only empties an entry, which is removed at the end of the next
 * pass.
 */
#include "framework/core/timers/timer.h"

#include "framework/utility/scene/persistent_component.h"

namespace Framework::Core {

REGISTER_TYPE(Timer, "Framework.Core.Timer");
REGISTER_TYPE(TimerTracker, "Framework.Core.TimerTracker");

void Timer::Describe(Engine::TypeBuilder<Timer>& type) {
  type.Field("IsInvalid", &Timer::IsInvalid)
      .Field("ExpireTime", &Timer::ExpireTime)
      .Field("StartingTime", &Timer::StartingTime);
}

void Timer::SetExpireTime(Engine::TimeSpan span) {
  const Engine::DateTime now = Engine::DateTime::Now();
  try {
    SetExpireTime(now + span);
  } catch (const std::out_of_range& error) {
    // A span that leads outside the date range makes the timer expire at once.
    SetExpireTime(now);
    Engine::Log::Warning("Timer Error when setting expire time: {}", error.what());
  }
}

void Timer::SetExpireTime(Engine::DateTime dateTime) {
  // Extending a started timer keeps its start, so `Duration` covers the whole run.
  if (StartingTime == Engine::DateTime::MinValue()) StartingTime = Engine::DateTime::Now();
  ExpireTime = dateTime;
  IsInvalid = false;
}

void Timer::FollowClockBack(Engine::DateTime now) {
  if (StartingTime <= now) return;
  // A timer from 10:00 to 10:30 becomes 9:00 to 9:30 when the clock goes back to 9:00. A negative
  // length counts as zero.
  const Engine::TimeSpan length = ExpireTime - StartingTime;
  StartingTime = now;
  ExpireTime = Engine::DateTime::Nearest(now.Ticks() + std::max(length, Engine::TimeSpan()).Ticks(), now.GetKind());
}

void TimerTracker::TrackTimer(Timer& timer, std::function<void()> completed) {
  if (!completed) throw std::invalid_argument("completed");
  EnsurePersistent(_instance, "TimerTracker")._timers.push_back({timer, std::move(completed)});
}

void TimerTracker::UntrackTimer(const Timer& timer) {
  if (!_instance) return;
  // Only marked, because this may be called from the action that is being run.
  for (Entry& entry : _instance->_timers) {
    if (entry.timer.Get() != &timer) continue;
    entry.timer = nullptr;
    return;
  }
}

void TimerTracker::OnFrame() {
  const Engine::DateTime now = Engine::DateTime::Now();
  // Going backwards by index lets an action track more timers: they are added behind the current
  // position and wait for the next frame.
  for (size_t i = _timers.size(); i-- > 0;) {
    const Entry& entry = _timers[i];
    // A reference of its own, because the action may untrack the timer, which empties the entry,
    // or destroy it, hence the second test below.
    const Engine::Ref<Timer> timer = entry.timer;
    if (timer && !timer->IsInvalid) timer->FollowClockBack(now);
    if (!timer || timer->IsInvalid || timer->ExpireTime >= now) continue;
    Engine::Guarded(this, entry.completed);
    if (timer) timer->IsInvalid = true;
  }
  std::erase_if(_timers, [](const Entry& entry) { return !entry.timer; });
}

}  // namespace Framework::Core
