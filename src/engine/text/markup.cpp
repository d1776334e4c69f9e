/*
 * Converts between UTF-8 with colour tags and characters with a colour each. ParseMarkup lets
 * TakeTag consume tags and keep a stack of open colours, and gives the text between them the
 * colour on top. WriteMarkup writes one tag for each run of equal colour, so nested tags come out
 * flat.
 */
#include "engine/text/markup.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/utf.h"

namespace Engine {
namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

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
  // Up to five characters with the '#' is the short form, whose digits are doubled: "#f80" becomes
  // "ff8800", and then "ff8800ff" as opaque.
  for (const char digit : value.substr(1)) digits.append(value.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  std::uint32_t color = 0;
  const char* end = digits.data() + digits.size();
  // from_chars stops at the first character that is no hex digit, so stopping early means a
  // malformed colour.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, color, 16).ptr != end) return {};
  return color;
}

/// Takes a tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::vector<TagColor>& open) {
  if (text.starts_with(ClosingTag)) {
    // A closing tag is taken out even when no tag is open.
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

StyledText ParseMarkup(std::string_view text) {
  StyledText styled;
  std::vector<TagColor> open;
  while (!text.empty()) {
    if (TakeTag(text, open)) continue;
    // The search skips the first character, because a '<' there was just refused by TakeTag and is
    // plain text. It also makes each pass take at least one character.
    const std::string_view span = text.substr(0, text.find('<', 1));
    styled.characters += Utf::ToUtf32(span);
    styled.colors.resize(styled.characters.size(), open.empty() ? TagColor() : open.back());
    text.remove_prefix(span.size());
  }
  return styled;
}

StyledText WithoutMarkup(std::string_view text) {
  StyledText styled{Utf::ToUtf32(text)};
  styled.colors.resize(styled.characters.size());
  return styled;
}

std::string WriteMarkup(const StyledText& text) {
  std::string markup;
  for (std::size_t begin = 0, end = 0; begin < text.characters.size(); begin = end) {
    const TagColor color = text.colors[begin];
    while (end < text.characters.size() && text.colors[end] == color) ++end;
    const std::string span = Utf::ToUtf8(std::u32string_view(text.characters).substr(begin, end - begin));
    markup += color ? fmt::format("{}#{:08x}>{}{}", OpeningTag, *color, span, ClosingTag) : span;
  }
  return markup;
}

}  // namespace Engine
