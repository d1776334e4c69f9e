/*
 * Checks where layout puts things, with expected rectangles that can be worked out by hand from
 * the YAML. The tests cover anchors at several screen shapes, the link between a transform and its
 * anchored position, and the groups that arrange or resize their children. Some step a frame after
 * a change so that layout runs, while others read the rectangles straight away or ask for a
 * rebuild. One test counts rebuilds and shaped lines to show that an unchanged canvas costs
 * neither.
 */
#include "canvas_test.h"
#include "engine/platform/device.h"
#include "engine/render/stage.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

using LayoutTest = CanvasTest;

// A margin is measured from the anchored edges: Corner starts at 1280 - 20 - 100 = 1160. A
// position places the centre: Left sits 30 from Bar's left edge, so it starts at 10 + 30 - 20 =
// 20. Group has no rectangle, yet its offset still reaches Middle, whose centre is (640 + 100, 360
// + 50).
TEST_F(LayoutTest, AnchorsFollowTheScreenAtEveryAspect) {
  LoadCanvas(R"(
    {name: Corner, RectTransform: {anchor: top-right, size: [100, 80], margin: 20}},
    {name: Bar, RectTransform: {anchor: fill-bottom, height: 60, margin: [10, 5]}, children: [
      {name: Left, RectTransform: {anchor: left, size: 40, position: [30, 0]}}]},
    {name: Group, position: [100, 0], children: [{name: Middle, position: [0, 50], RectTransform: [200, 100]}]},
    {name: Label, Text: Hello},
    {name: Square, AspectFitter: {ratio: 1}})");
  ExpectRects({{"Corner", {1160, 620, 100, 80}},
               {"Bar", {10, 5, 1260, 60}},
               {"Left", {20, 15, 40, 40}},
               {"Middle", {640, 360, 200, 100}},
               {"Label", {0, 0, 1280, 720}},
               {"Square", {280, 0, 720, 720}}});

  Service<Screen>().SetSize({640, 480});  // 4:3, half a pixel to a unit
  Step();
  ExpectRects({{"Corner", {580, 430, 50, 40}},
               {"Bar", {5, 2.5, 630, 30}},
               {"Middle", {320, 240, 100, 50}},
               {"Square", {80, 0, 480, 480}}});

  // The scale is the smaller of width / 1280 and height / 720, so the canvas is never less than
  // 1280 by 720 units. Here that is 1, and the extra width goes to the anchors; at 640 by 480 it
  // was 0.5.
  Service<Screen>().SetSize({1680, 720});
  Step();
  ExpectRects({{"Corner", {1560, 620, 100, 80}}, {"Bar", {10, 5, 1660, 60}}, {"Left", {20, 15, 40, 40}}});
}

TEST_F(LayoutTest, ACameraCanvasSharesWorldCoordinatesAndFollowsTheCamera) {
  LoadCanvas("{name: Top, RectTransform: {anchor: top, position: [0, 0]}}");
  Find("Camera").GetTransform().Translate({10, 0, 0});
  Step();
  // The camera sees 7.68 world units from bottom to top, so the top edge is 3.84 above its centre:
  // (3 + 10, 3.84 + 3.84).
  EXPECT_NEAR(glm::distance(Vec2(Get<Transform>("Top").Position()), Vec2(13, 7.68f)), 0, 1e-4);
}

TEST_F(LayoutTest, TransformAndAnchoredPositionStayOneThing) {
  AddFile("templates/badge.yaml", "{name: Badge, RectTransform: {anchor: top-left, size: 20, position: [10, -10]}}");
  LoadCanvas("{name: Box, RectTransform: [200, 100]}, {name: Coin, RectTransform: {anchor: bottom-left, size: 20}}");
  RectTransform& coin = Get<RectTransform>("Coin");
  // Local zero is the centre of the canvas, which from Coin's bottom-left anchor reads as (640,
  // 360).
  coin.GetTransform().SetLocalPosition(Vec2(0, 0));
  EXPECT_EQ(coin.AnchoredPosition(), Vec2(640, 360));

  coin.GetTransform().SetParent(Get<Transform>("Box"));
  Instantiate(*Content::LoadTemplate("badge"), &Get<Transform>("Box"));
  ExpectRects({{"Coin", {630, 350, 20, 20}}, {"Badge(Clone)", {540, 390, 20, 20}}});

  // Box widens about its centre, so its left edge moves from 540 to 440. Both children are
  // anchored to that edge and go 100 to the left, with no frame in between.
  Get<RectTransform>("Box").SetSizeDelta({400, 100});
  ExpectRects({{"Coin", {530, 350, 20, 20}}, {"Badge(Clone)", {440, 390, 20, 20}}});
}

