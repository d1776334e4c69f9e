/*
 * Runs the same expectations against several local ad networks, so that their adapters behave
 * alike towards the game. The fixture starts the network given by the test parameter; tests then
 * script its playback through Sdk and show ads through AdsCaller or on the ad objects directly.
 * Rules that belong to a single adapter are tested at the end.
 */
#include "engine/audio/mixer.h"
#include "engine/platform/screen.h"
#include "services/ads/ad_mob_installer.h"
#include "services/ads/ads_test.h"

namespace Testing {
namespace {

using Ads::Core::AdLoadState;
using Engine::Audio::MasterVolume;
using Services::AdMobInstaller;
using Playback = Ads::Local::LocalAdNetwork::Playback;
using AdStatus = Services::AdsCaller::AdStatus;

class Network : public AdsTest, public testing::WithParamInterface<AdNetwork> {
 protected:
  Network() { Start(GetParam()); }

  Ads::Local::LocalAdNetwork& Sdk() { return GetParam().Sdk(); }

  // The show has already begun when its task is passed in, so the sound must be off on entry.
  // Afterwards it must be back on and the status must match the result, whether or not the ad was
  // watched.
  bool AwaitInSilence(Engine::Task<bool> show) {
    EXPECT_EQ(MasterVolume(), 0);
    const bool result = Await(show);
    EXPECT_EQ(MasterVolume(), 1);
    EXPECT_EQ(AdsCaller::GetAdStatus(), result ? AdStatus::AdWatched : AdStatus::AdCanceled);
    return result;
  }
};

class RewardedAds : public Network {
 protected:
  bool IsListed() { return !GetParam().name.empty(); }

