#include "engine/core/clock.h"
#include "game/minigames/garden/garden_mini_game.h"
#include "game/minigames/garden/garden_plots.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;
using Stage = GardenPlotInfo::PlantStage;
using Rarity = GardenPlotInfo::PlotRarity;

class Garden : public Testing::MiniGameTest {
 protected:
  void SetUp() override { Town(); }

  void Town() {
    LaunchTown("- {template: garden/town_patch}");
    Wait(1.2f);
  }
  void Away(float seconds) {
    GetRuntime().SetPaused(true);
    Service<Clock>().Skip(TimeSpan::FromSeconds(seconds));
    GetRuntime().SetPaused(false);
    Step(2);
  }

  static GardenInfo& Info() { return Asset<GardenInfo>("GardenInfo"); }
  static GardenPlotInfo& Plot(int index) { return *Info().ListPlotsInfo.at(index); }
  GardenMainSceneTimers& Timers() { return Get<GardenMainSceneTimers>("Vegetable Patch"); }
  void Sow(int index) {
    Plot(index).SetPlotRarityAndType(Rarity::Common, 0);
    Timers().StartTimer(index);
  }
};

TEST_F(Garden, PlotsReadTheirCropFromOneNumber) {
  struct Case {
    int value;
    bool occupied;
    Rarity rarity;
    int index;
  };
  const Case cases[] = {{100, true, Rarity::Common, 0},
                        {199, true, Rarity::Common, 99},
                        {200, true, Rarity::Rare, 0},
                        {205, true, Rarity::Rare, 5}};
  GardenPlotInfo& plot = Plot(0);
  plot.PlotPlantTypeAndRarity->SetValue(0);
  EXPECT_FALSE(plot.IsOccupied());
  for (const Case& c : cases) {
    plot.PlotPlantTypeAndRarity->SetValue(c.value);
    EXPECT_EQ(plot.IsOccupied(), c.occupied) << c.value;
    EXPECT_EQ(plot.GetPlotRarity(), c.rarity) << c.value;
    EXPECT_EQ(plot.GetPlotTypeIndex(), c.index) << c.value;
  }
}

TEST_F(Garden, StagesAreAnnouncedOnceAndALaterOneMarksTheEarlierDone) {
  GardenPlotInfo& plot = Plot(0);
  plot.SetPlotRarityAndType(Rarity::Rare, 3);
  EXPECT_EQ(plot.PlotPlantTypeAndRarity->Value(), 203);
  int seedlings = 0;
  const auto told = plot.OnStageOneDone.Subscribe([&] { ++seedlings; });
  plot.SetStageDone(Stage::Sprout);
  EXPECT_TRUE(plot.IsStageOneDone && plot.IsStageTwoDone && !plot.IsStageThreeDone);
  EXPECT_THROW(plot.SetStageDone(static_cast<Stage>(7)), std::out_of_range);

  bool emptyWhenTold = false;
  const auto emptied = plot.OnPlantEmpty.Subscribe([&] { emptyWhenTold = !plot.IsOccupied(); });
  plot.SetPlotEmpty();
  EXPECT_TRUE(emptyWhenTold);
  EXPECT_FALSE(plot.IsStageOneDone);
  EXPECT_EQ(seedlings, 0);
  plot.OnStageOneDone.Unsubscribe(told);
  plot.OnPlantEmpty.Unsubscribe(emptied);
}

TEST_F(Garden, ACropShowsItsStagesAsItGrowsAndFertilizerIsCappedAtRipe) {
  Sow(0);
  Wait(1.05f);
  EXPECT_TRUE(Plot(0).IsStageOneDone);
  EXPECT_EQ(Get<Sprite>("Plant 1").GetPicture()->Name(), "garden/plants/carrot/seedling");
  Plot(0).PlotTime->SetValue(250);
  Timers().RecoverTimer(0, 250);
  Timers().AddTime(0, 100);
  Wait(1.05f);
  EXPECT_EQ(Plot(0).PlotTime->Value(), 300);
  EXPECT_TRUE(Plot(0).IsStageThreeDone);
  EXPECT_EQ(Get<Sprite>("Plant 1").GetPicture()->Name(), "garden/plants/carrot/harvest");
}

TEST_F(Garden, APauseWritesTheRipeMomentAndTheClockCatchesUp) {
  Sow(0);
  Timers().RecoverTimer(0, 120);
  Away(100);
  // Ripe 180 s after the pause, 100 s of which went by away.
  EXPECT_NEAR(Plot(0).PlotTime->Value(), 220, 1);
  Away(500);
  EXPECT_EQ(Plot(0).PlotTime->Value(), 300);
  EXPECT_TRUE(Plot(0).IsStageThreeDone);
}

