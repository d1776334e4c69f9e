/*
 * Checks what the canvas really draws, by reading colours from screenshots and batches from the
 * frame's draw list. Most tests load a small canvas, change or touch it, then sample points chosen
 * just inside and just outside an expected edge. Untouched background is black, so plain white and
 * red shapes are enough to tell what was drawn. The last test turns to text and requires every
 * inked pixel it samples to fall inside some label's box.
 */
#include "canvas_test.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/stage.h"
#include "engine/text/right_to_left.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "support/pixels.h"

namespace Engine {
namespace {

class CanvasDrawingTest : public CanvasTest {
 protected:
  // One screenshot serves the whole list, so all points are judged against the same picture.
  void ExpectPixels(std::initializer_list<std::pair<Vec2, const char*>> expected) {
    const Bitmap pixels = Service<Graphics>().Screenshot();
    for (const auto& [point, color] : expected) {
      EXPECT_EQ(Testing::PixelAt(pixels, point), color) << point.x << ", " << point.y;
    }
  }

  static constexpr const char *Black = "#000000ff", *White = "#ffffffff", *Red = "#ff0000ff";
};

// Raised comes first in the list yet covers Bar at (10, 10), because its order is 1. Bar fills a
// quarter of 400, so white ends at x = 100. Dial fills 0.625 of a turn, 225 degrees clockwise from
// the top: (620, 290) lies at about 196 degrees and shows the masked red, (570, 340) at about 254
// and does not. White at alpha 0.2 over black gives 0.2 * 255 = 51, which is 33 in hex.
TEST_F(CanvasDrawingTest, MasksFillsGroupsAndNestedOrders) {
  LoadCanvas(R"(
    {name: Raised, Canvas: {order: 1}, RectTransform: {anchor: bottom-left, size: 20}, Image: {color: "#ff0000"}},
    {name: Bar, RectTransform: {anchor: bottom-left, size: [400, 40]}, Image: {fillAmount: 0.25}},
    {name: Dial, RectTransform: [200, 200], Image: {fill: Clockwise, fillAmount: 0.625}, Mask: {showGraphic: false},
     children: [{name: Masked, RectTransform: [400, 400], Image: {color: "#ff0000"}}]},
    {name: Window, RectTransform: {anchor: top-left}, RectMask: {}, CanvasGroup: {alpha: 0.2},
     children: [{name: Clipped, RectTransform: [400, 400], Image: {}}]})");
  ExpectPixels({{{10, 10}, Red},
                {{95, 10}, White},
                {{105, 10}, Black},
                {{700, 400}, Red},
                {{620, 290}, Red},
                {{570, 340}, Black},
                {{600, 400}, Black},
                {{780, 400}, Black},
                {{50, 670}, "#333333ff"},
                {{120, 670}, Black}});
}

TEST_F(CanvasDrawingTest, AButtonSquashesWithoutShrinkingItsTouchArea) {
  LoadCanvas("{name: Play, RectTransform: [200, 200], Image: {}, Button: {}}");
  // The button's top edge is at 360 + 100 = 460, so this point lies 4 pixels inside it: near
  // enough to be uncovered by the squash, while touches there must still count.
  const Vec2 edge(640, 456);
  Press(edge);
  Step(5);
  ExpectPixels({{edge, Black}});
  EXPECT_TRUE(Service<Pointers>().IsOverUi(edge));
  Release();
  Wait(1);
  ExpectPixels({{edge, White}});
}

TEST_F(CanvasDrawingTest, ATextFieldsCaretStaysLitWhileTyping) {
  LoadCanvas(R"({name: Name, RectTransform: [300, 80], TextField: {}, children: [
    {name: Typed, RectTransform: {anchor: fill}, Text: {color: "#ffffff", fontSize: 40}}]})");
  const auto caretLit = [&] {
    const Bitmap pixels = Service<Graphics>().Screenshot();
    const Rect field = ScreenRect("Name");
    // Every column is sampled but only every second row, since a caret is a thin upright line that
    // skipped columns could miss.
    for (float x = field.x; x < field.x + field.width; x += 1) {
      for (float y = field.y; y < field.y + field.height; y += 2) {
        if (Testing::PixelAt(pixels, {x, y}) == White) return true;
      }
    }
    return false;
  };
  Tap("Name");
  EXPECT_TRUE(caretLit());
  // Blanks draw nothing, so what is white is the caret; keys come at a child's pace, on no beat of the clock.
  for (int key = 0; key < 12; ++key) {
    Wait(0.11f + 0.03f * static_cast<float>(key % 3));
    Service<Input>().Type(" ");
    Step();
    EXPECT_TRUE(caretLit()) << key;
  }
  // With no key for this long the caret has gone into the dark part of its blink, which shows that
  // typing was what kept it lit.
  Wait(0.8f);
  EXPECT_FALSE(caretLit());
}

