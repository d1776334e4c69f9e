/*
 * Adapts a placement-based SDK, where an ad is addressed by its kind and a numeric placement id.
 * The installer decides whether the device qualifies, loads the settings, builds one ad per kind
 * and then starts the SDK. Each settings type converts itself to SDK options, which `SaAd` hands
 * over on construction before it subscribes to reports. A matching report goes first to the ad's
 * `HandleOwn`; if that returns false, the shared `Handle` translates it into a load state.
 */
#include "services/ads/networks/sa_ads.h"

#include "engine/platform/screen.h"
#include "services/ads/ad_utilities.h"
#include "services/build_kind.h"

using Ads::Sdk::AdKind;
using Ads::Sdk::IPlacementSdk;
using Services::IsDevelopmentBuild;

namespace Ads::Config {

REGISTER_TYPE(SaAdsConfig, "Ads.Config.SaAdsConfig");
REGISTER_ENUM(SaBannerAdsConfig::SABannerSize, "Ads.Config.SaBannerAdsConfig+SABannerSize", Size300X50, Size320X50,
              Size728X90, Size300X250);
REGISTER_ENUM(IPlacementSdk::BannerPosition, "Ads.Sdk.IPlacementSdk+BannerPosition", Top, Bottom);
// Registered so that `Handle` can log an unhandled report by name.
REGISTER_ENUM(IPlacementSdk::Report, "Ads.Sdk.IPlacementSdk+Report", Loaded, Empty, FailedToLoad, AlreadyLoaded, Shown,
              FailedToShow, Clicked, Ended, Closed);

void SaBannerAdsConfig::Describe(Engine::TypeBuilder<SaBannerAdsConfig>& type) {
  type.Field("_position", &SaBannerAdsConfig::Position).Field("_size", &SaBannerAdsConfig::Size);
}

IPlacementSdk::Options SaBannerAdsConfig::ToOptions() const {
  // Indexed by the enum's numeric value, so the rows must keep the order of the enumerators. Index
  // 2 gives 728 by 90, and an index of 4 or more makes `at` throw `std::out_of_range`.
  const std::array<Engine::Vec2Int, 4> sizes{{{300, 50}, {320, 50}, {728, 90}, {300, 250}}};
  return {.testMode = IsDevelopmentBuild, .position = Position, .size = sizes.at(static_cast<std::size_t>(Size))};
}

void SaInterstitialAdsConfig::Describe(Engine::TypeBuilder<SaInterstitialAdsConfig>& type) {
  type.Field("_enableBackButton", &SaInterstitialAdsConfig::EnableBackButton);
}

// The orientation is read once, when the ad is constructed, so a later rotation of the screen
// doesn't change it. An aspect of 0.56 gives `Portrait`, 1.78 gives `Landscape`, and a square
// screen at exactly 1 also counts as `Landscape`.
IPlacementSdk::Options SaInterstitialAdsConfig::ToOptions() const {
  using enum IPlacementSdk::Orientation;
  return {.testMode = IsDevelopmentBuild,
          .orientation = Engine::Service<Engine::Screen>().Aspect() < 1 ? Portrait : Landscape,
          .backButton = EnableBackButton};
}

void SaRewardedAdsConfig::Describe(Engine::TypeBuilder<SaRewardedAdsConfig>& type) {
  type.Field("_enableBackButton", &SaRewardedAdsConfig::EnableBackButton)
      .Field("_enableCloseButton", &SaRewardedAdsConfig::EnableCloseButton)
      .Field("_enableCloseAtEnd", &SaRewardedAdsConfig::EnableCloseAtEnd);
}

// Sets no orientation, so that option keeps the default of `Options`, unlike for interstitials.
IPlacementSdk::Options SaRewardedAdsConfig::ToOptions() const {
  return {.testMode = IsDevelopmentBuild,
          .backButton = EnableBackButton,
          .closeButtonWithWarning = EnableCloseButton,
          .closeAtEnd = EnableCloseAtEnd};
}

// The key settings are the only field marked required, because `InitializeAsync` dereferences them
// to get the placement ids.
void SaAdsConfig::Describe(Engine::TypeBuilder<SaAdsConfig>& type) {
  type.Base<NetworkSettings>()
      .Field("_bannerConfig", &SaAdsConfig::BannerConfig)
      .Field("_interstitialConfig", &SaAdsConfig::InterstitialConfig)
      .Field("_rewardedConfig", &SaAdsConfig::RewardedConfig)
      .Field("_keyConfig", &SaAdsConfig::KeyConfig, Engine::Required);
}

}  // namespace Ads::Config

