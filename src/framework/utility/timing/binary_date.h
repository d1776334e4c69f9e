#pragma once

#include "engine/core/date_time.h"

namespace Framework {

/// How moments are kept in saves and preferences: the binary form, in decimal.
std::string NowAsBinaryText();
/// Nothing for an empty or damaged text.
std::optional<Engine::DateTime> ParseBinaryText(std::string_view text);
/// A saved moment further ahead of the clock than this was left by a clock that has since been set back.
inline constexpr Engine::TimeSpan ClockSetBackAfter(0, 1, 0);

/// The moment kept under a preferences key, or nothing. One after now reads as now, and one that a clock set back has
/// left behind is kept as now too: whatever waits a while from it then waits no longer than that while.
std::optional<Engine::DateTime> LoadPastMoment(std::string_view preferencesKey);

}  // namespace Framework
