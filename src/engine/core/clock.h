#pragma once

#include "engine/core/date_time.h"

#include <atomic>
#include <optional>

namespace Engine {

/// The runtime's wall clock and time zone; game code reads it through `DateTime::Now()`.
///
/// When the runtime's options give a start time the clock is virtual: it follows the game's unscaled time, in UTC until
/// `SetUtcOffset` says otherwise. Any thread may read it. A clock before year 1 or after 9999 reads as the nearest date
/// in the calendar, so that the game still starts.
class Clock {
 public:
  Clock();

  DateTime UtcNow() const;

  /// Never goes back and ignores `Skip`. Only differences mean anything.
  TimeSpan Monotonic() const;

  /// How far local time is ahead of UTC at that instant.
  TimeSpan UtcOffset(DateTime utc) const;

  /// Moves the wall clock, as time spent away from the game or a changed device setting does.
  void Skip(TimeSpan span) { _skippedTicks += span.Ticks(); }

  /// Replaces the device's time zone with a fixed one.
  void SetUtcOffset(TimeSpan offset) { _fixedOffset = offset; }

 private:
  /// In ticks, which may be outside the calendar.
  std::optional<int64_t> _virtualStart;
  std::optional<TimeSpan> _fixedOffset;
  std::atomic<int64_t> _skippedTicks = 0;
  std::atomic<int64_t> _frames = 0;
};

/// Measures the time since it was made or restarted, on the clock's monotonic time.
class Stopwatch {
 public:
  Stopwatch() { Restart(); }

  void Restart();
  TimeSpan Elapsed() const;
  int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }

 private:
  TimeSpan _start;
};

}  // namespace Engine