namespace Ads::Core {

// With no API level to compare, the network is used. Otherwise the level must be at least `Oreo`,
// and `Oreo` itself passes.
bool SaAdSystemInstaller::ShouldUse() const {
  const std::optional<int> level = Engine::Service<Helper::Android>().apiLevel;
  if (!level) return true;
  Engine::Log::Info("this is the sdk level {}", *level);
  return *level >= Helper::Android::Oreo;
}

Engine::Task<NetworkAds> SaAdSystemInstaller::InitializeAsync(Engine::CancellationToken token) {
  const auto config = co_await Config::LoadSettingsAsync<Config::SaAdsConfig>();
  token.ThrowIfCancelled();
  const Config::AdKeyConfig& keys = *config->KeyConfig;
  NetworkAds ads;
  ads.banner = std::make_shared<SaBannerAd>(keys.Banner(), config->BannerConfig);
  ads.interstitial = std::make_shared<SaInterstitialAd>(keys.Interstitial(), config->InterstitialConfig);
  ads.rewarded = std::make_shared<SaRewardedAd>(keys.Rewarded(), config->RewardedConfig);
  // The result can be dropped, because `Enable` changes the same shared ads that `ads` points to.
  config->Enable(ads);
  // Comes after the ads are built, so their options are set and their subscriptions are in place
  // when the SDK starts. Nothing here waits for the SDK to be ready.
  IPlacementSdk::Current().Initialize(IsDevelopmentBuild);
  co_return ads;
}

template <class Base>
SaAd<Base>::SaAd(typename Base::Texts texts, AdKind kind, int placementId, const IPlacementSdk::Options& options)
    : Base(texts), _kind(kind), _placementId(placementId) {
  // Options are set for the whole kind, while reports are matched by kind and placement id
  // together.
  _sdk.Configure(kind, options);
  _sdk.Reported.Subscribe(this, [this](AdKind about, int placement, Report report) {
    // `HandleOwn` returns true when it has dealt with the report completely. False passes it on to
    // `Handle`, even if `HandleOwn` has already acted on it.
    if (about == _kind && placement == _placementId && !HandleOwn(report)) Handle(report);
  });
}

template <class Base>
void SaAd<Base>::Handle(Report report) {
  switch (report) {
    // A fresh load is logged and then shares the state change with `AlreadyLoaded`, which isn't
    // logged. `Empty` and `FailedToShow` are paired in the same way below.
    case Report::Loaded: this->Note("AdReady"); [[fallthrough]];
    case Report::AlreadyLoaded: return this->SetLoadState(AdLoadState::Loaded);
    case Report::Empty: this->Note("AdEmpty"); [[fallthrough]];
    case Report::FailedToShow: return this->SetLoadState(AdLoadState::None);
    case Report::FailedToLoad: this->Note("AdFailedToLoad"); return this->SetLoadState(AdLoadState::FailedToLoad);
    case Report::Clicked: return;
    default: Engine::Log::Error("Value unhandled {}", Engine::EnumName(report));
  }
}

// A banner that isn't ready is logged as information, not as the default warning.
SaBannerAd::SaBannerAd(int placementId, const Config::SaBannerAdsConfig& config)
    : SaAd({"Ads.Core.SaBannerAd", "{0} Banner already loading!", "{0} Banner ad not yet ready",
            Engine::Log::Level::Info},
           AdKind::Banner, placementId, config.ToOptions()) {}

bool SaBannerAd::HandleOwn(Report report) {
  // Takes the place of the shared handling of `Loaded`, because a new banner must also be put out
  // of sight. `AlreadyLoaded` isn't caught here, so it only sets the state and leaves the
  // visibility flag alone.
  if (report == Report::Loaded) {
    Note("AdReady");
    ForgetVisibility();
    SetLoadState(AdLoadState::Loaded);
    _sdk.CloseBanner();
  } else if (report == Report::Shown) {
    Note("AdShown");
    AdOpened.Raise();
  }
  return report == Report::Loaded || report == Report::Shown;
}

SaInterstitialAd::SaInterstitialAd(int placementId, const Config::SaInterstitialAdsConfig& config)
    : SaAd({"Ads.Core.SaInterstitialAd", "{0} Interstitial already loading.", "{0} Interstitial ad not yet ready!"},
           AdKind::Interstitial, placementId, config.ToOptions()) {}

bool SaInterstitialAd::HandleOwn(Report report) {
  switch (report) {
    // Leaves the state at `Loaded`, so a second `ShowAsync` can still pass `CheckReady` and join
    // the running show.
    case Report::Shown:
      Note("AdShown");
      _show.ReportOpened();
      return true;
    case Report::Closed:
      Note("AdClosed");
      // A close counts as a completed show here, whereas the rewarded ad reports `Closed` as an
      // outcome of its own.
      Unload(AdLoadState::None, AdShowState::Shown);
      return true;
    case Report::Empty:
    case Report::FailedToLoad:
    // Ends a show as failed, then returns false so that `Handle` still sets the load state:
    // `FailedToLoad` for a failed load, `None` for the other two.
    case Report::FailedToShow: _show.ReportEnded(AdShowState::FailedToShow); return false;
    default: return false;
  }
}

SaRewardedAd::SaRewardedAd(int placementId, const Config::SaRewardedAdsConfig& config)
    : SaAd({"Ads.Core.SaRewardedAd", "{0} Rewarded already loading!", "{0} Rewarded ad not yet ready!"},
           AdKind::Rewarded, placementId, config.ToOptions()) {}

Engine::Task<bool> SaRewardedAd::ShowAsync(Engine::CancellationToken token) {
  // Tested before `CheckReady`, which wouldn't catch this: the ad stays `Loaded` during its show.
  // Unlike an interstitial, a second show is refused with an exception instead of joining the
  // first.
  if (!_show.IsWaiting()) throw std::runtime_error("Already showing a Rewarded!");
  if (!CheckReady()) co_return false;
  co_return co_await _show.RunUntilEnded([this] { Play(); }, token);
}

bool SaRewardedAd::HandleOwn(Report report) {
  switch (report) {
    case Report::Shown:
      Note("AdShown");
      _show.ReportOpened();
      return true;
    // Handled here in full, so the shared `Handle` never sees it; `End` sets the same `None` state
    // and settles the show as well.
    case Report::FailedToShow: End("Failed to show", AdShowState::FailedToShow); return true;
    case Report::Ended: End("AdEnded", AdShowState::Shown); return true;
    case Report::Closed: End("AdClosed", AdShowState::Closed); return true;
    default: return false;
  }
}

// Every way a rewarded show can finish comes through here. The state becomes `None` before the
// outcome is reported, so whoever is waiting for the show finds the ad already spent.
void SaRewardedAd::End(std::string_view note, AdShowState outcome) {
  Note(note);
  SetLoadState(AdLoadState::None);
  _show.ReportEnded(outcome);
}

}  // namespace Ads::Core
