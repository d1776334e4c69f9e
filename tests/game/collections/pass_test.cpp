/*
 * Runs the pass, its premium wheel and its station from launch to payout, and checks what is
 * shown, paid and stored. Tests mostly set the saved tickets, tokens or VIP flag first, then load
 * the scene that reads them, act on it and compare the saved values afterwards. Several cut the
 * course short, by hiding an object, closing a popup, killing the app or restarting it, since a
 * prize must be paid exactly once whatever happens in between. Waits are placed just before and
 * just after the moment when something is due, so changing a duration in the game means moving
 * them too.
 */
#include <fstream>
#include <sstream>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/popup.h"
#include "game/collections/pass/pass_progress.h"
#include "game/collections/pass/pass_track.h"
#include "game/collections/pass/pass_wheel.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/stations/buddy_pass_interactable.h"
#include "game/stickers_test.h"

namespace Game {
namespace {

using namespace Engine;

// Days are compared for being different, not for being later: 365 then 1 unlocks although the
// number fell. A recorded -1 means no day yet and must not count as another day.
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

// Smaller units are dropped, not rounded: 5 h 59 min reads "5h" and 42 min 10 s reads "42m".
TEST(PassDays, TimeLeftIsShownInItsLargestUnit) {
  EXPECT_EQ(BuddyPassDates::Remaining(TimeSpan(3, 5, 0, 0)), "3d");
  EXPECT_EQ(BuddyPassDates::Remaining(TimeSpan(0, 5, 59, 0)), "5h");
  EXPECT_EQ(BuddyPassDates::Remaining(TimeSpan(0, 0, 42, 10)), "42m");
}

/// The shipped pass over a bare town with the managers that pay its prizes.
class Pass : public Testing::StickersTest {
 protected:
  // The tickets are set before the scene loads, so the track fills up to them as it opens. Tests
  // may look at stars and cells only once that filling is over, hence the wait of up to 20 s. The
  // return type has to be void for ASSERT_TRUE to compile here.
  void Open(int tickets) {
    LaunchStickers();
    Value("Tickets").SetValue(tickets);
    Scenes::LoadAsync("BuddyPass");
    Step(2);
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindComponent<BuddyPassLevelUpBehaviour>()->IsFilling(); }, 20));
  }
  static BuddyPassLevelUpBehaviour& Track() { return *Scenes::FindComponent<BuddyPassLevelUpBehaviour>(); }
  // Reads the file itself instead of asking Preferences, whose answer could come from memory. A
  // file that can't be opened gives an empty string.
  static std::string PreferencesOnDisk(const std::filesystem::path& folder) {
    std::ifstream file(folder / "preferences.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(Pass, TheSmallWheelAndItsPointerAreWhollyOnTheScreen) {
  for (const Engine::Vec2Int& size : {Engine::Vec2Int{1280, 720}, Engine::Vec2Int{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // Set before Restart, so that the launch inside Open already has the new size.
    options.screenSize = size;
    Restart();
    Open(0);
    const Engine::Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    for (const char* part : {"Small Wheel/Pin", "Small Wheel/Wheel", "Small Wheel/Get Tokens/Badge"}) {
      const Engine::Rect rect = Get<Engine::RectTransform>(part).ScreenRect();
      // Half a pixel is taken off the far corner, so a part that ends exactly at the screen's
      // edge, such as x = 1280, still counts as inside.
      EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max() - Engine::Vec2(0.5f))) << part;
    }
  }
}

TEST_F(Pass, TheBarCountsHalfAStarForTheFirstLevelAndOneForEachNext) {
  Open(0);
  // A level takes 80 tickets. The first is worth half a star, so 40 gives 40/80 × 0.5 = 0.25; each
  // later one is worth a whole star, so 120 gives 0.5 + 40/80 = 1. At 800 the bar reaches 0.5 + 9
  // = 9.5, and more tickets don't move it.
  const std::pair<int, float> cases[] = {{0, 0},      {40, 0.25f}, {80, 0.5f},  {120, 1},
                                         {160, 1.5f}, {800, 9.5f}, {5000, 9.5f}};
  for (const auto& [tickets, position] : cases)
    EXPECT_FLOAT_EQ(Track().CalculateMaxValue(tickets), position) << tickets;
}

TEST_F(Pass, ExactlyALevelsTicketsLightItsStarAndNoMore) {
  // Two levels of 80 exactly: a comparison that is off by one would leave star 2 dark or light
  // star 3.
  Open(160);
  EXPECT_TRUE(Get<BuddyPassStar>("Star 2").IsLit());
  EXPECT_FALSE(Get<BuddyPassStar>("Star 3").IsLit());
  EXPECT_EQ(Engine::Preferences::GetInt(BuddyPassLevelUpBehaviour::BuddyPassLevelKey), 2);
}

TEST_F(Pass, APrizeClaimedJustBeforeLeavingIsPaidOnce) {
  Open(80);
  auto& cell = Get<BuddyPassFreeType>("FREE Side 1");
  ASSERT_TRUE(cell.IsClaimable());
  // Taken before the click, so the checks below measure this prize alone.
  const int coins = Coins().Value();
  Click("FREE Side 1/Button");
  // Long enough for the claim to begin but not for its payment, which the tween makes later.
  Wait(0.1f);
  // Leaving kills the tween that was to pay.
  Find("Buddy Pass").SetActive(false);
  EXPECT_EQ(Coins().Value(), coins + 50);
  EXPECT_FALSE(cell.IsPending());
  Find("Buddy Pass").SetActive(true);
  // Gives a payment left over from the first time the chance to show up as a second 50 coins.
  Wait(2);
  EXPECT_EQ(Coins().Value(), coins + 50);
  EXPECT_TRUE(cell.IsClaimed());
}

TEST_F(Pass, ATouchOnTheCollectedPrizeItselfTakesItsCardAway) {
  Open(80);
  Click("FREE Side 1/Button");
  ASSERT_TRUE(StepUntil([] { return Scenes::FindComponent<BuddyPassRewardCollectedPopUp>(); }, 2));
  Wait(1);
  // Aims at the icon itself, not at the space around the card, because an icon that swallowed the
  // touch would keep the card open.
  const Vec2 prize = Get<RectTransform>("Collected Card(Clone)/Frame/Icon").ScreenRect().Center();
  Service<Input>().Press(0, prize);
  // The press needs a frame of its own; a release in the same frame might not be seen as a touch.
  Step();
  Service<Input>().Release(0);
  EXPECT_TRUE(StepUntil([] { return !Scenes::FindComponent<BuddyPassRewardCollectedPopUp>(); }, 2));
}

TEST_F(Pass, AClaimIsOnDiskWithThePrize) {
  Open(80);
  // The key comes from the cell, so the search below follows whatever name the cell stores its
  // claim under.
  const std::string key = Get<BuddyPassFreeType>("FREE Side 1").GetPrefsKey();
  Click("FREE Side 1/Button");
  Wait(1);
  // The payment must have happened first, as the test is about the claim being stored along with
  // it.
  ASSERT_EQ(Coins().Value(), 100);
  Engine::Files::FinishSaves();
  // The coins are saved at once; a kill now must not leave the prize claimable again.
  EXPECT_NE(PreferencesOnDisk(DataDir()).find(key), std::string::npos);
}

TEST_F(Pass, TheVipPassOpensTheVipCellsOfLitStarsAndPassesOverSpecialColumns) {
  // Enough for all ten levels, so a VIP cell that stays shut does so for lack of the pass and not
  // for lack of tickets.
  Open(800);
  ASSERT_TRUE(Get<BuddyPassStar>("Star 5").IsLit());  // a special column
  EXPECT_FALSE(Get<BuddyPassVIPType>("VIP Side 1").IsClaimable());
  // Changed while the scene is open: the cells have to follow the flag without being loaded again.
  Asset<Framework::SavableBoolValue>("BuddyPassVip").SetValue(true);
  Wait(1);
  // The first, a middle and a late column stand for the rest. Column 5 is left out because it is a
  // special one and has no part in the VIP unlocking.
  for (const char* cell : {"VIP Side 1", "VIP Side 4", "VIP Side 9"}) {
    EXPECT_TRUE(Get<BuddyPassVIPType>(cell).rewardLockIsUnlocked) << cell;
    EXPECT_TRUE(Get<BuddyPassVIPType>(cell).IsClaimable()) << cell;
  }
  EXPECT_FALSE(Find("VIP Locked").ActiveSelf());
}

TEST_F(Pass, ASpecialPrizeSaysItsOwnUnlockIsMissingAndPlaysItsEffectASecondLater) {
  Open(800);
  auto& cell = Get<BuddyPassSpecialType>("Special Side 5");
  ASSERT_TRUE(cell.IsClaimable());
  Click("Special Side 5/Button");
  // Counted from the click, the message comes between 1.9 and 2.1 s. The effect is still off then,
  // plays at 3.1 s and is over by 6.2 s.
  Wait(1.9f);
  EXPECT_EQ(CountLogged("Implement SpecialUnlock"), 0);
  Wait(0.2f);
  EXPECT_EQ(CountLogged("Implement SpecialUnlock"), 1);
  EXPECT_FALSE(cell.Effect().IsPlaying());
  Wait(1);
  EXPECT_TRUE(cell.Effect().IsPlaying());
  Wait(3.1f);
  EXPECT_FALSE(cell.Effect().IsPlaying());
}

TEST_F(Pass, AShowPopUpButtonShowsThePopupItNamesAndNothingForANameUnknown) {
  LaunchStickers();
  Load(R"(
- name: Buttons
  Canvas: {}
  children:
    - {name: Wheel Link, RectTransform: [100, 100], Image: ui/panel/blank, Button: {}, ShowPopUp: {button: .}}
    - {name: Nowhere, RectTransform: [100, 100], Image: ui/panel/blank, Button: {}, ShowPopUp: {button: ., popUpName: NoSuchPopup}}
)",
       "Buttons");
  Step(2);
  // The button with the unknown name goes first, while no other popup is up. "Wheel Link" sets no
  // popUpName at all and still opens "Fortune wheel", which is therefore the default.
  Click("Nowhere");
  Wait(1);
  EXPECT_FALSE(Service<Popups>().FindLive("NoSuchPopup"));
  Click("Wheel Link");
  Wait(1);
  const Ref<Popup> wheel = Service<Popups>().FindLive("Fortune wheel");
  ASSERT_TRUE(wheel);
  EXPECT_TRUE(wheel->IsVisible());
}

