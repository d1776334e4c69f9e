/*
 * Converts text between UTF-8, UTF-16 and UTF-32, one character at a time. Take reads a code point
 * off the front of a UTF-8 view and Append writes one to a UTF-8 string; the public functions are
 * loops around one or the other. Both put U+FFFD in place of anything that isn't a Unicode scalar
 * value, so bad input is replaced and not reported.
 */
#include "engine/core/utf.h"

namespace Engine::Utf {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t FirstPaired = 0x10000;

bool IsScalar(char32_t code) { return code < HighSurrogates || (code >= 0xE000 && code <= 0x10FFFF); }
bool IsIn(char32_t surrogates, char32_t unit) { return (unit & 0xFC00) == surrogates; }

/// Removes the first character from a text that is not empty.
char32_t Take(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return Replacement;

  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the lead's own bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three following
  // bytes.
  char32_t code = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that doesn't fit stays in the text, since it may start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses overlong forms: C0 80 decodes to 0, but two bytes must reach at least 0x80.
  constexpr char32_t Smallest[] = {0, 0x80, 0x800, FirstPaired};
  return code >= Smallest[following] && IsScalar(code) ? code : Replacement;
}

void Append(std::string& text, char32_t code) {
  if (!IsScalar(code)) code = Replacement;
  const int following = (code >= 0x80) + (code >= 0x800) + (code >= FirstPaired);
  constexpr char32_t Leads[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(Leads[following] | code >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

}  // namespace

std::u32string ToUtf32(std::string_view utf8) {
  std::u32string result;
  result.reserve(utf8.size());
  while (!utf8.empty()) result += Take(utf8);
  return result;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string result;
  result.reserve(utf8.size());
  while (!utf8.empty()) {
    const char32_t code = Take(utf8);
    if (code < FirstPaired) {
      result += static_cast<char16_t>(code);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. The subtraction leaves the low
      // ten bits alone, so the second unit can skip it.
      result += static_cast<char16_t>(HighSurrogates | (code - FirstPaired) >> 10);
      result += static_cast<char16_t>(LowSurrogates | (code & 0x3FF));
    }
  }
  return result;
}

std::string ToUtf8(std::u32string_view utf32) {
  std::string result;
  result.reserve(utf32.size());
  for (const char32_t code : utf32) Append(result, code);
  return result;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string result;
  result.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t code = utf16[i];
    // A surrogate without its partner goes on alone, and Append replaces it.
    if (IsIn(HighSurrogates, code) && i + 1 < utf16.size() && IsIn(LowSurrogates, utf16[i + 1])) {
      code = FirstPaired + ((code & 0x3FF) << 10 | (utf16[++i] & 0x3FF));
    }
    Append(result, code);
  }
  return result;
}

size_t Utf16Length(std::string_view utf8) {
  size_t length = 0;
  while (!utf8.empty()) length += Take(utf8) < FirstPaired ? 1 : 2;
  return length;
}

}  // namespace Engine::Utf
