/*
 * Checks the cross-promotion helpers against small scenes written as text: objects switched by a
 * working state, time slots handed to waiting coroutines, pictures fitted to a parent, layouts
 * that run once, a timed chain of objects and an idle controller. A test loads a scene where it
 * needs one, acts on components fetched by name, moves the game on with Step or Wait and compares
 * the outcome. An expectation placed before a Step or Wait checks what happens at once, so moving
 * it changes what is checked.
 */
#include "crosspromo/work.h"

#include "support/game_test.h"

namespace CrossPromo {
namespace {

class Work : public Testing::GameTest {};

TEST_F(Work, BusyObjectsFollowTheStateFromTheStartAndOnEveryChange) {
  Load(R"(
    - {name: Tile, CrossPromo.WorkingBehaviour: {}}
    - {name: Spinner, active: false}
    - {name: Picture}
    - name: Look
      CrossPromo.SceneObjectEnabledWork:
        _workingBehaviour: Tile
        _working: [{Target: Spinner, State: true}, {Target: Picture, State: false}]
        _notWorking: [{Target: Spinner, State: false}, {Target: Picture, State: true}])");
  auto& tile = Get<WorkingBehaviour>("Tile");
  int changes = 0;
  tile.StateChanged.Subscribe([&](WorkingBehaviour&, bool) { ++changes; });
  tile.SetIsWorking(true);
  // Setting the same value again must not raise StateChanged, so the count stays at 1.
  tile.SetIsWorking(true);
  EXPECT_EQ(changes, 1);
  // The listening component has not taken up the state yet. The first Step makes it do so, and
  // from then on a change reaches the objects without a Step, as the second half shows.
  EXPECT_FALSE(Find("Spinner").ActiveSelf());
  Step();
  EXPECT_TRUE(Find("Spinner").ActiveSelf());
  EXPECT_FALSE(Find("Picture").ActiveSelf());
  tile.SetIsWorking(false);
  EXPECT_FALSE(Find("Spinner").ActiveSelf());
  EXPECT_TRUE(Find("Picture").ActiveSelf());
}

TEST_F(Work, ASlicerGivesEachWaitTheNextSlot) {
  TimeSlicer slicer(100);
  std::vector<double> ends;
  for (int i = 0; i < 3; ++i) {
    // The references come in as parameters and not as captures: the closure is a temporary that
    // dies at the end of this statement, while the coroutine goes on and would read dead captures.
    [](TimeSlicer& slicer, std::vector<double>& ends) -> Engine::Task<> {
      co_await slicer.WaitDrifting({});
      ends.push_back(slicer.ElapsedMilliseconds());
    }(slicer, ends);
  }
  Wait(0.5f);
  ASSERT_EQ(ends.size(), 3u);
  // With slots of 100 ms the three waits end near 100, 200 and 300 ms, although all of them began
  // together. The tolerance of 20 ms leaves room for whole frames.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(ends[i], 100 * (i + 1), 20) << i;

  Wait(0.2f);
  slicer.Reset();
  // After a Reset the next wait finds its slot open and is done without a single Step.
  const auto atOnce = slicer.WaitPerfect({});
  EXPECT_TRUE(atOnce.IsDone());
  EXPECT_FALSE(atOnce.HasFailed());

  Engine::CancellationSource cancelled;
  cancelled.Cancel();
  slicer.Reset();
  // A token that is cancelled beforehand fails the wait at once in both variants, even right after
  // a Reset.
  EXPECT_TRUE(slicer.WaitDrifting(cancelled.Token()).HasFailed());
  const auto perfect = slicer.WaitPerfect(cancelled.Token());
  EXPECT_TRUE(perfect.HasFailed());
}

}  // namespace
}  // namespace CrossPromo

