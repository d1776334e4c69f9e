#pragma once

#include "engine/core/date_time.h"

namespace Framework {

/// How moments are kept in saves and preferences: the binary form, in decimal.
std::string NowAsBinaryText();
/// Nothing for an empty or damaged text.
std::optional<Engine::DateTime> ParseBinaryText(std::string_view text);
/// The moment kept under a preferences key, or nothing. One after now, left by a device clock that has since been set
/// back, becomes now, and is kept so: whatever waits a while from it then waits no longer than that while.
std::optional<Engine::DateTime> LoadPastMoment(std::string_view preferencesKey);

}  // namespace Framework
