/*
 * Connects the ironSource mediation SDK to the game's own ads. The installer loads the settings,
 * creates the three ads, passes on the privacy flags and then starts the SDK. The ads subscribe to
 * its events in their constructors and turn them into load states and into reports to `_show`. A
 * show first checks that none is running and that an ad is ready, then makes the SDK call through
 * `_show` and waits there until the events have told how it ended.
 */
#include "services/ads/networks/iron_source_ads.h"

#include "engine/platform/screen.h"
#include "services/ads/ad_utilities.h"

using Ads::Sdk::IMediationSdk;

namespace Ads::Config {

REGISTER_TYPE(IronSourceAdsConfig, "Ads.Config.IronSourceAdsConfig");
REGISTER_ENUM(IronSourceAdsConfig::BannerSizes, "Ads.Config.IronSourceAdsConfig+BannerSizes", BANNER, LARGE, RECTANGLE,
              SMART);
REGISTER_ENUM(IMediationSdk::BannerPosition, "Ads.Sdk.IMediationSdk+BannerPosition", Top, Bottom);

void IronSourceCustomBannerSize::Describe(Engine::TypeBuilder<IronSourceCustomBannerSize>& type) {
  type.Field("ShouldUseCustomSize", &IronSourceCustomBannerSize::ShouldUseCustomSize)
      .Field("PercentageWidth", &IronSourceCustomBannerSize::PercentageWidth);
}

void IronSourceMediationNetwork::MediationNetworkFlag::Describe(Engine::TypeBuilder<MediationNetworkFlag>& type) {
  type.Field("Type", &MediationNetworkFlag::Type).Field("Key", &MediationNetworkFlag::Key);
}

void IronSourceMediationNetwork::Describe(Engine::TypeBuilder<IronSourceMediationNetwork>& type) {
  type.Field("_name", &IronSourceMediationNetwork::Name).Field("_flags", &IronSourceMediationNetwork::Flags);
}

// Sends the same answer under the key of each flag, as text, since the SDK takes metadata as
// strings. Call it before the SDK is initialized.
void IronSourceMediationNetwork::Integrate(bool childDirected) const {
  const std::string value = childDirected ? "true" : "false";
  for (const MediationNetworkFlag& flag : Flags) {
    Engine::Log::Info("MediationNetwork - {} - {}", flag.Key, value);
    IMediationSdk::Current().SetMetaData(flag.Key, value);
  }
}

void IronSourceAdsConfig::Describe(Engine::TypeBuilder<IronSourceAdsConfig>& type) {
  type.Base<NetworkSettings>()
      .Field("_isChildDirected", &IronSourceAdsConfig::_isChildDirected)
      .Field("_customBannerSize", &IronSourceAdsConfig::_customBannerSize)
      .Field("_bannerSizes", &IronSourceAdsConfig::_bannerSizes)
      .Field("_bannerPosition", &IronSourceAdsConfig::_bannerPosition)
      .Field("_shouldUseAdmobAdaptiveBanner", &IronSourceAdsConfig::_shouldUseAdmobAdaptiveBanner)
      .Field("_androidKey", &IronSourceAdsConfig::_androidKey)
      .Field("_iosKey", &IronSourceAdsConfig::_iosKey)
      .Field("_amazonKey", &IronSourceAdsConfig::_amazonKey)
      .Field("_mediationNetworks", &IronSourceAdsConfig::_mediationNetworks);
}

}  // namespace Ads::Config

