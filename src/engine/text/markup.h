#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The colour a `<color>` tag gives, as 0xRRGGBBAA; empty outside any tag.
using TagColor = std::optional<std::uint32_t>;

/// Text with its tags taken out: one colour for each character.
struct StyledText {
  std::u32string characters;
  std::vector<TagColor> colors;
};

/// Understands `<color=red>`, `<color=#f80>`, `<color=#ff8800cc>` and `</color>`, nested. A tag left open lasts to the
/// end, and whatever is not such a tag stays text.
StyledText ParseMarkup(std::string_view text);
StyledText WithoutMarkup(std::string_view text);
std::string WriteMarkup(const StyledText& text);

}  // namespace Engine
