/*
 * Drives AdsCaller, through which the game shows its ads, and the cooldown gate in front of
 * interstitials. Tests start a network, ask for an ad and compare the returned result with the
 * analytics events and the master volume, which is 0 during an ad. TakeEvents empties the event
 * log, so calling it before a step isolates what that step reports.
 */
#include "engine/audio/mixer.h"
#include "engine/platform/input.h"
#include "engine/ui/pointers.h"
#include "engine/ui/popup.h"
#include "framework/core/popups/bottom_message_base.h"
#include "services/ads/ad_mob_installer.h"
#include "services/ads/ads_test.h"
#include "services/ads/cooldown_interstitial_ads_handler.h"
#include "services/ads/global_cooldown.h"

namespace Testing {
namespace {

using Framework::Core::BottomMessageBase;
using Services::CooldownInterstitialAdsHandler;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using AdStatus = Services::AdsCaller::AdStatus;

// The trailing space ends the status, so a longer one with the same beginning does not match.
auto Status(const std::string& status) { return StartsWith("watched_ad_status watch_ad_status=" + status + " "); }

using Caller = AdsTest;

TEST_F(Caller, ReportsEachStepOfARewardedAd) {
  Start(Mediation);
  EXPECT_TRUE(Await(ShowRewarded()));
  EXPECT_THAT(TakeEvents(),
              ElementsAre("watched_ad_status watch_ad_status=AdClicked watch_ad=GainCoins watch_ad_reason=why "
                          "ad_real_type=Rewarded",
                          "rewarded_ads type=GainCoins source=Shop state=Showed name=ironsource",
                          StartsWith("ad_impression ad_platform=ironsource ad_source=local"), Status("AdWatched"),
                          "rewarded_ads type=GainCoins source=Shop state=Watched name=ironsource"));
}

TEST_F(Caller, AllowsOneFullScreenAdAtATime) {
  Start(Publisher);
  // Left running on purpose: the calls below must be refused while this ad is on screen. Taking
  // their Result with no step in between shows that they do not wait for it.
  const auto first = ShowInterstitial();
  Wait(1);
  TakeEvents();
  EXPECT_FALSE(ShowRewarded().Result());
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_FALSE(ShowInterstitial().Result());
  // A refused interstitial still reports the click, while a refused rewarded ad reports nothing;
  // neither changes the status of the running ad.
  EXPECT_THAT(TakeEvents(), ElementsAre(Status("AdClicked")));
  EXPECT_EQ(AdsCaller::GetAdStatus(), AdStatus::AdStarted);
  EXPECT_EQ(Engine::Audio::MasterVolume(), 0);

  EXPECT_TRUE(Await(first));
  EXPECT_THAT(TakeEvents(), ElementsAre(Status("AdWatched"), HasSubstr("state=Showed name=kidoz")));
}

class Strip : public BottomMessageBase {
 public:
  int shown = 0;
  void ShowMessage(MessageType type) override { shown += type == MessageType::NoVideo; }
};

TEST_F(Caller, SaysWhenThereIsNoVideoAndHurriesTheLoaders) {
  Publisher.Sdk().rewardedFill = false;
  Start(Publisher);
  const auto strip = Find("Services").AddComponent<Strip>();
  BottomMessageBase::Instance = strip;
  // An ad could load from here on, but the loader is still waiting to retry. The failed request
  // below cuts that wait short, which is why the show succeeds a second later.
  Publisher.Sdk().rewardedFill = true;

  EXPECT_FALSE(ShowRewarded().Result());
  EXPECT_EQ(strip->shown, 1);
  EXPECT_EQ(AdsCaller::GetAdStatus(), AdStatus::AdFailed);
  EXPECT_EQ(Engine::Audio::MasterVolume(), 1);
  EXPECT_THAT(TakeEvents(), ElementsAre(Status("AdClicked"), Status("NoVideoProvider"),
                                        "rewarded_ads type=GainCoins source=Shop state=NoAds"));
  Wait(1);
  EXPECT_TRUE(Await(ShowRewarded()));
}

TEST_F(Caller, RecoversFromAShowThatFailsOrIsCancelled) {
  Start(Mediation);
  // Shown on the ad itself, so AdsCaller does not know of it and the refusal comes from the ad as
  // an exception.
  const auto behindItsBack = AdSystem::Instance().RewardedAds.FirstDisplayable()->ShowAsync({});
  Wait(1);
  EXPECT_FALSE(ShowRewarded().Result());
  EXPECT_TRUE(TakeError("Could not show rewarded add. Exception: Already showing a Rewarded!"));
  EXPECT_THAT(TakeEvents(), Contains(Status("AdFailed")));
  EXPECT_EQ(Engine::Audio::MasterVolume(), 1);
  Await(behindItsBack);

  const auto show = AdsCaller::ShowRewardedInterstitialAdAsync({}, "", {}, "");
  Wait(1);
  // Destroying the installer cancels its running show. The caller must then count itself free
  // again, or the last request below would be refused.
  Engine::Destroy(Services::AdMobInstaller::Instance());
  EXPECT_FALSE(Await(show));
  EXPECT_TRUE(TakeError("Could not show rewardedInterstitial add. OperationCanceledException"));
  EXPECT_THAT(TakeEvents(), Contains(HasSubstr("state=Aborted name=GoogleMobileAds")));
  EXPECT_EQ(Engine::Audio::MasterVolume(), 1);
  EXPECT_TRUE(Await(ShowRewarded()));
}

TEST_F(Caller, LeavesTheSoundAsItWasWhenNoAdCanBeShown) {
  LoadServices();
  StartAnalytics();
  AdsCaller::GetSettings().EnableRewardedInterstitialAds = true;
  for (const bool withInstaller : {true, false}) {
    if (!withInstaller) Engine::Destroy(Services::AdMobInstaller::Instance());
    Step();
    // Half volume tells restoring the earlier level from simply setting it to 1.
    Engine::Audio::SetMasterVolume(0.5f);
    EXPECT_FALSE(Await(AdsCaller::ShowRemoteControlledRewardedAdAsync({}, "", {}, "")));
    EXPECT_EQ(Engine::Audio::MasterVolume(), 0.5f) << withInstaller;
    EXPECT_THAT(TakeEvents(), Contains(Status("NoVideoProvider")));
  }
}

TEST_F(Caller, ReportsABannersImpressionOnceHoweverOftenItWasShown) {
  Start(Mediation);
  for (const bool visible : {true, false, true, false, true}) AdsCaller::ShowBannerAds(visible);
  Wait(1);
  EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("ad_impression")));
}

