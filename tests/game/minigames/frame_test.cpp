/*
 * Drives the parts that the mini-games share: loading through the manager, end pop-ups and their
 * payouts, pausing, power-ups, the menu, the toy timer, flying rewards and taps. A typical test
 * launches the town, starts a game with Play, calls the game's handlers directly, then waits,
 * because pop-ups, fades and payouts take time to finish. Tests about saving restart or kill the
 * app and launch the town again, so that what they read has come back from disk. The last two
 * tests need no town and start a bare scene instead.
 */
#include "engine/platform/preferences.h"
#include "framework/save/save_manager.h"
#include "game/minigames/fuel_animation.h"
#include "game/minigames/menu/ui_mini_games_button_reminder.h"
#include "game/minigames/mini_game_power_ups.h"
#include "game/minigames/popups/mini_game_end_level_pop_up.h"
#include "game/minigames/tap_on_screen.h"
#include "game/minigames/timer_with_mini_game_button.h"
#include "game/ui/ui_views_handler.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;
using MiniGames = Testing::MiniGameTest;

// Each round asks for the same scene three times, twice here and once inside Play, yet only one
// game may exist and the reminder period may move only one step. That period grows by 60 s a game
// from 120 and stays at 300.
TEST_F(MiniGames, LoadOneAtATimeAndRemindLessOften) {
  LaunchTown();
  for (const float period : {120.0f, 180.0f, 240.0f, 300.0f, 300.0f}) {
    Manager().LoadMiniGame("WhackTheMole");
    Step(5);
    MiniGameBase& game = Play();
    Manager().LoadMiniGame("WhackTheMole");
    Settle();
    EXPECT_EQ(Scenes::FindComponents<MiniGameBase>().size(), 1u);
    EXPECT_EQ(UIMiniGamesButtonReminder::TriggerTime(), period);
    EXPECT_FALSE(Inputs().InputsEnabled());
    game.HandleGameLost();
    Settle();
    // Inputs blocked while the game was up must come back once it is lost, or the town would stay
    // deaf to touches.
    EXPECT_TRUE(Inputs().InputsEnabled());
  }
}

TEST_F(MiniGames, TheFirstGameOfARunShowsTheSavedCounts) {
  LaunchTown();
  Manager().ModifyPowerUpCountValue("whack_the_mole", "mole_helmet", 5);
  // Taking away more than there is stops at zero. A negative count would show below, where a gift
  // of one after the restart has to give exactly 1.
  Manager().ModifyPowerUpCountValue("whack_the_mole", "mole_overdrive", -9);
  // An unknown power-up is logged and skipped; it must not disturb the counts changed before it.
  Manager().ModifyPowerUpCountValue("whack_the_mole", "jetpack", 1);
  EXPECT_EQ(CountLogged("Could not find jetpack in whack_the_mole info!"), 1);
  Restart();
  LaunchTown();
  Play();
  // The helmet starts with 2, so the 5 added before the restart make 7.
  EXPECT_EQ(TextOf("mole_helmet/Stock/Count"), "7");
  EXPECT_TRUE(IsShown("mole_overdrive/Coin Offer"));

  // A gift before any game adds to what was saved, and leaves the rest alone.
  Restart();
  LaunchTown();
  Manager().ModifyPowerUpCountValue("whack_the_mole", "mole_overdrive", 1);
  EXPECT_EQ(Mole().FindPowerUp("mole_overdrive")->count, 1);
  EXPECT_EQ(Mole().FindPowerUp("mole_helmet")->count, 7);
}

