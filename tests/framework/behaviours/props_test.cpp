/*
 * Plays with props as a finger would and checks the state they end up in: piles, scrolling
 * shelves, tools, food, menus and objects that change their look with their surroundings. Scenes
 * are mostly built from prop templates, and a test either moves the finger or calls the component
 * directly. Events are gathered in the list that the touch fixture holds. Carry leaves the finger
 * down, so a test can move on from there, and needs Up before the next touch.
 */
#include "framework/behaviours/draggable_stackable.h"
#include "framework/behaviours/kitchen/food_item.h"
#include "framework/behaviours/props/context_menu.h"
#include "framework/behaviours/props/dropped_props.h"
#include "framework/behaviours/props/hover_tools.h"
#include "framework/behaviours/props/scrollable.h"
#include "framework/core/sockets/socket.h"
#include "framework/touch_test.h"

namespace {

using namespace Engine;
using namespace Framework::Extensions;
using Framework::Core::Draggable;
using Framework::Core::Socket;
using Props = Testing::TouchTest;
using Context = DraggableContextualObject::Module::Type;

// Reads a field by its name and gives it as text, so a flag is compared with "true" or "false".
std::string Member(Object& object, std::string_view member) { return ReadMember(object, member).ToText(); }

/// A row of one place that hides its empty sockets; each socket holds a thing of the given name.
std::string Shelf(std::string_view settings, std::initializer_list<std::string_view> things) {
  // Doubled braces come out of fmt as single ones. The last pair stays open here and is closed at
  // the end, after the children.
  std::string row =
      fmt::format("- {{name: Row, position: [4, 3], Scrollable: {{emptySockets: Hide, {}}}, children: [", settings);
  // Each socket is named after its thing, as in "Ball Socket" for "Ball". The comma left after the
  // last child is allowed in a YAML flow list.
  for (const std::string_view thing : things)
    row += fmt::format("{{name: {0} Socket, template: socket, children: [{{name: {0}, template: props/thing}}]}}, ",
                       thing);
  return row + "]}";
}

TEST_F(Props, AnItemThatIsSentAwayLeavesItsPile) {
  Start("[{name: Low, template: props/block}, {name: High, template: props/block}]");
  auto& low = Get<DraggableStackable>("Low");
  auto& high = Get<DraggableStackable>("High");
  // High goes on top of Low, so Low has an item and High has a parent. Both ends of this link must
  // be undone when High leaves.
  high.AddToStack(low);
  ASSERT_TRUE(low.IsInStack());
  Get<Draggable>("High").DestroyMe();
  Step(2);
  EXPECT_FALSE(low.IsInStack() || low.HasItemInStack());
  EXPECT_FALSE(high.StackableParent());
}

TEST_F(Props, ALoopingShelfKeepsItsDirectionAndSurvivesARebuildInMidScroll) {
  Start("- {template: props/paging_shelf}");
  auto& row = Get<Scrollable>("Row");
  Wait(1);
  row.OnNext.Subscribe([&] { events.push_back("next"); });
  row.OnPrevious.Subscribe([&] { events.push_back("previous"); });
  // Each turn gets a second to finish before the next one, and must raise the event of the
  // direction that was asked for.
  for (const auto turn : {&Scrollable::PreviousPage, &Scrollable::NextPage}) {
    (row.*turn)();
    Wait(1);
  }
  EXPECT_THAT(events, testing::ElementsAre("previous", "next"));

  row.NextPage();
  // No time passes after NextPage, so the shelf is rebuilt while the page is still on its way. It
  // must still end with one page shown and the other hidden.
  row.Init();
  Wait(2);
  EXPECT_TRUE(Find("ShownFlower").ActiveSelf() && !Find("ShownBear").ActiveSelf());
}

// The shelf starts on its second page. Taking Last out leaves that socket empty and so hidden, the
// page is gone, and the shelf has to fall back to First.
TEST_F(Props, AShelfWhoseLastPageEmptiesShowsWhatIsLeft) {
  Start(Shelf("current: 1", {"First", "Last"}));
  Wait(1);
  ASSERT_FALSE(Find("First Socket").ActiveSelf());
  Carry(PositionOf("Last") + Vec2(0, 0.4f), {9, 4});
  // Kept very short on purpose: a page that slid in would still be on its way and its x would not
  // be exactly 0.
  Wait(0.05f);
  // Laid out in its place at once, not sliding in from beside the strip.
  EXPECT_TRUE(Find("First Socket").ActiveSelf());
  EXPECT_EQ(Find("First Socket").GetTransform().LocalPosition().x, 0);
}

TEST_F(Props, AShelfThatLosesAPageWhileItScrollsShowsWhatIsLeftOnceItStops) {
  Start(Shelf("duration: 1", {"First", "Ball", "Last"}));
  Wait(1);
  Get<Scrollable>("Row").NextPage();
  // The scroll takes one second, so the page of Ball is removed at about a third of the way
  // towards it. Last then moves up into its place and is what the shelf must show.
  Wait(0.3f);
  Get<Socket>("Ball Socket").TryToRemove(Find("Ball"));
  Find("Ball").GetTransform().SetParent(nullptr);
  Wait(2);
  EXPECT_TRUE(Find("Last Socket").ActiveSelf() && !Find("First Socket").ActiveSelf() &&
              !Find("Ball Socket").ActiveSelf());
}

TEST_F(Props, AToolEndsOnceForEachStart) {
  Start("[{template: props/shaker, position: [2, 1]}, {template: props/pie, position: [6, 1]}]");
  auto& tool = Get<DraggableInteractionsCustomizer>("Shaker");
  tool.OnStart.Subscribe([&] { events.push_back("start"); });
  tool.OnEnd.Subscribe([&] { events.push_back("end"); });
  Carry({2, 1.4f}, {6, 1.6f});
  Wait(1);
  // Moving away from the pie ends the use while the finger still holds the shaker. The wait that
  // follows would reveal a second end.
  MoveTo({10, 4}, 10);
  Wait(1);
  EXPECT_THAT(events, testing::ElementsAre("start", "end"));
  // Up has a y of 1 only when the look stands upright, so the tilt of the shaking must have been
  // undone.
  EXPECT_NEAR(Find("Shaker/Look").GetTransform().Up().y, 1, 0.001f);
}

TEST_F(Props, RespawnedFoodIsRawAgain) {
  Start("- {template: props/pie}");
  auto& pie = Get<FoodItem>("Pie");
  pie.StartCooking();
  Wait(5);
  ASSERT_TRUE(pie.isCooked);
  // The event is raised by hand in place of a real respawn. The ten seconds after it are twice
  // what cooked the pie before, so cooking that was still running would show.
  Get<Draggable>("Pie").onRespawned.Raise(Get<Draggable>("Pie"));
  Wait(10);
  EXPECT_FALSE(pie.isCooked || pie.isBurned);
}

// Done goes in at 0 s, Raw at 2 s and out again at 3 s. At 4.5 s Done is cooked and Raw is not.
// Raw still becomes cooked outside the oven, as cooking that has begun runs on, but neither of
// them may burn.
TEST_F(Props, FoodThatLeftTheOvenNeverBurns) {
  Start("[{template: props/oven}, {name: Raw, template: props/pie}, {name: Done, template: props/pie}]");
  auto& rack = Get<Framework::Core::Socket>("Rack");
  // Both pies have to fit in the rack at the same time.
  rack.maxAcceptedItems = 2;
  auto& raw = Get<FoodItem>("Raw");
  auto& done = Get<FoodItem>("Done");
  ASSERT_TRUE(rack.TryToReceive(Find("Done")));
  Wait(2);
  ASSERT_TRUE(rack.TryToReceive(Find("Raw")));
  Wait(1);
  rack.TryToRemove(Find("Raw"));
  Wait(1.5f);
  ASSERT_TRUE(done.isCooked && !raw.isCooked);
  rack.TryToRemove(Find("Done"));
  Wait(9);
  EXPECT_TRUE(raw.isCooked && !raw.isBurned);
  EXPECT_TRUE(done.isCooked && !done.isBurned);
}

TEST_F(Props, AMenuThatIsClosedWhileOpeningOpensAgain) {
  Start("- {template: props/music_box}");
  auto& menu = Get<ContextMenu>("Menu");
  Wait(1);
  menu.Open();
  // Closing in the same frame catches the menu while it opens. The later Open shows that it did
  // not get stuck between the two states.
  menu.Close(-1, true);
  Wait(2);
  EXPECT_FALSE(menu.isOpen);
  menu.Open();
  Wait(2);
  EXPECT_TRUE(menu.isOpen && Find("Chime").ActiveSelf());
}

TEST_F(Props, AContextualModuleWithSocketTagsAppliesOnlyOverSocketsWithOneOfThem) {
  AddSettings("Hat: {SocketTag: {}}");
  Start(R"(
- {name: Hatted, template: socket, with: {tag: Hat}, position: [9, 4]}
- {name: Plain, template: socket, position: [12, 4]}
- name: Thing
  template: socketable
  position: [4, 1]
  DraggableContextualObject:
    modules: [{type: Default, target: Resting}, {type: OverSocket, target: Hovering, socketTags: Hat}]
  children: [{name: Resting}, {name: Hovering, active: false}]
)");
  auto& thing = Get<DraggableContextualObject>("Thing");
  const struct {
    std::string_view socket;
    bool hovering;
  } cases[] = {{"Hatted", true}, {"Plain", false}, {"", true}};
  // The same thing goes through the cases in turn. Over Plain no tag matches, so the Default
  // module applies. Without a socket there is no tag to compare, and the OverSocket module applies
  // in spite of its socketTags.
  for (const auto& [socket, hovering] : cases) {
    thing.RefreshModules(Context::OverSocket, socket.empty() ? nullptr : &Get<Socket>(socket));
    EXPECT_EQ(Find("Hovering").ActiveSelf(), hovering) << socket;
    EXPECT_NE(Find("Resting").ActiveSelf(), hovering) << socket;
  }
}

TEST_F(Props, AContextSetFromOutsideLeavesTheFirstChangeSilent) {
  Start("- {template: props/umbrella, position: [4, 1]}");
  auto& umbrella = Get<DraggableContextualObject>("Umbrella");
  umbrella.SetContext(2, false);
  umbrella.RefreshModules(Context::InHand, nullptr);
  // SetContext does not use up the first change: firstAct is still true after the first refresh
  // and is cleared by the second.
  EXPECT_EQ(Member(umbrella, "firstAct"), "true");
  umbrella.RefreshModules(Context::InAir, nullptr);
  EXPECT_EQ(Member(umbrella, "firstAct"), "false");
  EXPECT_TRUE(Find("Floating").ActiveSelf() && !Find("Open").ActiveSelf());
}

TEST_F(Props, ASnappedPictureGlidesFlatAndTakesTheAnchorsDepthOnArrival) {
  Start("[{name: Picture, position: [0, 0, 0.5]}, {name: Anchor, position: [1, 0, -1]}]");
  ModuleDraggableSnap snap;
  Transform& picture = Find("Picture").GetTransform();
  snap.Lock(picture, Find("Anchor").GetTransform());
  snap.Update();
  // One update covers a sixth of the way from x = 0 to x = 1. The depth is neither the picture's
  // 0.5 nor the anchor's -1 while it glides, but 0.
  EXPECT_NEAR(picture.Position().x, 1 / 6.0f, 1e-4f);
  EXPECT_EQ(picture.Position().z, 0);
  // The limit of 60 updates ends the loop even if the picture never arrives; the comparison below
  // then fails.
  for (int frame = 0; frame < 60 && !snap.isAnchored; ++frame) snap.Update();
  snap.Update();
  EXPECT_EQ(picture.Position(), Vec3(1, 0, -1));
}

TEST_F(Props, AWateringCanPoursOnlyWhereNoEnabledDisablerIs) {
  Start("[{template: props/flower_bed, position: [6, 2]}, {template: props/watering_can, position: [10, 0.4]}]");
  auto& can = Get<DraggableInteractionsCustomizer>("WateringCan");
  can.OnStart.Subscribe([&](Ref<Transform> flower) { events.push_back(flower->GetTransform().Parent()->Name()); });
  // The can looks under its spout, which is 0.8 to the left of where it is held.
  const Vec2 underTheParasol = PositionOf("Dry/Bloom") + Vec2(0.95f, 0.1f);
  Carry({9.85f, 0.9f}, underTheParasol);
  Wait(0.5f);
  EXPECT_THAT(TakeEvents(), testing::IsEmpty());
  Up();

  Get<DraggableInteractionsCustomizerDisabler>("Shade").SetEnabled(false);
  // The can has come down somewhere else, so its position is read again. The offset is the same
  // hold as before: 9.85 - 10 = -0.15 and 0.9 - 0.4 = 0.5.
  Carry(PositionOf("WateringCan") + Vec2(-0.15f, 0.5f), underTheParasol);
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("Dry"));
}

