/*
 * Tests how coins and tickets reach their counters and how watching ads pays coins or shortens a
 * timer. The counter tests start a stream of flying coins, then interrupt, hide or kill it and
 * compare the balance with what was owed. The speed-up tests open an ad popup over a running
 * timer, press a button and read the time left. Rewards arrive some time after the click, so tests
 * destroy the button or wait for the popup to go and still expect the result. Note records
 * callbacks in `events`, which shows both their order and any repeats.
 */
#include "engine/ui/popup.h"
#include "game/actors/actor_info.h"
#include "game/economy/rewards/rewarded_coin.h"
#include "game/economy_test.h"
#include "game/ui/currency/coins_ui.h"
#include "game/ui/currency/hatch_ads_handler.h"
#include "game/ui/currency/tickets_ui.h"
#include "game/ui/currency/watch_ad_button.h"
#include "game/ui/currency/watch_ad_for_coins.h"
#include "services/ads/ads_caller.h"
#include "services/analytics/local_analytics.h"

namespace Game {
namespace {

using Engine::Ref;
using Framework::Core::TimeController;

class Counters : public Testing::EconomyTest {
 protected:
  // Settings are added in the constructor so that they are in place before a test calls Launch.
  Counters() { AddSettings("Coins: {SavableIntValue: {}}"); }