TEST_F(Caller, LetsRemoteSettingsChooseTheKindOfRewardedAd) {
  for (const bool interstitials : {true, false}) {
    Restart();
    // Set before Start, since that starts the analytics that deliver it. The doubled braces are
    // fmt's escape for single ones.
    Analytics().remoteValues["general_settings"] =
        fmt::format(R"({{"generalSettings": {{"EnableRewardedInterstitials": {}}}}})", interstitials);
    Start(Mediation);
    EXPECT_TRUE(Await(AdsCaller::ShowRemoteControlledRewardedAdAsync({}, "", {}, "")));
    EXPECT_EQ(AdsCaller::GetAdType(),
              interstitials ? AdsCaller::AdType::RewardedInterstitial : AdsCaller::AdType::Rewarded);
  }
}

TEST_F(Caller, AsShippedHasVideosOfflineAndNothingElse) {
  SetOnline(false);
  // Loads the template with its LazyInitializer, so the game installs the ads itself instead of
  // the test doing it.
  Load("- {template: services/services}");
  StartAnalytics();
  Wait(4);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Await(AdsCaller::ShowRemoteControlledRewardedAdAsync({}, "", {}, ""), 3.5f));

  SetOnline(true);
  Reload();
  EXPECT_EQ(AdsCaller::ShowBannerAds(true), AdsCaller::BannerStatus::NullBanner);
  EXPECT_FALSE(ShowInterstitial().Result());
}

TEST_F(Caller, StopsCleanlyInTheMiddleOfAnAd) {
  Start(Mediation);
  // The task is dropped and the services are restarted in mid-show. Nothing is asserted: the test
  // has to get through this teardown, and through another at its end with the other kind of ad.
  ShowRewarded();
  Wait(1);
  Restart();
  Start(RewardedInterstitials);
  AdsCaller::ShowRewardedInterstitialAdAsync({}, "", {}, "");
  Step(2);
}