TEST_F(Pass, TheSkinPrizeUnlocksALookOfAnItemNeverSeen) {
  LaunchStickers();
  AddSettings(
      "PassTestBed: {BuddyPassSkinReward: {_GUID: 0123456789abcdef0123456789abcdef, _mainSkinId: MintBed, "
      "_unlockSkinId: MintBed2}}");
  // An empty id means that the item has no record yet, so the reward has to make one.
  ASSERT_EQ(Saves().GetCurrentSkinId("MintBed"), "");
  Asset<BuddyPassScriptableReward>("PassTestBed").GiveReward();
  EXPECT_FALSE(Saves().GetSkinLockedState("MintBed", "MintBed2"));
  // Only the look named in the reward is opened; its neighbour in the new record stays locked.
  EXPECT_TRUE(Saves().GetSkinLockedState("MintBed", "MintBed1"));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

/// The premium wheel's scene and its prize popup.
class PremiumWheel : public Testing::StickersTest {
 protected:
  // The token is stored before the scene loads, and the three steps let the load finish, since the
  // manager found here is dereferenced at once.
  PremiumPassFortuneWheelManager& Open(int tokens) {
    LaunchStickers("- {template: app/fade}");
    Value("BuddyPassSpinTokens").SetValue(tokens);
    Engine::Scenes::LoadAsync("PremiumPassWheel");
    Step(3);
    return *Engine::Scenes::FindComponent<PremiumPassFortuneWheelManager>();
  }
  /// Shows the popup with a prize of `amount` tickets; true once it is showing.
  PopupPremiumPassWheelReward& ShowPrize(int amount) {
    // The doubled braces are fmt's escape for single ones: an amount of 12 loads "{template:
    // pass/wheel_tickets_12}".
    Load(fmt::format("- {{template: pass/wheel_tickets_{}}}", amount), "Prize");
    Step();
    const Engine::Ref<Engine::Popup> popup =
        Engine::Service<Engine::Popups>().Get(PopupPremiumPassWheelReward::PopupName);
    popup->Show();
    Step();
    auto& reward = *popup->GetComponent<PopupPremiumPassWheelReward>();
    // The popup is shown and stepped before it gets its prize; Initialize is what sets the payment
    // going.
    reward.Initialize(Get<FortuneWheelItem>("Tickets Prize"));
    return reward;
  }
};

TEST_F(PremiumWheel, TicketsArePaidInFivesAndTwiceWithTheVipPass) {
  LaunchStickers();
  // Only whole fives are paid: 12 gives 10. With the VIP pass the same prize gives 2 × 10, which
  // brings the total to 30.
  ShowPrize(12);
  Wait(4);
  EXPECT_EQ(Value("Tickets").Value(), 10);
  Asset<Framework::SavableBoolValue>("BuddyPassVip").SetValue(true);
  Wait(3);
  ShowPrize(12);
  Wait(5);
  EXPECT_EQ(Value("Tickets").Value(), 30);
}

TEST_F(PremiumWheel, OnlyTheVipPassPrizeGivesTheVipPass) {
  LaunchStickers();
  AddSettings("PassWheelStars: {FortuneWheelType: {}}");
  Load("- {template: pass/wheel_tickets_12}", "Prize");
  Step();
  auto& prize = Get<FortuneWheelItem>("Tickets Prize");
  // Replaces the item's type with one that is neither tickets nor the VIP pass, to see that such a
  // prize isn't taken for the pass.
  prize.Type = &Asset<FortuneWheelType>("PassWheelStars");
  const Engine::Ref<Engine::Popup> popup =
      Engine::Service<Engine::Popups>().Get(PopupPremiumPassWheelReward::PopupName);
  popup->Show();
  Step();
  popup->GetComponent<PopupPremiumPassWheelReward>()->Initialize(prize);
  // The popup reports the strange type, then closes without paying anything.
  EXPECT_TRUE(TakeError("no window for"));
  Wait(4);
  EXPECT_FALSE(Asset<Framework::SavableBoolValue>("BuddyPassVip").Value());
  EXPECT_EQ(Value("Tickets").Value(), 0);
  EXPECT_FALSE(Engine::Service<Engine::Popups>().FindLive(PopupPremiumPassWheelReward::PopupName));
}

TEST_F(PremiumWheel, ItsSettingsOfferOnlyTicketsAndTheVipPassWhichEndsThePlainSet) {
  LaunchStickers();
  auto& settings = Asset<PremiumWheelDataHolder>("BuddyPassSettings");
  const Engine::Object& checked = settings;
  Engine::Findings findings;
  checked.Check(findings);
  // The shipped settings must give no findings to begin with, so that those found later come from
  // the two changes below.
  EXPECT_THAT(findings.Take(), testing::IsEmpty());
  AddSettings("PassWheelStars: {FortuneWheelType: {}}");
  // Each change breaks one rule: the first puts a foreign type into one set, the second takes the
  // VIP pass off the end of the other.
  settings.PremiumWheelItemSet.front()->Type = &Asset<FortuneWheelType>("PassWheelStars");
  settings.NonPremiumWheelItemSet.pop_back();
  checked.Check(findings);
  const std::vector<std::string> found = findings.Take();
  EXPECT_THAT(found, testing::Contains(testing::HasSubstr("neither tickets nor the VIP pass")));
  EXPECT_THAT(found, testing::Contains(testing::HasSubstr("must end with the VIP pass")));
}

TEST_F(PremiumWheel, ClosingThePrizeEarlyPaysWhatWasStillToFly) {
  LaunchStickers();
  ShowPrize(40);
  Wait(0.85f);  // the window is in and its tickets have begun to fly
  // Makes sure that tickets are still missing when the popup is hidden; otherwise the full 40 at
  // the end would prove nothing.
  ASSERT_LT(Value("Tickets").Value(), 40);
  Engine::Service<Engine::Popups>().Hide(PopupPremiumPassWheelReward::PopupName);
  Wait(1);
  EXPECT_EQ(Value("Tickets").Value(), 40);
}

TEST_F(PremiumWheel, ThePrizeWaitsToCloseFromItsLastTicketsDeparture) {
  LaunchStickers();
  ShowPrize(40);
  // In at 0.8 s; its eight tickets leave 1/40 s apart, the last at about 1 s; then 8/40 × 10 s.
  Wait(2.9f);
  const Ref<Popup> popup = Service<Popups>().FindLive(PopupPremiumPassWheelReward::PopupName);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->IsClosing());
  // The closing is due at about 0.8 + 0.2 + 2 = 3 s. The checks stand at 2.9 s and 3.2 s, so the
  // pause must run from the last departure and not from the first.
  Wait(0.3f);
  // The popup may be closing or already gone by now, and either will do. FindLive comes first so
  // that a popup that is gone isn't dereferenced.
  EXPECT_TRUE(!Service<Popups>().FindLive(PopupPremiumPassWheelReward::PopupName) || popup->IsClosing());
}

