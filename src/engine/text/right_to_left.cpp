/*
 * Puts right-to-left text into display order with FriBidi, carrying colours along.
 * ShapeRightToLeft takes the tags out, reorders each line by itself through AppendInDisplayOrder,
 * and writes tags again around the moved characters.
 */
#include "engine/text/right_to_left.h"

#include <fribidi.h>

#include <algorithm>
#include <stdexcept>

#include "engine/text/markup.h"

namespace Engine {
namespace {

void AppendInDisplayOrder(const StyledText& text, std::size_t begin, std::size_t end, StyledText& result) {
  if (begin == end) return;
  const std::vector<FriBidiChar> logical(text.characters.begin() + begin, text.characters.begin() + end);
  std::vector<FriBidiChar> visual(logical.size());
  std::vector<FriBidiStrIndex> origins(logical.size());
  // Forced, so that a sentence that opens with a number or a Latin name still reads from the right.
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(), nullptr,
                       origins.data(), nullptr)) {
    throw std::runtime_error("Could not put a right-to-left text into display order");
  }
  // For each place in display order, origins holds the index in the line it came from, and begin
  // makes that an index into the whole text.
  for (std::size_t i = 0; i < visual.size(); ++i) {
    if (visual[i] == FRIBIDI_CHAR_FILL) continue;  // left behind by a lam-alef ligature
    result.characters += static_cast<char32_t>(visual[i]);
    result.colors.push_back(text.colors[begin + origins[i]]);
  }
}

}  // namespace

bool HasRightToLeftLetter(std::u32string_view text) {
  return std::any_of(text.begin(), text.end(), [](char32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
  });
}

std::string ShapeRightToLeft(std::string_view text) {
  const StyledText logical = ParseMarkup(text);
  if (!HasRightToLeftLetter(logical.characters)) return std::string(text);

  StyledText visual;
  for (std::size_t begin = 0; begin < logical.characters.size();) {
    // Without a further break, end is the length and the loop finishes. In "\r\n" an empty line
    // lies between the two breaks, and both are kept.
    const std::size_t end = std::min(logical.characters.find_first_of(U"\r\n", begin), logical.characters.size());
    AppendInDisplayOrder(logical, begin, end, visual);
    if (end < logical.characters.size()) {
      visual.characters += logical.characters[end];
      // A break has no colour, so a tag that spans two lines is written as two tags.
      visual.colors.emplace_back();
    }
    begin = end + 1;
  }
  return WriteMarkup(visual);
}

}  // namespace Engine
