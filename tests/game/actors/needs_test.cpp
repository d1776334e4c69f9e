#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "game/actors/needs/need_bubble_clearance.h"
#include "game/actors/pet_test.h"

namespace {

using namespace Engine;
using namespace Game;
using PetNeeds = Testing::PetTest;

TEST_F(PetNeeds, SurviveARestartWithoutTheirIcon) {
  StartTown(PetAt("Cat", 4));
  CatNeeds().ForceSwitchToState(Needs().WantsToPlay);
  Restart();
  EXPECT_EQ(Preferences::GetInt("Actor_Cat"), 3);
  // A pause before the pet's first frame must not wipe it.
  Load(PetAt("Cat", 4));
  Restart();

  // Without the catch zone, because entering it shows the icon.
  StartTown("");
  Find("PetCatch").SetActive(false);
  Load(PetAt("Cat", 4), "Pets");
  Step(3);
  EXPECT_EQ(CatNeeds().CurrentState, Needs().WantsToPlay);
  Wait(59);
  EXPECT_FALSE(CatNeeds().IsIconShown());
  EXPECT_TRUE(StepUntil([&] { return CatNeeds().IsIconShown(); }, 51));
}

TEST_F(PetNeeds, AreReadFromWhereEarlierBuildsSavedThem) {
  Preferences::SetInt("Cat", 3);
  StartTown(PetAt("Cat", 4));
  EXPECT_EQ(CatNeeds().CurrentState, Needs().WantsToPlay);
  Restart();
  EXPECT_EQ(Preferences::GetInt("Actor_Cat"), 3);
}

TEST_F(PetNeeds, AreDrawnAfreshForASavedValueThatNamesNone) {
  for (const int saved : {0, -1, 8}) {
    Restart();
    Preferences::SetInt("Cat", saved);
    StartTown(PetAt("Cat", 4));
    EXPECT_TRUE(CatNeeds().CurrentState && CatNeeds().IsIconShown()) << saved;
  }
}

TEST_F(PetNeeds, AreDrawnOnlyFromTheUnlocked) {
  ActorStateInfos& needs = Needs();
  needs.Init();
  const auto locked = Assets::Create<Framework::SavableBoolValue>();
  for (const auto& need : needs.ActorStatesInfos) {
    if (need != needs.Happy) need->actorStateUnlock = {locked};
  }
  EXPECT_EQ(needs.GetRandomUnlockedState(), needs.Satisfied);
  needs.Dirty->actorStateUnlock.clear();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(needs.GetRandomUnlockedState(), needs.Dirty);
}

TEST_F(PetNeeds, ComeBackAFewSecondsAfterBeingMet) {
  StartTown(PetAt("Cat", 4));
  ActorStates& states = CatNeeds();
  states.CurrentState = Needs().MiniGame;
  states.TargetMiniGameId = "drum";
  for (const char* toy : {"", "ball"}) states.SatisfyState(Needs().MiniGame, toy);
  EXPECT_EQ(states.CurrentState, Needs().MiniGame);

  states.SatisfyState(Needs().MiniGame, "drum");
  Wait(2.9f);
  EXPECT_EQ(states.CurrentState, Needs().Satisfied);
  EXPECT_TRUE(StepUntil([&] { return states.CurrentState != Needs().Satisfied; }, 7.2f));
}

TEST_F(PetNeeds, ShowNoIconInTheHandButOnLanding) {
  StartTown(PetAt("Cat", 4));
  Carry(CatBody(), {6, 4});
  CatNeeds().OnSetState.Subscribe(Note("shown"));
  CatNeeds().ForceSwitchToState(Needs().Dirty);
  EXPECT_FALSE(CatNeeds().IsIconShown());
  Up();
  Wait(2);
  EXPECT_EQ(TakeEvents().size(), 1u);
  EXPECT_EQ(Get<Sprite>("NeedIcon").GetPicture(), Needs().Dirty->icon);
}

}  // namespace

TEST(NeedBubbleClearance, StaysBetweenTheStripsAtTheEdges) {
  struct Case {
    float holder, expected;
  } cases[] = {{640, 640}, {1116, 1116}, {1250, 1116}, {1400, 1116}, {50, 84}, {-30, 84}};
  for (const Case& c : cases) {
    // A bubble 80 pixels wide on a screen of 1280, with 44 covered on the left and 124 on the right.
    EXPECT_FLOAT_EQ(NeedBubbleClearance::ClearX(c.holder, 40, 1280, 44, 124), c.expected) << c.holder;
  }
  // Narrower than the strips and the bubble: somewhere between the bounds, not outside both.
  const float squeezed = NeedBubbleClearance::ClearX(100, 40, 150, 44, 124);
  EXPECT_TRUE(squeezed >= -14 && squeezed <= 84) << squeezed;
}

TEST_F(PetNeeds, SlideTheirBubbleAwayFromTheRightEdge) {
  StartTown(PetAt("Cat", 12.9f) + PetAt("Dog", 6.8f));
  Find("Actor_Cat/Need").SetActive(true);
  Find("Actor_Dog/Need").SetActive(true);
  Step(2);

  const auto& cat = Get<NeedBubbleClearance>("Actor_Cat/Need");
  const auto& dog = Get<NeedBubbleClearance>("Actor_Dog/Need");
  EXPECT_FLOAT_EQ(dog.Shift(), 0);
  EXPECT_LT(cat.Shift(), -0.5f);
  const Vec2 bubble = PositionOf("Actor_Cat/Need/Slot"), holder = PositionOf("Actor_Cat/Need");
  EXPECT_NEAR(bubble.x, holder.x + cat.Shift(), 1e-4f);
  // Its right edge is clear of the 124 pixels that the buttons take.
  EXPECT_LE(Camera::Main()->WorldToScreen(bubble + Vec2(0.65f, 0)).x, Service<Screen>().Size().x - 124 + 0.5f);
  // And it is touched where it is drawn.
  EXPECT_NEAR(Get<CircleCollider>("Actor_Cat/Need").Offset().x, Get<Transform>("Actor_Cat/Need/Slot").LocalPosition().x,
              1e-4f);
  // Still over its pet, it is no edge bubble.
  EXPECT_EQ(cat.Pointing(), 0);
}