TEST_F(PremiumWheel, HalfOfTheTracksTicketsWinTheVipPass) {
  auto& wheel = Open(1);
  const auto& settings = Asset<PremiumWheelDataHolder>("BuddyPassSettings");
  Value("Tickets").SetValue(399);  // ten levels of 80, halved, less one
  // Repeated because one draw could miss the VIP pass by luck. At 399 tickets it must not come up
  // at all, and from 400 on it is certain.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(wheel.DetermineReward(), settings.TicketsPremiumPass);
  Value("Tickets").SetValue(400);
  EXPECT_EQ(wheel.DetermineReward(), settings.WinningPremiumPass);
}

TEST_F(PremiumWheel, TheDaysGiftWaitsWhileThePassOrItsWheelIsOpen) {
  LaunchStickers("- {template: app/fade}");
  auto& daily = *Framework::Core::Managers::FindManager<DailyManager>();
  Engine::Scenes::LoadAsync("BuddyPass");
  ASSERT_TRUE(StepUntil([] { return Engine::Scenes::Find("BuddyPass"); }, 5));
  Wait(1);
  EXPECT_FALSE(daily.EnableDailyGifts);
  // The small wheel in the pass takes the pass away first, and the wheel's scene comes after it.
  std::vector<std::string> order;
  // Unloaded scenes go into the same list with a minus sign, so one comparison checks both the
  // scenes and their order.
  const auto loaded = Engine::Scenes::Loaded().Subscribe([&](Engine::Scene& scene) { order.push_back(scene.Name()); });
  const auto unloaded =
      Engine::Scenes::Unloaded().Subscribe([&](Engine::Scene& scene) { order.push_back("-" + scene.Name()); });
  Engine::Scenes::FindComponent<BuddyPassFreeSpinBehaviour>()->LoadScene();
  // The result is kept and asserted only after unsubscribing: a failed ASSERT_TRUE leaves the test
  // at once, and the handlers would then hold a reference to a list that no longer exists.
  const bool came = StepUntil([] { return Engine::Scenes::Find("PremiumPassWheel"); }, 5);
  Engine::Scenes::Loaded().Unsubscribe(loaded);
  Engine::Scenes::Unloaded().Unsubscribe(unloaded);
  ASSERT_TRUE(came);
  EXPECT_EQ(order, (std::vector<std::string>{"-BuddyPass", "PremiumPassWheel"}));
  Wait(1);
  EXPECT_FALSE(daily.EnableDailyGifts);
  // The way back to the pass: the gifts must stay off through this change as well, though the
  // wheel's scene goes away.
  BuddyPassScenes::Swap("PremiumPassWheel", "BuddyPass");
  ASSERT_TRUE(StepUntil([] { return !Engine::Scenes::Find("PremiumPassWheel"); }, 5));
  Wait(1);
  EXPECT_FALSE(daily.EnableDailyGifts);
  // Only now is neither of the two scenes open, and the gifts come on again.
  Get<UnloadScene>("Close").UnloadSceneAsync();
  ASSERT_TRUE(StepUntil([] { return !Engine::Scenes::Find("BuddyPass"); }, 5));
  EXPECT_TRUE(daily.EnableDailyGifts);
}