// Padding and two gaps leave 500 - 40 - 20 = 440. The preferred widths 100 + 40 + 60 use 200, and
// the other 240 is shared 1 to 3: B gets 40 + 60 = 100, C gets 60 + 180 = 240. B also flexes
// upwards and fills the height of 80; C has no upward flex and keeps 20 at the top. Loose is
// ignored and stays at the row's centre.
TEST_F(LayoutTest, ARowSharesOutItsRoomAndClosesGaps) {
  LoadCanvas(R"({name: Row, RectTransform: {anchor: bottom-left, size: [500, 100]},
    HorizontalLayout: {spacing: 10, padding: [20, 10], align: top}, children: [
      {name: A, RectTransform: [100, 40]},
      {name: B, LayoutElement: {min: [10, -1], preferred: [40, 20], flexible: [1, 1]}},
      {name: Loose, RectTransform: [8, 8], LayoutElement: {ignore: true}},
      {name: C, LayoutElement: {min: [10, -1], preferred: [60, 20], flexible: [3, -1]}}]})");
  ExpectRects(
      {{"A", {20, 50, 100, 40}}, {"B", {130, 10, 100, 80}}, {"C", {240, 70, 240, 20}}, {"Loose", {246, 46, 8, 8}}});

  // Now 160 is left, and A keeps 100 of it. The 60 for B and C lies halfway between their least 20
  // and preferred 100, so B is 10 + 15 = 25 and C is 10 + 25 = 35.
  Get<RectTransform>("Row").SetOffsets({0, 0}, {220, 100});  // half way from the least to the preferred
  Step();
  ExpectRects({{"B", {130, 10, 25, 80}}, {"C", {165, 70, 35, 20}}});

  Find("B").SetActive(false);
  Destroy(Find("C"));
  Step(2);
  // A is alone in the 180 units between the paddings and is centred there: 20 + (180 - 100) / 2 =
  // 60.
  ExpectRects({{"A", {60, 50, 100, 40}}});
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedText) {
  LoadCanvas(R"({name: Column, RectTransform: {width: 200}, SizeFitter: {height: true},
    VerticalLayout: {padding: 10}, children: [
      {name: Words, Text: {text: Hello, fontSize: 50}},
      {name: Empty, VerticalLayout: {}}, {name: NoCells, GridLayout: {}}]})");
  // One line of text takes 60, and the padding adds 20. The two groups without children add no
  // height.
  ExpectRects({{"Column", {540, 320, 200, 80}}});

  Get<Text>("Words").SetText("Hello little world");
  Service<Layouts>().Rebuild(Get<RectTransform>("Column"));
  // Three lines make 3 * 60 + 20 = 200. The column grows about its centre, so its bottom drops
  // from 320 to 260.
  ExpectRects({{"Column", {540, 260, 200, 200}}});
}

TEST_F(LayoutTest, GridsPlaceTheirCells) {
  // Three columns fit, as 3 * 100 + 2 * 10 = 320 is within 350. A fixed count wins over the room
  // there is: four rows need 230 of 220, so the last cell ends at -10. Filling downwards without a
  // count stops at three rows, and D opens the second column.
  const struct {
    const char* options;
    Vec2 second, last;
  } cases[] = {
      {"", {110, 170}, {0, 110}},
      {"alignLastLine: true, align: top", {125, 170}, {125, 110}},
      {"constraint: FixedColumnCount, constraintCount: 2", {110, 170}, {110, 110}},
      {"constraint: FixedRowCount, constraintCount: 4", {0, 110}, {0, -10}},
      {"startAxis: Vertical", {0, 110}, {110, 170}},
      {"startCorner: LowerRight", {110, 110}, {220, 170}},
  };
  for (const auto& [options, second, last] : cases) {
    SCOPED_TRACE(options);
    Restart();
    // The case that ends in "top" brings its own align, so the usual top-left is left out to avoid
    // giving the key twice.
    LoadCanvas(fmt::format(R"({{name: Grid, RectTransform: {{anchor: bottom-left, size: [350, 220]}},
      GridLayout: {{cellSize: [100, 50], spacing: [10, 10], {} {}}}, children: [
        {{name: A, Image: {{}}}}, {{name: B, Image: {{}}}}, {{name: C, Image: {{}}}}, {{name: D, Image: {{}}}}]}})",
                           std::string_view(options).ends_with("top") ? "" : "align: top-left,", options));
    ExpectRects({{"B", {second.x, second.y, 100, 50}}, {"D", {last.x, last.y, 100, 50}}});
  }
}

TEST_F(LayoutTest, TheSafeAreaKeepsClearOfANotch) {
  Service<Device>().SetSafeInsets({.left = 80, .top = 20});
  LoadCanvas("{name: Safe, SafeArea: {}}");
  ExpectRects({{"Safe", {80, 0, 1200, 700}}});
}

TEST_F(LayoutTest, AnUnchangedCanvasIsNeitherLaidOutNorShapedAgain) {
  LoadCanvas("{name: Row, HorizontalLayout: {}, children: [{name: Label, Text: Coins}, {name: Icon, Image: {}}]}");
  // The counters keep running, so the first call only sets the baseline. Panning the camera on
  // each call moves the canvas too, which must not count as a change of layout or text.
  const auto work = [&] {
    Find("Camera").GetTransform().Translate({0.1f, 0, 0});
    Step();
    Service<Stage>().BuildFrame();
    return std::pair(Service<Layouts>().RebuildCount(), Service<Fonts>().ShapedLineCount());
  };
  const auto [rebuilds, shaped] = work();
  Get<Text>("Label").SetText("Coins");
  Get<Text>("Label").SetAlpha(0.5f);
  EXPECT_EQ(work(), std::pair(rebuilds, shaped));
  Get<Text>("Label").SetText("Stars");
  EXPECT_EQ(work(), std::pair(rebuilds + 1, shaped + 1));
}

TEST_F(LayoutTest, AnUnknownAnchorIsNamed) {
  LoadCanvas("{name: Box, RectTransform: {anchor: top-lift}}");
  EXPECT_TRUE(TakeError("top-lift"));
}

}  // namespace
}  // namespace Engine
