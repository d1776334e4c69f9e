#include <fstream>
#include <sstream>

#include "engine/platform/preferences.h"
#include "game/collections/pass/pass_progress.h"
#include "game/collections/pass/pass_track.h"
#include "game/stickers_test.h"

namespace Game {
namespace {

using namespace Engine;

TEST(PassDays, TheSecondDayIsAnyOtherCalendarDay) {
  struct Case {
    int recorded, today;
    bool unlocks;
  };
  const Case cases[] = {
      {152, 152, false},                  // the same day
      {152, 153, true},  {365, 1, true},  // a first run on 31 December unlocks on 1 January
      {366, 1, true},                     // and in a leap year
      {-1, 10, false},                    // nothing recorded yet
  };
  for (const Case& each : cases) {
    EXPECT_EQ(SecondDayUnlocker::IsAnotherDay(each.recorded, each.today), each.unlocks)
        << each.recorded << " then " << each.today;
  }
}

TEST(PassDays, TimeLeftIsShownInItsLargestUnit) {
  EXPECT_EQ(BuddyPassDates::Remaining(TimeSpan(3, 5, 0, 0)), "3d");
  EXPECT_EQ(BuddyPassDates::Remaining(TimeSpan(0, 5, 59, 0)), "5h");
  EXPECT_EQ(BuddyPassDates::Remaining(TimeSpan(0, 0, 42, 10)), "42m");
}

/// The shipped pass over a bare town with the managers that pay its prizes.
class Pass : public Testing::StickersTest {
 protected:
  void Open(int tickets) {
    LaunchStickers();
    Value("Tickets").SetValue(tickets);
    Scenes::LoadAsync("BuddyPass");
    Step(2);
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindComponent<BuddyPassLevelUpBehaviour>()->IsFilling(); }, 20));
  }
  static BuddyPassLevelUpBehaviour& Track() { return *Scenes::FindComponent<BuddyPassLevelUpBehaviour>(); }
  static std::string PreferencesOnDisk(const std::filesystem::path& folder) {
    std::ifstream file(folder / "preferences.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(Pass, TheBarCountsHalfAStarForTheFirstLevelAndOneForEachNext) {
  Open(0);
  const std::pair<int, float> cases[] = {{0, 0},      {40, 0.25f}, {80, 0.5f},  {120, 1},
                                         {160, 1.5f}, {800, 9.5f}, {5000, 9.5f}};
  for (const auto& [tickets, position] : cases)
    EXPECT_FLOAT_EQ(Track().CalculateMaxValue(tickets), position) << tickets;
}

TEST_F(Pass, ExactlyALevelsTicketsLightItsStarAndNoMore) {
  Open(160);
  EXPECT_TRUE(Get<BuddyPassStar>("Star 2").IsLit());
  EXPECT_FALSE(Get<BuddyPassStar>("Star 3").IsLit());
  EXPECT_EQ(Engine::Preferences::GetInt(BuddyPassLevelUpBehaviour::BuddyPassLevelKey), 2);
}

TEST_F(Pass, APrizeClaimedJustBeforeLeavingIsPaidOnce) {
  Open(80);
  auto& cell = Get<BuddyPassFreeType>("FREE Side 1");
  ASSERT_TRUE(cell.IsClaimable());
  const int coins = Coins().Value();
  Click("FREE Side 1/Button");
  Wait(0.1f);
  // Leaving kills the tween that was to pay.
  Find("Buddy Pass").SetActive(false);
  EXPECT_EQ(Coins().Value(), coins + 50);
  EXPECT_FALSE(cell.IsPending());
  Find("Buddy Pass").SetActive(true);
  Wait(2);
  EXPECT_EQ(Coins().Value(), coins + 50);
  EXPECT_TRUE(cell.IsClaimed());
}

TEST_F(Pass, AClaimIsOnDiskWithThePrize) {
  Open(80);
  const std::string key = Get<BuddyPassFreeType>("FREE Side 1").GetPrefsKey();
  Click("FREE Side 1/Button");
  Wait(1);
  ASSERT_EQ(Coins().Value(), 100);
  // The coins are saved at once; a kill now must not leave the prize claimable again.
  EXPECT_NE(PreferencesOnDisk(DataDir()).find(key), std::string::npos);
}

TEST_F(Pass, TheVipPassOpensTheVipCellsOfLitStarsAndPassesOverSpecialColumns) {
  Open(800);
  ASSERT_TRUE(Get<BuddyPassStar>("Star 5").IsLit());  // a special column
  EXPECT_FALSE(Get<BuddyPassVIPType>("VIP Side 1").IsClaimable());
  Asset<Framework::SavableBoolValue>("BuddyPassVip").SetValue(true);
  Wait(1);
  for (const char* cell : {"VIP Side 1", "VIP Side 4", "VIP Side 9"}) {
    EXPECT_TRUE(Get<BuddyPassVIPType>(cell).rewardLockIsUnlocked) << cell;
    EXPECT_TRUE(Get<BuddyPassVIPType>(cell).IsClaimable()) << cell;
  }
  EXPECT_FALSE(Find("VIP Locked").ActiveSelf());
}

TEST_F(Pass, TheSkinPrizeAsksForItsVariant) {
  LaunchStickers();
  AddSettings(
      "PassTestSkin: {BuddyPassSkinReward: {_GUID: 0123456789abcdef0123456789abcdef, _mainSkinId: sofa, _unlockSkinId: "
      "sofa_red}}");
  std::vector<std::string> asked;
  Service<BuddyPassSkinUnlocks>().OnRequested.Subscribe(
      [&asked](const std::string& item, const std::string& variant) { asked.push_back(item + "/" + variant); });
  Asset<BuddyPassScriptableReward>("PassTestSkin").GiveReward();
  EXPECT_THAT(asked, testing::ElementsAre("sofa/sofa_red"));
}

}  // namespace
}  // namespace Game