// The end pop-up is asked for twice in every run, but fuel, coins and tickets may be paid only
// once.
TEST_F(MiniGames, PayOnceARun) {
  struct Case {
    int earned;
    bool doubled;
    int fuel, coins;
  };
  LaunchTown();
  // Each full 50 of fuel brings 20 coins, counted after doubling: 49 gives none, 149 holds two
  // fifties and gives 40, and 25 doubled to 50 gives 20.
  for (const Case& run : {Case{49, false, 49, 0}, {50, false, 50, 20}, {149, false, 149, 40}, {25, true, 50, 20}}) {
    Set("MiniGameRewardsMultiplied", run.doubled);
    const int fuel = Amount("Fuel"), coins = Amount("Coins"), tickets = Amount("Tickets");
    MiniGameBase& game = Play();
    game.ShowEndGamePopUp(run.earned);
    game.ShowEndGamePopUp(run.earned);
    // The row first shows what was earned and only later the doubled amount, so a run of 25 reads
    // +25 and then +50.
    EXPECT_EQ(TextOf("Fuel Row/Amount"), fmt::format("+{}", run.earned));
    Wait(4);
    EXPECT_EQ(TextOf("Fuel Row/Amount"), fmt::format("+{}", run.fuel));
    EXPECT_EQ(IsShown("Coin Row"), run.coins > 0);
    // The purse already shows the new total while the pop-up is still open.
    if (run.coins > 0) EXPECT_EQ(TextOf("Purse/Plate/Amount"), std::to_string(coins + run.coins));
    // Tickets are paid in the same number as coins, as the last check of the loop shows, but the
    // pop-up gives them no row.
    EXPECT_FALSE(IsShown("Ticket Row"));
    // Back closes the pop-up and also unloads the game; the balances are compared only after that.
    Service<Input>().PressBack();
    Settle();
    EXPECT_FALSE(Manager().IsMiniGameLoaded());
    EXPECT_EQ(Amount("Fuel") - fuel, run.fuel);
    EXPECT_EQ(Amount("Coins") - coins, run.coins);
    EXPECT_EQ(Amount("Tickets") - tickets, run.coins);
  }
}

// Fuel, coins and tickets have to be in the same write. With a kill right after the first one, a
// currency left for a second write would be missing at the next launch.
TEST_F(MiniGames, AnEndsRewardReachesTheDiskWhole) {
  struct Case {
    const char* end;
    // A pointer to member lets both kinds of end run through the same steps.
    void (MiniGameBase::*show)(int);
  };
  for (const Case& end :
       {Case{"a game's end", &MiniGameBase::ShowEndGamePopUp}, {"a level's end", &MiniGameBase::ShowEndLevelPopUp}}) {
    SCOPED_TRACE(end.end);
    LaunchTown();
    Set("MiniGameRewardsMultiplied", false);
    const int fuel = Amount("Fuel"), coins = Amount("Coins"), tickets = Amount("Tickets");
    MiniGameBase& game = Play();
    // Killed as soon as the values have been written once.
    KillAt("U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json", true);
    (game.*end.show)(100);
    Step(2);
    Kill();
    LaunchTown();
    EXPECT_EQ(Amount("Fuel") - fuel, 100);
    EXPECT_EQ(Amount("Coins") - coins, 40);
    EXPECT_EQ(Amount("Tickets") - tickets, 40);
    Restart();
  }
}

// Losing focus normally pauses a game and opens the pause pop-up. A game already won must not do
// so, because the pop-up would stay behind over the town.
TEST_F(MiniGames, LeaveNoPausePopupOverTheTown) {
  LaunchTown();
  Play().HandleGameWon();
  LoseFocus();
  EXPECT_FALSE(IsOpen("PauseMiniGame"));
  Settle();

  MiniGameBase& game = Play();
  // The flag excuses a single loss of focus: the first one leaves the game running, the second
  // pauses it.
  game.CanUnfocus = false;
  LoseFocus();
  EXPECT_FALSE(game.GamePaused());
  LoseFocus();
  EXPECT_TRUE(IsOpen("PauseMiniGame"));
  // Unloading a paused game has to take its pause pop-up along.
  Manager().UnloadCurrentMiniGame();
  Settle();
  EXPECT_FALSE(IsOpen("PauseMiniGame"));
}

