#pragma once

#include "engine/core/date_time.h"

namespace Framework::TimeSpanExtensions {

/// As in "1 day, 2 hours, 5 seconds".
std::string ToReadableString(Engine::TimeSpan span, bool showSeconds = true, bool showMinutes = true,
                             bool showHours = true, bool showDays = true);

/// The nearest whole number of years.
std::string ToReadableAgeString(Engine::TimeSpan span);

}  // namespace Framework::TimeSpanExtensions

namespace Framework::DateTimeExtensions {

/// The time is taken as it reads, whatever its kind.
int64_t ToUnixMilliseconds(Engine::DateTime time);
Engine::DateTime FromUnixMilliseconds(int64_t milliseconds);

}  // namespace Framework::DateTimeExtensions
