#pragma once

#include <limits>
#include <span>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace Engine {

struct TextFormat {
  float size = 36;                  ///< The em, in the box's units.
  float smallestSize = 36;          ///< How far the text may shrink to fit its box.
  float lineSpacing = 1;            ///< A factor on the usual distance between lines.
  glm::vec2 alignment{0.5f, 0.5f};  ///< (0, 0) is bottom left and (1, 1) top right.
  bool wrap = true;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  GlyphId id;
  glm::vec2 pen{0};  ///< From the box's bottom left corner.
  TagColor color;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  float size = 0;  ///< The em that was used.
  int lineCount = 0;
  glm::vec2 extent{0};
  glm::vec2 end{0};  ///< The pen after the last glyph.
};

/// A text turned into glyphs once, to be laid out in any box and at any size.
class ShapedText {
 public:
  static constexpr float Unbounded = std::numeric_limits<float>::infinity();

  ShapedText() = default;
  ShapedText(Fonts& fonts, const StyledText& text);

  /// The room the text takes at its full size when wrapped to `width`.
  glm::vec2 Measure(const TextFormat& format, float width = Unbounded) const;
  /// Shrinks the text as far as allowed before it splits a word or overflows.
  TextLayout Arrange(const TextFormat& format, glm::vec2 box) const;

 private:
  struct Glyph : ShapedGlyph {
    TagColor color;
    bool blank = false;
    bool startsWord = false;  ///< A line may end between this glyph and the one read before it.
  };
  /// Glyphs are kept in reading order, so that a right-to-left paragraph wraps from its right end.
  struct Paragraph {
    std::vector<Glyph> glyphs;
    bool rightToLeft = false;
  };
  struct Line {
    std::span<const Glyph> glyphs;
    float width = 0;  ///< In ems.
    bool rightToLeft = false;
  };
  struct Lines {
    std::vector<Line> all;
    bool splitAWord = false;

    glm::vec2 Extent(float size, float lineSpacing) const;
  };

  Lines Wrap(float ems) const;
  float FittingSize(const TextFormat& format, glm::vec2 box) const;

  std::vector<Paragraph> _paragraphs;
};

}  // namespace Engine
