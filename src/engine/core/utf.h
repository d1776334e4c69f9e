#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text is UTF-8 everywhere; these convert at the edges. Malformed input becomes U+FFFD.
namespace Engine::Utf {

std::u32string ToUtf32(std::string_view utf8);
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u32string_view utf32);
std::string ToUtf8(std::u16string_view utf16);

/// The length in UTF-16 units.
size_t Utf16Length(std::string_view utf8);

}  // namespace Engine::Utf