  CoinsUI& Counter() { return Get<CoinsUI>("Coins Counter/Icon"); }
};

TEST_F(Counters, AStreamPaysWholeCoinsAsTheyArrive) {
  Launch();
  struct Case {
    int value, divider, paid;
  };
  // The divider is the worth of one coin: 12 by 5 sends two coins and pays 10, dropping the
  // remaining 2. A zero value or a zero divider pays nothing, yet the callback still comes exactly
  // once.
  for (const auto [value, divider, paid] : {Case{20, 5, 20}, {12, 5, 10}, {0, 5, 0}, {20, 0, 0}}) {
    Coins().SetValue(0);
    Counter().DoCoinAnimations({2, 2, 0}, value, divider, 0.2f, Note("done"));
    Step(5);
    EXPECT_EQ(Coins().Value(), 0);
    Wait(3);
    EXPECT_EQ(Coins().Value(), paid) << value << " by " << divider;
    EXPECT_EQ(TakeEvents().size(), 1u);
  }
  EXPECT_FALSE(Engine::Scenes::FindObject("Flying Coin(Clone)"));
}

TEST_F(Counters, FlyUnderAPopupThatOpensOverTheirCounter) {
  Launch();
  Load("- {name: Popups, Canvas: {order: 1000}, children: [{name: Title, Image: ui/panel/coral}]}");
  Counter().DoCoinAnimations({2, 2, 0}, 5, 5, 1, {});
  // The flight takes 1 second, so at 0.7 the coin is still in the air and its drawing order can be
  // compared.
  Wait(0.7f);
  ASSERT_TRUE(Engine::Scenes::FindObject("Flying Coin(Clone)"));
  EXPECT_TRUE(DrawnInFront("Flying Coin(Clone)", "Hud"));
  EXPECT_TRUE(DrawnInFront("Popups", "Flying Coin(Clone)"));
}

TEST_F(Counters, AnInterruptedStreamPaysEverythingExactlyOnce) {
  Launch();
  Engine::GameObject& plate = Find("Coins Counter");
  // Interrupts a stream partway, which the two asserts prove, and expects the unpaid rest at once.
  // The second look 3 seconds later catches coins that were still flying and paid again.
  const auto check = [&](std::string_view what, const std::function<void()>& interrupt) {
    Coins().SetValue(0);
    Counter().DoCoinAnimations({2, 2, 0}, 200, 5, 0.2f);
    Step(30);
    ASSERT_GT(Coins().Value(), 0);
    ASSERT_LT(Coins().Value(), 200);
    interrupt();
    EXPECT_EQ(Coins().Value(), 200) << what;
    GetRuntime().SetPaused(false);
    if (what == "hidden") plate.SetActive(true);
    Wait(3);
    EXPECT_EQ(Coins().Value(), 200) << what;
  };
  check("paused", [&] { GetRuntime().SetPaused(true); });
  check("hidden", [&] { plate.SetActive(false); });
  // This one goes last, because it removes the counter that the other cases use.
  check("destroyed", [&] { Engine::DestroyNow(plate); });
}

// The counter still rises coin by coin, but a kill while they fly loses none of them, and one after they have all
// arrived counts none twice.
TEST_F(Counters, AStreamIsOnTheDiskWholeBeforeItsCoinsArrive) {
  // The first two times fall inside the stream and the last after its end. In each case 7 + 200
  // must be on disk, although the balance in memory is still below 207 during the flight.
  for (const float flown : {0.1f, 0.6f, 4.0f}) {
    Launch();
    Coins().SetValue(7);
    Counter().DoCoinAnimations({2, 2, 0}, 200, 5, 0.2f);
    Wait(flown);
    if (flown < 1) {
      EXPECT_LT(Coins().Value(), 207) << flown;
      EXPECT_EQ(TextOf("Coins Counter/Plate/Amount"), std::to_string(Coins().Value()));
    }
    Kill();
    Launch();
    EXPECT_EQ(Coins().Value(), 207) << "killed after " << flown << " s";
    Restart();
  }
}

TEST_F(Counters, AHiddenCounterPaysAtOnce) {
  Launch();
  Find("Coins Counter").SetActive(false);
  Counter().DoCoinAnimations({}, 20, 5, 0.2f);
  // Nothing waits between the calls and the check, so both the stream of 20 and the single coin of
  // 3 must be paid immediately.
  Counter().Fly({}, {.value = 3});
  EXPECT_EQ(Coins().Value(), 23);
}

TEST_F(Counters, APopupCounterCountsOnlyCoinsAndPaysNoCollections) {
  SetRoom("- {template: economy/coin, position: [3, 1], Rigidbody: {gravityScale: 0}}");
  Coins().SetValueWithoutNotifyChange(50);
  Launch("{name: Both, children: [{template: ui/popup_coins_counter}, {template: ui/tickets_counter}]}");
  Coins().SetValue(30);
  EXPECT_EQ(TextOf("Purse/Plate/Amount"), "30");

  // This rise comes from no coin, so the popup counter stays at 30, and the tickets that follow do
  // not move it either. It did follow the earlier fall from 50 to 30.
  Coins().SetValue(40);
  Get<TicketsUI>("Tickets Counter/Icon").DoTicketsAnimations({}, 10, 5, 0.2f);
  Wait(2);
  EXPECT_EQ(TextOf("Tickets Counter/Plate/Amount"), "10");
  EXPECT_EQ(TextOf("Purse/Plate/Amount"), "30");

  RewardedCoin::OnCollected().Raise(Get<RewardedCoin>("Floor Coin"));
  Wait(2);
  // The collected coin is worth 5 and is paid once, although two coin counters are on screen. The
  // popup counter adds the same 5 to its own 30 and shows 35, not the balance.
  EXPECT_EQ(Coins().Value(), 45);
  EXPECT_EQ(TextOf("Purse/Plate/Amount"), "35");
}

TEST_F(Counters, ADoubledAdPaysDoubleOnceAndOutlivesItsButton) {
  // The flag is static and set before Launch, so the button already offers 10 when it appears.
  // Watching uses the doubling up, and the next ad pays the plain 5, for 15 in all.
  WatchAdForCoins::SetShouldGiveDoubleCoins(true);
  Launch("{template: ui/watch_ad_for_coins}");
  AwaitAds();
  EXPECT_EQ(TextOf("Watch For Coins/Label"), "10 coins");
  Click("Watch For Coins");
  Wait(6);
  EXPECT_EQ(Coins().Value(), 10);
  EXPECT_EQ(TextOf("Watch For Coins/Label"), "5 coins");

  Click("Watch For Coins");
  Engine::Destroy(Find("Watch For Coins"));
  Wait(5);
  EXPECT_EQ(Coins().Value(), 15);
}

TEST_F(Counters, AWorldAdButtonRewardsAfterItHasGoneAndIsDeafOffline) {
  SetRoom("- {template: economy/watch_ad_button, position: [3, 3]}");
  Launch();
  AwaitAds();
  Engine::GameObject& button = Find("Watch Ad Button");
  Get<WatchAdButton>("Watch Ad Button").OnWatchAdClicked.Subscribe(Note("clicked"));
  Get<WatchAdButton>("Watch Ad Button").OnAdWatched.Subscribe(Note("watched"));
  for (const bool online : {false, true}) {
    Engine::Service<Engine::Device>().SetReachable(online);
    // Switching the button off and on makes it start afresh under the new connection state. The
    // offline tap must leave no event.
    button.SetActive(false);
    button.SetActive(true);
    Wait(0.5f);
    Tap({3, 3});
  }
  // The online pass comes last, so its ad is still under way when the button goes, and "watched"
  // must arrive all the same.
  Engine::Destroy(button);
  Wait(5);
  EXPECT_EQ(events, (std::vector<std::string>{"clicked", "watched"}));
}

class SpeedUps : public Testing::EconomyTest {
 protected:
  SpeedUps() {
    SetRoom("- {name: Timer, TimeController: {}}");
    Launch();
    AwaitAds();
    Timer().OnTimeFinished.Subscribe(Note("finished"));
  }

  TimeController& Timer() { return Get<TimeController>("Timer"); }

