/*
 * Buys possessions with coins or by watching an ad, and checks the amounts held, the reasons for
 * refusal, the saves and what the buttons show. The fixture brings its own small catalogue, so
 * prices and quantities are known numbers. Amounts change through Possessions directly, through
 * TryToBuy on an info, or through a button. Restart followed by Launch shows what survives on
 * disk.
 */
#include "engine/platform/files.h"
#include "engine/ui/popup.h"
#include "game/economy/food_info.h"
#include "game/economy/shop/button_acquire_possession.h"
#include "game/economy/shop/popup_purchase_possessions.h"
#include "game/economy_test.h"

namespace Game {
namespace {

using Engine::TimeSpan;
using enum PossessionInfo::PurchaseResult;

class Shopping : public Testing::EconomyTest {
 protected:
  Shopping() {
    // Added in the constructor, so the catalogue is in place before any Launch. Hat can be locked
    // and is held by default, Cake gives five for 10 coins, and Loan has no currency or price and
    // is paid for with an ad.
    AddSettings(R"(
HatLocked: {ScriptableBoolValue: {}}
Hat: {PossessionInfo: {ID: hat, Currency: Coins, Price: 30, Lockable: HatLocked, defaultCount: 5}}
Cake: {FoodInfo: {ID: food_cupcake, Name: Cake, Sprite: food/cupcake, Currency: Coins, Price: 10, QuantityPerPrice: 5}}
Loan: {FoodInfo: {ID: food_lemon, Sprite: food/lemon, QuantityPerPrice: 2}}
Possessions: {PossessionInfos: {_infosList: [Hat, Cake, Loan], DefaultTemplate: templates/economy/possession_image}}
)");
  }

