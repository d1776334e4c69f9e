/*
 * Drives button waits, a flexible grid, a one-time layout, a pinch zoom and a scroll by several
 * fingers with simulated taps and touches on a small canvas. The canvas centre is at (640, 360)
 * and y grows upwards, so the expected rectangles can be worked out from the sizes in each
 * description. Waits and eased motion need frames to pass before their results are checked.
 */
#include "engine/platform/device.h"
#include "engine/ui/canvas_test.h"
#include "framework/utility/ui/async_utils.h"
#include "framework/utility/ui/grid_flexible_layout.h"
#include "framework/utility/ui/ui_handlers.h"
#include "framework/utility/ui/ui_utils.h"
#include "framework/utility/ui/ui_zoom.h"

namespace Framework {
namespace {

using namespace Engine;

class UiHelpersTest : public CanvasTest {
 protected:
  void LoadButtons() {
    LoadCanvas(R"({name: Yes, position: [-200, 0], RectTransform: [100, 100], Button: {}},
                  {name: Nope, position: [200, 0], RectTransform: [100, 100], Button: {}})");
  }
};

TEST_F(UiHelpersTest, AButtonWaitEndsWithAPressOrWhenNoneCanCome) {
  LoadButtons();
  // The null entry must be passed over. One wait is cancelled before the tap and throws, while the
  // other on the same buttons still ends with Nope; afterwards no subscription may be left on Yes,
  // which wasn't pressed.
  const std::vector<Ref<Button>> buttons{Get<Button>("Yes"), nullptr, Get<Button>("Nope")};
  CancellationSource source;
  const auto cancelled = AsyncUtils::WaitForButtonPressAsync(buttons, source.Token());
  const auto pressed = AsyncUtils::WaitForButtonPressAsync(buttons);
  source.Cancel();
  Tap("Nope");
  EXPECT_THROW(cancelled.Result(), Cancelled);
  EXPECT_EQ(pressed.Result(), buttons[2]);
  EXPECT_FALSE(buttons[0]->onClick.HasSubscribers());

  const auto hopeless = AsyncUtils::WaitForButtonPressAsync(buttons);
  DestroyNow(Find("Canvas"));
  Step();
  EXPECT_THAT([&] { hopeless.Result(); }, testing::ThrowsMessage<std::runtime_error>("All buttons were destroyed"));
}

TEST_F(UiHelpersTest, AGlobalWaitSkipsIgnoredEventsAndThenStopsListening) {
  LoadButtons();
  // The predicate tells which events to ignore, so returning true for Nope keeps the wait going.
  const auto click = UiHandlers::WaitGlobalEvent<IPointerClickHandler>(
      [](IPointerClickHandler&, const PointerEvent& event) { return event.hit.object->Name() == "Nope"; });
  Tap("Nope");
  EXPECT_FALSE(click.IsDone());
  Tap("Yes");
  EXPECT_EQ(click.Result().handler.As<Button>()->Name(), "Yes");
  EXPECT_FALSE(Service<Pointers>().Hook<IPointerClickHandler>().HasSubscribers());

  UiHandlers::WaitGlobalEvent<IDragHandler>();  // Still waiting when the game stops.
}

TEST_F(UiHelpersTest, AFlexibleGridFillsItsRectangleAndCentresItsLastLine) {
  LoadCanvas(R"({name: Grid, RectTransform: [300, 200],
                 GridFlexibleLayout: {constraint: FixedColumnCount, constraintCount: 2, align: center},
                 children: [{name: A, Image: {}}, {name: B, Image: {}}, {name: C, Image: {}}]},
                {name: Empty, GridFlexibleLayout: {}})");
  // Two columns and two rows split 300 by 200 into cells of 150 by 100. The last row holds C
  // alone, moved in by (300 - 150) / 2 = 75, from 490 to 565.
  ExpectRects({{"A", {490, 360, 150, 100}}, {"B", {640, 360, 150, 100}}, {"C", {565, 260, 150, 100}}});
  EXPECT_EQ(Get<GridFlexibleLayout>("Grid").maxCellSize, Vec2(150, 100));
  EXPECT_EQ(Get<GridFlexibleLayout>("Empty").maxCellSize, Vec2(-1, -1));