  // Starts the timer, hands it to the popup's handler and pauses it, so the displayed times hold
  // still until a button is pressed. The returned Ref turns false once the popup is destroyed,
  // which a test can check.
  Ref<AdsUIHandler> Offer(float seconds) {
    Timer().StartTimer(seconds);
    const Ref<Engine::Popup> popup = Engine::Service<Engine::Popups>().Get("Ads SpeedUp Sleep");
    const Ref<AdsUIHandler> handler = popup->GetComponent<AdsUIHandler>();
    handler->Initialize(Timer());
    handler->OnAdWatchEnded.Subscribe(Note("ended"));
    popup->Show();
    Timer().Pause();
    Wait(0.5f);
    return handler;
  }
};

TEST_F(SpeedUps, ShowBothTimesAndCutTheClockAfterThePopupHasGone) {
  const Ref<AdsUIHandler> handler = Offer(11100);
  EXPECT_EQ(TextOf("Now/Time"), "3h:5m:0s");
  // An ad takes off 20 minutes: 11100 seconds become 9900, and the bar shows that share of the
  // whole.
  EXPECT_EQ(TextOf("After/Time"), "2h:45m:0s");
  EXPECT_FLOAT_EQ(Find("After/Track/Fill").GetTransform().LocalScale().x, 9900.0f / 11100);
  Click("Watch");
  Wait(1);
  EXPECT_FALSE(handler);
  Wait(4);
  // 9900 less the 5 seconds since the click, so the clock has resumed and was cut once.
  EXPECT_NEAR(Timer().RemainingSeconds(), 9895, 1);
  EXPECT_EQ(events, std::vector<std::string>{"ended"});
}

TEST_F(SpeedUps, LeaveAloneAClockThatFinishesDuringTheAd) {
  Offer(1);
  // One second less 20 minutes is shown as zero, not as a negative time. The clock then runs out
  // by itself during the ad, and the reward must not finish it a second time.
  EXPECT_EQ(TextOf("After/Time"), "0m:0s");
  Click("Watch");
  Wait(5);
  EXPECT_EQ(events, (std::vector<std::string>{"finished", "ended"}));
}

TEST_F(SpeedUps, SayWhyAnAdCallFailedAndLetTheClockGoOn) {
  Offer(100);
  Engine::Assets::Load<Services::LocalAnalytics>("LocalAnalytics")
      ->EventLogged.Subscribe([](const std::string& name, const Services::AnalyticsParameters&) {
        // Throwing from an analytics listener makes the ad call fail from inside. The handler has
        // to log the error and resume the clock without reporting an ended ad.
        if (name == "watched_ad_status") throw std::runtime_error("no ads today");
      });
  Click("Watch");
  Wait(1);
  EXPECT_EQ(CountLogged("AdsUIHandler Could not show rewarded add. Exception: no ads today"), 1);
  EXPECT_TRUE(TakeError("no ads today"));
  EXPECT_TRUE(Timer().IsRunning());
  EXPECT_TRUE(events.empty());
}

TEST_F(SpeedUps, ShowTheEggAndAskForARewardedInterstitialOnlyForTheDog) {
  using Services::AdsCaller;
  // With the setting on for both pets, the ID alone decides which type of ad is requested.
  AdsCaller::GetSettings().EnableRewardedInterstitialAds = true;
  for (const std::string_view id : {"Actor_Cat", "Actor_Dog"}) {
    const Ref<ActorInfo> pet = Engine::Assets::Create<ActorInfo>();
    pet->ID = id;
    pet->EggSprite = Asset<Engine::Picture>("pets/dog/shell");
    Timer().StartTimer(5000);
    const Ref<Engine::Popup> popup = Engine::Service<Engine::Popups>().Show(HatchAdsHandler::PopUpName);
    popup->GetComponent<HatchAdsHandler>()->Initialize(*pet, Timer(), pet->ID);
    EXPECT_EQ(Get<Engine::Image>("After/Portrait").GetPicture(), pet->EggSprite);
    Click("Watch");
    EXPECT_EQ(AdsCaller::GetAdType() == AdsCaller::AdType::RewardedInterstitial, id == "Actor_Dog");
    Wait(8);
    // 5000 less the 1200 of the ad is 3800, and time has passed since, so both types must have
    // given the cut.
    EXPECT_LT(Timer().RemainingSeconds(), 3800) << id;
  }
}

TEST_F(SpeedUps, LetTheClockRunOnWhenClosedOrOffline) {
  GoOffline();
  for (const char* button : {"Close", "Watch"}) {
    Offer(5000);
    EXPECT_TRUE(IsShown("No Internet"));
    Click(button);
    Wait(5);
    // Either button resumes the clock, which loses just the 5 seconds waited. A granted reward
    // would leave about 3795.
    EXPECT_NEAR(Timer().RemainingSeconds(), 4995, 1) << button;
  }
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Game