TEST_F(MiniGames, RewardsUnlockAndOnlyTheCarKeepsTheCameraStill) {
  // Both flags must exist before the town starts, since the Prize object refers to one of them by
  // name.
  AddSettings("Prize: {SavableBoolValue: {}}\nPlayed: {SavableBoolValue: {}}");
  LaunchTown(
      "- {name: Prize, position: [40, 1], UnlockableItem: {unlockedStatus: Prize, objectsRoot: Toy, useGiftbox: "
      "false}, children: [{name: Toy}]}");
  Mole().UnlockRewards = {Asset<Framework::SavableBoolValue>("Prize")};
  Mole().unlockCoins = Asset<Framework::SavableBoolValue>("Played");
  const auto& trip = Asset<Framework::Utility::ScriptableBoolValue>("GoToCar");
  const float start = PositionOf("Main Camera").x;

  // The trip needs 100 fuel: after a reward of 99 a click on the gauge does nothing, and at
  // exactly 100 it starts.
  Play().ShowEndGamePopUp(99);
  Click("Fuel Gauge");
  EXPECT_FALSE(trip.Value());
  Asset<Framework::SavableIntValue>("Fuel").SetValue(100);
  Click("Fuel Gauge");
  Wait(3);
  EXPECT_TRUE(trip.Value());
  EXPECT_TRUE(Mole().UnlockRewards[0]->Value() && Mole().unlockCoins->Value());
  EXPECT_FALSE(Inputs().InputsEnabled());
  // The prize stands at x = 40, but a player on the way to the car must not have the camera pulled
  // over to it.
  EXPECT_EQ(PositionOf("Main Camera").x, start);

  // Locking the prize again gives the next end something to unlock. No trip is asked for this
  // time, so the camera does travel to the toy.
  Set("Prize", false);
  Play().HandleGameWon();
  Wait(3);
  EXPECT_NEAR(PositionOf("Main Camera").x, 40, 0.01);
}

TEST_F(MiniGames, TheNextLevelIsAskedForOnlyOnce) {
  LaunchTown();
  Set("MiniGameRewardsMultiplied");
  MiniGameBase& game = Play();
  // Paused beforehand, so that the check after the click proves that going on to the next level
  // resumes the game.
  game.HandleGamePaused();
  game.ShowEndLevelPopUp(10);
  Wait(1);
  // The button comes late: still hidden after 1 s, it can be clicked at 1.6 s.
  EXPECT_FALSE(IsShown("Next Level"));
  EXPECT_EQ(TextOf("Fuel Row/Amount"), "+10");
  Wait(0.6f);
  Click("Next Level");
  Settle();
  EXPECT_FALSE(game.GamePaused());
  EXPECT_EQ(Preferences::GetInt("miniGameCurrentLevel"), 1);
  // Taking the flag also clears it, so a second reader does not start another level from the same
  // click.
  EXPECT_TRUE(MiniGameEndLevelPopUp::TakeClosedByPlayButton());
  EXPECT_FALSE(MiniGameEndLevelPopUp::TakeClosedByPlayButton());

  game.ShowEndLevelPopUp(10);
  Step();
  // Leaving the pop-up with back, rather than with its button, ends the game instead of starting a
  // level.
  Service<Input>().PressBack();
  Settle();
  EXPECT_FALSE(Manager().IsMiniGameLoaded());
  EXPECT_EQ(Amount("Fuel"), 20);
}

