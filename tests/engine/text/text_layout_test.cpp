/*
 * Follows text from markup to placed glyphs. ParseMarkup splits a string into characters and a
 * colour for each, ShapeRightToLeft puts right-to-left text into display order ahead of that, and
 * ShapedText picks glyphs from the fonts and arranges them in a box. The early tests use the first
 * two alone; the later ones measure words with the same fonts and derive box widths from them, so
 * they don't depend on exact glyph widths.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/right_to_left.h"

namespace Engine {
namespace {

TEST(Markup, MalformedInputStaysReadable) {
  // A tag that can't be read stays as text, as with the two-digit colour. A closing tag without an
  // opening one is dropped, and one left open still counts as a tag.
  const std::pair<std::string, std::u32string> cases[] = {
      {"a\xFFz", U"a\uFFFDz"},           {"é€😀", U"é€😀"},
      {"1 < 2 </color>", U"1 < 2 "},     {"<color=red", U"<color=red"},
      {"<color=#12>x", U"<color=#12>x"}, {"<color=red>open", U"open"},
  };
  for (const auto& [text, characters] : cases) EXPECT_EQ(ParseMarkup(text).characters, characters) << text;
}

TEST(Markup, ColorsNest) {
  // One entry per character; closing a tag returns to the colour around it. The short form doubles
  // its digits, so f80 is ff8800, opaque.
  const std::vector<TagColor> expected = {{}, 0xFF0000FF, 0x11223344, 0xFF0000FF, {}, 0xFF8800FF};
  EXPECT_EQ(ParseMarkup("a<color=red>b<color=#11223344>c</color>d</color>e<color=#f80>f").colors, expected);
}

TEST(RightToLeft, GivesDisplayOrder) {
  // A line without right-to-left letters passes unchanged, otherwise the whole line runs from the
  // right. Numbers, placeholders and Latin words keep their inner order, each line is turned on
  // its own, and a tag still wraps the same letters, its colour written out in eight digits.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Hello (you)!", "Hello (you)!"},
      {"אבג", "גבא"},
      {"50 אב", "בא 50"},
      {"אב {0}!", "!{0} בא"},
      {"שלום Max 7!", "!Max 7 םולש"},  // a typed name keeps its own order
      {"אב\nגד", "בא\nדג"},
      {"א <color=red>בג</color>", "<color=#ff0000ff>גב</color> א"},
      {"\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},  // joined, with the lam-alef ligature
      {"\u0628\u064E\u0628", "\uFE90\uFE91\u064E"},        // a vowel mark stays behind its letter
  };
  for (const auto& [text, shaped] : cases) EXPECT_EQ(ShapeRightToLeft(text), shaped);
}

class TextLayoutTest : public testing::Test {
 protected:
  ShapedText Shape(std::string_view text) { return {fonts, ParseMarkup(text)}; }
  float Width(std::string_view text) { return Shape(text).Measure(fixed).x; }

  Fonts fonts;
  // Equal sizes rule out shrinking, so text that is too wide has to wrap.
  TextFormat fixed{.size = 40, .smallestSize = 40};
};

TEST_F(TextLayoutTest, FallbackFontsOpenOnDemandAndCoverEveryLanguage) {
  Shape("Größe ñ œ å ș ğ İ");
  EXPECT_EQ(fonts.OpenFontCount(), 1u);
  for (const char* text : {"Привет", "مَرْحَبًا لا", "שָׁלוֹם", "你好，寵物", "こんにちは、ペット", "안녕하세요"}) {
    // All samples pass through the shaping, which leaves the other scripts as they are.
    const TextLayout layout = Shape(ShapeRightToLeft(text)).Arrange(fixed, {1000, 100});
    EXPECT_FALSE(layout.glyphs.empty());
    for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_FALSE(glyph.id.IsMissing()) << text;
  }
}

// Prepare opens no font by itself, may be repeated and may come between texts. The second Play
// shows that a fallback opened for Chinese doesn't change the choice for Latin.
TEST_F(TextLayoutTest, FontsPreparedAheadShapeAsThoseFoundAtTheFirstText) {
  Fonts prepared;
  prepared.Prepare();
  prepared.Prepare();
  EXPECT_EQ(prepared.OpenFontCount(), 0u);
  for (const std::u32string_view line : {U"Play", U"你好", U"Play"}) {
    const std::vector<ShapedGlyph> expected = fonts.Shape(line), glyphs = prepared.Shape(line);
    // Stops the test before the loop would read past the shorter list.
    ASSERT_EQ(glyphs.size(), expected.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_EQ(glyphs[i].id.font, expected[i].id.font);
      EXPECT_EQ(glyphs[i].id.index, expected[i].id.index);
    }
    prepared.Prepare();
  }
  EXPECT_EQ(prepared.OpenFontCount(), 2u);
}

TEST_F(TextLayoutTest, TheLanguageChoosesTheFormOfASharedIdeograph) {
  const GlyphId chinese = fonts.Shape(U"骨").front().id;
  fonts.SetLanguage("ja");
  // The character was shaped before the switch, so a glyph remembered from then must not be
  // reused.
  EXPECT_NE(fonts.Shape(U"骨").front().id.index, chinese.index);
}

TEST_F(TextLayoutTest, WrapsAtWordsAndBetweenIdeographs) {
  // A width that fits exactly doesn't wrap, and an empty line counts. At width 0 each line still
  // takes one letter, or the layout would never end. At size 40 a line of 81 holds two ideographs;
  // the full stop can't open the second, so it pulls the one before it down and makes three lines.
  const std::tuple<std::string, float, int> cases[] = {
      {"", 100, 0},
      {"one two", Width("one two"), 1},
      {"one two six", Width("one two") + 1, 2},
      {"a\n\nb", 500, 3},
      {"mmmm", Width("mm") + 1, 2},
      {"abc", 0, 3},
      {"你好你好", 81, 2},
      {"你好。你", 81, 3},  // a full stop never opens a line
  };
  for (const auto& [text, width, lines] : cases) {
    EXPECT_EQ(Shape(text).Arrange(fixed, {width, 500}).lineCount, lines) << text;
  }
}

TEST_F(TextLayoutTest, RightToLeftTextWrapsFromItsRightEnd) {
  // In display order the red word, read first, stands at the right end. It must still go to the
  // upper line, so wrapping has to take words from the right; pen heights grow upwards.
  const TextLayout layout = Shape(ShapeRightToLeft("<color=red>אאא</color> בבב")).Arrange(fixed, {100, 200});
  ASSERT_EQ(layout.lineCount, 2);
  EXPECT_TRUE(layout.glyphs.front().color);
  EXPECT_GT(layout.glyphs.front().pen.y, layout.glyphs.back().pen.y);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWord) {
  const float width = Width("Einstellungen");
  // Half the width needs half the size, 20, which is above the smallest of 10, so the word stays
  // whole.
  const TextLayout layout = Shape("Einstellungen").Arrange({.size = 40, .smallestSize = 10}, {width / 2, 500});
  EXPECT_EQ(layout.lineCount, 1);
  EXPECT_NEAR(layout.size, 20, 0.5f);
}

TEST_F(TextLayoutTest, AlignsAndSpacesLines) {
  fixed.alignment = {1, 1};
  fixed.lineSpacing = 2;
  const TextLayout layout = Shape("a\nb").Arrange(fixed, {300, 200});
  EXPECT_NEAR(layout.glyphs[0].pen.x, 300 - Width("a"), 0.01f);
  // Aligned to the top, the first baseline lies 38 under the box's upper edge. The next is 162 -
  // 66 = 96 lower: 48 a line at size 40, doubled by the spacing.
  EXPECT_NEAR(layout.glyphs[0].pen.y, 162, 0.01f);
  EXPECT_NEAR(layout.glyphs[1].pen.y, 66, 0.01f);
}

}  // namespace
}  // namespace Engine