TEST_F(Props, EachCloseModeClosesTheMenuOnItsOwnTouchesAndTheButtonsFlipAwayFromTheRightSide) {
  Start(R"(
- {name: Always, template: props/easel, position: [1.5, 0.5], children: [{name: Paints, ContextMenu: {closeMode: Always}}]}
- {name: OnButton, template: props/easel, position: [5, 0.5]}
- {name: Toggle, template: props/easel, position: [8.5, 0.5], children: [{name: Paints, ContextMenu: {closeMode: Toggle}}]}
- {name: Never, template: props/easel, position: [12, 0.5], children: [{name: Paints, ContextMenu: {closeMode: Never}}]}
)");
  enum class By { Again, Button, Elsewhere };
  // Opens the menu with a tap on the board, makes the given touch and tells whether that closed
  // the menu.
  const auto closes = [&](const std::string& easel, By touch) {
    auto& menu = Get<ContextMenu>(easel + "/Paints");
    const Vec2 board = PositionOf(easel + "/Stand") + Vec2(0, 1.2f);
    Tap(board);
    Wait(1);
    EXPECT_TRUE(menu.isOpen) << easel;
    // The buttons lie to the right of easels left of x = 6.8, here those at 1.5 and 5, and to the
    // left for those at 8.5 and 12.
    EXPECT_EQ(Find(easel + "/Paints/Coral").GetTransform().LocalPosition().x > 0, PositionOf(easel).x < 6.8f) << easel;
    Tap(touch == By::Again ? board : touch == By::Button ? PositionOf(easel + "/Paints/Sun") : Vec2(6.8f, 7.3f));
    Wait(1);
    const bool closed = !menu.isOpen;
    // The menu is closed by force after the answer is noted, since with some modes it is still
    // open and the next tap on the board has to open it.
    menu.Close(0, true, true);
    Wait(1);
    return closed;
  };
  const struct {
    std::string easel;
    bool again, button, elsewhere;
  } cases[] = {{"Always", false, true, true},
               {"OnButton", true, true, false},
               {"Toggle", true, false, false},
               {"Never", false, false, false}};
  for (const auto& [easel, again, button, elsewhere] : cases) {
    EXPECT_EQ(closes(easel, By::Again), again) << easel;
    EXPECT_EQ(closes(easel, By::Button), button) << easel;
    EXPECT_EQ(closes(easel, By::Elsewhere), elsewhere) << easel;
  }
}

