/*
 * Checks how a prize is drawn, how a gift survives being closed early and what a skin prize gives
 * when no skins are left. Launch writes prizes with fixed chances and one popup template per prize
 * list before it starts the town, since both are looked up by name later. Open then shows a popup
 * and hands back the component under test. The tests read the outcome from the shared coin, fuel
 * and skin data and not from the popup alone.
 */
#include "engine/ui/popup.h"
#include "game/collections/skins/skins_view.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/economy/gifts/gifts_manager.h"
#include "game/flow/daily_gift/daily_gift_info.h"
#include "game/flow/daily_gift/daily_gift_popups.h"
#include "game/stickers_test.h"

namespace Game {
namespace {

using namespace Engine;
using Framework::Core::Managers::FindManager;

/// The shipped gacha popups over a town with the daily manager and the popup queue.
class DailyGift : public Testing::StickersTest {
 protected:
  void Launch() {
    AddSettings(R"(
Sure: {DailyGiftSavableValue: {Chance: 0, Ball: daily/machine/ball_sun, Amount: 3, IntValue: Coins, _sprite: ui/currency/coin}}
Likely: {DailyGiftSavableValue: {Chance: 1, Ball: daily/machine/ball_sun, Amount: 1, IntValue: Coins, _sprite: ui/currency/coin}}
Rare: {DailyGiftSavableValue: {Chance: 0.0001, Ball: daily/machine/ball_sky, Amount: 1, IntValue: Fuel, _sprite: ui/currency/fuel}}
Never: {DailyGiftSavableValue: {Chance: 0, Ball: daily/machine/ball_sky, Amount: 1, IntValue: Fuel, _sprite: ui/currency/fuel}}
)");
    // A paid machine for each list of prizes.
    for (const auto& [name, rewards] :
         {std::pair("Empty", ""), {"Sure", "Sure"}, {"Likely", "Likely, Never"}, {"Rare", "Never, Rare"}}) {
      AddFile(fmt::format("templates/popups/gacha_{}.yaml", name),
              fmt::format("{{name: Gacha {}, template: daily/gacha_popup, with: {{script: DailyGiftWatchAds}},"
                          " DailyGiftWatchAds: {{_buttonWatchAd: Ok, _rewards: [{}]}},"
                          " PopupIdentifier: {{PopupType: IgnoreQueueing}}}}",
                          name, rewards));
    }
    LaunchStickers("- {name: PopupCanvas, Canvas: {order: 1000}}");
  }

  static DailyManager& Daily() { return *FindManager<DailyManager>(); }
  template <class T>
  static T& Open(std::string_view name) {
    // The popup must exist and carry a T, as the result is dereferenced without a check.
    return *Service<Popups>().Show(name)->GetComponent<T>();
  }
};

TEST_F(DailyGift, DrawsAmongThoseAboveTheDrawnValueOrElseTheLikeliest) {
  Launch();
  // Sure has chance 0, so it can only come from the fallback. Likely has chance 1 and wins over
  // Never's 0. Rare, at 0.0001, is beaten by nearly every drawn value, so it too comes from the
  // fallback, and it is listed after Never to show that the fallback compares chances and doesn't
  // take the first.
  for (const auto& [machine, expected] : {std::pair("Sure", "Sure"), {"Likely", "Likely"}, {"Rare", "Rare"}}) {
    auto& gacha = Open<DailyGiftWatchAds>(fmt::format("Gacha {}", machine));
    for (int i = 0; i < 200; ++i) ASSERT_EQ(gacha.GetReward()->Name(), expected) << machine;
  }
  EXPECT_FALSE(Open<DailyGiftWatchAds>("Gacha Empty").GetReward());
}

TEST_F(DailyGift, ClosedDuringTheRevealTheGiftIsKeptAndTakenForTheDay) {
  Launch();
  const int coins = Value("Coins").Value();
  // Marks a gift as taken now, so that 25 hours later a new one is due and the stored time has an
  // old value to differ from.
  Daily().SaveDailyGiftTime();
  const std::string before = Daily().GetDailyGiftTime();
  Skip(25);
  auto& gift = Open<DailyGiftPopUp>("Daily Gift");
  Wait(1);
  gift.ButtonReward_OnClick();
  // Back has to arrive while the reveal is playing, so the test waits for the animation to start
  // and then goes one second into it.
  ASSERT_TRUE(StepUntil([&gift] { return gift.IsPlayingAnimation(); }, 4));
  Wait(1);
  gift.HandleBackButton();
  Wait(1);
  EXPECT_FALSE(Service<Popups>().FindLive("Daily Gift"));
  EXPECT_GT(Value("Coins").Value() + Value("Fuel").Value(), coins);
  EXPECT_NE(Daily().GetDailyGiftTime(), before);
}

TEST_F(DailyGift, ASkinShowsTheLookItUnlockedOrWithNoneLeftGivesItsSecondPrize) {
  Launch();
  auto& skin = *Assets::Load<DailyGiftSkin>("DailySkin");
  // A reference to the live list, which GiveReward shortens by one each time; that is what ends
  // the loop.
  auto& locked = FindManager<GiftsManager>()->Data()->SkinableItemsHandler->LockedSkinableItems;
  ASSERT_FALSE(locked.empty());
  const int coins = Value("Coins").Value();
  while (!locked.empty()) {
    // Copied before the reward is given, because the entry is removed from the list by it.
    const Ref<Picture> look = locked.front().SkinSprite;
    const std::size_t before = locked.size();
    skin.GiveReward();
    ASSERT_EQ(locked.size(), before - 1);
    EXPECT_NE(skin.Sprite(), skin.SecondaryOption->Sprite());
    EXPECT_EQ(skin.ShownBall(), skin.Ball);
    // With several skins left the choice isn't known beforehand, so the exact look is checked only
    // for the last one.
    if (before == 1) EXPECT_EQ(skin.Sprite(), look);
  }
  // Unlocking skins must pay no coins; only the call after the list has run empty pays the second
  // prize.
  EXPECT_EQ(Value("Coins").Value(), coins);
  skin.GiveReward();
  EXPECT_EQ(Value("Coins").Value(), coins + skin.SecondaryOption->Amount);
  EXPECT_EQ(skin.Sprite(), skin.SecondaryOption->Sprite());
  EXPECT_EQ(skin.ShownBall(), skin.SecondaryOption->Ball);
}

}  // namespace
}  // namespace Game