TEST_F(CanvasDrawingTest, AnOpaqueImageOverTheWholeScreenHidesTheWorldBehindIt) {
  LoadCanvas(R"({name: Cover, RectTransform: fill, CanvasGroup: {}, Image: {color: "#ff0000"}})");
  Load("[{name: World, position: [3, 3.84], Sprite: {}}]", "World");
  Get<Sprite>("World").SetPicture(Picture::Create(Texture::Create(4, 4)));
  // Cover has a plain colour and no texture, so a batch with a texture can only come from the
  // World sprite.
  const auto drawsTheWorld = [] {
    const DrawList& list = Service<Stage>().BuildFrame();
    return std::ranges::any_of(list.passes, [](const DrawList::Pass& pass) {
      return std::ranges::any_of(pass.batches, [](const DrawList::Batch& batch) { return !batch.textures.empty(); });
    });
  };
  EXPECT_FALSE(drawsTheWorld());
  ExpectPixels({{{1, 1}, Red}, {{640, 360}, Red}, {{1278, 718}, Red}});
  // Fading, or short of an edge, it shows what is behind.
  Get<CanvasGroup>("Cover").SetAlpha(0.9f);
  EXPECT_TRUE(drawsTheWorld());
  Get<CanvasGroup>("Cover").SetAlpha(1);
  // With fill anchors the size delta is added to the parent's size, so -4 leaves the image four
  // units narrower than the screen.
  Get<RectTransform>("Cover").SetSizeDelta({-4, 0});
  EXPECT_TRUE(drawsTheWorld());
}

TEST_F(CanvasDrawingTest, OnlyItsOwnCameraDrawsACanvas) {
  LoadCanvas("{name: Sheet, Image: {}}", "{camera: Camera}");
  // This camera has the greater depth and paints its red background over the first one's picture.
  // Were it to draw the canvas too, the centre would be white from Sheet.
  Load("[{name: Above, position: [3, 3.84, -10], Camera: {depth: 1, background: '#ff0000'}}]", "Other");
  Step();
  ExpectPixels({{{640, 360}, Red}});
}

/// Leaves scripts.png among the build's screenshots, to be looked at.
TEST_F(CanvasDrawingTest, EveryScriptIsDrawnInsideItsBox) {
  const char* const greetings[] = {
      "Hello, <color=#ff8a7a>little</color> friend! Größe, şarkı, pădure",
      "Привет! Твой питомец проголодался и хочет играть",
      "مَرْحَبًا! حيوانك الأليف جائع ويريد أن يلعب 3 ألعاب (الآن)",
      "שָׁלוֹם! חיית המחמד שלך רעבה ורוצה לשחק 3 משחקים",
      "你好！你的宠物饿了，想和你一起玩。你的寵物餓了。",
      "こんにちは！ペットがおなかをすかせて、遊びたがっています。",
      "안녕하세요! 반려동물이 배가 고프고 놀고 싶어 해요",
      "Broken \xFF bytes and an <color=blue>unclosed tag",
  };
  std::string cells;
  for (std::size_t i = 0; i < std::size(greetings); ++i) {
    // Odd cells get an outline of 5 and even ones none. The comma after the last cell is allowed
    // in a YAML flow list.
    cells += fmt::format("{{name: Cell{}, Text: {{fontSize: 56, color: '#ffffff', outline: {}}}}},", i, i % 2 * 5);
  }
  // Two columns take 600 + 30 + 600 = 1230 units and four rows 4 * 150 + 3 * 20 = 660, so all
  // eight cells fit on the screen.
  LoadCanvas(
      fmt::format("{{name: Grid, GridLayout: {{cellSize: [600, 150], spacing: [30, 20]}}, children: [{}]}}", cells));
  // The background's red channel is about 51, far from the 255 that marks ink below.
  Get<Camera>("Camera").SetBackgroundColor({0.2f, 0.6f, 0.6f, 1});
  const auto texts = Find("Grid").GetComponentsInChildren<Text>();
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(ShapeRightToLeft(greetings[i]));

  const Bitmap pixels = Service<Graphics>().Screenshot();
  pixels.SavePng(Content::Folder().parent_path() / "screenshots/scripts.png");
  std::vector<int> ink(texts.size());
  std::vector<Rect> boxes;
  for (const Ref<Text>& text : texts) boxes.push_back(text->GetRectTransform().ScreenRect());
  for (int y = 0; y < pixels.height; y += 2) {
    for (int x = 0; x < pixels.width; x += 2) {
      // Bitmap rows run from the top while rectangles count y from the bottom, hence the flip.
      // Only the red channel is tested, so the word tinted ff8a7a counts as ink as well as the
      // white text.
      if (pixels.At(x, pixels.height - 1 - y)[0] != 255) continue;
      const auto box = std::ranges::find_if(boxes, [&](const Rect& rect) { return rect.Contains(Vec2(x, y)); });
      ASSERT_NE(box, boxes.end()) << x << ", " << y;
      ++ink[box - boxes.begin()];
    }
  }
  // Sampling every second pixel both ways sees about a quarter of them, so 500 hits stand for
  // roughly 2000 inked pixels.
  EXPECT_THAT(ink, testing::Each(testing::Gt(500)));
}

}  // namespace
}  // namespace Engine