TEST_F(Props, AButtonOnTheCanvasTakesNoSecondPressWhileItCoolsDown) {
  Start(R"yaml(
- template: props/easel
  position: [3, 0.5]
  children:
    - name: Paints
      ContextMenu: {closeMode: Toggle}
      # Only the colour, so that the pot stays usable once its colour is on.
      children: [{name: Sun, ContextMenuUIButton: {tapped: "Painting:Sprite.set_color(\"#ffcf4d\")"
}
}]
)yaml");
  Get<ContextMenuUIButton>("Sun").OnTap.Subscribe(Note("sun"));
  Tap(PositionOf("Stand") + Vec2(0, 1.2f));
  Wait(1);
  // The first tap counts. The second comes 0.2 s later, during the cooldown, and is ignored. The
  // third comes another 0.4 s later and counts again, which makes two events.
  for (const float pause : {0.2f, 0.4f, 0.2f}) {
    Tap(PositionOf("Sun"));
    Wait(pause);
  }
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("sun", "sun"));
  EXPECT_NEAR(Get<Sprite>("Painting").GetColor().b, 0x4d / 255.0f, 0.002f);
}

// Only Hole carries the tag that the torch reacts to. Shelf has an equally large collider, so the
// difference must come from the tag.
TEST_F(Props, ATorchTurnsOnlyTowardsASocketThatItOnlyHoversOver) {
  AddSettings("MouseHole: {SocketTag: {}}");
  Start(R"(
- {name: Shelf, template: socket, position: [3, 4], BoxCollider: {size: [3, 3]}}
- {name: Hole, template: socket, with: {tag: MouseHole}, position: [9, 4], BoxCollider: {size: [3, 3]}}
- {template: props/torch, position: [6, 1]}
)");
  const Transform& look = Find("Torch/Look").GetTransform();
  Carry({6, 1.35f}, {3.8f, 4.5f});
  Wait(0.5f);
  EXPECT_EQ(look.LocalScale().x, 1);
  EXPECT_NEAR(look.EulerAngles().z, 0, 0.01f);

  MoveTo({10, 3}, 10);
  Wait(0.5f);
  EXPECT_EQ(look.LocalScale().x, -1) << "the hole is to its left";
  // The collider of the hole reaches 1.5 to each side of (9, 4), so (10, 3) lies over it and
  // (12.5, 6) is outside. Leaving it must undo both the flip and the turn.
  MoveTo({12.5f, 6}, 10);
  Wait(0.5f);
  EXPECT_EQ(look.LocalScale().x, 1);
  EXPECT_NEAR(look.EulerAngles().z, 0, 0.01f);
}

}  // namespace
