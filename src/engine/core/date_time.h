#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

template <class T>
class TypeBuilder;

/// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  static void Describe(TypeBuilder<TimeSpan>& type);

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  // These round to the nearest tick, and throw std::out_of_range for NaN or more than ten thousand years.
  static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
  static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

  constexpr int64_t Ticks() const { return _ticks; }

  // The components all carry the span's sign.
  constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

  constexpr TimeSpan Abs() const { return TimeSpan(_ticks < 0 ? -_ticks : _ticks); }

  /// The constant form, `[-][d.]hh:mm:ss[.fffffff]`.
  std::string ToString() const;

  /// Fills a pattern such as `hh\:mm\:ss` with the components, without a sign. A run of `d`, `h`, `m` or `s` is padded
  /// to its length and a run of `f` gives that many fraction digits. Other characters, and those after a backslash or
  /// in single quotes, stand for themselves; `%` is dropped.
  std::string ToString(std::string_view pattern) const;

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

  int64_t _ticks = 0;
};

/// A reading of a calendar and clock, in ticks since midnight of 1 January of the year 1, up to the end of 9999.
/// Comparing and subtracting look at the readings alone, never at their kinds.
class DateTime {
 public:
  enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

  static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

  static void Describe(TypeBuilder<DateTime>& type);

  /// The earliest date, which counts as long ago.
  constexpr DateTime() = default;

  // Whatever would make a date that doesn't exist, arithmetic included, throws std::out_of_range.
  explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

  /// The date of those ticks, or the first or last date when they fall before year 1 or after 9999.
  static DateTime Nearest(int64_t ticks, Kind kind = Kind::Unspecified);
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, Kind::Utc}; }

  // Read from the runtime's `Clock`.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  int64_t Ticks() const { return _ticks; }
  Kind GetKind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  ///< 1 to 366.
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  // An unspecified date is taken to be of the opposite kind. The result stops at the ends of the calendar.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  /// The ticks with the kind in the top two bits. A local date is stored as its UTC instant, so it survives a change of
  /// time zone.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t binary);

  /// The invariant text, as in `03/07/2025 14:05:09`.
  std::string ToString() const;

  /// Reads the invariant text or `2025-03-07T14:05:09[.fffffff][Z]`; in both the time or its seconds may be left out.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// As `TryParse`, but throws std::invalid_argument.
  static DateTime Parse(std::string_view text);

  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  int64_t _ticks = 0;
  Kind _kind = Kind::Unspecified;
};

}  // namespace Engine
