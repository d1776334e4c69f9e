/*
 * Plays touches, wheel turns and typing into a canvas and checks which object answers and what it
 * reports. A touch goes to the nearest object that catches it, then on to the handlers found there
 * or on a parent. Scroll views add a contest between a drag and the button under the finger, and
 * the scroll tests share one list with a bar. Since each touch helper runs a frame, a series of
 * moves also sets the speed of a fling.
 */
#include "canvas_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace Engine {
namespace {

// Keeps the events in the order they came, each followed by a space, so one string comparison
// checks order and count together.
class Recorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  std::string heard;

  void OnPointerDown(PointerEvent&) override { heard += "down "; }
  void OnPointerUp(PointerEvent&) override { heard += "up "; }
  void OnPointerClick(PointerEvent&) override { heard += "click "; }
};

class PointersTest : public CanvasTest {
 protected:
  void CountClicks(std::string_view name) {
    Get<Button>(name).onClick.Subscribe([this] { ++clicks; });
  }
  // Gives an empty string where nothing catches the touch.
  std::string NameAt(Vec2 point) {
    const Ref<GameObject> object = Service<Pointers>().ObjectAt(point);
    return object ? object->Name() : "";
  }

  int clicks = 0;
};

TEST_F(PointersTest, TheNearestThingThatCatchesTouchesIsHit) {
  LoadCanvas(R"(
    {name: Raised, Canvas: {order: 5}, RectTransform: {anchor: left, size: 50}, Image: {}},
    {name: Back, RectTransform: {anchor: fill, margin: [0, 100]}, Image: {color: "#00000000"}},
    {name: Window, RectTransform: [100, 100], RectMask: {}, children: [{name: Wide, RectTransform: [400, 50], Image: {}}]},
    {name: Label, Text: Over everything},
    {name: Ghost, CanvasGroup: {blocksTouches: false}, children: [{name: Sheet, Image: {}}]},
    {name: Shrunk, scale: 0, Image: {}},
    {name: Off, active: false, Image: {}})");
  // Label, Ghost, Shrunk and Off come later in the list but let the touch by: plain text, a group
  // that does not block, a scale of zero and an inactive object.
  EXPECT_EQ(NameAt({640, 360}), "Wide");
  // Wide reaches to x = 840, but Window clips it at 690. Back is hit although its colour is fully
  // transparent.
  EXPECT_EQ(NameAt({750, 360}), "Back");
  EXPECT_EQ(NameAt({20, 360}), "Raised");
  // Back has a margin of 100 at the bottom, so nothing catches a touch at y = 20.
  EXPECT_EQ(NameAt({640, 20}), "");
}

TEST_F(PointersTest, CollidersAreHitBehindTheInterface) {
  Load(R"([{name: Camera, position: [0, 0, -10], Camera: {}, ColliderRaycaster: {}},
           {name: Balloon, BoxCollider: {size: [4, 4]}},
           {name: Hud, Canvas: {mode: Overlay}, children: [{name: Pause, RectTransform: [50, 50], Button: {}}]}])");
  const Ref<Recorder> balloon = Find("Balloon").AddComponent<Recorder>();
  Step();
  Tap("Pause");
  EXPECT_EQ(balloon->heard, "");
  // This point is beside the 50 pixel button but still over the balloon, so the touch gets through
  // to the collider.
  Tap(Vec2(700, 360));
  EXPECT_EQ(balloon->heard, "down up click ");
}

TEST_F(PointersTest, AClickReachesEveryHandlerAndTheHook) {
  LoadCanvas("{name: Play, RectTransform: [200, 100], Button: {}, children: [{name: Icon, Image: {}}]}");
  const Ref<Recorder> recorder = Find("Play").AddComponent<Recorder>();
  CountClicks("Play");
  int hooked = 0;
  Service<Pointers>().Hook<IPointerClickHandler>().Subscribe([&] { ++hooked; });
  Tap("Icon");
  EXPECT_EQ(recorder->heard, "down up click ");
  EXPECT_EQ(clicks, 1);
  // Icon handles no clicks, so the click climbs to Play, where the button and the recorder each
  // take it. The hook is raised once for each handler, not once for each tap.
  EXPECT_EQ(hooked, 2);
}

TEST_F(PointersTest, AButtonClicksOnlyForAWholeTapWhileInteractable) {
  LoadCanvas("{name: Group, CanvasGroup: {}, children: [{name: Play, RectTransform: [200, 100], Button: {}}]}");
  CountClicks("Play");
  // Play spans x from 540 to 740, so letting go at 900 is outside it and makes no click. The count
  // is checked only after the cancelled touch and the disabled group, which must add none either.
  Press({640, 360});
  Move({900, 360});
  Release();

  Press({640, 360});
  Service<Input>().CancelTouches();
  Step(2);
  EXPECT_FALSE(Get<Button>("Play").IsPressed());

  Get<CanvasGroup>("Group").SetInteractable(false);
  Tap("Play");
  EXPECT_EQ(clicks, 0);

  Get<CanvasGroup>("Group").SetInteractable(true);
  Press({600, 360});
  Move({700, 380});  // a small child's finger slips
  Release();
  EXPECT_EQ(clicks, 1);

  Press({640, 360});
  // The button goes away under the finger, and the release must then neither click nor touch the
  // dead object.
  DestroyNow(Find("Play"));
  Release();
  EXPECT_EQ(clicks, 1);
}

