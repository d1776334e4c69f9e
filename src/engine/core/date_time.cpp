#include "engine/core/date_time.h"

#include "engine/core/clock.h"
#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int FractionDigits = 7;
constexpr auto MaxSpanTicks = static_cast<double>(DateTime::MaxTicks);
constexpr int KindShift = 62;
constexpr int64_t TicksCeiling = int64_t{1} << KindShift;

chrono::year_month_day CalendarDay(int64_t ticks) { return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay); }

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return TimeSpan(static_cast<int>((chrono::sys_days(date) - FirstDay).count()), hour, minute, second).Ticks();
}

DateTime Saturated(int64_t ticks, DateTime::Kind kind) {
  return DateTime(std::max<int64_t>(0, std::min(ticks, DateTime::MaxTicks)), kind);
}

int64_t OffsetAtUtc(int64_t ticks) { return Service<Clock>().UtcOffset(Saturated(ticks, DateTime::Kind::Utc)).Ticks(); }

/// The offset depends on the instant being sought, so a first guess at the instant is corrected once.
int64_t OffsetAtLocal(int64_t ticks) { return OffsetAtUtc(ticks - OffsetAtUtc(ticks)); }

class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  bool Accept(char expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  /// Returns how many digits it read.
  int Number(int& value, int maxDigits) {
    int digits = 0;
    for (value = 0; digits < maxDigits && !AtEnd() && _rest[0] >= '0' && _rest[0] <= '9'; ++digits) {
      value = value * 10 + (_rest[0] - '0');
      _rest.remove_prefix(1);
    }
    return digits;
  }

 private:
  std::string_view _rest;
};

}  // namespace

REGISTER_TYPE(TimeSpan, "TimeSpan");
REGISTER_TYPE(DateTime, "DateTime");
REGISTER_ENUM(DateTime::Kind, "DateTimeKind", Unspecified, Utc, Local);

// In content a span is a number of seconds, and a date is its text.
void TimeSpan::Describe(TypeBuilder<TimeSpan>& type) {
  type.Field("_ticks", &TimeSpan::_ticks)
      .Property("TotalSeconds", &TimeSpan::TotalSeconds)
      .Parse([](TimeSpan& span, const Node& node, ContentReader&) {
        if (!(std::abs(node.Number()) * TicksPerSecond < MaxSpanTicks)) node.Fail("expected fewer seconds");
        span = FromSeconds(node.Number());
      });
}

void DateTime::Describe(TypeBuilder<DateTime>& type) {
  type.Field("_ticks", &DateTime::_ticks)
      .Field("_kind", &DateTime::_kind)
      .Parse([](DateTime& date, const Node& node, ContentReader&) {
        const auto parsed = TryParse(node.Text());
        if (!parsed) node.Fail("expected a date such as 2025-03-07 14:05");
        date = *parsed;
      });
}

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
  const double ticks = count * static_cast<double>(ticksPerUnit);
  if (!(std::abs(ticks) <= MaxSpanTicks)) throw std::out_of_range("Time span out of range");
  return TimeSpan(std::llround(ticks));
}

std::string TimeSpan::ToString() const {
  return (_ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
         (_ticks % TicksPerSecond != 0 ? ToString(".fffffff") : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  std::string text;
  bool quoted = false;
  for (size_t i = 0; i < pattern.size();) {
    const char symbol = pattern[i];
    if (symbol == '\\' && i + 1 < pattern.size()) {
      text += pattern[i + 1];
      i += 2;
    } else if (quoted || std::string_view("dhmsf").find(symbol) == std::string_view::npos) {
      if (symbol == '\'') {
        quoted = !quoted;
      } else if (quoted || symbol != '%') {
        text += symbol;
      }
      ++i;
    } else {
      const size_t run = std::min(pattern.find_first_not_of(symbol, i), pattern.size()) - i;
      if (symbol == 'f') {
        text += fmt::format("{:0{}}", std::abs(_ticks % TicksPerSecond), FractionDigits).substr(0, run);
      } else {
        const int value = symbol == 'd' ? Days() : symbol == 'h' ? Hours() : symbol == 'm' ? Minutes() : Seconds();
        text += fmt::format("{:0{}}", std::abs(value), run);
      }
      i += run;
    }
  }
  return text;
}

DateTime::DateTime(int64_t ticks, Kind kind) : _ticks(ticks), _kind(kind) {
  if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("The date does not exist");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second).value_or(-1), kind) {}

DateTime DateTime::Nearest(int64_t ticks, Kind kind) { return Saturated(ticks, kind); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::UtcNow() { return Service<Clock>().UtcNow(); }

int DateTime::Year() const { return static_cast<int>(CalendarDay(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::operator+(TimeSpan span) const {
  return DateTime(span.Ticks() > MaxTicks ? -1 : _ticks + span.Ticks(), _kind);
}

DateTime DateTime::ToUniversalTime() const {
  return _kind == Kind::Utc ? *this : Saturated(_ticks - OffsetAtLocal(_ticks), Kind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  return _kind == Kind::Local ? *this : Saturated(_ticks + OffsetAtUtc(_ticks), Kind::Local);
}

int64_t DateTime::ToBinary() const {
  int64_t ticks = _ticks;
  if (_kind == Kind::Local) {
    ticks -= OffsetAtLocal(ticks);
    if (ticks < 0) ticks += TicksCeiling;
  }
  return ticks | static_cast<int64_t>(static_cast<uint64_t>(_kind) << KindShift);
}

DateTime DateTime::FromBinary(int64_t binary) {
  int64_t ticks = binary & (TicksCeiling - 1);
  if (binary >= 0) return DateTime(ticks, static_cast<Kind>(binary >> KindShift));

  if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
  ticks += OffsetAtUtc(ticks);
  return DateTime(ticks < 0 ? ticks + TimeSpan::TicksPerDay : ticks, Kind::Local);
}

std::string DateTime::ToString() const {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  Scanner in(text.substr(0, text.find_last_not_of(Blanks) + 1));

  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
  const bool yearFirst = text.size() > 4 && text[4] == '-';
  const bool hasDate =
      yearFirst
          ? in.Number(year, 4) && in.Accept('-') && in.Number(month, 2) && in.Accept('-') && in.Number(day, 2)
          : in.Number(month, 2) && in.Accept('/') && in.Number(day, 2) && in.Accept('/') && in.Number(year, 4) == 4;
  if (!hasDate) return std::nullopt;

  if (in.Accept(' ') || in.Accept('T')) {
    if (!in.Number(hour, 2) || !in.Accept(':') || !in.Number(minute, 2)) return std::nullopt;
    if (in.Accept(':') && !in.Number(second, 2)) return std::nullopt;
    if (in.Accept('.')) {
      for (int digits = in.Number(fraction, FractionDigits); digits < FractionDigits; ++digits) fraction *= 10;
    }
  }
  const Kind kind = in.Accept('Z') ? Kind::Utc : Kind::Unspecified;
  const auto ticks = TicksOf(year, month, day, hour, minute, second);
  if (!ticks || !in.AtEnd()) return std::nullopt;
  return DateTime(*ticks + fraction, kind);
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto date = TryParse(text)) return *date;
  throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", text.substr(0, 64)));
}

}  // namespace Engine
