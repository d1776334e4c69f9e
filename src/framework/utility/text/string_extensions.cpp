/*
 * Text helpers that keep no state between calls. Counting and hashing first convert the text to
 * UTF-16 and work on its units, while Base64, hex and the path helper work on bytes. The Base64
 * pair shares one digit table: the encoder indexes it, and the decoder searches it both to
 * validate and to get a digit's value back.
 */
#include "framework/utility/text/string_extensions.h"

#include "engine/core/utf.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Framework::StringExtensions {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr auto NotFound = std::string_view::npos;

/// Words of letters, digits and the given marks, joined by single dots.
bool IsDottedWords(std::string_view text, std::string_view marks) {
  // With no dot at either end and no two in a row, each word between dots has at least one
  // character.
  if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != NotFound) return false;
  return std::all_of(text.begin(), text.end(), [marks](unsigned char c) {
    return c >= 0x80 || std::isalnum(c) || c == '.' || marks.find(static_cast<char>(c)) != NotFound;
  });
}

}  // namespace

int CountCharacter(std::string_view text, char16_t character) {
  const std::u16string units = Engine::Utf::ToUtf16(text);
  return static_cast<int>(std::count(units.begin(), units.end(), character));
}

// Only U+0020 is left out, so tabs and line breaks count. A character outside the basic plane
// counts as two.
int CountCharsNoSpaces(std::string_view text) {
  return static_cast<int>(Engine::Utf::Utf16Length(text)) - CountCharacter(text, u' ');
}

int32_t GetInt32Hash(std::string_view text) { return static_cast<int32_t>(GetInt64Hash(text)); }

int64_t GetInt64Hash(std::string_view text) {
  // Unsigned, so that overflow wraps instead of being undefined. Empty text gives 23, and "a"
  // gives 23 * 31 + 97 = 810. Stored ids depend on both constants.
  uint64_t hash = 23;
  for (const char16_t unit : Engine::Utf::ToUtf16(text)) hash = hash * 31 + unit;
  return static_cast<int64_t>(hash);
}

bool GetResourcesFormatedPath(std::string& path) {
  constexpr std::string_view Folder = "Resources";
  const size_t start = path.rfind(Folder);
  if (start == NotFound) return false;
  // "x/Resources/b/c.png" becomes "b/c.png" here, then "c.png", then "c".
  path.erase(0, start + Folder.size() + 1);
  // Without a separator, npos + 1 wraps to 0 and nothing is erased.
  path.erase(0, path.find_last_of("/\\") + 1);
  path.erase(std::min(path.rfind('.'), path.size()));
  return true;
}

std::string Base64Encode(std::string_view plainText) {
  std::string encoded;
  for (size_t start = 0; start < plainText.size(); start += 3) {
    const std::string_view bytes = plainText.substr(start, 3);
    uint32_t bits = 0;
    // The first byte goes to the top of a 24-bit group. "M" (0x4D) gives 0x4D0000, whose first two
    // digits are 19 and 16, so the result is "TQ==": n bytes need n + 1 digits, and the rest is
    // padding.
    for (size_t i = 0; i < bytes.size(); ++i) bits |= static_cast<uint8_t>(bytes[i]) << (16 - 8 * i);
    for (size_t i = 0; i < 4; ++i) encoded += i <= bytes.size() ? Base64Digits[bits >> (18 - 6 * i) & 0x3F] : '=';
  }
  return encoded;
}

std::string Base64Decode(std::string_view base64EncodedData) {
  std::string digits(base64EncodedData);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  const size_t length = digits.find_last_not_of('=') + 1;
  // An '=' before the trailing run is itself no digit, so the last test catches it. Empty text
  // passes and decodes to nothing.
  if (digits.size() % 4 != 0 || digits.size() - length > 2 || digits.find_first_not_of(Base64Digits) < length) {
    throw std::invalid_argument("The text is not valid Base64");
  }

  std::string decoded;
  uint32_t bits = 0;
  int pending = 0;
  for (size_t i = 0; i < length; ++i) {
    // Old bits shifted out at the top are already written; only the lowest `pending` bits still
    // matter.
    bits = bits << 6 | static_cast<uint32_t>(Base64Digits.find(digits[i]));
    pending += 6;
    if (pending >= 8) {
      pending -= 8;
      decoded += static_cast<char>(bits >> pending);
    }
  }
  return decoded;
}

bool IsValidEmailFormat(std::string_view str) {
  // Splitting at the first '@' leaves a second one in the domain part, where it is rejected.
  const size_t at = str.find('@');
  return at != NotFound && IsDottedWords(str.substr(0, at), "!#$%&'*+-/=?^_`{|}~") &&
         IsDottedWords(str.substr(at + 1), "-");
}

std::string ByteArrayToHexString(std::span<const uint8_t> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace Framework::StringExtensions