class ScrollViewTest : public PointersTest {
 protected:
  ScrollViewTest() {
    // The list shows x from 440 to 840. Its items are 400 + 1200 = 1600 wide, which leaves 1200 to
    // scroll.
    LoadCanvas(R"(
      {name: List, RectTransform: [400, 200], ScrollView: {vertical: false, horizontalScrollbar: Bar}, children: [
        {name: Items, RectTransform: fill-left, HorizontalLayout: {}, SizeFitter: {width: true}, children: [
          {name: First, RectTransform: [400, 200], Button: {}}, {name: Second, RectTransform: [1200, 200]}]}]},
      {name: Bar, RectTransform: {anchor: bottom-left, size: [400, 20]}, Scrollbar: {handle: Handle}, children: [
        {name: Handle, Image: {}}]})");
    CountClicks("First");
  }

  // The content moves left as the list scrolls on, so the sign is turned: 0 is the start, 1200 the
  // end, and a negative value is an overstretch at the start.
  float Scrolled() { return -Get<RectTransform>("Items").AnchoredPosition().x; }
};

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
  Press({800, 360});
  // Five pixels are still a press; at 20 the drag takes over and the button lets go.
  Move({795, 360});
  EXPECT_TRUE(Get<Button>("First").IsPressed());
  Move({780, 360});
  EXPECT_FALSE(Get<Button>("First").IsPressed());
  Move({680, 330});
  // Holding the finger still lets its speed die away, so the release starts no fling.
  Step(30);
  Release();
  Step(30);
  EXPECT_EQ(clicks, 0);
  // Scrolling counts from 780, where the drag began, and not from the press at 800: 780 - 680 =
  // 100, so First moves from 440 to 340. The 30 pixels downwards are ignored, as vertical is off.
  ExpectRects({{"First", {340, 260, 400, 200}}});

  Tap(Vec2(400, 360));  // the part that has scrolled out of sight
  EXPECT_EQ(clicks, 0);
  Tap(Vec2(500, 360));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndAnOverstretchSpringsBack) {
  Press({800, 360});
  for (float x = 780; x >= 700; x -= 20) Move({x, 360});
  Release();
  Wait(4);
  // The finger dragged only 80 pixels, from 780 to 700, so the rest is glide.
  EXPECT_GT(Scrolled(), 200);
  EXPECT_EQ(Get<ScrollView>("List").Velocity(), Vec2());

  Get<ScrollView>("List").SetNormalizedPosition(AxisX, 0);
  Press({500, 360});
  Move({520, 360});
  Move({820, 360});
  // The finger went 300 pixels past the start, but the content follows less than half of that.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Release();
  Wait(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, TheBarAndTheContentMoveEachOther) {
  Get<ScrollView>("List").SetNormalizedPosition(AxisX, 1);
  Step();
  // The handle is as long as the visible share, 400 * 400 / 1600 = 100, and ends flush with the
  // bar.
  ExpectRects({{"Handle", {300, 0, 100, 20}}});
  Tap(Vec2(200, 10));
  // The handle centres on the tap and starts at 150 of its 300 units of travel, so the content
  // goes to half of 1200.
  EXPECT_NEAR(Scrolled(), 600, 0.1);
}

TEST_F(ScrollViewTest, TheWheelScrollsNoFurtherThanTheEnd) {
  Service<Input>().WheelTurned.Raise({640, 360}, {0, -100});
  EXPECT_NEAR(Scrolled(), 1200, 0.1);
}

TEST_F(PointersTest, TogglesAndSlidersReportChangesFromTouchAndCode) {
  LoadCanvas(R"(
    {name: Music, RectTransform: [80, 80], Toggle: {mark: Tick}, children: [{name: Tick}]},
    {name: Level, RectTransform: {anchor: bottom-left, size: [400, 40]},
     Slider: {max: 4, wholeNumbers: true, fill: Fill}, children: [{name: Fill, Image: {}}]})");
  std::vector<float> values;
  Get<Toggle>("Music").onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
  Get<Slider>("Level").onValueChanged.Subscribe([&](float value) { values.push_back(value); });
  Tap("Music");
  EXPECT_FALSE(Find("Tick").ActiveSelf());
  Get<Toggle>("Music").SetIsOn(false);
  Get<Toggle>("Music").SetIsOn(true);
  // 280 / 400 * 4 = 2.8, which rounds to 3, and the fill covers three quarters of the bar.
  Tap(Vec2(280, 20));
  ExpectRects({{"Fill", {0, 0, 300, 40}}});
  Get<Slider>("Level").SetValue(9);
  // Setting Music to false reports nothing, since the tap had already turned it off. The 9 is held
  // to the maximum and reported as 4.
  EXPECT_THAT(values, testing::ElementsAre(0, 1, 3, 4));
}

TEST_F(PointersTest, ATextFieldTakesWholeCharactersWhileFocused) {
  LoadCanvas(R"({name: Name, RectTransform: [300, 60], TextField: {characterLimit: 4, placeholder: Hint}, children: [
    {name: Typed, Text: {}}, {name: Hint, Text: Your pet}]})");
  std::string result;
  Get<TextField>("Name").onEndEdit.Subscribe([&](const std::string& text) { result = text; });
  Service<Input>().Type("no");
  Step();
  Tap("Name");
  EXPECT_TRUE(Service<Input>().IsTextEntryActive());
  // The first backspace finds nothing to delete, and the second removes the whole é, which is two
  // bytes. The limit counts characters: "Zoël" is four of them in five bytes, so the last two
  // letters are dropped. The newline ends the edit.
  Service<Input>().Type("\bZoé\bëlle\n");
  Step();
  EXPECT_EQ(result, "Zoël");
  EXPECT_EQ(Get<Text>("Typed").GetText(), "Zoël");
  EXPECT_FALSE(Find("Hint").ActiveSelf());
  EXPECT_FALSE(Service<Input>().IsTextEntryActive());
}

}  // namespace
}  // namespace Engine
