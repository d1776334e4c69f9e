/*
 * Checks the hill-climb game from its mode names to its two ways of ending. Pickups and falls are
 * mostly raised as events on the car and its passengers, which the main component and the timer
 * answer, so no test has to drive anywhere. Only the speed and roof tests leave the work to input
 * and physics.
 */
#include "engine/platform/input.h"
#include "game/minigames/hill_climb/hill_climb_main.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;
using Mode = HillClimbMode;

class HillClimb : public Testing::MiniGameTest {
 protected:
  void SetUp() override {
    LaunchTown();
    Play("HillClimb");
  }

  HillClimbMain& Main() { return Get<HillClimbMain>("Mini Game"); }
  HillClimbVehicle& Car() { return Get<HillClimbVehicle>("Car"); }
  HillClimbTimerHandler& Timer() { return Get<HillClimbTimerHandler>("Time"); }

  // Turns an existing pickup into the wanted kind and reports it as hit, which skips the
  // collision.
  void Pick(HillClimbReward::Types kind) {
    auto& pickup = Get<HillClimbReward>("Start/Spot 1");
    pickup.SetType(kind);
    Car().OnHitReward.Raise(pickup);
  }
  // The timer takes its remaining share from the width of the fill, so the width is set while it
  // is stopped and read at the restart.
  void SetWidth(float width) {
    Timer().StopTimer();
    Find("Time/Fill").GetTransform().SetLocalScale(Vec3{width, 1, 1});
    Timer().StartTimer();
  }
};

// Case, underscores and hyphens do not matter, and the mode may stand anywhere in the id. Normal
// wins over a second mode in the same id and is also the answer for an unknown one.
TEST(HillClimbModes, AreFoundInIdsAndNormalComesFirst) {
  const std::pair<const char*, Mode> cases[] = {{"Over_Drive", Mode::Overdrive},      {"OVER-DRIVE", Mode::Overdrive},
                                                {"hill_climb_dog_car", Mode::DogCar}, {"x.Bike", Mode::Bike},
                                                {"normal_overdrive", Mode::Normal},   {"jetpack", Mode::Normal}};
  for (const auto& [id, mode] : cases) EXPECT_EQ(HillClimbMain::GetGameMode(id), mode) << id;
}

TEST_F(HillClimb, ARunStartsNormalAndOverdrivePaysDoubleWhateverItsPowerUpSays) {
  EXPECT_EQ(Main().CurrentGameMode(), Mode::Normal);
  // A copy, so the changed multiplier does not leak into the game's own power-up data.
  MiniGamePowerUpInfo overdrive = *Main().GetPowerUpInfo("hill_climb_overdrive");
  overdrive.rewardMultiplier = 5;
  Main().HandleUsePowerUp(overdrive);
  EXPECT_EQ(Main().CurrentGameMode(), Mode::Overdrive);
  EXPECT_EQ(Main().RewardMultiplier(), 2);
  Pick(HillClimbReward::Types::Fuel);
  // A fuel pickup is worth 2, doubled here to 4; the one after overdrive adds a plain 2 and makes
  // 6.
  EXPECT_EQ(Main().FuelGained(), 4);

  // The same mode again changes nothing on the car, but the power-up's own multiplier now counts.
  Main().HandleUsePowerUp(overdrive);
  EXPECT_EQ(Main().RewardMultiplier(), 5);
  EXPECT_TRUE(Car().IsInOverdrive());
  Main().HandleStopUsingPowerUp(overdrive);
  EXPECT_EQ(Main().CurrentGameMode(), Mode::Normal);
  EXPECT_EQ(Main().RewardMultiplier(), 1);
  EXPECT_FALSE(Car().IsInOverdrive());
  Pick(HillClimbReward::Types::Fuel);
  EXPECT_EQ(Main().FuelGained(), 6);
}

TEST_F(HillClimb, AClockAddsTimeUpToAFullBar) {
  // Read before the loop, because picking up a clock changes timeLimit to the time that is left.
  const float fullBar = Timer().timeLimit;
  // A clock is worth 5 s. From half a bar that is 0.5 plus 5 s as a share of the full bar; from
  // 0.98 it would pass the end and stops at 1.
  for (const auto& [width, expected] : {std::pair{0.5f, 0.5f + 5 / fullBar}, {0.98f, 1.0f}}) {
    SetWidth(width);
    Pick(HillClimbReward::Types::Clock);
    EXPECT_NEAR(Timer().Fraction(), expected, 1e-3f) << width;
    EXPECT_NEAR(Timer().timeLimit, expected * fullBar, 1e-2f) << width;
  }
}

TEST_F(HillClimb, AClockPickedUpDuringAPauseKeepsTheTimerStill) {
  Main().HandleGamePaused();
  const float paused = Timer().Fraction();
  Wait(1);
  EXPECT_EQ(Timer().Fraction(), paused);
  // The clock may lengthen the bar during a pause, but must not set the timer going before the
  // game resumes.
  Pick(HillClimbReward::Types::Clock);
  const float raised = Timer().Fraction();
  EXPECT_GT(raised, paused);
  Wait(2);
  EXPECT_EQ(Timer().Fraction(), raised);
  Main().HandleGameResumed();
  Wait(1);
  EXPECT_LT(Timer().Fraction(), raised);
}

TEST_F(HillClimb, AHeldFingerSpeedsUpEachFrameToTheCapAndALiftedOneLetsItRoll) {
  Input& input = Service<Input>();
  input.Press(0, {900, 300});
  Step(10);
  // Speed grows by a fixed amount a frame, so ten frames give ten times AccelerationSpeed.
  EXPECT_FLOAT_EQ(Car().CurrentSpeed(), 10 * Car().AccelerationSpeed);
  Step(100);
  EXPECT_FLOAT_EQ(Car().CurrentSpeed(), Car().MaxSpeed);
  input.Release(0);
  Step(2);
  EXPECT_FLOAT_EQ(Car().CurrentSpeed(), Car().MaxSpeed - 2 * Car().SpeedDecay);
}

TEST_F(HillClimb, TheLastPassengersFallEndsTheGameOnce) {
  Pick(HillClimbReward::Types::Fuel);
  auto& driver = Get<HillClimbActor>("Driver");
  auto& friend_ = Get<HillClimbActor>("Friend");
  driver.OnHitRoad.Raise(driver);
  // The same passenger hitting the road twice counts once; otherwise two reports would pass for
  // both passengers and end the game.
  driver.OnHitRoad.Raise(driver);
  EXPECT_FALSE(IsOpen("EndMiniGame"));
  friend_.OnHitRoad.Raise(friend_);
  Wait(0.5f);
  EXPECT_TRUE(IsOpen("EndMiniGame"));
  EXPECT_EQ(Amount("Fuel"), 2);
  EXPECT_FALSE(Timer().IsRunning());
  EXPECT_FALSE(IsShown("Car"));
}

TEST_F(HillClimb, ACarOnItsRoofSpillsItsPetsOntoTheRoadAndThatEndsTheGame) {
  Car().GetTransform().SetLocalEulerAngles({0, 0, 180});
  Car().GetTransform().Translate({0, 0.6f, 0});
  ASSERT_TRUE(StepUntil([&] { return IsOpen("EndMiniGame"); }, 5));
  EXPECT_EQ(Car().ActorsLeft(), 0);
  // A fallen pet does not vanish at once, but has been switched off by the time 2.1 s have gone
  // by.
  Wait(2.1f);
  EXPECT_FALSE(Find("Driver").ActiveSelf());
}

}  // namespace
