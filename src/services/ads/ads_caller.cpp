/*
 * Runs the game's requests for full-screen ads one at a time, switches the banner, and reports the
 * outcomes to analytics. A public show call packs its arguments into an `Attempt` and gives it to
 * `Watch` with the function for its kind. `Watch` holds the `isWatching` flag around that
 * function, which looks for an ad, mutes the sound, awaits the show and ends the attempt with an
 * outcome; a standard exception is turned into an outcome too. What the calls share sits in one
 * `CallerState` service, which `GetAdStatus` and `GetAdType` read.
 */
#include "services/ads/ads_caller.h"

#include "engine/audio/mixer.h"
#include "framework/core/popups/bottom_message_base.h"
#include "services/ads/ad_mob_installer.h"
#include "services/ads/ad_system.h"
#include "services/ads/global_cooldown.h"
#include "services/ads/load_ad_system.h"

namespace Services {
namespace {

using Ads::Core::AdSystem;
using Framework::Core::AnalyticsSender;
using AdStatus = AdsCaller::AdStatus;
using AdType = AdsCaller::AdType;
using Status = AnalyticsSender::WatchAdStatus;
using Step = AdsAnalyticsEventHelper::WatchAdState;

// Outlives the single attempts and, being tracked, is also the subscriber under which impression
// handlers are added and removed.
struct CallerState : Engine::Tracked {
  AdStatus adStatus = AdStatus::AdStarted;
  AdType adType = AdType::Rewarded;
  bool isWatching = false;
  /// The game's sound is off for the ad on the screen.
  bool silenced = false;
  Engine::CancellationSource rewardedShow;
  Engine::Ref<Ads::Core::IBannerAd> banner;
};

CallerState& State() { return Engine::Service<CallerState>(); }

/// One request for a full-screen ad, as analytics hears of it.
struct Attempt {
  AdType kind;
  AdsCaller::WatchAdType watchAdType;
  std::string reason;
  CasualFirebase::EventText type;
  std::string source;

  /// False while another is running.
  bool Begin() const {
    State().adStatus = AdStatus::AdStarted;
    State().adType = kind;
    // A refused request for an interstitial is still counted as a click; a refused one for another
    // kind leaves no trace in analytics.
    if (!State().isWatching || kind == AdType::Interstitial) Report(Status::AdClicked);
    return !State().isWatching;
  }

  void Report(Status status) const {
    const auto realType = static_cast<AnalyticsSender::WatchAdRealType>(kind);
    if (const auto sender = AnalyticsSender::Instance()) {
      sender->SendWatchedAdStatusEvent(status, watchAdType, reason, realType);
    }
  }

  void Report(Step step, std::string_view network) const {
    const AdsCaller::Settings& settings = AdsCaller::GetSettings();
    // Indexed by the number of `kind`, so the order here must follow `AdType`. An entry may be
    // null, and then no event is sent.
    const std::array events{settings.RewardedAdsAnalyitcs, settings.InterstitialAdsAnalyitcs,
                            settings.RewardedInterstitialAdsAnalyitcs};
    // Rewarded interstitials come from `AdMobInstaller` alone, and their show function passes no
    // name.
    if (kind == AdType::RewardedInterstitial) network = AdMobInstaller::AdsNetworkName;
    if (const auto event = events[static_cast<std::size_t>(kind)]) event->SendEvent(type, source, step, network);
  }

  /// Whether `outcome` is a success.
  bool End(AdStatus outcome, Status status, Step step, std::string_view network = {}) const {
    Report(status);
    Report(step, network);
    State().adStatus = outcome;
    return outcome == AdStatus::AdWatched;
  }

  bool EndShow(bool watched, std::string_view network = {}) const {
    if (!watched) return End(AdStatus::AdCanceled, Status::AdCanceled, Step::Aborted, network);
    // The cooldown counts from ads that were watched; an aborted show leaves it alone.
    if (const auto cooldown = Framework::Core::GlobalCooldown::Instance()) cooldown->UpdateLastShownTime();
    // `ShowRewarded` has already reported `Showed` by now, so a rewarded ad ends with `Watched`;
    // an interstitial reports `Showed` here for the first time.
    return End(AdStatus::AdWatched, Status::AdWatched, kind == AdType::Interstitial ? Step::Showed : Step::Watched,
               network);
  }

  bool EndWithoutAd() const {
    using Framework::Core::BottomMessageBase;
    if (BottomMessageBase::Instance) BottomMessageBase::Instance->ShowMessage(BottomMessageBase::MessageType::NoVideo);
    Ads::Core::Custom::LoadAdSystem::ResetAdSystemsRetryTimerValues();
    return End(AdStatus::AdFailed, Status::NoVideoProvider, Step::NoAds);
  }