  static PossessionInfo& Info(std::string_view name) { return Asset<PossessionInfo>(name); }
};

TEST_F(Shopping, AmountsNeverStayAtOrBelowZeroAndUnlistedIdsAreRefused) {
  Launch();
  Possessions().OnPossessionAmountChanged.Subscribe(Note("changed"));
  EXPECT_FALSE(Possessions().ModifyPossessionAmount("boat", 5));
  EXPECT_TRUE(TakeError("unlisted Possession: boat"));
  EXPECT_TRUE(events.empty());

  Possessions().ModifyPossessionAmount("food_cupcake", 2);
  EXPECT_TRUE(Possessions().HasPossessionType("FoodInfo"));
  EXPECT_FALSE(Possessions().HasPossessionType("foodinfo"));
  // Taking 5 from 2 removes the entry instead of leaving -3. The two events are this change and
  // the one before; the refused boat raised none.
  EXPECT_TRUE(Possessions().ModifyPossessionAmount("food_cupcake", -5));
  EXPECT_EQ(Possessions().TryGetPossession("food_cupcake"), nullptr);
  EXPECT_EQ(events.size(), 2u);

  // Case doesn't matter here, unlike in HasPossessionType above. Cake and Loan are found, and the
  // exact type below leaves just Hat.
  EXPECT_EQ(Possessions().Infos->GetInfosOfType("foodinfo").size(), 2u);
  EXPECT_EQ(Possessions().Infos->GetInfosOfType("PossessionInfo").size(), 1u);
}

TEST_F(Shopping, ADefaultPossessionIsBackToOneAtEachLaunch) {
  Launch();
  // One is held although defaultCount says 5.
  EXPECT_EQ(Info("Hat").Amount(), 1);
  Possessions().ModifyPossessionAmount("hat", -1);
  Restart();
  Launch();
  EXPECT_EQ(Info("Hat").Amount(), 1);
}

TEST_F(Shopping, RefusalsComeInOrderAndChargeNothing) {
  Launch();
  Asset<Framework::Utility::ScriptableBoolValue>("HatLocked").SetValue(true);
  // One coin short and locked at once: the price is checked before the lock. With 30 coins the
  // lock is what remains.
  Coins().SetValue(29);
  EXPECT_EQ(Info("Hat").TryToBuy(1, false), CannotAfford);
  Coins().SetValue(30);
  EXPECT_EQ(Info("Hat").TryToBuy(1, false), Locked);
  EXPECT_EQ(Info("Loan").TryToBuy(1, false), UnlockWithAd);
  // With true as second argument neither the lock nor the price counts. The one held by default
  // and these two make 3.
  EXPECT_EQ(Info("Hat").TryToBuy(2, true), Success);
  EXPECT_EQ(Info("Hat").Amount(), 3);
  EXPECT_EQ(Coins().Value(), 30);
}

TEST_F(Shopping, APurchaseIsReportedAndOnDiskAtOnceButARefusalIsNotReported) {
  Launch("{template: economy/food_button, ButtonCountPossession: {info: Cake}}");
  Wait(1);
  // Enough for one portion: the first tap leaves 2 coins, so the second is refused and must not be
  // logged as a purchase.
  Coins().SetValue(12);
  Click("Buy Button");
  Engine::Files::FinishSaves();
  EXPECT_NE(Engine::Files::ReadText(DataDir() / "gameData.json")->find(R"("ID":"food_cupcake","Amount":5)"),
            std::string::npos);
  Click("Buy Button");
  EXPECT_EQ(Coins().Value(), 2);
  EXPECT_EQ(TextOf("Held/Count"), "5");
  EXPECT_EQ(CountLogged("CoinPurchase"), 1);
  EXPECT_EQ(CountLogged("increased_food"), 1);
  EXPECT_TRUE(Engine::Service<Engine::Popups>().FindLive("PopupNotEnoughCoins"));
}

// Two files for one tap: a kill between their writes may leave the food got for free, never the coins paid for nothing.
TEST_F(Shopping, APurchaseSavesWhatItBuysBeforeWhatItCosts) {
  Launch();
  Coins().SetValue(12);
  Coins().ValueChanged.Subscribe(Note("coins"));
  Possessions().OnPossessionAmountChanged.Subscribe(Note("food"));
  // The amount is in units: five cakes are one portion, so 10 of the 12 coins go.
  const std::vector<std::string> saves = SavesOf([&] { EXPECT_EQ(Info("Cake").TryToBuy(5, false), Success); });
  EXPECT_THAT(saves, testing::ElementsAre("gameData.json", "U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json"));
  // The coins are still told first, as they always were.
  EXPECT_THAT(events, testing::ElementsAre("coins", "food"));
  Restart();
  Launch();
  EXPECT_EQ(Coins().Value(), 2);
  EXPECT_EQ(Info("Cake").Amount(), 5);
}

TEST_F(Shopping, AnAdPaysAfterItsButtonHasGoneButNotWhenSkipped) {
  Launch("{template: economy/food_button, ButtonCountPossession: {info: Loan}}");
  AwaitAds();
  Click("Buy Button");
  Wait(1);
  // Back while the ad is running skips it, and the wait afterwards shows that no late reward
  // comes.
  Engine::Service<Engine::Input>().PressBack();
  Wait(5);
  EXPECT_EQ(Info("Loan").Amount(), 0);

  Click("Buy Button");
  // The reward must not depend on the button that asked for it: with the button gone, the two
  // units still arrive.
  Engine::Destroy(Find("Buy Button"));
  Wait(5);
  EXPECT_EQ(Info("Loan").Amount(), 2);
}

TEST_F(Shopping, AnAdUnlockCountsDownFromTheFirstUnitAndThenExpires) {
  constexpr auto button = "{template: economy/acquire_button, ButtonAcquirePossession: {info: Loan}}";
  Launch(button);
  AwaitAds();
  Click("Buy Button");
  Wait(4);
  EXPECT_EQ(TextOf("Countdown/Time"), "1d");

  // A clock moved back a year leaves it a day, not a year and a day.
  Restart();
  Skip(-365 * 24);
  Launch(button);
  EXPECT_EQ(TextOf("Countdown/Time"), "1d");

  Restart();
  // Leaves 0.505 hours of the day, a little over 30 minutes. The unit added below must not start
  // the day again, so the countdown still says 30m.
  Skip(23.495);
  Launch(button);
  Get<ButtonAcquirePossession>("Buy Button").OnClickedButton_PossessionAvailable.Subscribe(Note("available"));
  Info("Loan").TryToBuy(1, true);
  EXPECT_EQ(TextOf("Countdown/Time"), "30m");
  EXPECT_FALSE(IsShown("Watch Ad"));

  // 36 minutes are more than what is left, so all the units expire and the ad is offered again.
  Skip(0.6);
  Click("Buy Button");
  EXPECT_EQ(Info("Loan").Amount(), 0);
  EXPECT_TRUE(IsShown("Watch Ad"));
  EXPECT_FALSE(IsShown("Countdown"));
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(Shopping, SomethingOwnedOnceIsNotBoughtAgain) {
  Launch("{template: economy/acquire_button, ButtonAcquirePossession: {info: Cake}}");
  // Enough for two portions, so it is ownership and not lack of coins that stops the second
  // charge.
  Coins().SetValue(20);
  Click("Buy Button");
  Click("Buy Button");
  EXPECT_EQ(Coins().Value(), 10);
  EXPECT_FALSE(IsShown("Price"));

  const Engine::Ref<ButtonAcquirePossession> button = Get<ButtonAcquirePossession>("Buy Button");
  button->DestroyButtonWithSwitchAnimation(0);
  Wait(0.2f);
  // On its way out to the left after 0.2 seconds, and destroyed by 0.4.
  EXPECT_LT(button->GetTransform().LocalPosition().x, 0);
  Wait(0.2f);
  EXPECT_FALSE(button);
}

TEST_F(Shopping, TheCountdownChangesUnitAtFullUnits) {
  // The largest unit that is reached in full is used, and the rest is cut off, not rounded: 59
  // minutes 50 seconds is 59m, and 59.7 seconds is 59s.
  const std::pair<TimeSpan, std::string_view> cases[] = {{{26, 0, 0}, "1d"},
                                                         {{5, 10, 0}, "5h"},
                                                         {{0, 59, 50}, "59m"},
                                                         {{0, 5, 0}, "05m"},
                                                         {TimeSpan::FromSeconds(59.7), "59s"}};
  for (const auto& [span, text] : cases) {
    EXPECT_EQ(span.ToString(ButtonAcquirePossession::GetDefaultTimeFormat(span)), text);
  }
}

TEST_F(Shopping, ASinglePageStaysWhereItIs) {
  Launch();
  const auto shop = Engine::Service<Engine::Popups>().Show("Purchase Food")->GetComponent<PopupPurchasePossessions>();
  Wait(0.5f);
  // Seventeen items would need three pages, but the two foods of this catalogue fit on one, so
  // Next has nowhere to go.
  EXPECT_EQ(shop->NumberOfPages(17), 3);
  Click("Next");
  Wait(1);
  EXPECT_EQ(Find("Fridge Page(Clone)").GetTransform().LocalPosition().x, 0);
  Click("Close");
  Wait(1);
  EXPECT_FALSE(shop);
}

}  // namespace
}  // namespace Game