TEST_F(PetNeeds, RiseInFrontOfWhatHangsOnTheWallBehindThem) {
  StartTown(PetAt("Cat", 7, 0.6f) + "- {template: props/abacus, position: [7, 4.35], scale: 0.64}\n");
  CatNeeds().ForceSwitchToState(Needs().Sleepy);
  Step(2);
  EXPECT_TRUE(DrawnInFront("Actor_Cat/Need/Slot/NeedBubble", "Abacus"));
}

TEST(NeedBubbleClearance, StacksEdgeBubblesUpwardsWhileThereIsRoom) {
  using Places = std::vector<std::optional<float>>;
  struct Case {
    std::vector<float> wanted;
    Places placed;
  } cases[] = {
      {{}, {}},
      {{5}, {5}},
      {{5, 5, 5}, {5, 6.5f, 8}},
      {{5, 5.2f, 8}, {5, 6.5f, 8}},                                    // the third is high enough already
      {{6, 5}, {6, 7.5f}},                                             // the nearer pet's goes first, even if higher
      {{5, 5, 5, 5, 8.4f}, {5, 6.5f, 8, std::nullopt, std::nullopt}},  // no room above 8.5
  };
  for (const Case& c : cases) EXPECT_EQ(NeedBubbleClearance::Stack(c.wanted, 1.5f, 8.5f), c.placed);
}

TEST(NeedBubbleClearance, StacksEdgeBubblesPastTheObstaclesInTheirColumn) {
  using Places = std::vector<std::optional<float>>;
  struct Case {
    std::vector<float> wanted;
    NeedBubbleClearance::Blocked blocked;
    Places placed;
  } cases[] = {
      {{5}, {{3, 4}}, {5}},                           // below it: as it wants
      {{3.5f}, {{3, 4}}, {4}},                        // in it: just above
      {{3, 4}, {{3, 4}}, {3, 4.5f}},                  // the ends are free; the second keeps its spacing
      {{5, 5}, {{6, 7}}, {5, 7}},                     // the second would lie in it
      {{3.5f}, {{3, 4}, {3.9f, 5}, {4.5f, 6}}, {6}},  // touching and nested ranges, in any order
      {{5, 5}, {{6, 9}}, {5, std::nullopt}},          // past it there is no room left
      {{5, 5, 5}, {{6, 9}, {0, 1}}, {5, std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) EXPECT_EQ(NeedBubbleClearance::Stack(c.wanted, 1.5f, 8.5f, c.blocked), c.placed);
}

TEST_F(PetNeeds, PointFromTheEdgeToPetsOutOfViewAboveTheRoomAndNeverCoverEachOther) {
  // Both pets far to the right of the view, behind a wardrobe that stands at the screen's edge.
  StartTown(PetAt("Cat", 30) + PetAt("Dog", 33) +
            "- {name: Wardrobe, position: [12.5, 4], SortingGroup: {layer: INTERACTIVE, order: 31000}, "
            "Sprite: {picture: ui/bubble/need}, scale: 6}\n");
  Find("Actor_Cat/Need").SetActive(true);
  Find("Actor_Dog/Need").SetActive(true);
  Step(2);

  const auto& cat = Get<NeedBubbleClearance>("Actor_Cat/Need");
  const auto& dog = Get<NeedBubbleClearance>("Actor_Dog/Need");
  EXPECT_EQ(cat.Pointing(), 1);
  EXPECT_EQ(dog.Pointing(), 1);
  EXPECT_TRUE(Find("Actor_Cat/Need/Slot/NeedBubble/Pointer").ActiveInHierarchy() &&
              Find("Actor_Dog/Need/Slot/NeedBubble/Pointer").ActiveInHierarchy());
  // One over the other: the lower keeps its place.
  const Vec2 catBubble = PositionOf("Actor_Cat/Need/Slot"), dogBubble = PositionOf("Actor_Dog/Need/Slot");
  EXPECT_NEAR(catBubble.x, dogBubble.x, 0.01f);
  EXPECT_GE(std::abs(catBubble.y - dogBubble.y), 2 * 0.65f);
  EXPECT_EQ(std::max(cat.Drop(), dog.Drop()), 0);
  // Drawn over the furniture, and touched before it.
  EXPECT_TRUE(DrawnInFront("Actor_Cat/Need/Slot/NeedBubble", "Wardrobe"));
  EXPECT_TRUE(DrawnInFront("Actor_Dog/Need/Slot/NeedBubble/NeedIcon", "Wardrobe"));
  EXPECT_TRUE(Framework::SortingGroupExtensions::IsInFront(&Get<SortingGroup>("Actor_Dog/Need"),
                                                           &Get<SortingGroup>("Wardrobe")));

  // Back in view, the cat's bubble is an ordinary one again, in its pet's place in the drawing order.
  Cat().TeleportToPosition({6, 0.5f, 0});
  Step(2);
  EXPECT_EQ(cat.Pointing(), 0);
  EXPECT_FALSE(Find("Actor_Cat/Need/Slot/NeedBubble/Pointer").ActiveInHierarchy());
  EXPECT_FALSE(Get<SortingGroup>("Actor_Cat/Need").IsTopLevel());
  EXPECT_EQ(dog.Drop(), 0);
}
