#pragma once

#include "services/ads/ad_sdks.h"
#include "services/ads/networks/network_ad.h"

namespace Ads::Config {

struct IronSourceCustomBannerSize {
  static void Describe(Engine::TypeBuilder<IronSourceCustomBannerSize>& type);

  bool ShouldUseCustomSize = false;
  /// How much of the screen's width the banner may take: 11 to 100.
  int PercentageWidth = 0;
};

/// A mediated network, and the meta-data keys through which it learns that the app is for children.
struct IronSourceMediationNetwork {
  struct MediationNetworkFlag {
    static void Describe(Engine::TypeBuilder<MediationNetworkFlag>& type);

    std::string Type, Key;
  };

  static void Describe(Engine::TypeBuilder<IronSourceMediationNetwork>& type);

  std::string Name;
  std::vector<MediationNetworkFlag> Flags;

  void Integrate(bool childDirected) const;
};

class IronSourceAdsConfig : public NetworkSettings {
 public:
  enum class BannerSizes { BANNER, LARGE, RECTANGLE, SMART };

  struct Banner {
    IronSourceCustomBannerSize customSize;
    BannerSizes size;
    Sdk::IMediationSdk::BannerPosition position;
    bool adaptive;
  };

  static constexpr const char* ResourcesConfigName = "IronSourceAdsConfiguration";

  static void Describe(Engine::TypeBuilder<IronSourceAdsConfig>& type);

  bool IsChildDirected() const { return _isChildDirected; }
  Banner GetBanner() const { return {_customBannerSize, _bannerSizes, _bannerPosition, _shouldUseAdmobAdaptiveBanner}; }
  const std::string& Key() const { return _androidKey; }
  const std::vector<IronSourceMediationNetwork>& MediationNetworks() const { return _mediationNetworks; }

 private:
  bool _isChildDirected = true;
  IronSourceCustomBannerSize _customBannerSize;
  BannerSizes _bannerSizes = BannerSizes::BANNER;
  Sdk::IMediationSdk::BannerPosition _bannerPosition = Sdk::IMediationSdk::BannerPosition::Bottom;
  bool _shouldUseAdmobAdaptiveBanner = false;
  std::string _androidKey, _iosKey, _amazonKey;
  std::vector<IronSourceMediationNetwork> _mediationNetworks;
};

}  // namespace Ads::Config

namespace Ads::Core {

class IronSourceAdSystemInstaller : public IInitializeAdSystem {
 public:
  Engine::Task<NetworkAds> InitializeAsync(Engine::CancellationToken token) override;
};

/// Hears every impression of the SDK, whichever ad made it.
class IronSourceAd : public Custom::IReportsImpressions {
 protected:
  explicit IronSourceAd(Engine::Tracked* owner);

  Sdk::IMediationSdk& _sdk = Sdk::IMediationSdk::Current();
};

class IronSourceBannerAd : public NetworkBanner, public IronSourceAd {
 public:
  explicit IronSourceBannerAd(Config::IronSourceAdsConfig::Banner settings);

  int SizeInPixels() const override { return _sizeInPixels; }

 private:
  void StartLoading() override;
  /// The SDK would display it the moment it loads.
  void WhileLoading() override { SetVisibleInSdk(false); }
  void SetVisibleInSdk(bool visible) override { _sdk.SetBannerVisible(visible); }
  Sdk::IMediationSdk::BannerSize ChooseSize() const;
  void HandleLoaded();
  Engine::Task<> HideSoon();

  Config::IronSourceAdsConfig::Banner _settings;
  bool _firstEntry = true;
  int _sizeInPixels = 0;
};

class IronSourceInterstitialAd : public NetworkAd<IInterstitialAd>, public IronSourceAd {
 public:
  IronSourceInterstitialAd();

  Engine::Task<bool> ShowAsync() override;

 private:
  bool SdkHasAd() const override { return _sdk.IsInterstitialReady(); }
  void StartLoading() override { _sdk.LoadInterstitial(); }

  AdShow _show;
};

class IronSourceRewardedAd : public NetworkAd<IRewardedAd>, public IronSourceAd {
 public:
  IronSourceRewardedAd();

  /// Only tells the state: the SDK loads videos by itself.
  Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken) override { co_return LoadState(); }
  Engine::Task<bool> ShowAsync(Engine::CancellationToken token) override;

 private:
  AdShow _show;
};

/// Tells the SDK when the app pauses and resumes.
class IronSourceUtilBehaviour : public Engine::Behaviour {
 public:
  /// Once, after the first scene has loaded.
  static void Create();

 private:
  void OnPause(bool paused) override { Sdk::IMediationSdk::Current().SetPaused(paused); }
};

}  // namespace Ads::Core