// The token is spent as the wheel starts to turn, the tickets paid once the prize shows: a kill at any moment leaves
// the child the token back or the whole prize, never neither.
TEST_F(PremiumWheel, AKillDuringASpinLeavesTheTokenOrTheWholePrize) {
  const auto popupShown = [] {
    return Engine::Service<Engine::Popups>().FindLive(PopupPremiumPassWheelReward::PopupName);
  };
  for (const std::string_view killed : {"while it turns", "while its tickets fly", "once it is over"}) {
    SCOPED_TRACE(killed);
    auto& wheel = Open(1);
    // Saved values outlast a restart, so the tickets won in an earlier round are cleared to make
    // every round start from 0.
    Value("Tickets").SetValue(0);
    wheel.SpinButton_OnClick();
    Wait(0.5f);
    ASSERT_TRUE(wheel.IsBusy());
    int won = 0;
    if (killed != "while it turns") {
      ASSERT_TRUE(StepUntil(popupShown, 12));
      // What will really be paid: integer division drops the rest, so an area of 12 counts as 10.
      // While the wheel still turns, won stays 0.
      won = wheel.ItemUnderPointer()->RewardAmmount / 5 * 5;
      // 0.9 s after the popup appears falls in the middle of the flight, which the next line
      // confirms; 8 s is past the end of it.
      Wait(killed == "once it is over" ? 8.0f : 0.9f);
      if (killed == "while its tickets fly") ASSERT_LT(Value("Tickets").Value(), won);
    }
    Kill();
    LaunchStickers("- {template: app/fade}");
    // The wheel's scene is opened again before the check, as whatever the kill left unpaid must be
    // made good by then.
    Engine::Scenes::LoadAsync("PremiumPassWheel");
    Step(3);
    EXPECT_EQ(Value("Tickets").Value(), won);
    // A kill during the turning gives the token back and pays nothing. Once the prize has been
    // shown, the token is gone and the tickets must be complete.
    EXPECT_EQ(Value("BuddyPassSpinTokens").Value(), won > 0 ? 0 : 1);
    Restart();
  }
}

