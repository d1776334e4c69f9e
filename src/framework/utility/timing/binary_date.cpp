/*
 * Converts moments to decimal text and back, and loads stored ones. Loading parses the preference
 * and compares it with the clock. Only a moment too far ahead causes a write.
 */
#include "framework/utility/timing/binary_date.h"

#include <charconv>

#include "engine/platform/preferences.h"

namespace Framework {

std::string NowAsBinaryText() { return std::to_string(Engine::DateTime::Now().ToBinary()); }

std::optional<Engine::DateTime> ParseBinaryText(std::string_view text) {
  int64_t binary = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that doesn't fit, so the end is compared too: "12x" is
  // refused.
  if (const auto read = std::from_chars(text.data(), end, binary); read.ec != std::errc() || read.ptr != end) return {};
  try {
    return Engine::DateTime::FromBinary(binary);
  } catch (const std::out_of_range&) {
    return {};
  }
}

std::optional<Engine::DateTime> LoadPastMoment(std::string_view preferencesKey) {
  const std::optional<Engine::DateTime> moment = ParseBinaryText(Engine::Preferences::GetString(preferencesKey));
  const Engine::DateTime now = Engine::DateTime::Now();
  if (!moment || *moment <= now) return moment;
  // A little ahead is a clock put right, and reads as now without being rewritten.
  if (*moment - now <= ClockSetBackAfter) return now;
  const std::string kept = NowAsBinaryText();
  Engine::Preferences::SetString(preferencesKey, kept);
  // Reading back the stored text gives this call the moment that the next load will parse.
  return ParseBinaryText(kept);
}

}  // namespace Framework