  bool EndWithError(const std::exception& error) const {
    const std::string_view name = kind == AdType::Rewarded ? "rewarded" : "rewardedInterstitial";
    // Tested first, so a cancelled interstitial falls through to `AdFailed` as any other error
    // does. For the other kinds analytics hears of a cancellation as such, while the stored status
    // is `AdFailed` either way.
    if (kind == AdType::Interstitial) {
      Engine::Log::Warning("Could not show interstitial ad. Exception: {}", error.what());
    } else if (dynamic_cast<const Engine::Cancelled*>(&error)) {
      Engine::Log::Error("Could not show {} add. OperationCanceledException", name);
      return End(AdStatus::AdFailed, Status::AdCanceled, Step::Aborted);
    } else {
      Engine::Log::Error("Could not show {} add. Exception: {}", name, error.what());
    }
    return End(AdStatus::AdFailed, Status::AdFailed, Step::Failed);
  }
};

/// The next impression that `ad` reports goes to analytics once, however often this is asked.
void ForwardNextImpression(Ads::Core::IAd& ad) {
  auto* reporter = dynamic_cast<Ads::Core::Custom::IReportsImpressions*>(&ad);
  if (!reporter) return;
  auto& received = reporter->OnAdImpressionDataReceived;
  // Drops a handler left by a show whose impression never came; else one report would be sent
  // twice.
  received.UnsubscribeAll(&State());
  received.Subscribe(&State(), [&received](const Ads::Core::Custom::AdImpressionData& data) {
    received.UnsubscribeAll(&State());
    AdsCaller::SendImpressionDataAnalytics(data);
  });
}

/// Turns the game's sound off until the attempt ends. Called just before an ad is looked up or shown, so that an
/// attempt that ends earlier leaves the volume as it was.
void Silence() {
  State().silenced = true;
  Engine::Audio::SetMasterVolume(0);
}

Engine::CancellationToken NewRewardedShow() {
  // The new source is in place before the old one is cancelled, so whatever reacts to the
  // cancelling already finds the new one.
  std::exchange(State().rewardedShow, {}).Cancel();
  return State().rewardedShow.Token();
}

Engine::Task<bool> ShowRewarded(Attempt attempt) {
  Silence();
  Ads::Core::IRewardedAd* ad = AdSystem::Instance().RewardedAds.FirstDisplayable();
  if (!ad) co_return attempt.EndWithoutAd();
  // Copied so that the ad need not be touched after the await: another `InitializeAsync` may have
  // emptied the lists by then.
  const std::string network = ad->NetworkName;
  ForwardNextImpression(*ad);
  attempt.Report(Step::Showed, network);
  co_return attempt.EndShow(co_await ad->ShowAsync(NewRewardedShow()), network);
}

Engine::Task<bool> ShowInterstitial(Attempt attempt) {
  Silence();
  Ads::Core::IInterstitialAd* ad = AdSystem::Instance().InterstitialAds.FirstDisplayable();
  if (!ad) co_return attempt.EndWithoutAd();
  const std::string network = ad->NetworkName;
  ForwardNextImpression(*ad);
  co_return attempt.EndShow(co_await ad->ShowAsync(), network);
}

Engine::Task<bool> ShowRewardedInterstitial(Attempt attempt) {
  const auto installer = AdMobInstaller::Instance();
  // No installer ends as `NoAds`, an ad that isn't ready as `Failed`. Both give the same status,
  // and neither shows the player the message that `EndWithoutAd` does.
  if (!installer) co_return attempt.End(AdStatus::AdFailed, Status::NoVideoProvider, Step::NoAds);
  if (!installer->CanBeDisplayed()) {
    installer->ResetRetryTimerValue();
    co_return attempt.End(AdStatus::AdFailed, Status::NoVideoProvider, Step::Failed);
  }
  // Only now: without a displayable ad the game's sound is left alone.
  Silence();
  co_return attempt.EndShow(co_await installer->ShowAsync(NewRewardedShow()));
}

/// Runs `show` alone, and gives the sound back if it took it.
Engine::Task<bool> Watch(Attempt attempt, Engine::Task<bool> (*show)(Attempt)) {
  if (!attempt.Begin()) co_return false;
  // No await lies between the test in `Begin` and this line, so two requests on the main thread
  // can't both get through.
  State().isWatching = true;
  bool watched = false;
  try {
    watched = co_await show(attempt);
  } catch (const std::exception& error) {
    attempt.EndWithError(error);
  }
  // Reached on success and after a standard exception, since the handler above swallows it. An
  // exit that skipped this line would leave later requests refused.
  State().isWatching = false;
  if (std::exchange(State().silenced, false)) Engine::Audio::SetMasterVolume(1);
  co_return watched;
}

}  // namespace

REGISTER_ENUM(AdStatus, "AdsCaller+AdStatus", AdStarted, AdWatched, AdCanceled, AdFailed);
REGISTER_ENUM(AdsCaller::BannerStatus, "AdsCaller+BannerStatus", BannerShow, BannerHide, BannerAlreadyShow, NullBanner,
              FailedToShow);

AdStatus AdsCaller::GetAdStatus() { return State().adStatus; }

AdType AdsCaller::GetAdType() { return State().adType; }

// Asks whether a network was installed, not whether an ad is loaded; the same holds for the two
// below.
bool AdsCaller::HasRewardedAdProvider() { return !AdSystem::Instance().RewardedAds.All().empty(); }

bool AdsCaller::HasInterstitialAdProvider() { return !AdSystem::Instance().InterstitialAds.All().empty(); }

bool AdsCaller::HasBannerAdProvider() { return !AdSystem::Instance().BannerAds.All().empty(); }

Engine::Task<bool> AdsCaller::ShowRewardedAdAsync(WatchAdType watchAdType, std::string reason, RewardedType type,
                                                  std::string source) {
  // The braces fill `Attempt` in the order of its fields. It goes by value, so the strings live on
  // in the coroutine after this function has returned.
  return Watch({AdType::Rewarded, watchAdType, reason, type, source}, ShowRewarded);
}

Engine::Task<bool> AdsCaller::ShowRewardedInterstitialAdAsync(WatchAdType watchAdType, std::string reason,
                                                              RewardedType type, std::string source) {
  return Watch({AdType::RewardedInterstitial, watchAdType, reason, type, source}, ShowRewardedInterstitial);
}

Engine::Task<bool> AdsCaller::ShowRemoteControlledRewardedAdAsync(WatchAdType watchAdType, std::string reason,
                                                                  RewardedType type, std::string source) {
  if (GetSettings().EnableRewardedInterstitialAds) {
    Engine::Log::Info("AdCaller : RewardedInterstitialAd called");
    return ShowRewardedInterstitialAdAsync(watchAdType, reason, type, source);
  }
  Engine::Log::Info("AdCaller : RewardedAd called");
  return ShowRewardedAdAsync(watchAdType, reason, type, source);
}

Engine::Task<bool> AdsCaller::ShowInterstitialAdAsync(WatchAdType watchAdType, std::string reason,
                                                      InterstitialType type, std::string source) {
  return Watch({AdType::Interstitial, watchAdType, reason, type, source}, ShowInterstitial);
}

AdsCaller::BannerStatus AdsCaller::ShowBannerAds(bool state) {
  constexpr std::string_view prefix = "<color=orange>[BannerSystem]: </color>";
  auto& banner = State().banner;
  if (!state) {
    if (banner) banner->Hide();
    return BannerStatus::BannerHide;
  }
  // A visible banner is kept even if a preferred one has loaded since. A hidden one is looked up
  // afresh, so the first displayable takes its place.
  if (!banner || !banner->IsVisible()) {
    Ads::Core::IBannerAd* loaded = AdSystem::Instance().BannerAds.FirstDisplayable();
    if (!loaded) {
      Engine::Log::Info("{}BannerAd is null, waiting for initialization", prefix);
      return BannerStatus::NullBanner;
    }
    banner = loaded;
  }
  // Read before `Show`, after which the two results at the end could no longer be told apart.
  const bool wasVisible = banner->IsVisible();
  if (!wasVisible) {
    const bool shown = banner->Show();
    ForwardNextImpression(*banner);
    if (!shown) return BannerStatus::FailedToShow;
  }
  Engine::Log::Info("{}name {}", prefix, banner->NetworkName);
  return wasVisible ? BannerStatus::BannerAlreadyShow : BannerStatus::BannerShow;
}

void AdsCaller::SendImpressionDataAnalytics(const Ads::Core::Custom::AdImpressionData& data) {
  // Without a sender the impression is dropped.
  if (const auto sender = AnalyticsSender::Instance()) {
    sender->SendAdImpressionEvent(data.AdPlatform, data.AdNetwork, data.AdUnit, data.AdFormat, data.AdCurrency,
                                  data.AdRevenue);
  }
}

}  // namespace Services