TEST_F(MiniGames, PowerUpsCostTheirPriceAndRunOneAtATime) {
  LaunchTown();
  GoOffline();
  Mole().FindPowerUp("mole_helmet")->count = 0;
  *Mole().FindPowerUp("mole_water_bucket") = {.id = "mole_water_bucket", .unlocked = false};
  Play();
  const auto& helmet = Get<MiniGamePowerUpButton>("mole_helmet");
  // The price is 20. One coin less opens the pop-up and leaves the count alone, while exactly 20
  // is enough.
  Coins().SetValue(19);
  Click("mole_helmet");
  EXPECT_TRUE(IsOpen("PopupNotEnoughCoins"));
  EXPECT_EQ(helmet.PowerUpInfo().count, 0);

  Coins().SetValue(20);
  // A tap on a locked power-up must cost nothing; the 20 coins are still needed for the helmet
  // below.
  Click("mole_water_bucket");
  // The coins are told first, as always, but reach the disk after the power-up they bought: a kill between the two
  // writes may leave it got for nothing, never the coins spent for nothing.
  int countWhenPaid = -1;
  // The starting value of -1 tells a listener that was never called from one that was called while
  // the count was still 0.
  Coins().ValueChanged.Subscribe([&](auto&) { countWhenPaid = helmet.PowerUpInfo().count; });
  EXPECT_THAT(SavesOf([&] { Click("mole_helmet"); }),
              testing::ElementsAre("gameData.json", "U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json"));
  EXPECT_EQ(countWhenPaid, 0);
  EXPECT_EQ(Amount("Coins"), 0);
  EXPECT_EQ(helmet.PowerUpInfo().count, 1);
  // Buying only adds to the stock; using the helmet takes another tap.
  EXPECT_FALSE(helmet.InUse());
  EXPECT_TRUE(std::filesystem::exists(DataDir() / "gameData.json"));

  Click("mole_overdrive");
  Click("mole_overdrive");
  EXPECT_EQ(Mole().FindPowerUp("mole_overdrive")->count, 1);
  // Starting the helmet must leave overdrive out of use, so that no two power-ups run together.
  Click("mole_helmet");
  EXPECT_TRUE(helmet.InUse());
  EXPECT_FALSE(Get<MiniGamePowerUpButton>("mole_overdrive").InUse());
}

TEST_F(MiniGames, AnEmptyPowerUpTurnsToAnAdThatMustBeWatched) {
  LaunchTown();
  AwaitAds();
  Mole().FindPowerUp("mole_helmet")->count = 0;
  MiniGameBase& game = Play();
  EXPECT_TRUE(IsShown("mole_helmet/Coin Offer"));
  // An empty power-up offers itself for coins first and has changed to the ad offer 5 s later.
  Wait(5);
  EXPECT_TRUE(IsShown("mole_helmet/Ad Offer"));
  Click("mole_helmet");
  Wait(1);
  EXPECT_TRUE(game.GamePaused());
  // Back leaves the ad before its end: the game resumes, but the helmet count stays at 0.
  Service<Input>().PressBack();
  Wait(4);
  EXPECT_FALSE(game.GamePaused());
  EXPECT_EQ(Mole().FindPowerUp("mole_helmet")->count, 0);
  // The ad must leave no exemption behind; an ordinary loss of focus pauses the game again.
  LoseFocus();
  EXPECT_TRUE(game.GamePaused());
}

TEST_F(MiniGames, TheMenuStartsAGameOnlyOnceItIsUnlocked) {
  LaunchTown();
  Set("WhackTheMoleUnlocked", false);
  Service<Popups>().Show("Mini Games");
  Step(2);
  Click("WhackTheMole Entry");
  // Longer than the 0.8 s that a fade there and back needs, so a game wrongly started would be
  // found loaded.
  Wait(1.5f);
  EXPECT_FALSE(Manager().IsMiniGameLoaded());
  Set("WhackTheMoleUnlocked");
  EXPECT_FALSE(IsShown("WhackTheMole Entry/Lock"));
  Click("WhackTheMole Entry");
  Wait(1.5f);
  EXPECT_TRUE(Manager().IsMiniGameLoaded());
  EXPECT_FALSE(IsOpen("Mini Games"));

  // With MiniGameUnlockWithAds at 1, a locked game has become unlocked by the time the menu is up,
  // without any tap on its entry.
  Set("WhackTheMoleUnlocked", false);
  Asset<Services::GeneralSettingsRemoteData>("GeneralSettingsRemoteData")
      .SetData(R"({"generalSettings": {"MiniGameUnlockWithAds": 1}})");
  Service<Popups>().Show("Mini Games");
  Step(2);
  EXPECT_TRUE(Mole().unlockMiniGame->Value());
}