namespace CrossPromo {
namespace {

TEST_F(Work, APictureFitsItsParentAndAQuarterTurnFitsItAcross) {
  Load(R"(
    - name: Screen
      Canvas: {mode: Overlay}
      children:
        - {name: Square, RectTransform: {anchor: center, size: [300, 300]}, children: [{name: Wide, Image: {}}]}
        - {name: Tall, RectTransform: {anchor: center, size: [300, 600]}, children: [{name: Turned, Image: {}}]}
        - {name: Blank, RectTransform: {anchor: center, size: [300, 300]}, children: [{name: Empty, Image: {}}]})");
  const auto picture = Engine::Picture::Create(Engine::Texture::Create(200, 100));
  auto& wide = Get<Engine::Image>("Wide");
  wide.SetPicture(picture);
  // The margin of 0.1 leaves 270 of the parent's 300 units. The picture is twice as wide as high,
  // so the width decides: 270 by 135.
  EXPECT_EQ(SizeToParent(wide, 0.1f), Engine::Vec2(270, 135));
  EXPECT_EQ(wide.GetRectTransform().Size(), Engine::Vec2(270, 135));

  auto& turned = Get<Engine::Image>("Turned");
  turned.SetPicture(picture);
  turned.GetTransform().SetLocalEulerAngles({0, 0, 90});
  // Turned by 90 degrees, the picture's width runs along the parent's height: 600 * 0.9 = 540, and
  // half of that, 270, is also just what 300 * 0.9 leaves across.
  EXPECT_EQ(SizeToParent(turned, 0.1f), Engine::Vec2(540, 270));

  // An image without a picture has no proportions to keep and gets size zero.
  EXPECT_EQ(SizeToParent(Get<Engine::Image>("Empty"), 0.1f), Engine::Vec2(0, 0));

  EXPECT_TRUE(WorldSpaceOverlaps(Get<Engine::RectTransform>("Square"), Get<Engine::RectTransform>("Tall")));
  auto& tall = Get<Engine::RectTransform>("Tall");
  // Both rectangles are 300 wide, so at a distance of 300 their edges just touch, which does not
  // count as overlapping. At 299 they share one unit, whichever is passed first.
  tall.SetAnchoredPosition({300, 0});
  EXPECT_FALSE(WorldSpaceOverlaps(Get<Engine::RectTransform>("Square"), tall));
  tall.SetAnchoredPosition({299, 0});
  EXPECT_TRUE(WorldSpaceOverlaps(tall, Get<Engine::RectTransform>("Square")));
}

}  // namespace
}  // namespace CrossPromo

namespace CrossPromo {
namespace {

TEST_F(Work, ALayoutRunsOnceToSizeItsRowAndIsSwitchedOffAgain) {
  Load(R"(
    - name: Screen
      Canvas: {mode: Overlay}
      children:
        - name: Row
          RectTransform: {anchor: bottom-left, size: [500, 100]}
          HorizontalLayout: {spacing: 10, padding: {left: 5, right: 7, top: 2, bottom: 4}, align: top}
          children: [{name: A, RectTransform: [100, 40]}, {name: B, RectTransform: [60, 30]}]
        - {name: Nothing, RectTransform: {anchor: bottom-left, size: [50, 50]}})");
  auto& row = Get<Engine::HorizontalLayout>("Row");
  UpdateLayoutOnce(&row, true, true);
  // Width: 5 + 100 + 10 + 60 + 7 = 182, from padding, children and spacing. Height: 2 + 40 + 4 =
  // 46, where the taller child decides.
  EXPECT_EQ(row.GetRectTransform().Size(), Engine::Vec2(182, 46));
  EXPECT_FALSE(row.Enabled());

  Get<Engine::RectTransform>("B").SetSizeDelta({80, 30});
  // The row's layout is disabled by now, and the nested update started at its ancestor must still
  // reach it. B grew by 20, so the width becomes 202.
  UpdateNestedLayoutOnce(&Get<Engine::RectTransform>("Screen"), true, false);
  EXPECT_EQ(row.GetRectTransform().Size(), Engine::Vec2(202, 46));
  EXPECT_FALSE(row.Enabled());

  // The same in a camera's view, where the canvas lies in world units, and inside a card that is popping up.
  Load(R"(
    - {name: Eye, position: [0, 0, -10], Camera: {size: 3.6}}
    - name: Seen
      Canvas: {mode: Camera, camera: Eye}
      children:
        - name: Card
          scale: 0.8
          RectTransform: fill
          children:
            - name: Row
              RectTransform: {anchor: bottom-left, size: [500, 100]}
              HorizontalLayout: {spacing: 10, padding: {left: 5, right: 7, top: 2, bottom: 4}, align: top}
              children: [{name: A, RectTransform: [100, 40]}, {name: B, RectTransform: [60, 30]}])",
       "Seen");
  // Both scenes are loaded and each has a Row, so a lookup by name would be ambiguous. The last
  // component found is taken, and the check below makes sure it is not the earlier one.
  auto& seen = *Engine::Scenes::FindComponents<Engine::HorizontalLayout>().back();
  ASSERT_NE(&seen, &row);
  UpdateLayoutOnce(&seen, true, true);
  // The size is in the row's own units, so neither the canvas's world scale nor the card's 0.8 may
  // show in it. Only rounding is allowed for.
  EXPECT_NEAR(seen.GetRectTransform().Size().x, 182, 0.01f);
  EXPECT_NEAR(seen.GetRectTransform().Size().y, 46, 0.01f);

