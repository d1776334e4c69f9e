/*
 * Connects banner, interstitial and rewarded ads to a publisher SDK that announces what happens
 * through one `Reported` event. The installer loads the settings, builds the three ads, starts the
 * SDK and waits a limited time for it. Each ad subscribes on construction and picks out the
 * reports of its own kind. Its `Handle` turns them into load states, and leaving `Loading` is what
 * ends a request waiting in `NetworkAd::RequestAsync`. The interstitial and rewarded ads start
 * loading a successor as soon as one closes.
 */
#include "services/ads/networks/kidoz_ads.h"

using Ads::Sdk::AdKind;
using Ads::Sdk::IPublisherSdk;

namespace Ads::Config {

REGISTER_TYPE(KidozAdsConfig, "Ads.Config.KidozAdsConfig");
REGISTER_ENUM(IPublisherSdk::BannerPosition, "Ads.Sdk.IPublisherSdk+BannerPosition", Top, Bottom, TopLeft, TopRight,
              BottomLeft, BottomRight);

void KidozAdsConfig::Describe(Engine::TypeBuilder<KidozAdsConfig>& type) {
  type.Base<NetworkSettings>()
      .Field("_developerId", &KidozAdsConfig::_developerId)
      .Field("_securityToken", &KidozAdsConfig::_securityToken)
      .Field("_bannerPosition", &KidozAdsConfig::_bannerPosition);
}

}  // namespace Ads::Config

namespace Ads::Core {

Engine::Task<NetworkAds> KidozAdSystemInstaller::InitializeAsync(Engine::CancellationToken token) {
  const auto config = co_await Config::LoadSettingsAsync<Config::KidozAdsConfig>();
  token.ThrowIfCancelled();
  // The ads are built before `Initialize` is called, so they are already subscribed to whatever
  // the SDK reports while it starts.
  const NetworkAds ads =
      config->Enable({std::make_shared<KidozRewardedAd>(), std::make_shared<KidozBannerAd>(config->BannerPosition()),
                      std::make_shared<KidozInterstitialAd>()});
  IPublisherSdk& sdk = IPublisherSdk::Current();
  sdk.Initialize(config->DeveloperId(), config->SecurityToken());

  const double deadline = Engine::Time::PreciseUnscaledNow() + WaitForSdkSeconds;
  while (!sdk.IsInitialized() && Engine::Time::PreciseUnscaledNow() < deadline) co_await Engine::NextFrame(token);
  // The loop ends on success or at the deadline, so the SDK is asked once more to tell which. A
  // late start costs only a warning: the ads are returned either way.
  if (!sdk.IsInitialized()) Engine::Log::Warning("{} did not start within {} seconds", NetworkName, WaitForSdkSeconds);
  co_return ads;
}

// `owner` is the ad itself, seen as its `Tracked` base. That base comes from the class listed
// before `KidozAd` in each ad, so it is already constructed when this runs.
KidozAd::KidozAd(Engine::Tracked* owner, AdKind kind) {
  _sdk.Reported.Subscribe(owner, [this, kind](AdKind about, Report report, const std::string& text) {
    if (about == kind) Handle(report, text);
  });
}

KidozBannerAd::KidozBannerAd(IPublisherSdk::BannerPosition position)
    : NetworkBanner({"Ads.Core.KidozBannerAd", "Banner already loading!", "Banner ad not yet ready!"}),
      KidozAd(this, AdKind::Banner),
      _bannerPosition(position) {}

void KidozBannerAd::Handle(Report report, const std::string&) {
  switch (report) {
    case Report::Ready:
      Note("AdReady");
      // Clears the flag without raising events. `Hide` would return early on a cleared flag, so
      // the SDK is told directly to keep the new banner out of sight.
      ForgetVisibility();
      SetLoadState(AdLoadState::Loaded);
      return SetVisibleInSdk(false);
    case Report::Error: Note("AdError"); return SetLoadState(AdLoadState::FailedToLoad);
    // Both leave the banner at `None`, as if never requested, while `Error` marks it
    // `FailedToLoad`. Either state ends the pending request.
    case Report::NoOffers:
    case Report::LoadFailed:
      Note(report == Report::NoOffers ? "NoOffer" : "ContentLoadFail");
      return SetLoadState(AdLoadState::None);
    default: return;
  }
}

KidozInterstitialAd::KidozInterstitialAd()
    : JoinableInterstitial({.typeName = "Ads.Core.KidozInterstitialAd",
                            .alreadyLoading = "{0} Interstitial already loading!",
                            .notReady = "{0} Interstitial ad not yet ready!",
                            .requestEnded = "{0} Interstitial ad state {1}"}),
      KidozAd(this, AdKind::Interstitial) {}

void KidozInterstitialAd::Handle(Report report, const std::string& text) {
  const auto note = [&](std::string_view what) { Note(fmt::format("{} ({})", what, text)); };
  switch (report) {
    case Report::Ready: note("AdReady"); return SetLoadState(AdLoadState::Loaded);
    // The load state stays `Loaded` while the ad is open, so a second `ShowAsync` still passes
    // `CheckReady` and can join the first.
    case Report::Opened:
      note("AdOpen");
      _show.ReportOpened();
      return AdOpened.Raise();
    case Report::Closed:
      note("AdClose");
      AdClosed.Raise();
      Unload(AdLoadState::None, _show.IsOnScreen() ? AdShowState::Shown : AdShowState::Closed);
      // This load runs outside `RequestAsync`, so the state stays `None` rather than `Loading`
      // until the next report, such as `Ready`, changes it.
      return StartLoading();
    case Report::LoadFailed:
    case Report::NoOffers:
      note(report == Report::NoOffers ? "AdNoOffer" : "AdLoadFail");
      return Unload(AdLoadState::FailedToLoad);
    default: return;
  }
}

KidozRewardedAd::KidozRewardedAd()
    : NetworkAd({"Ads.Core.KidozRewardedAd", "{0} Rewarded already loading!", "{0} Rewarded ad not yet ready!"}),
      KidozAd(this, AdKind::Rewarded) {}

// Polls the load state once a frame instead of using an `AdShow`. With a reward, `Done` sets
// `_reward` and moves the state to `None`, so the loop ends and the result is true. If `Closed`
// comes without `Done`, the state also becomes `None`, but the result is false.
Engine::Task<bool> KidozRewardedAd::ShowAsync(Engine::CancellationToken token) {
  if (!CheckReady()) co_return false;
  // Cleared before the show, so that a reward from an earlier one can't count again.
  _reward = false;
  _sdk.Show(AdKind::Rewarded);
  while (LoadState() == AdLoadState::Loaded) co_await Engine::NextFrame(token);
  co_return _reward;
}

void KidozRewardedAd::Handle(Report report, const std::string&) {
  switch (report) {
    case Report::Ready: Note("AdReady"); return SetLoadState(AdLoadState::Loaded);
    case Report::Opened: Note("AdOpen"); return AdOpened.Raise();
    case Report::Closed:
      Note("AdClose");
      AdClosed.Raise();
      SetLoadState(AdLoadState::None);
      return StartLoading();
    case Report::LoadFailed:
      Note("AdLoadFail");
      FailedToShow.Raise();
      return SetLoadState(AdLoadState::FailedToLoad);
    case Report::NoOffers: Note("AdNoOffer"); return SetLoadState(AdLoadState::None);
    case Report::Done:
      Note("AdDone");
      Rewarded.Raise();
      _reward = true;
      return SetLoadState(AdLoadState::None);
    case Report::VideoStarted: return Note("VideoStarted");
    case Report::Error: return;
  }
}

}  // namespace Ads::Core
