#include "engine/text/markup.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return Replacement;

  const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (text.size() < following) return Replacement;
  char32_t character = lead & (0x3F >> following);
  for (const unsigned char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return Replacement;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < Smallest[following] || character > 0x10FFFF || surrogate) return Replacement;
  text.remove_prefix(following);
  return character;
}

TagColor ParseColor(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  constexpr std::pair<std::string_view, std::uint32_t> Named[] = {
      {"black", 0x000000FF}, {"blue", 0x0000FFFF},   {"green", 0x008000FF},
      {"grey", 0x808080FF},  {"orange", 0xFFA500FF}, {"purple", 0x800080FF},
      {"red", 0xFF0000FF},   {"white", 0xFFFFFFFF},  {"yellow", 0xFFFF00FF}};
  for (const auto& [name, color] : Named) {
    if (value == name) return color;
  }
  if (!value.starts_with('#')) return {};

  std::string digits;
  for (const char digit : value.substr(1)) digits.append(value.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  std::uint32_t color = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, color, 16).ptr != end) return {};
  return color;
}

/// Takes a tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::vector<TagColor>& open) {
  if (text.starts_with(ClosingTag)) {
    if (!open.empty()) open.pop_back();
    text.remove_prefix(ClosingTag.size());
    return true;
  }
  if (!text.starts_with(OpeningTag)) return false;
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return false;
  const TagColor color = ParseColor(text.substr(OpeningTag.size(), end - OpeningTag.size()));
  if (!color) return false;
  open.push_back(color);
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr char32_t Lead[] = {0x00, 0xC0, 0xE0, 0xF0};
    bytes += static_cast<char>(Lead[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return bytes;
}

StyledText ParseMarkup(std::string_view text) {
  StyledText styled;
  std::vector<TagColor> open;
  while (!text.empty()) {
    if (TakeTag(text, open)) continue;
    styled.characters += TakeCharacter(text);
    styled.colors.push_back(open.empty() ? TagColor() : open.back());
  }
  return styled;
}

StyledText WithoutMarkup(std::string_view text) {
  StyledText styled{DecodeUtf8(text)};
  styled.colors.resize(styled.characters.size());
  return styled;
}

std::string WriteMarkup(const StyledText& text) {
  std::string markup;
  for (std::size_t begin = 0, end = 0; begin < text.characters.size(); begin = end) {
    const TagColor color = text.colors[begin];
    while (end < text.characters.size() && text.colors[end] == color) ++end;
    const std::string span = EncodeUtf8(std::u32string_view(text.characters).substr(begin, end - begin));
    markup += color ? fmt::format("{}#{:08x}>{}{}", OpeningTag, *color, span, ClosingTag) : span;
  }
  return markup;
}

}  // namespace Engine
