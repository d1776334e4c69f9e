#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Counts and hashes go by UTF-16 unit, because stored ids were made that way.
namespace Framework::StringExtensions {

int CountCharacter(std::string_view text, char16_t character);
int CountCharsNoSpaces(std::string_view text);

int32_t GetInt32Hash(std::string_view text);
int64_t GetInt64Hash(std::string_view text);

/// Cuts a path through a "Resources" folder down to its file's name, without the extension.
bool GetResourcesFormatedPath(std::string& path);

std::string Base64Encode(std::string_view plainText);
/// Throws std::invalid_argument for malformed input. White space is ignored.
std::string Base64Decode(std::string_view base64EncodedData);

/// Whether the text is one plain mail address and nothing else.
bool IsValidEmailFormat(std::string_view str);

std::string ByteArrayToHexString(std::span<const uint8_t> bytes);

}  // namespace Framework::StringExtensions
