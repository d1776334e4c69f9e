#include "framework/utility/timing/binary_date.h"

#include <charconv>

#include "engine/platform/preferences.h"

namespace Framework {

std::string NowAsBinaryText() { return std::to_string(Engine::DateTime::Now().ToBinary()); }

std::optional<Engine::DateTime> ParseBinaryText(std::string_view text) {
  int64_t binary = 0;
  const char* end = text.data() + text.size();
  if (const auto read = std::from_chars(text.data(), end, binary); read.ec != std::errc() || read.ptr != end) return {};
  try {
    return Engine::DateTime::FromBinary(binary);
  } catch (const std::out_of_range&) {
    return {};
  }
}

std::optional<Engine::DateTime> LoadPastMoment(std::string_view preferencesKey) {
  const std::optional<Engine::DateTime> moment = ParseBinaryText(Engine::Preferences::GetString(preferencesKey));
  if (!moment || *moment <= Engine::DateTime::Now()) return moment;
  const std::string now = NowAsBinaryText();
  Engine::Preferences::SetString(preferencesKey, now);
  return ParseBinaryText(now);
}

}  // namespace Framework