  bool Watch(Playback playback, std::optional<float> lateReward = {}) {
    // Both settings are written on each call, so the delay chosen for one show does not carry over
    // into the next.
    Sdk().playback = playback;
    Sdk().lateReward = lateReward;
    const bool earned = AwaitInSilence(
        IsListed() ? ShowRewarded()
                   : AdsCaller::ShowRewardedInterstitialAdAsync({}, "why", AdsCaller::RewardedType::GainFuel, "Car"));
    // A reward that is still on its way arrives, and the next ad loads.
    Wait(3.5f);
    return earned;
  }
};

TEST_P(RewardedAds, PayOnlyForWhatWasWatched) {
  // These two hold the result back for a late reward, long enough for one second but not for
  // three; the others do not pay even after one.
  const bool waitsForReward = GetParam().standIn == Mediation.standIn || !IsListed();
  // The order matters: the skipped show after the three-second reward proves that a reward
  // arriving too late is not paid out on the next ad.
  const struct {
    const char* name;
    Playback playback;
    std::optional<float> lateReward;
    bool earned;
  } shows[] = {{"watched", Playback::Watched, {}, true},
               {"skipped", Playback::Skipped, {}, false},
               {"failed to show", Playback::FailsToShow, {}, false},
               {"closed before it opened", Playback::ClosesUnopened, {}, false},
               {"reward a second late", Playback::Watched, 1, waitsForReward},
               {"reward three seconds late", Playback::Watched, 3, false},
               {"skipped after a reward that was too late", Playback::Skipped, {}, false},
               {"watched again", Playback::Watched, {}, true}};
  for (const auto& show : shows) {
    SCOPED_TRACE(show.name);
    EXPECT_EQ(Watch(show.playback, show.lateReward), show.earned);
  }
  if (!IsListed()) EXPECT_TRUE(TakeError("failed to present"));
}

TEST_P(RewardedAds, CanBeShownAgainAfterACancelledShow) {
  const Engine::CancellationSource cancellation;
  cancellation.CancelAfter(1);
  // Shown on the ad directly, because AdsCaller turns a cancellation into a false result and the
  // exception would not be seen.
  EXPECT_THROW(Await(IsListed() ? AdSystem::Instance().RewardedAds.FirstDisplayable()->ShowAsync(cancellation.Token())
                                : AdMobInstaller::Instance()->ShowAsync(cancellation.Token())),
               Engine::Cancelled);
  Wait(4);
  // Skipping first shows that nothing earned during the cancelled show is left to pay for this
  // one.
  EXPECT_FALSE(Watch(Playback::Skipped));
  EXPECT_TRUE(Watch(Playback::Watched));
}

INSTANTIATE_TEST_SUITE_P(, RewardedAds, testing::Values(Mediation, Publisher, Placement, RewardedInterstitials),
                         testing::PrintToStringParamName());

using ListedNetwork = Network;

TEST_P(ListedNetwork, CountsAnInterstitialOnlyIfItWasShown) {
  for (const Playback playback : {Playback::Watched, Playback::FailsToShow, Playback::NeverOpens, Playback::Watched}) {
    SCOPED_TRACE(Engine::EnumName(playback));
    Sdk().playback = playback;
    EXPECT_EQ(AwaitInSilence(ShowInterstitial()), playback == Playback::Watched);
    Reload();
  }
}

TEST_P(ListedNetwork, OffersAnInterstitialThatItsSdkAlreadyHolds) {
  // Builds a second adapter over the SDK that Start has already loaded. Its ad offers nothing
  // until asked, and then the request is done at once, since the SDK holds an interstitial.
  const auto installer = [] {
    for (const auto& declaration : AdSystem::Declarations()) {
      if (declaration.networkName == GetParam().name) return declaration.create();
    }
    throw std::logic_error("undeclared");
  }();
  const auto ad = Await(installer->InitializeAsync({})).interstitial;
  EXPECT_FALSE(ad->CanBeDisplayed());
  EXPECT_TRUE(ad->RequestAsync({}).IsDone());
  EXPECT_TRUE(ad->CanBeDisplayed());
}

TEST_P(ListedNetwork, KeepsItsBannerHiddenUntilAskedAndWhenDisabled) {
  using enum AdsCaller::BannerStatus;
  EXPECT_FALSE(Sdk().IsBannerVisible());
  EXPECT_EQ(AdsCaller::ShowBannerAds(true), BannerShow);
  EXPECT_EQ(AdsCaller::ShowBannerAds(true), BannerAlreadyShow);
  EXPECT_TRUE(Sdk().IsBannerVisible());
  EXPECT_EQ(AdsCaller::ShowBannerAds(false), BannerHide);
  EXPECT_FALSE(Sdk().IsBannerVisible());

  AdsCaller::ShowBannerAds(true);
  // Disabling a visible banner hides it and takes it out of the choice, so the next call finds
  // none.
  AdSystem::Instance().BannerAds.All().front()->SetEnabled(false);
  EXPECT_FALSE(Sdk().IsBannerVisible());
  EXPECT_EQ(AdsCaller::ShowBannerAds(true), NullBanner);
}

TEST_P(ListedNetwork, RefusesASecondRequestAndCanCancelTheFirst) {
  Ads::Core::IAd& banner = *AdSystem::Instance().BannerAds.All().front();
  const Engine::CancellationSource cancellation;
  const auto first = banner.RequestAsync(cancellation.Token());
  // The refusal must leave the first request running; cancelling that one then has to move the
  // state on from Loading.
  EXPECT_THAT([&] { banner.RequestAsync({}).Result(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Banner already loading!")));
  EXPECT_EQ(banner.LoadState(), AdLoadState::Loading);
  cancellation.Cancel();
  EXPECT_THROW(Await(first), Engine::Cancelled);
  EXPECT_EQ(banner.LoadState(), AdLoadState::LoadCanceled);
}

INSTANTIATE_TEST_SUITE_P(, ListedNetwork, testing::Values(Mediation, Publisher, Placement),
                         testing::PrintToStringParamName());

using Adapters = AdsTest;

TEST_F(Adapters, FitTheMediatedBannerToTheScreen) {
  // The width is a share of the screen: half of 1456 is 728, enough for the taller banner, while
  // 727 is one short. 10 and 101 percent are rejected, so a screen of 8000 still gives 52, and
  // these are the two warnings counted below.
  const struct {
    int screenWidth, percentage, height;
  } cases[] = {{728, 100, 92}, {727, 100, 52}, {1456, 50, 92}, {8000, 10, 52}, {8000, 101, 52}};
  for (const auto& [screenWidth, percentage, height] : cases) {
    Restart();
    Engine::Service<Engine::Screen>().SetSize({screenWidth, 400});
    AddSettings(
        fmt::format("IronSourceAdsConfiguration: {{IronSourceAdsConfig: {{_customBannerSize: "
                    "{{ShouldUseCustomSize: true, PercentageWidth: {}}}}}}}",
                    percentage));
    Start(Mediation);
    EXPECT_EQ(AdSystem::Instance().BannerAds.All().front()->SizeInPixels(), height) << screenWidth << " " << percentage;
  }
  EXPECT_EQ(CountLogged("Custom Banner Size Percentage unacceptable"), 2);
}

TEST_F(Adapters, IgnoreReportsAboutOtherPlacements) {
  using Sdk = Ads::Sdk::IPlacementSdk;
  Start(Placement);
  const auto* ad = AdSystem::Instance().RewardedAds.FirstDisplayable();
  const int placement = dynamic_cast<const Ads::Core::IPlacementId&>(*ad).PlacementId();
  Sdk::Current().Reported.Raise(Ads::Sdk::AdKind::Rewarded, placement + 1, Sdk::Report::Empty);
  EXPECT_TRUE(ad->CanBeDisplayed());
  Sdk::Current().Reported.Raise(Ads::Sdk::AdKind::Rewarded, placement, Sdk::Report::Empty);
  EXPECT_FALSE(ad->CanBeDisplayed());
}

TEST_F(Adapters, RetryARewardedInterstitialAfterAMinuteOrWhenAskedForOne) {
  RewardedInterstitials.Sdk().rewardedFill = false;
  Start(RewardedInterstitials);
  // With the second or so spent in Start, 55 stays below the minute and 6 more passes it.
  Wait(55);
  EXPECT_EQ(CountLogged("RewardedInterstitial ad: failed to load"), 1);
  Wait(6);
  EXPECT_EQ(CountLogged("RewardedInterstitial ad: failed to load"), 2);

  RewardedInterstitials.Sdk().rewardedFill = true;
  // Too late for this call, but asking starts a new request, so an ad is ready within a second
  // instead of after another minute.
  EXPECT_FALSE(Await(AdsCaller::ShowRewardedInterstitialAdAsync({}, "", {}, "")));
  Wait(1);
  EXPECT_TRUE(AdMobInstaller::Instance()->CanBeDisplayed());
}

}  // namespace
}  // namespace Testing
