/*
 * Runs the daily challenges and the daily gift in a launched game: hours are skipped, progress is
 * fed in, and counters, rewards, saved records and the gift popup are checked. A challenge has to
 * be drawn into the current set before it takes progress, so tests that need a particular one let
 * days pass first. Data that decides what the launch itself does is changed before Launch.
 */
#include "engine/ui/popup.h"
#include "engine/ui/view.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/economy_test.h"

namespace Game {
namespace {

using Action = PerformActionDailyChallenge::Type;

class Dailies : public Testing::EconomyTest {
 protected:
  static DailyManager& Daily() { return Asset<DailyManager>("DailyManager"); }
  static DailyManagerData& Data() { return Asset<DailyManagerData>("DailyChallenges"); }

  /// Lets days pass until it is drawn.
  void Draw(const DailyChallengeBase& challenge) {
    // The limit of 50 days turns a challenge that doesn't come up into a failed assert instead of
    // an endless loop.
    for (int day = 0; day < 50 && !challenge.IsActive; ++day) {
      Skip(24);
      Step();
    }
    ASSERT_TRUE(challenge.IsActive);
  }

  /// Coins and food together, since a reward is either.
  static int Wealth() {
    int total = Coins().Value();
    for (const auto& record : Possessions().Possessions()) total += record.Amount;
    return total;
  }
};

TEST_F(Dailies, OnlyTheAskedFoodCountsAndItPaysAndAnnouncesOnce) {
  Launch();
  Wait(1);
  FeedDailyChallenge& feed = Daily().GetFeedDailyChallenge();
  Draw(feed);
  const int before = Wealth();
  // Neither another food nor the general way to add progress may move this challenge.
  feed.AddToFeedCounter("food_other", 1);
  feed.AddToCurrent(1);
  EXPECT_EQ(feed.Current, 0);
  // Five more than needed: the surplus must not push Current past Max, pay a second time or log a
  // second completion.
  for (int i = 0; i < feed.Max() + 5; ++i) feed.AddToFeedCounter(feed.GetActiveFoodInfo().id, 1);
  EXPECT_EQ(feed.Current, feed.Max());
  EXPECT_EQ(Wealth(), before + feed.RewardCounter);
  EXPECT_EQ(CountLogged("completed_daily"), 1);
  // What was saved at that moment, without a pause, says so too.
  const auto& saved = Asset<Framework::Core::Managers::SaveSystem::SaveManager>("SaveManager").LoadDailyChallengeData();
  EXPECT_EQ(std::ranges::count(saved, true, &DailyChallengeBase::Record::isComplete), 1);
}

TEST_F(Dailies, AChallengeOutsideTheSetIgnoresProgress) {
  Launch();
  DailyChallengeBase& locked = Daily().GetReachMiniGamePointsDailyChallenge();
  locked.AddToCurrent(1000);
  EXPECT_EQ(locked.Current, 0);
  EXPECT_FALSE(locked.IsComplete);
}

TEST_F(Dailies, ProgressSurvivesASinglePause) {
  Launch();
  Draw(Daily().GetPerformActionDailyChallenge());
  const Action action = Daily().GetPerformActionDailyChallenge().GetActivePerformActionInfo().type;
  Daily().GetPerformActionDailyChallenge().PerformAction(action, 1);
  // One row per challenge in the order of the set, so comparing two lists also catches a changed
  // order, reward or icon.
  const auto describeSet = [] {
    std::vector<std::string> rows;
    for (const DailyChallengeBase* each : Daily().ActiveDailyChallenges()) {
      rows.push_back(
          fmt::format("{} {} {} {}", each->TextDescription(), each->Current, each->RewardCounter, each->Icon->Name()));
    }
    return rows;
  };
  const std::vector<std::string> before = describeSet();

  Restart();
  Launch();
  EXPECT_EQ(describeSet(), before);
  PerformActionDailyChallenge& restored = Daily().GetPerformActionDailyChallenge();
  // An action other than the one asked for: Heal, or Feed if Heal is asked for. It must not count,
  // so 1 from before the restart and 1 now make 2.
  restored.PerformAction(action == Action::Heal ? Action::Feed : Action::Heal, 1);
  restored.PerformAction(action, 1);
  EXPECT_EQ(restored.Current, 2);
}

TEST_F(Dailies, TheMiniGameChallengeKeepsTheBestScore) {
  Launch();
  Data().isMiniGameSceneUnlocked.Subscribe([] { return true; });
  ReachMiniGamePointsDailyChallenge& points = Daily().GetReachMiniGamePointsDailyChallenge();
  Draw(points);
  points.SetRequiredPoints(73);
  // With 73 required, 40 is taken, 30 leaves the 40 standing, and 80 is cut to 73 and completes
  // it.
  for (const auto& [score, best] : {std::pair(40, 40), {30, 40}, {80, 73}}) {
    EXPECT_FALSE(points.IsComplete);
    points.AddToCurrent(score);
    EXPECT_EQ(points.Current, best);
  }
  EXPECT_TRUE(points.IsComplete);
}

TEST_F(Dailies, TheResetComesAfter24HoursBetweenClearingAndDrawing) {
  Launch();
  std::vector<size_t> sizesAtReset;
  // The size is taken while the event is raised: 0 shows that the old set is gone and the new one
  // not yet drawn.
  Daily().OnDailyChallengeReset.Subscribe([&] { sizesAtReset.push_back(Daily().ActiveDailyChallenges().size()); });
  Skip(23.9);
  Step();
  EXPECT_TRUE(sizesAtReset.empty());
  Skip(0.1);
  Step(3);
  EXPECT_EQ(sizesAtReset, std::vector<size_t>{0});
  EXPECT_EQ(Daily().ActiveDailyChallenges().size(), 3u);
}

TEST_F(Dailies, NothingIsDrawnUntilTheyAreUnlocked) {
  // Swapped before Launch, so that the launch already finds the challenges locked and Set can
  // unlock them later.
  Data().challengesUnlockedStatus = Asset<Framework::SavableBoolValue>("CoinShower");
  Launch();
  EXPECT_TRUE(Daily().ActiveDailyChallenges().empty());
  Set("CoinShower");
  EXPECT_EQ(Daily().ActiveDailyChallenges().size(), 3u);
}

TEST_F(Dailies, TheGiftComesUpADayAfterItWasLastTaken) {
  AddFile("templates/popups/test_gift.yaml", "{name: Test Gift, Popup: {}}");
  Data().dailyGiftPopUpName = "Test Gift";
  Launch();
  const auto gift = [] { return Engine::Service<Engine::Popups>().FindLive("Test Gift"); };
  Set("DailyGiftUnlocked");
  Get<Engine::View>("Game View").Show();
  Skip(25);
  Wait(4);
  // No time of taking has been saved yet, so even 25 hours bring no gift.
  EXPECT_FALSE(gift());

  Daily().SaveDailyGiftTime();
  Skip(25);
  // The gift comes with a delay: not there after 2.8 seconds, there after 3.2.
  Wait(2.8f);
  EXPECT_FALSE(gift());
  Wait(0.4f);
  EXPECT_TRUE(gift());
  Daily().HideDailyGiftPopUp();
  Wait(4);
  EXPECT_FALSE(gift());
}

}  // namespace
}  // namespace Game
