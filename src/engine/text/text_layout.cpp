/*
 * Turns styled text into lines of placed glyphs. The constructor shapes each paragraph and marks
 * where words start; Wrap then cuts paragraphs into lines, FittingSize tries sizes with it, and
 * Arrange places the result. Widths stay in ems until the end, so one shaping serves every size.
 * Lines refer to glyphs owned by the paragraphs and must not outlive them.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/right_to_left.h"

namespace Engine {
namespace {

// In ems. Capitals and digits stand in the middle of a line.
constexpr float LineHeight = 1.2f;
// The distance from the top of a line to its baseline, which leaves 0.25 of the 1.2 below it.
constexpr float BaselineDepth = 0.95f;

/// Lets a text fit a box that was sized to it, whatever the rounding.
constexpr float Tolerance = 1.0001f;

bool IsBlank(char32_t character) { return character == U' ' || character == 0x3000 || character == 0x200B; }

/// Chinese and Japanese have no blanks, and wrap between characters.
bool WrapsAnywhere(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool CanWrapBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view NeverFirst =
      U"、。，．！？：；）」』】》〉・ー～…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)";
  constexpr std::u32string_view NeverLast = U"（「『【《〈(";
  // These bans come before the permissions below. As no break falls before a blank, blanks stay at
  // the end of the line they follow.
  if (IsBlank(after) || NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) {
    return false;
  }
  return IsBlank(before) || before == U'-' || WrapsAnywhere(before) || WrapsAnywhere(after);
}

float WrapWidth(const TextFormat& format, float width, float size) {
  // A width of 360 holds about 10 ems at size 36 and 20 at size 18, so shrinking the text lets
  // more onto a line.
  return format.wrap ? width * Tolerance / size : ShapedText::Unbounded;
}

}  // namespace

ShapedText::ShapedText(Fonts& fonts, const StyledText& text) {
  if (text.characters.empty()) return;
  // The <= gives a text that ends in a newline its last, empty paragraph: "a\n" has two.
  for (std::size_t begin = 0; begin <= text.characters.size();) {
    const std::size_t end = std::min(text.characters.find(U'\n', begin), text.characters.size());
    std::u32string line = text.characters.substr(begin, end - begin);
    // Replacing one for one, rather than removing, keeps the indices in step with the colours.
    std::replace_if(
        line.begin(), line.end(), [](char32_t character) { return character < U' '; }, U' ');

    Paragraph& paragraph = _paragraphs.emplace_back();
    paragraph.rightToLeft = HasRightToLeftLetter(line);
    std::vector<Glyph>& glyphs = paragraph.glyphs;
    for (const ShapedGlyph& glyph : fonts.Shape(line)) {
      glyphs.push_back({glyph, text.colors[begin + glyph.character], IsBlank(line[glyph.character])});
    }
    if (paragraph.rightToLeft) std::reverse(glyphs.begin(), glyphs.end());
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
      const Glyph& before = glyphs[i - 1];
      Glyph& glyph = glyphs[i];
      // Glyphs that come from the same character are never parted in a left-to-right line. A
      // right-to-left line breaks only after blanks.
      glyph.startsWord = paragraph.rightToLeft ? before.blank && !glyph.blank
                                               : before.character != glyph.character &&
                                                     CanWrapBetween(line[before.character], line[glyph.character]);
    }
    begin = end + 1;
  }
}

glm::vec2 ShapedText::Lines::Extent(float size, float lineSpacing) const {
  if (all.empty()) return {0, 0};
  float width = 0;
  for (const Line& line : all) width = std::max(width, line.width);
  // The spacing factor applies between lines, not to the first: three lines at spacing 1.5 and
  // size 10 are 1.2 * (1 + 1.5 * 2) * 10 = 48 high.
  return glm::vec2(width, LineHeight * (1 + lineSpacing * static_cast<float>(all.size() - 1))) * size;
}

ShapedText::Lines ShapedText::Wrap(float ems) const {
  Lines lines;
  for (const Paragraph& paragraph : _paragraphs) {
    std::span<const Glyph> rest = paragraph.glyphs;
    // The body runs at least once, so an empty paragraph still takes up a line.
    do {
      std::size_t count = 0;
      std::size_t wholeWords = 0;
      for (float width = 0; count < rest.size(); ++count) {
        const Glyph& glyph = rest[count];
        if (glyph.startsWord) wholeWords = count;
        width += glyph.advance;
        const bool newCharacter = count > 0 && glyph.character != rest[count - 1].character;
        // Blanks may hang over the edge. Requiring a new character keeps count above 0, so each
        // line takes something even when the width is tiny.
        if (width > ems && newCharacter && !glyph.blank) break;
      }
      const bool wrapped = count < rest.size();
      // Goes back to the last word start. With glyphs of 1 em, "ab cd" in 4 ems stops at the d and
      // returns to the c. With no such start, the word itself is cut.
      if (wrapped && wholeWords > 0) count = wholeWords;
      lines.splitAWord |= wrapped && wholeWords == 0;

      Line line{.glyphs = rest.first(count), .rightToLeft = paragraph.rightToLeft};
      while (wrapped && !line.glyphs.empty() && line.glyphs.back().blank) {
        line.glyphs = line.glyphs.first(line.glyphs.size() - 1);
      }
      for (const Glyph& glyph : line.glyphs) line.width += glyph.advance;
      lines.all.push_back(line);
      rest = rest.subspan(count);
    } while (!rest.empty());
  }
  return lines;
}

glm::vec2 ShapedText::Measure(const TextFormat& format, float width) const {
  // Written this way round to turn away NaN as well as zero and negative sizes.
  if (!(format.size > 0)) return {0, 0};
  return Wrap(WrapWidth(format, width, format.size)).Extent(format.size, format.lineSpacing);
}

float ShapedText::FittingSize(const TextFormat& format, glm::vec2 box) const {
  const auto fits = [&](float size) {
    const Lines lines = Wrap(WrapWidth(format, box.x, size));
    const glm::vec2 extent = lines.Extent(size, format.lineSpacing);
    return !lines.splitAWord && extent.x <= box.x * Tolerance && extent.y <= box.y * Tolerance;
  };
  if (format.smallestSize >= format.size || fits(format.size)) return format.size;
  // The floor keeps the size above zero, as WrapWidth divides by it.
  float small = std::max(format.smallestSize, format.size / 100);
  float large = format.size;
  // Seven halvings narrow the range to 1/128: from 10.8 to 36 that is about 0.2. The result is the
  // largest size found to fit, or else the lower limit, which is not tested and may overflow.
  for (int step = 0; step < 7; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small;
}

TextLayout ShapedText::Arrange(const TextFormat& format, glm::vec2 box) const {
  if (!(format.size > 0)) return {};
  const float size = FittingSize(format, box);
  const Lines lines = Wrap(WrapWidth(format, box.x, size));
  TextLayout layout{
      .size = size, .lineCount = static_cast<int>(lines.all.size()), .extent = lines.Extent(size, format.lineSpacing)};

  // An empty text has no extent, but still gets the height of a line so that its end is a sensible
  // pen position.
  const float height = std::max(layout.extent.y, LineHeight * size);
  glm::vec2 pen(box.x * format.alignment.x, (box.y - height) * format.alignment.y + height - BaselineDepth * size);
  layout.end = pen;
  for (const Line& line : lines.all) {
    pen.x = (box.x - line.width * size) * format.alignment.x;
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
      // Right-to-left glyphs are stored in reading order, so they are walked backwards while the
      // pen moves right.
      const Glyph& glyph = line.glyphs[line.rightToLeft ? line.glyphs.size() - 1 - i : i];
      if (!glyph.blank) layout.glyphs.push_back({glyph.id, pen + glyph.offset * size, glyph.color});
      pen.x += glyph.advance * size;
    }
    // Reading ends at the left edge of a right-to-left line, which is one line width back from the
    // pen.
    layout.end = {line.rightToLeft ? pen.x - line.width * size : pen.x, pen.y};
    pen.y -= LineHeight * format.lineSpacing * size;
  }
  return layout;
}

}  // namespace Engine