namespace Ads::Core {
namespace {

int ScreenWidth() { return Engine::Service<Engine::Screen>().Width(); }

/// In density-independent pixels.
int HeightOf(const IMediationSdk::BannerSize& size) {
  // A custom size brings its own height, such as the 90 of 728x90; the named sizes are worked out
  // below.
  if (size.height > 0) return size.height;
  if (size.name == "RECTANGLE") return 250;
  // The width is in physical pixels: SMART gives 90 on a screen 1080 wide and 50 on one 720 wide.
  // BANNER is 50 on both.
  return size.name == "LARGE" || (size.name == "SMART" && ScreenWidth() > 720) ? 90 : 50;
}

}  // namespace

REGISTER_TYPE(IronSourceUtilBehaviour, "Ads.Core.IronSourceUtilBehaviour");

void IronSourceUtilBehaviour::Create() {
  Engine::GameObject::CreatePersistent("IronSourceApplicationFocus")->AddComponent<IronSourceUtilBehaviour>();
}

Engine::Task<NetworkAds> IronSourceAdSystemInstaller::InitializeAsync(Engine::CancellationToken token) {
  const auto config = co_await Config::LoadSettingsAsync<Config::IronSourceAdsConfig>();
  // The one point where cancelling takes effect: no ad has been made and the SDK is untouched.
  // After this the setup runs through to its end.
  token.ThrowIfCancelled();
  // The ads must be listening, and the flags set, before the SDK starts.
  const NetworkAds ads = config->Enable({std::make_shared<IronSourceRewardedAd>(),
                                         std::make_shared<IronSourceBannerAd>(config->GetBanner()),
                                         std::make_shared<IronSourceInterstitialAd>()});
  for (const auto& network : config->MediationNetworks()) network.Integrate(config->IsChildDirected());
  using enum IMediationSdk::AdUnit;
  IMediationSdk::Current().Initialize(config->Key(), {RewardedVideo, Interstitial, Banner});
  IMediationSdk::Current().TrackNetworkState(true);
  co_return ads;
}

// `owner` is the ad that derives from this, and the subscription is made in its name.
IronSourceAd::IronSourceAd(Engine::Tracked* owner) {
  _sdk.ImpressionSucceeded.Subscribe(owner, [this](const std::optional<IMediationSdk::Impression>& record) {
    // The SDK may report an impression without data, and there is nothing to pass on then.
    if (!record) return;
    OnAdImpressionDataReceived.Raise({Config::AdNetworkNames::IronSource, record->adNetwork, record->adUnit,
                                      record->instanceName, "USD", record->revenue});
  });
}

IronSourceBannerAd::IronSourceBannerAd(Config::IronSourceAdsConfig::Banner settings)
    : NetworkBanner({"Ads.Core.IronSourceBannerAd", "Banner already loading!", "Banner ad not yet ready!"}),
      IronSourceAd(this),
      _settings(settings) {
  _sdk.BannerLoaded.Subscribe(this, &IronSourceBannerAd::HandleLoaded);
  _sdk.BannerLoadFailed.Subscribe(this, [this](const std::string& description, int code) {
    Engine::Log::Warning("Banner ad: failed to load.Description: {} Code:{}", description, code);
    // `LoadAdSystem` asks again for an enabled ad in this state.
    SetLoadState(AdLoadState::FailedToLoad);
  });
}

void IronSourceBannerAd::StartLoading() {
  IMediationSdk::BannerSize size = ChooseSize();
  size.adaptive = _settings.adaptive;
  // Worked out before the load, so the height is known when the banner arrives. The 2 are added
  // before the conversion to pixels: a banner of 50 takes the room of 52.
  _sizeInPixels = AdSystemUtils::GetPixelsHeight(HeightOf(size) + 2);
  _sdk.LoadBanner(size, _settings.position);
}

// The percentage decides whether the large banner fits, not how wide it becomes. A screen of 1600
// pixels at 320 dpi is 800 units wide: 91 percent gives 728 and so 728x90, while 90 percent gives
// 720 and so BANNER. A phone of 1080 pixels at 480 dpi has 360 units and gets BANNER at any
// percentage. Values outside 11 to 100 are refused and give BANNER too.
IMediationSdk::BannerSize IronSourceBannerAd::ChooseSize() const {
  if (!_settings.customSize.ShouldUseCustomSize) return {Engine::EnumName(_settings.size)};
  const int percentage = _settings.customSize.PercentageWidth;
  if (percentage < 11 || percentage > 100) {
    Engine::Log::Warning("{} Custom Banner Size Percentage unacceptable,Trying to use Base Smart Size", TypeName());
    return {"BANNER"};
  }
  // Converts pixels to density-independent units, of which there are 160 to the inch, because
  // banner sizes are given in them.
  const int width = Engine::ToInt(static_cast<float>(ScreenWidth() * 160) / AdSystemUtils::GetDPI());
  if (width * percentage / 100 >= 728) return {"CUSTOM", 728, 90};
  return {"BANNER"};
}

void IronSourceBannerAd::HandleLoaded() {
  SetLoadState(AdLoadState::Loaded);
  // Only the first load goes on to hide the banner. Later ones, such as a refresh, leave it shown
  // or hidden as it is.
  if (!std::exchange(_firstEntry, false)) return;
  ForgetVisibility();
  HideSoon();
}

Engine::Task<> IronSourceBannerAd::HideSoon() {
  co_await Engine::Milliseconds(1);
  // Someone may have asked for the banner during the wait, and hiding it would then undo that.
  if (!IsVisible()) SetVisibleInSdk(false);
}

IronSourceInterstitialAd::IronSourceInterstitialAd()
    : NetworkAd({.typeName = "Ads.Core.IronSourceInterstitialAd",
                 .alreadyLoading = "Interstitial already loading!",
                 .notReady = "Interstitial ad not yet ready!",
                 .requestEnded = "Interstitial ad state {1}"}),
      IronSourceAd(this) {
  _sdk.InterstitialReady.Subscribe(this, [this] { SetLoadState(AdLoadState::Loaded); });
  _sdk.InterstitialLoadFailed.Subscribe(this, [this] { SetLoadState(AdLoadState::FailedToLoad); });
  _sdk.InterstitialOpened.Subscribe(this, [this] { _show.ReportOpened(); });
  _sdk.InterstitialShowFailed.Subscribe(this, [this] { _show.ReportEnded(AdShowState::FailedToShow); });
  _sdk.InterstitialClosed.Subscribe(this, [this] {
    Engine::Log::Info("Interstitial ad: closed");
    // Asked for before the end is reported, so the next ad is already on its way when the waiting
    // show goes on.
    _sdk.LoadInterstitial();
    _show.ReportEnded(AdShowState::Shown);
  });
}

// A call during a running show ends in an exception, but an ad that isn't ready just yields false.
// As this is a coroutine, the exception travels through the task.
Engine::Task<bool> IronSourceInterstitialAd::ShowAsync() {
  if (!_show.IsWaiting()) throw std::runtime_error("Already showing a interstitial!");
  if (!CheckReady()) co_return false;
  co_return co_await _show.RunInterstitial([this] { _sdk.ShowInterstitial(); });
}

// Follows the SDK's word on availability instead of the end of a single request. False becomes
// `FailedToLoad`, which can also happen while a video plays and the next is still being fetched.
IronSourceRewardedAd::IronSourceRewardedAd()
    : NetworkAd({"Ads.Core.IronSourceRewardedAd", "", "Rewarded ad not yet ready!"}), IronSourceAd(this) {
  _sdk.VideoAvailabilityChanged.Subscribe(
      this, [this](bool available) { SetLoadState(available ? AdLoadState::Loaded : AdLoadState::FailedToLoad); });
  _sdk.VideoOpened.Subscribe(this, [this] {
    _show.ReportOpened();
    Engine::Log::Info("[IronSourceRewardedAd] AdOpened...");
  });
  _sdk.VideoClosed.Subscribe(this, [this] {
    Engine::Log::Info("[IronSourceRewardedAd] AdClosed...");
    // Closing doesn't tell whether the reward was earned. That comes by `VideoRewarded`, which may
    // arrive before or after this.
    _show.ReportEnded(AdShowState::Closed);
  });
  _sdk.VideoShowFailed.Subscribe(this, [this] { _show.ReportEnded(AdShowState::FailedToShow); });
  _sdk.VideoRewarded.Subscribe(this, [this] { _show.ReportReward(); });
  // A video may have become available before the subscriptions above, and no event would tell of
  // it again.
  if (_sdk.IsVideoAvailable()) SetLoadState(AdLoadState::Loaded);
}

// Unlike the interstitial, this takes a token, and it yields whether the reward was earned. The
// token goes to `_show`, which does the waiting; the SDK call itself knows nothing of it.
Engine::Task<bool> IronSourceRewardedAd::ShowAsync(Engine::CancellationToken token) {
  if (!_show.IsWaiting()) throw std::runtime_error("Already showing a Rewarded!");
  if (!CheckReady()) co_return false;
  co_return co_await _show.RunUntilRewarded([this] { _sdk.ShowVideo(); }, token);
}

}  // namespace Ads::Core
