/*
 * Runs the title screen from its intro to the hatching of its eggs. Launch sets the network state
 * and then loads the title, so the intro meets that state from its start; time moves on with Wait,
 * and eggs are tapped by raising their button's event. Results are read from which objects are
 * active, the screen's tap counts, and the animations and skins on the skeletons.
 */
#include "crosspromo/system.h"
#include "engine/animation/skeleton_image.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "game/ui/view_main_screen_animations.h"
#include "support/game_test.h"

namespace Game {
namespace {

using namespace Engine;

class Title : public Testing::GameTest {
 protected:
  void Launch(bool online = true) {
    Service<Device>().SetReachable(online);
    Load(R"(
- name: Canvas
  Canvas: {}
  children: [{template: shell/title}]
)");
    Step();
  }

  static ViewMainScreenAnimations& Screen() { return *Scenes::FindComponents<ViewMainScreenAnimations>().front(); }
  bool PetsShown() { return Find("Title View/Meadow/Pets").ActiveInHierarchy(); }
  void TapLeftEgg(int times) {
    for (int tap = 0; tap < times; ++tap) {
      Get<Button>("Left Egg").onClick.Raise();
      Wait(0.1f);
    }
  }
  std::string PlayingOn(int track) {
    const TrackEntryPtr entry = Get<SkeletonImage>("Left Egg Shell").GetTracks().Current(track);
    return entry ? entry->Clip().name : "";
  }
};

// The intro runs 2 s of splash, then the sky; the pets come a second after its clouds are set going.
TEST_F(Title, ThePetsWaitForABannerOnlyWhileThereIsANetwork) {
  struct Case {
    const char* name;
    bool online;
    float bannerAt;  ///< 0 for none
    float comeAfter;
  };
  // Times count from the launch. A network without a banner costs two seconds (5.3 against 3.3),
  // and a banner at 0.5 s cuts that to half a second.
  for (const Case& test : {Case{"online, no banner", true, 0, 5.3f}, Case{"online, a banner at once", true, 0.5f, 3.8f},
                           Case{"offline", false, 0, 3.3f}}) {
    SCOPED_TRACE(test.name);
    Restart();
    Launch(test.online);
    if (test.bannerAt > 0) {
      Wait(test.bannerAt);
      CrossPromo::CrossPromoSystem::Instance().CornerBannerSystem().Display.Raise(true);
    }
    // Looks 0.2 s before and after the expected time. For the banner at 0.5 s and 3.8 expected,
    // this waits 3.1 s, to 3.6, and the next wait ends at 4.0.
    Wait(test.comeAfter - test.bannerAt - 0.2f);
    EXPECT_FALSE(PetsShown());
    Wait(0.4f);
    EXPECT_TRUE(PetsShown());
    Wait(2);
    EXPECT_TRUE(Find("Title View/Play Button").ActiveInHierarchy());
    EXPECT_FALSE(Find("Splash").ActiveSelf());
  }
}

TEST_F(Title, FourTapsCrackAndHatchAnEgg) {
  Launch();
  TapLeftEgg(1);
  EXPECT_EQ(PlayingOn(2), "EGG CRACK1");
  TapLeftEgg(1);
  // The cracks play on separate tracks, 2, 11 and 12, so a later one does not replace an earlier;
  // the hatching takes track 0.
  EXPECT_EQ(PlayingOn(11), "EGG CRACK2");
  TapLeftEgg(1);
  EXPECT_EQ(PlayingOn(12), "EGG CRACK3");
  EXPECT_FALSE(Find("Left Hatchling").ActiveSelf());
  TapLeftEgg(1);
  EXPECT_EQ(PlayingOn(0), "EggCrack4");
  Wait(2);
  EXPECT_TRUE(Screen().LeftEggHatched());
  EXPECT_FALSE(Find("Left Egg Spot").ActiveSelf());
  EXPECT_TRUE(Find("Left Hatchling").ActiveSelf());
  // The egg is switched off by now, but the event can still be raised by hand; a fifth tap must
  // not be counted.
  TapLeftEgg(1);
  EXPECT_EQ(Screen().LeftEggTaps(), 4);
  EXPECT_FALSE(Screen().RightEggHatched());
}

// Leaving the title halfway through a hatch used to leave that egg at four taps, unhatched, with no way to go on.
TEST_F(Title, AHatchedPetRisesToHeightThree) {
  Service<Device>().SetReachable(false);
  // Straight up, so that the rise ends where it is aimed.
  Load(R"(
- name: Canvas
  Canvas: {}
  children: [{template: shell/title, ViewMainScreenAnimations: {_adultJumpAnimationCurve: Linear}}]
)");
  Step();
  TapLeftEgg(4);
  Transform& hatchling = Get<Transform>("Left Hatchling");
  ASSERT_TRUE(StepUntil([&] { return Find("Left Hatchling").ActiveInHierarchy(); }, 5));
  // Shows that the rise is still to come, so the 3 below cannot be where the hatchling started.
  ASSERT_LT(hatchling.Position().y, 2);
  Wait(1.1f);
  EXPECT_NEAR(hatchling.Position().y, 3, 0.001f);
}

TEST_F(Title, AnEggWhoseHatchWasCutShortStartsOver) {
  Launch();
  TapLeftEgg(4);
  // Only 0.1 s after the fourth tap, while the hatch is still playing.
  Find("Title View").SetActive(false);
  Step();
  Find("Title View").SetActive(true);
  Step();
  EXPECT_EQ(Screen().LeftEggTaps(), 0);
  EXPECT_FALSE(Screen().LeftEggHatched());
  EXPECT_EQ(PlayingOn(0), "UncrackedEggIdle");
  TapLeftEgg(4);
  Wait(2);
  EXPECT_TRUE(Screen().LeftEggHatched());
}

TEST_F(Title, TheTwoEggsAreNeverAlike) {
  Launch();
  for (int draw = 0; draw < 40; ++draw) {
    // The result is thrown away; the call only moves the generator on, so that the skins vary from
    // round to round.
    Random::Range(0, 1000);
    Screen().SetRandomSkins();
    EXPECT_NE(Get<SkeletonImage>("Left Egg Shell").SkinName(), Get<SkeletonImage>("Right Egg Shell").SkinName());
    EXPECT_EQ(Get<SkeletonImage>("Left Egg Shell").SkinName(), Get<SkeletonImage>("Left Hatchling").SkinName());
  }
}

TEST_F(Title, ComingBackShowsThePetsIdleAndTheButtonsAsTheyWere) {
  Launch();
  // Past the whole intro: with no banner the pets come at about 5.3 s, and the button is there
  // some two seconds later.
  Wait(8);
  Find("Title View").SetActive(false);
  Step();
  Find("Title View").SetActive(true);
  Step();
  // One frame after coming back, far too soon for an intro played over again.
  EXPECT_TRUE(PetsShown());
  EXPECT_TRUE(Find("Title View/Play Button").ActiveInHierarchy());
  EXPECT_EQ(Get<SkeletonImage>("Cat").AnimationName(), "Hi");
  EXPECT_EQ(Get<SkeletonImage>("Lamb").AnimationName(), "Cute2");
}

}  // namespace
}  // namespace Game