TEST_F(MiniGames, AToyTimerCountsDownStartsItsGameAndDiesQuietly) {
  LaunchTown("- {name: Views, UIViewsHandler: {}}\n- {template: minigames/toy_timer, position: [6, 4]}");
  auto& remote = Asset<Services::GeneralSettingsRemoteData>("GeneralSettingsRemoteData");
  const auto changeView = [](UIViewsHandler::UIViewType view) {
    UIViewsHandler::Instance()->OnUIViewChanged.Raise(view);
  };
  auto& timer = Get<TimerWithMiniGameButton>("Toy Timer");
  timer.OnTimeFinished.Subscribe(Note("finished"));
  timer.OnAdWatched.Subscribe(Note("ad"));
  timer.OnMinigameButtonClicked.Subscribe(Note("tap"));
  EXPECT_FALSE(IsShown("Timer Panel"));

  timer.StartTimer();
  // Copied now, because the timer is destroyed before the last wait needs this length.
  const float duration = timer.RemainingSeconds;
  Wait(duration - 0.5f);
  // Seconds are rounded up: with half a second left the timer still says 1, not 0.
  EXPECT_EQ(timer.RemainingSeconds, 1);
  Wait(1);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"finished"});

  timer.StartTimer();
  Tap(PositionOf("Watch Ad Button"));
  Wait(4);
  // A watched ad finishes the timer early, and listeners hear of the finish before the ad.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"finished", "ad"}));

  timer.StartTimer();
  // Another view hides the panel, and the return to the game view must bring it back for the tap
  // on its button.
  changeView(UIViewsHandler::UIViewType::SkinsView);
  EXPECT_FALSE(IsShown("Timer Panel"));
  changeView(UIViewsHandler::UIViewType::GameView);
  Tap(PositionOf("Game Button"));
  Settle();
  EXPECT_TRUE(Manager().IsMiniGameLoaded());

  // Destroyed while running. The view change, the new remote data and a wait of a full duration
  // must then reach nothing, so the tap from before stays the only event.
  DestroyNow(timer.GetGameObject());
  Step();
  changeView(UIViewsHandler::UIViewType::GameView);
  remote.SetData(R"({"generalSettings": {"ToysTimerDuration": 30}})");
  Wait(duration);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"tap"});
}

TEST_F(MiniGames, FlyingRewardsEndOnTimeOrWithTheirComponent) {
  Start("- {name: Canvas, Canvas: {}, children: [{template: minigames/flying_rewards}]}");
  auto& flight = Get<FuelAnimation>("Flying Rewards");
  const auto icons = [] { return Scenes::FindObjects("Flying Icon(Clone)").size(); };
  flight.OnAnimationEnd.Subscribe(Note("end"));
  flight.StartAnimation(5, 100, 100);
  Wait(0.7f);
  EXPECT_EQ(icons(), 5u);
  // At 2.2 s the icons are gone but the end is not announced yet; it comes within the next 0.2 s,
  // and once.
  Wait(1.5f);
  EXPECT_EQ(icons(), 0u);
  EXPECT_TRUE(events.empty());
  Wait(0.2f);
  EXPECT_EQ(TakeEvents().size(), 1u);

  flight.StartAnimation(5, 100, 100);
  Wait(0.35f);
  // Destroying the component in mid-flight has to remove its icons too, and the end is then never
  // announced.
  Destroy(flight);
  Wait(0.4f);
  EXPECT_EQ(icons(), 0u);
  Wait(3);
  EXPECT_TRUE(events.empty());
}

TEST_F(MiniGames, OnlyAShortTouchIsATap) {
  Start("- {name: Screen, TapOnScreen: {}}");
  auto& screen = Get<TapOnScreen>("Screen");
  screen.OnTouchDown.Subscribe(Note("down"));
  screen.OnTouchTap.Subscribe(Note("tap"));
  // A touch of 12 frames still counts as a tap, one of 13 does not: the first gives down and tap,
  // the second only down.
  for (const int frames : {12, 13}) {
    Down({3, 3});
    Step(frames - 1);
    Up();
  }
  // Turned off, the screen reports not even the touch down, so the list ends with the second long
  // touch.
  screen.Tapable = false;
  Tap({3, 3});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "tap", "down"}));
}

}  // namespace
