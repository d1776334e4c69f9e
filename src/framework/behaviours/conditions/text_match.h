#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Framework {

/// Only ASCII letters change: these are names and keys that designers write.
inline std::string LowerCased(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return lower;
}

inline bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return LowerCased(text).find(LowerCased(part)) != std::string::npos;
}

}  // namespace Framework
