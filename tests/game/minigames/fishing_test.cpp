/*
 * Drives the fishing game by calling its state changes directly and checks the timer, the popups
 * and the fuel paid. Begin launches the town and starts the game, after which a countdown runs
 * before the timer's bar does.
 */
#include "engine/platform/input.h"
#include "game/minigames/fishing/fishing_extras.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;
using States = FishingMiniGame::States;

class Fishing : public Testing::MiniGameTest {
 protected:
  // Called by each test and not from a SetUp, because the multi-touch test has to read the setting
  // before the game starts.
  FishingMiniGame& Begin() {
    LaunchTown();
    return static_cast<FishingMiniGame&>(Play("Fishing"));
  }

  static FishingTimer& Timer() { return *Scenes::FindComponents<FishingTimer>().at(0); }
};

TEST_F(Fishing, TurnsMultiTouchOffWhileItRuns) {
  ASSERT_TRUE(Service<Input>().MultiTouchEnabled());
  Begin();
  EXPECT_FALSE(Service<Input>().MultiTouchEnabled());
  Manager().UnloadCurrentMiniGame();
  Settle();
  EXPECT_TRUE(Service<Input>().MultiTouchEnabled());
}

TEST_F(Fishing, AFishHookedAsTheTimeRunsOutLeavesTheGameEnded) {
  FishingMiniGame& game = Begin();
  ASSERT_TRUE(StepUntil([&] { return game.CurrentState() == States::ReadyToCatch; }, 5));
  game.FishClicked();
  game.SetToEndGame();
  // Gives the steps that follow a hooked fish time to run, so one that overwrote the ended state
  // would show.
  Wait(2);
  EXPECT_EQ(game.CurrentState(), States::EndTheGame);
}

TEST_F(Fishing, ABarThatStartsDuringAPauseWaitsForTheResume) {
  FishingMiniGame& game = Begin();
  Wait(2);
  game.ShowPausePopup();
  // Longer than the bar's run of about 30 s, which the checks at 29 s and 31 s after the resume
  // enclose.
  Wait(40);
  EXPECT_NE(game.CurrentState(), States::EndTheGame);
  EXPECT_FALSE(IsOpen("EndMiniGame"));
  EXPECT_FALSE(Timer().BarRunning());
  Get<Framework::Core::PopupBase>("PauseMiniGame").GetPopup()->Hide();
  game.HandleGameResumed();
  Wait(29);
  EXPECT_FALSE(IsOpen("EndMiniGame"));
  Wait(2);
  EXPECT_TRUE(IsOpen("EndMiniGame"));
}

TEST_F(Fishing, AQuitDuringTheCountdownEndsTheGameOnce) {
  FishingMiniGame& game = Begin();
  Wait(2);
  game.ShowPausePopup();
  game.HandleGameQuit();
  Wait(0.5f);
  ASSERT_TRUE(IsOpen("EndMiniGame"));
  Wait(40);
  EXPECT_FALSE(Timer().BarRunning());
  EXPECT_NE(game.CurrentState(), States::EndTheGame) << "the bar never ran out behind the popup";
}

TEST_F(Fishing, EachLandedFishPaysFive) {
  FishingMiniGame& game = Begin();
  for (int fish = 0; fish < 2; ++fish) {
    ASSERT_TRUE(StepUntil([&] { return game.CurrentState() == States::ReadyToCatch; }, 5));
    game.FishClicked();
    Wait(0.6f);
    ASSERT_EQ(game.CurrentState(), States::ReelInFish);
    game.SetToGetThePrize();
  }
  // Read after the landings and before the end, so the difference of 10 for two fish is what
  // ending the game pays.
  const int fuel = Amount("Fuel");
  game.SetToEndGame();
  EXPECT_EQ(Amount("Fuel"), fuel + 10);
}

}  // namespace