// Without the moment written at sowing, a crop that no pause has seen comes back from a restart with an older
// crop's moment, long gone, and is ripe at once.
TEST_F(Garden, ACropSownAndNeverPausedIsNotRipeAfterARestart) {
  Plot(0).PlotTimeSave->SetValue(DateTime::UtcNow().AddSeconds(-1000).ToBinary());
  Sow(0);
  Wait(0.5f);
  Restart();
  Town();
  Step(2);
  EXPECT_TRUE(Plot(0).IsOccupied());
  EXPECT_FALSE(Plot(0).IsStageThreeDone);
  EXPECT_LT(Plot(0).PlotTime->Value(), 10);
}

// A saved index beyond its list (a damaged file, or a list that an update shortened) must not break the town or
// the garden: the plot is empty.
TEST_F(Garden, ASavedPlantThatNoListHasIsAnEmptyPlot) {
  Plot(1).PlotPlantTypeAndRarity->SetValue(199);
  Plot(1).PlotTimeSave->SetValue(DateTime::UtcNow().ToBinary());
  EXPECT_EQ(Info().FindPlant(Plot(1)), nullptr);
  Away(10);
  EXPECT_FALSE(Plot(1).IsOccupied());
  EXPECT_EQ(Get<Sprite>("Plant 2").GetPicture(), nullptr);

  Plot(2).PlotPlantTypeAndRarity->SetValue(250);
  Play("Garden");
  Wait(0.3f);
  EXPECT_FALSE(Get<GardenSocket>("Plot 3").Occupied);
}

// A cool-down that a pause stops may end while the app is away; the flag that it ran must not outlive it, or the
// next dry sprinkler never starts another and never fills.
TEST_F(Garden, ACoolDownThatEndsWhileAwayLetsTheNextOneStart) {
  Info().SprinklerActiveTime->SetValue(10);
  Timers().StartSprinklerTimer(0);
  Away(700);
  EXPECT_EQ(Info().SprinklerActiveTime->Value(), 0);
  EXPECT_FALSE(Timers().SprinklerCoolDownTimerActive);

  Play("Garden");
  Info().SprinklerActiveTime->SetValue(10);
  Info().CallSprinklerEventFull();
  EXPECT_TRUE(Timers().SprinklerCoolDownTimerActive);
  EXPECT_EQ(Timers().SprinklerCoolDownTime, 0);
}

// After a refill by ad the old cool-down must end: run on, it would empty the count again later and stand in for the
// cool-down of the next time the sprinkler runs dry.
TEST_F(Garden, ARefillByAdEndsTheCoolDown) {
  Info().SprinklerActiveTime->SetValue(10);
  Timers().StartSprinklerTimer(0);
  Wait(2);
  Timers().ResetSprinklerTime();
  Timers().StopSprinklerTimer();
  EXPECT_FALSE(Timers().SprinklerCoolDownTimerActive);
  Info().SprinklerActiveTime->SetValue(4);
  Wait(3);
  EXPECT_EQ(Info().SprinklerActiveTime->Value(), 4);
  EXPECT_EQ(Timers().SprinklerCoolDownTime, 0);
}

// Leaving the garden with a finger on the sprinkler: no release comes, and the crops must not go on at its speed.
TEST_F(Garden, LeavingWhileWateringStopsTheFastGrowth) {
  Info().SprinklerActiveTime->SetValue(0);
  MiniGameBase& game = Play("Garden");
  Get<GardenSprinklers>("Sprinkler").OnButtonClickDownEvent();
  EXPECT_TRUE(Timers().IsSprinklerActive);
  game.HandleGameWon();
  Settle();
  EXPECT_FALSE(Manager().IsMiniGameLoaded());
  EXPECT_FALSE(Timers().IsSprinklerActive);
}

TEST_F(Garden, HoldingTheSprinklerRunsItDryInSeventeenSprays) {
  Info().SprinklerActiveTime->SetValue(0);
  Play("Garden");
  auto& sprinkler = Get<GardenSprinklers>("Sprinkler");
  sprinkler.OnButtonClickDownEvent();
  Wait(16 * GardenSprinklers::AnimationDuration + 0.05f);
  EXPECT_NEAR(Info().SprinklerActiveTime->Value(), 9.6f, 0.01f);
  EXPECT_TRUE(sprinkler.IsActiveAndEnabled() && Find("Sprinkler Button").ActiveInHierarchy());
  Wait(GardenSprinklers::AnimationDuration);
  EXPECT_FALSE(Find("Sprinkler Button").ActiveInHierarchy());
  EXPECT_TRUE(Find("Refill Button").ActiveInHierarchy());
  EXPECT_FALSE(Timers().IsSprinklerActive);
}

TEST_F(Garden, LeavingPaysNothing) {
  const int fuel = Amount("Fuel"), coins = Amount("Coins");
  Play("Garden").HandleGameQuit();
  Settle();
  EXPECT_FALSE(Manager().IsMiniGameLoaded());
  EXPECT_FALSE(IsOpen("EndMiniGame"));
  EXPECT_EQ(Amount("Fuel"), fuel);
  EXPECT_EQ(Amount("Coins"), coins);
}

}  // namespace