TEST_F(Caller, TheCardCoversTheGameAndBackSkipsIt) {
  Start(Mediation);
  const auto show = ShowRewarded();
  Wait(1);
  EXPECT_TRUE(Engine::Service<Engine::Pointers>().IsOverUi({5, 5}));
  // Back is withheld from the popups while the card is up, so the press goes to the card; skipping
  // makes the show return false.
  EXPECT_FALSE(Engine::Service<Engine::Popups>().IsBackEnabled());
  Engine::Service<Engine::Input>().PressBack();
  EXPECT_FALSE(Await(show));
  EXPECT_FALSE(Engine::Service<Engine::Pointers>().IsOverUi({5, 5}));
  EXPECT_TRUE(Engine::Service<Engine::Popups>().IsBackEnabled());
}

class Gate : public AdsTest {
 protected:
  Gate() {
    Analytics().remoteValues["general_settings"] = R"({"generalSettings": {"InterstitialCooldown": 20}})";
    Unlocked().SetValueWithoutNotifyChange(true);
  }

  static Framework::SavableBoolValue& Unlocked() {
    return *Engine::Assets::Load<Framework::SavableBoolValue>("UnlockInterstitialAds");
  }

  /// The spot's result, or nothing if the gate was shut.
  std::string Ask() {
    TakeEvents();
    const bool shown = Await(CooldownInterstitialAdsHandler::Instance()->ShowInterstitialAd({}, "", {}, ""));
    const auto events = TakeEvents();
    // Takes what follows the last = of the last event, so one ending in =CD gives CD. Without a =,
    // npos + 1 wraps to 0 and the whole event is returned.
    const std::string result = events.empty() ? "" : events.back().substr(events.back().rfind('=') + 1);
    EXPECT_EQ(shown, result == "AdWatched");
    return result;
  }
};

TEST_F(Gate, OpensOnlyOnlineUnlockedAndAfterTheGracePeriod) {
  Start(Publisher);
  // Start lets about a second pass as well, so the gate is first asked at about 18 and then after
  // 20, the cooldown set in the constructor.
  Wait(17);
  EXPECT_EQ(Ask(), "");
  Wait(3);
  SetOnline(false);
  EXPECT_EQ(Ask(), "");
  SetOnline(true);
  Unlocked().SetValueWithoutNotifyChange(false);
  EXPECT_EQ(Ask(), "");
  Unlocked().SetValueWithoutNotifyChange(true);
  EXPECT_EQ(Ask(), "AdWatched");
}

TEST_F(Gate, CoolsDownAfterEveryAdThatWasWatched) {
  Start(Publisher);
  // Opens the gate by hand, so that the cooldown alone decides. The rewarded ad starts it: after
  // 19 it still holds, after 21 it has run out. The failed ad that follows does not start it
  // again.
  CooldownInterstitialAdsHandler::Instance()->SetShouldShowAds(true);
  EXPECT_TRUE(Await(ShowRewarded()));
  Wait(19);
  EXPECT_EQ(Ask(), "CD");
  Wait(2);
  Publisher.Sdk().playback = Ads::Local::LocalAdNetwork::Playback::FailsToShow;
  EXPECT_EQ(Ask(), "AdCanceled");
  EXPECT_TRUE(Framework::Core::GlobalCooldown::Instance()->EnoughTimeHasPassed());
}

TEST_F(Gate, HearsRemoteValuesThatCameBeforeIt) {
  // The reverse of the order in Start: the values arrive before the handler exists to be told of
  // them.
  StartAnalytics();
  LoadServices();
  Wait(21);
  EXPECT_TRUE(CooldownInterstitialAdsHandler::Instance()->ShouldShowAds());
}

TEST_F(Gate, StaysShutWithoutRemoteValues) {
  Analytics().fault = Services::LocalAnalytics::Fault::Throttled;
  Start(Publisher);
  Wait(125);
  EXPECT_EQ(Ask(), "");
}

}  // namespace
}  // namespace Testing