TEST_F(PremiumWheel, BackWaitsUntilTheSpinsPrizeIsShown) {
  auto& wheel = Open(1);
  wheel.SpinButton_OnClick();
  Wait(0.5f);
  ASSERT_TRUE(wheel.IsBusy());
  // The token is already spent here, so leaving now would cost the child the prize.
  EXPECT_EQ(Value("BuddyPassSpinTokens").Value(), 0);
  wheel.HandleBackButton();
  // Time enough for a change of scene to show, had the back button started one.
  Wait(2);
  EXPECT_TRUE(Engine::Scenes::Find("PremiumPassWheel"));
  EXPECT_FALSE(Engine::Scenes::Find("BuddyPass"));
  ASSERT_TRUE(
      StepUntil([] { return Engine::Service<Engine::Popups>().FindLive(PopupPremiumPassWheelReward::PopupName); }, 12));
  EXPECT_FALSE(wheel.IsBusy());
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

class PassStation : public Testing::StickersTest {};

TEST_F(PassStation, ListensAfterASecondAndKeepsTheEndItFirstWrote) {
  LaunchStickers();
  Set("BuddyPassUnlocked");
  Load("- {template: stations/buddy_pass}", "Room");
  Step(2);
  auto& station = Get<BuddyPassInteractable>("Board");
  // The station is found at once but isn't listening yet; the check after 1.1 s more finds that it
  // is.
  EXPECT_FALSE(station.IsListening());
  Wait(1.1f);
  EXPECT_TRUE(station.IsListening());
  const DateTime end = station.EndTime();
  EXPECT_EQ(BuddyPassDates::Read(BuddyPassDates::ExpireDateKey), end);
  // The end lies about nine days ahead. 8.9 leaves room for the time that has passed since it was
  // written.
  EXPECT_GT(end, DateTime::Now().AddDays(8.9));

  // A day later the end must still be the stored one. Working it out anew at each launch would
  // push it away forever.
  Skip(24);
  Restart();
  LaunchStickers();
  Load("- {template: stations/buddy_pass}", "Room");
  Step(2);
  EXPECT_EQ(Get<BuddyPassInteractable>("Board").EndTime(), end);
  // Past its end the station takes itself away.
  Skip(9 * 24);
  // 24 + 9 × 24 = 240 hours have now been skipped, ten days against the station's nine.
  Restart();
  LaunchStickers();
  Load("- {template: stations/buddy_pass}", "Room");
  Step(2);
  EXPECT_FALSE(Find("Board").ActiveSelf());
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

/// The premium wheel over many seeds, from its scene's start: the item on the wheel nearest the pointer's tip is the
/// drawn kind, the stick names it, the popup shows it, and exactly it is paid.
class PremiumWheelSeeds : public Testing::StickersTest {};

TEST_F(PremiumWheelSeeds, EverySpinShowsAndPaysTheAreaUnderThePointer) {
  struct Case {
    const char* what;
    int tickets;
    bool vip;
  };
  // 400 tickets are half of the track, the point from which a player without the pass wins it. A
  // holder draws tickets, which are paid double.
  const Case cases[] = {
      {"tickets are drawn", 0, false}, {"the VIP pass is won", 400, false}, {"a VIP holder", 0, true}};
  for (const Case& each : cases) {
    for (uint64_t seed = 1; seed <= 16; ++seed) {
      SCOPED_TRACE(fmt::format("{}, seed {}", each.what, seed));
      // The seed goes into the options before Restart, so the whole run, from the launch on, is
      // drawn from it.
      options.seed = seed;
      Restart();
      LaunchStickers("- {template: app/fade}");
      auto& settings = Asset<PremiumWheelDataHolder>("BuddyPassSettings");
      Value("BuddyPassSpinTokens").SetValue(1);
      Value("Tickets").SetValue(each.tickets);
      settings.VipUnlocked->SetValue(each.vip);
      Engine::Scenes::LoadAsync("PremiumPassWheel");
      Step(3);
      auto& wheel = Get<BaseFortuneWheel>("Wheel Holder");
      Get<PremiumPassFortuneWheelManager>("Premium Wheel").SpinButton_OnClick();
      // The wheel has to stand still before the item under the pointer means anything; one more
      // step lets the stick settle on its target.
      ASSERT_TRUE(StepUntil([&] { return !wheel.IsQuickSpinning(); }, 12));
      Step();

      const Engine::Ref<FortuneWheelItem> nearest =
          Get<PremiumPassFortuneWheelManager>("Premium Wheel").ItemUnderPointer();
      ASSERT_TRUE(nearest);
      const bool winsVip = !each.vip && each.tickets >= 400;
      EXPECT_EQ(nearest->Type, winsVip ? settings.WinningPremiumPass : settings.TicketsPremiumPass);
      EXPECT_EQ(Get<BaseFortuneWheelStick>("Stick").TargetItem(), nearest);
      // Copied now, because the popup and the payment are checked against it later on.
      const int amount = nearest->RewardAmmount;

      const auto popupShown = [] {
        return Engine::Service<Engine::Popups>().FindLive(PopupPremiumPassWheelReward::PopupName);
      };
      ASSERT_TRUE(StepUntil(popupShown, 3));
      Wait(1);
      // The popup has two windows. The one in use stands near the middle, while the other waits
      // more than 1000 units to the right.
      const float normalX = Find("Normal").GetTransform().LocalPosition().x;
      const float vipX = Find("VIP").GetTransform().LocalPosition().x;
      if (winsVip) {
        EXPECT_NEAR(vipX, 0, 1);
        EXPECT_GT(normalX, 1000);
      } else {
        EXPECT_EQ(Get<Engine::Text>("Normal/Amount").GetText(), std::to_string(amount));
        EXPECT_LT(std::abs(normalX), 400);  // in, beside the VIP holder's second window
        EXPECT_GT(vipX, 1000);
      }
      ASSERT_TRUE(StepUntil([&] { return !popupShown(); }, 12));
      // An area of 12 pays 10, or 20 to a holder. Winning the pass pays no tickets, so the 400 set
      // at the start remain.
      EXPECT_EQ(Value("Tickets").Value(), winsVip ? 400 : amount / 5 * 5 * (each.vip ? 2 : 1));
      EXPECT_EQ(settings.VipUnlocked->Value(), each.vip || winsVip);
    }
  }
}

}  // namespace
}  // namespace Game