  Ref<Image> last;
  EXPECT_TRUE(UiElementsExtensions::RemoveLast(Find("Grid").GetTransform(), last));
  EXPECT_EQ(last->Name(), "C");
  EXPECT_EQ(Find("Grid").GetTransform().ChildCount(), 2);
}

TEST_F(UiHelpersTest, ALayoutRunsOnceMoreAndIsThenFrozen) {
  LoadCanvas(R"({name: List, RectTransform: [200, 200], ScrollView: {}, children: [
                  {name: Column, RectTransform: fill-top, VerticalLayout: {enabled: false},
                   SizeFitter: {height: true, enabled: false},
                   children: [{name: A, RectTransform: [200, 300]}, {name: B, RectTransform: [200, 300]}]}]})");
  UiUtils::UpdateAndDisableLayoutComponentsThisFrame(Find("Column"));
  UiUtils::VerticalScrollNextFrame(Get<ScrollView>("List"), 0);
  Step(2);
  // The column is 600 high in a view of 200. Scrolled to 0, its bottom meets the view's bottom at
  // 260, so B starts there and A at 560.
  ExpectRects({{"A", {540, 560, 200, 300}}, {"B", {540, 260, 200, 300}}});
  EXPECT_FALSE(Get<VerticalLayout>("Column").Enabled() || Get<SizeFitter>("Column").Enabled());
}

TEST_F(UiHelpersTest, APinchZoomsAboutItsMiddleWithinTheLimits) {
  LoadCanvas(R"({name: Map, ScrollView: {horizontal: false, vertical: false, movement: Unrestricted},
                 UIZoom: {_rectTransform: Land}, children: [{name: Land, RectTransform: [1000, 600]}]})");
  Press({690, 360}, 0);
  Press({790, 360}, 1);
  Service<Input>().Move(0, {685, 360});
  Move({795, 360}, 1);
  Service<Input>().Release(0);
  Release(1);
  Wait(0.5f);
  const Transform& land = Find("Land").GetTransform();
  EXPECT_NEAR(land.LocalScale().x, 1.1f, 0.001f);
  // The fingers go from 100 to 110 apart, a zoom of 1.1 about their middle at 740. That point is
  // 100 right of the centre and must stay put, so the land moves by 100 - 1.1 * 100 = -10.
  EXPECT_NEAR(land.LocalPosition().x, -10, 0.1f);

  UIZoom& zoom = Get<UIZoom>("Map");
  EXPECT_TRUE(zoom.HandleZoom(-20, {}));
  Wait(0.5f);
  EXPECT_NEAR(land.LocalScale().x, 0.1f, 0.001f);
  EXPECT_FALSE(zoom.HandleZoom(-1, {}));
}

TEST_F(UiHelpersTest, SeveralFingersScrollByTheirAverage) {
  Service<Device>().SetType(Device::Type::Handheld);
  LoadCanvas(R"({name: Map, MultiTouchScrollRect: {movement: Unrestricted},
                 children: [{name: Land, RectTransform: [3000, 3000]}]})");
  // Keeps both finger positions between calls, starting where the presses below land, and returns
  // how far the land moved.
  auto move = [&, x = Vec2(400, 800)](float first, float second) mutable {
    const float before = ScreenRect("Land").x;
    x += Vec2(first, second);
    Service<Input>().Move(0, {x[0], 360});
    Move({x[1], 360}, 1);
    return ScreenRect("Land").x - before;
  };
  Press({400, 360}, 0);
  Press({800, 360}, 1);
  // The first move gets the drag going and isn't measured. After it, 10 and 10 average 10, while
  // -30 and 30 cancel out.
  move(50, 50);
  EXPECT_NEAR(move(10, 10), 10, 0.1f);
  EXPECT_NEAR(move(-30, 30), 0, 0.1f);
}

}  // namespace
}  // namespace Framework
