/*
 * Formats time spans as English text and converts between DateTime and Unix milliseconds by way of
 * ticks.
 */
#include "framework/utility/timing/time_extensions.h"

#include <fmt/format.h>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Framework {

using Engine::DateTime;
using Engine::TimeSpan;

std::string TimeSpanExtensions::ToReadableString(TimeSpan span, bool showSeconds, bool showMinutes, bool showHours,
                                                 bool showDays) {
  std::vector<std::string> parts;
  const auto add = [&parts](bool shown, int count, std::string_view unit) {
    // Parts that are zero are left out like hidden ones, so a span with nothing to show ends up as
    // "0 seconds".
    if (shown && count != 0) parts.push_back(fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s"));
  };
  add(showDays, span.Days(), "day");
  add(showHours, span.Hours(), "hour");
  add(showMinutes, span.Minutes(), "minute");
  add(showSeconds, span.Seconds(), "second");
  return parts.empty() ? "0 seconds" : fmt::to_string(fmt::join(parts, ", "));
}

std::string TimeSpanExtensions::ToReadableAgeString(TimeSpan span) {
  // Days() / 365.25 allows for leap years: 547 days give 1, and 548 give 2.
  return std::to_string(std::lround(span.Days() / 365.25));
}

int64_t DateTimeExtensions::ToUnixMilliseconds(DateTime time) {
  // Integer division drops the part below a millisecond, towards zero, also before the epoch.
  return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTime DateTimeExtensions::FromUnixMilliseconds(int64_t milliseconds) {
  constexpr int64_t Limit = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond;
  // Checked before multiplying, so that the product can't overflow.
  if (milliseconds < -Limit || milliseconds > Limit) throw std::out_of_range("milliseconds");
  return DateTime::UnixEpoch() + TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond);
}

}  // namespace Framework
