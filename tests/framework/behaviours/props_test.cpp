#include "framework/behaviours/draggable_stackable.h"
#include "framework/behaviours/kitchen/food_item.h"
#include "framework/behaviours/props/context_menu.h"
#include "framework/behaviours/props/hover_tools.h"
#include "framework/behaviours/props/scrollable.h"
#include "framework/touch_test.h"

namespace {

using namespace Engine;
using namespace Framework::Extensions;
using Framework::Core::Draggable;
using Props = Testing::TouchTest;

TEST_F(Props, AnItemThatIsSentAwayLeavesItsPile) {
  Start("[{name: Low, template: props/block}, {name: High, template: props/block}]");
  auto& low = Get<DraggableStackable>("Low");
  Get<DraggableStackable>("High").AddToStack(low);
  ASSERT_TRUE(low.IsInStack());
  Get<Draggable>("High").DestroyMe();
  Step(2);
  EXPECT_FALSE(low.IsInStack() || low.HasItemInStack());
}

TEST_F(Props, ALoopingShelfKeepsItsDirectionAndSurvivesARebuildInMidScroll) {
  Start("- {template: props/paging_shelf}");
  auto& row = Get<Scrollable>("Row");
  Wait(1);
  row.OnNext.Subscribe([&] { events.push_back("next"); });
  row.OnPrevious.Subscribe([&] { events.push_back("previous"); });
  for (const auto turn : {&Scrollable::PreviousPage, &Scrollable::NextPage}) {
    (row.*turn)();
    Wait(1);
  }
  EXPECT_THAT(events, testing::ElementsAre("previous", "next"));

  row.NextPage();
  row.Init();
  Wait(2);
  EXPECT_TRUE(Find("ShownFlower").ActiveSelf() && !Find("ShownBear").ActiveSelf());
}

TEST_F(Props, AShelfWhoseLastPageEmptiesShowsWhatIsLeft) {
  Start(R"(
- name: Row
  position: [4, 3]
  Scrollable: {emptySockets: Hide, current: 1}
  children:
    - {name: First, template: socket, children: [{template: props/thing}]}
    - {name: Last, template: socket, children: [{name: Ball, template: props/thing}]}
)");
  Wait(1);
  ASSERT_FALSE(Find("First").ActiveSelf());
  Carry(PositionOf("Ball") + Vec2(0, 0.4f), {9, 4});
  Wait(2);
  EXPECT_TRUE(Find("First").ActiveSelf());
}

TEST_F(Props, AToolEndsOnceForEachStart) {
  Start("[{template: props/shaker, position: [2, 1]}, {template: props/pie, position: [6, 1]}]");
  auto& tool = Get<DraggableInteractionsCustomizer>("Shaker");
  tool.OnStart.Subscribe([&] { events.push_back("start"); });
  tool.OnEnd.Subscribe([&] { events.push_back("end"); });
  Carry({2, 1.4f}, {6, 1.6f});
  Wait(1);
  MoveTo({10, 4}, 10);
  Wait(1);
  EXPECT_THAT(events, testing::ElementsAre("start", "end"));
  EXPECT_NEAR(Find("Shaker/Look").GetTransform().Up().y, 1, 0.001f);
}

TEST_F(Props, RespawnedFoodIsRawAgain) {
  Start("- {template: props/pie}");
  auto& pie = Get<FoodItem>("Pie");
  pie.StartCooking();
  Wait(5);
  ASSERT_TRUE(pie.isCooked);
  Get<Draggable>("Pie").onRespawned.Raise(Get<Draggable>("Pie"));
  Wait(10);
  EXPECT_FALSE(pie.isCooked || pie.isBurned);
}

TEST_F(Props, AMenuThatIsClosedWhileOpeningOpensAgain) {
  Start("- {template: props/music_box}");
  auto& menu = Get<ContextMenu>("Menu");
  Wait(1);
  menu.Open();
  menu.Close(-1, true);
  Wait(2);
  EXPECT_FALSE(menu.isOpen);
  menu.Open();
  Wait(2);
  EXPECT_TRUE(menu.isOpen && Find("Chime").ActiveSelf());
}

}  // namespace
