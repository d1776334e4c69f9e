#pragma once

#include "services/ads/ad_sdks.h"
#include "services/ads/networks/network_ad.h"

namespace Ads::Config {

struct SaBannerAdsConfig {
  /// Width by height, in density-independent pixels.
  enum class SABannerSize { Size300X50, Size320X50, Size728X90, Size300X250 };

  static void Describe(Engine::TypeBuilder<SaBannerAdsConfig>& type);

  Sdk::IPlacementSdk::BannerPosition Position{};
  SABannerSize Size{};

  Sdk::IPlacementSdk::Options ToOptions() const;
};

struct SaInterstitialAdsConfig {
  static void Describe(Engine::TypeBuilder<SaInterstitialAdsConfig>& type);

  bool EnableBackButton = false;

  /// For the screen as it is turned now.
  Sdk::IPlacementSdk::Options ToOptions() const;
};

struct SaRewardedAdsConfig {
  static void Describe(Engine::TypeBuilder<SaRewardedAdsConfig>& type);

  bool EnableBackButton = false, EnableCloseButton = false, EnableCloseAtEnd = false;

  Sdk::IPlacementSdk::Options ToOptions() const;
};

class SaAdsConfig : public NetworkSettings {
 public:
  static constexpr const char* ResourcesConfigName = "SuperAwesomeAdsConfiguration";

  static void Describe(Engine::TypeBuilder<SaAdsConfig>& type);

  SaBannerAdsConfig BannerConfig;
  SaInterstitialAdsConfig InterstitialConfig;
  SaRewardedAdsConfig RewardedConfig;
  Engine::Ref<AdKeyConfig> KeyConfig;
};

}  // namespace Ads::Config

namespace Ads::Core {

class SaAdSystemInstaller : public IInitializeAdSystem {
 public:
  /// On Android it needs API level 26.
  bool ShouldUse() const override;
  Engine::Task<NetworkAds> InitializeAsync(Engine::CancellationToken token) override;
};

/// An ad at one placement, which hears the SDK's reports about that one alone.
template <class Base>
class SaAd : public Base, public IPlacementId {
 public:
  int PlacementId() const override { return _placementId; }

 protected:
  using Report = Sdk::IPlacementSdk::Report;

  SaAd(typename Base::Texts texts, Sdk::AdKind kind, int placementId, const Sdk::IPlacementSdk::Options& options);

  /// Whether the report was one that this kind of ad treats in a way of its own.
  virtual bool HandleOwn(Report report) = 0;
  void Play() { _sdk.Play(_kind, _placementId); }

  Sdk::IPlacementSdk& _sdk = Sdk::IPlacementSdk::Current();

 private:
  void StartLoading() override { _sdk.Load(_kind, _placementId); }
  void Handle(Report report);

  Sdk::AdKind _kind;
  int _placementId;
};

class SaBannerAd : public SaAd<NetworkBanner> {
 public:
  SaBannerAd(int placementId, const Config::SaBannerAdsConfig& config);

 private:
  void SetVisibleInSdk(bool visible) override { visible ? Play() : _sdk.CloseBanner(); }
  bool HandleOwn(Report report) override;
};

class SaInterstitialAd : public SaAd<JoinableInterstitial> {
 public:
  SaInterstitialAd(int placementId, const Config::SaInterstitialAdsConfig& config);

 private:
  bool SdkHasAd() const override { return _sdk.IsAvailable(Sdk::AdKind::Interstitial, PlacementId()); }
  void ShowInSdk() override { Play(); }
  bool HandleOwn(Report report) override;
};

/// Counts as watched if the video ends before it is closed.
class SaRewardedAd : public SaAd<NetworkAd<IRewardedAd>> {
 public:
  SaRewardedAd(int placementId, const Config::SaRewardedAdsConfig& config);

  bool CanBeDisplayed() const override { return NetworkAd::CanBeDisplayed() && _show.IsWaiting(); }
  Engine::Task<bool> ShowAsync(Engine::CancellationToken token) override;

 private:
  bool HandleOwn(Report report) override;
  void End(std::string_view note, AdShowState outcome);

  AdShow _show;
};

}  // namespace Ads::Core