  // With the flags true and false only the width changes: it drops from 50 to 0, as there are no
  // children to measure, and the height stays 50.
  UpdateSize(&Get<Engine::RectTransform>("Nothing"), 3, 3, true, false);
  EXPECT_EQ(Get<Engine::RectTransform>("Nothing").Size(), Engine::Vec2(0, 50));
  EXPECT_THROW(UpdateSize(nullptr, 0, 0, true, true), Engine::ArgumentNull);
  EXPECT_THROW(UpdateLayoutOnce(nullptr, true, true), Engine::ArgumentNull);
}

}  // namespace
}  // namespace CrossPromo

namespace CrossPromo {
namespace {

TEST_F(Work, AChainSwitchesItsObjectsOnInTurnAndStopsWhenDisabled) {
  Load(R"(
    - {name: Chain, CrossPromo.AnimationChainEnableElements: {objectsToEnable: [A, B, C], elementsPerSecond: 4}}
    - {name: A}
    - {name: B}
    - {name: C})");
  // Gives one character per object, its name when active and a dash when not, so "AB-" means that
  // C is still off.
  const auto active = [&] {
    std::string on;
    for (const char* name : {"A", "B", "C"}) on += Find(name).ActiveSelf() ? name : "-";
    return on;
  };
  // Four elements a second means one every 0.25 s. The first is on at once and the others are
  // switched off as the chain starts.
  EXPECT_EQ(active(), "A--");
  Wait(0.3f);
  EXPECT_EQ(active(), "AB-");
  Get<AnimationChainEnableElements>("Chain").SetEnabled(false);
  Wait(1);
  EXPECT_EQ(active(), "AB-");
  // Enabling starts over: B and C go off again at once, then return after 0.25 s and 0.5 s, both
  // within the 0.6 s waited.
  Get<AnimationChainEnableElements>("Chain").SetEnabled(true);
  EXPECT_EQ(active(), "A--");
  Wait(0.6f);
  EXPECT_EQ(active(), "ABC");
}

TEST_F(Work, AnIdleControllerWithoutAnimatorSaysSoAndStaysIdle) {
  Load("- {name: Horse, CrossPromo.AnimationController: {idleAnimations: [Wag]}}");
  Step();
  // The missing Animator is reported as an error, and no later choice of an animation is left
  // scheduled that would run into the same lack.
  EXPECT_TRUE(TakeError("No Animator Found!"));
  EXPECT_FALSE(Get<AnimationController>("Horse").IsCallPending("ChooseRandomAnimation"));
}

}  // namespace
}  // namespace CrossPromo
