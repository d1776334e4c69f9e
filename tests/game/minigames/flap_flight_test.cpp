/*
 * Plays the flying game up to a crash, a pause or a choice popup and checks what follows. Gates
 * and crashes are raised as events on the flyer, so no test has to steer through real obstacles.
 * PickAFlyingPet comes first wherever a flight is needed, and the touch after it starts the game.
 */
#include "engine/animation/skeleton_image.h"
#include "engine/platform/input.h"
#include "game/minigames/flap_flight/flap_flight_mini_game.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;

class FlapFlight : public Testing::MiniGameTest {
 protected:
  void SetUp() override {
    LaunchTown();
    Play("FlapFlight");
  }

  FlapFlightMiniGame& Main() { return Get<FlapFlightMiniGame>("Mini Game"); }
  FlapFlightActorController& Flyer() { return *Main().ActorController; }

  /// As the actor popup does for a pet that flies by itself.
  void PickAFlyingPet() {
    // The pet's skeleton is set before the flyer is initialised. False closes the choice without
    // leading on to the transport popup, which true opens in the Back test.
    Main().ActorSkeletonData = Get<SkeletonImage>("Flap Flight Select Actor/Panel/Content/Pet").Data();
    Main().UIPopupCloseActor(false);
    Main().ActorInitialize(false);
    Wait(0.5f);
  }

  void Touch() {
    Service<Input>().Press(0, {640, 360});
    Step();
    Service<Input>().Release(0);
    Step();
  }

  void Back() {
    Service<Input>().PressBack();
    Step(2);
    Wait(0.5f);
  }

  // A failed ASSERT leaves this helper only, not the test that called it.
  void FlyAndCrash(int gates) {
    PickAFlyingPet();
    Touch();
    ASSERT_TRUE(Main().IsGameOn());
    for (int gate = 0; gate < gates; ++gate) Flyer().OnPassedObstacle.Raise();
    Flyer().OnEndGame.Raise();
    EXPECT_FALSE(Main().IsGameOn());
  }
};

TEST_F(FlapFlight, TheFirstTouchStartsTheFlightAndLaterOnesLift) {
  PickAFlyingPet();
  EXPECT_TRUE(IsShown("Flyer"));
  EXPECT_FALSE(Main().IsGameOn());
  Touch();
  EXPECT_TRUE(Main().IsGameOn());
  EXPECT_EQ(Get<FlapFlightObstacleGenerator>("Obstacles").ObstacleCount, 1);
  Wait(0.3f);
  // With no touch for 0.3 s the flyer is falling, so the upward speed after the next touch comes
  // from that touch.
  EXPECT_LT(Get<Rigidbody>("Flyer").Velocity().y, 0);
  Touch();
  EXPECT_GT(Get<Rigidbody>("Flyer").Velocity().y, 0);
}

TEST_F(FlapFlight, ACrashPaysFiveFuelAGateOneAndAHalfSecondsLater) {
  FlyAndCrash(7);
  Wait(1.4f);
  EXPECT_FALSE(IsOpen("EndMiniGame"));
  Wait(0.2f);
  EXPECT_TRUE(IsOpen("EndMiniGame"));
  // Seven gates at five fuel each.
  EXPECT_EQ(Amount("Fuel"), 35);
}

TEST_F(FlapFlight, AQuitJustAfterACrashPaysTheScoreOnce) {
  FlyAndCrash(3);
  Wait(0.5f);
  Main().ShowPausePopup();
  Wait(0.5f);
  Click("PauseMiniGame/Panel/Content/Quit");
  // Runs past the moment when the crash itself would have ended the game, so a second payment
  // would push the 15 for three gates higher.
  Wait(2);
  EXPECT_EQ(Amount("Fuel"), 15);
  EXPECT_EQ(Main().FuelGained(), 15);
}

TEST_F(FlapFlight, AResumeJustAfterACrashStartsNoNewFlight) {
  FlyAndCrash(1);
  const int obstacles = Get<FlapFlightObstacleGenerator>("Obstacles").ObstacleCount;
  Main().ShowPausePopup();
  Wait(0.3f);
  Click("PauseMiniGame/Panel/Content/Resume");
  Wait(0.5f);
  EXPECT_FALSE(Main().IsGameOn());
  // Long enough for a new flight to have added obstacles, so the unchanged count shows that the
  // resume started none.
  Wait(3.5f);
  EXPECT_EQ(Get<FlapFlightObstacleGenerator>("Obstacles").ObstacleCount, obstacles);
  EXPECT_TRUE(IsOpen("EndMiniGame"));
  EXPECT_EQ(Amount("Fuel"), 5);
}

TEST_F(FlapFlight, BackDuringEitherChoicePausesAndLeavesTheChoiceOpen) {
  for (const char* popup : {"Flap Flight Select Actor", "Flap Flight Select Transport"}) {
    // The first pass tests the actor popup that is open from the start; the second first closes it
    // in the way that opens the transport choice.
    if (std::string_view(popup) == "Flap Flight Select Transport") {
      Main().UIPopupCloseActor(true);
      Wait(0.5f);
    }
    ASSERT_TRUE(IsOpen(popup)) << popup;
    Back();
    EXPECT_TRUE(IsOpen(popup)) << popup;
    EXPECT_TRUE(IsOpen("PauseMiniGame")) << popup;
    Back();
    EXPECT_FALSE(IsOpen("PauseMiniGame")) << popup;
    EXPECT_TRUE(IsOpen(popup)) << popup;
    EXPECT_FALSE(Main().GamePaused());
  }
  Click("Jet Pack");
  Wait(0.5f);
  EXPECT_FALSE(IsOpen("Flap Flight Select Transport"));
  EXPECT_TRUE(Main().HasTransport());
}

}  // namespace
