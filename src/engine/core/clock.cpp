#include "engine/core/clock.h"

#include "engine/engine.h"

#include <ctime>

namespace Engine {
namespace {

template <class Source>
TimeSpan SinceEpoch() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  return TimeSpan(std::chrono::duration_cast<Ticks>(Source::now().time_since_epoch()).count());
}

}  // namespace

Clock::Clock() {
  Runtime& runtime = Runtime::Current();
  if (const auto start = runtime.Options().virtualClockStart) {
    _virtualStart = *start;
    _fixedOffset = TimeSpan();
    _frames = Time::FrameCount();
    runtime.On(Phase::Input).Subscribe([this] { _frames = Time::FrameCount(); });
  }
}

DateTime Clock::UtcNow() const {
  const int64_t start = _virtualStart ? *_virtualStart : DateTime::UnixEpoch().Ticks();
  const TimeSpan since = _virtualStart ? Monotonic() : SinceEpoch<std::chrono::system_clock>();
  int64_t ticks = 0;
  if (__builtin_add_overflow(start, since.Ticks(), &ticks) ||
      __builtin_add_overflow(ticks, _skippedTicks.load(), &ticks)) {
    ticks = since.Ticks() < 0 || _skippedTicks < 0 ? 0 : DateTime::MaxTicks;
  }
  return DateTime::Nearest(ticks, DateTime::Kind::Utc);
}

TimeSpan Clock::Monotonic() const {
  if (!_virtualStart) return SinceEpoch<std::chrono::steady_clock>();
  return TimeSpan(_frames * TimeSpan::TicksPerSecond / Time::FramesPerSecond);
}

TimeSpan Clock::UtcOffset(DateTime utc) const {
  if (_fixedOffset) return *_fixedOffset;
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
  std::tm local{};
  return TimeSpan(localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0);
}

void Stopwatch::Restart() { _start = Service<Clock>().Monotonic(); }

TimeSpan Stopwatch::Elapsed() const { return Service<Clock>().Monotonic() - _start; }

}  // namespace Engine
