#pragma once

#include "engine/core/date_time.h"

namespace Framework {

/// How moments are kept in saves and preferences: the binary form, in decimal.
std::string NowAsBinaryText();
/// Nothing for an empty or damaged text.
std::optional<Engine::DateTime> ParseBinaryText(std::string_view text);

}  // namespace Framework
