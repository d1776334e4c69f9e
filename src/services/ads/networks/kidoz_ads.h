/*
 * Declares the settings, the installer and the three ad types of one network. Each ad joins two
 * bases: a shared network class that keeps the load state and runs requests, and `KidozAd`, which
 * passes it the SDK's reports of its kind. Calls go out through the small overrides such as
 * `StartLoading`, and answers come back through `Handle`.
 */
#pragma once

#include "services/ads/ad_sdks.h"
#include "services/ads/networks/network_ad.h"

namespace Ads::Config {

class KidozAdsConfig : public NetworkSettings {
 public:
  static constexpr const char* ResourcesConfigName = "KidozAdsConfiguration";

  static void Describe(Engine::TypeBuilder<KidozAdsConfig>& type);

  const std::string& DeveloperId() const { return _developerId; }
  const std::string& SecurityToken() const { return _securityToken; }
  Sdk::IPublisherSdk::BannerPosition BannerPosition() const { return _bannerPosition; }

 private:
  std::string _developerId, _securityToken;
  // Used when the settings asset holds no position of its own.
  Sdk::IPublisherSdk::BannerPosition _bannerPosition = Sdk::IPublisherSdk::BannerPosition::Bottom;
};

}  // namespace Ads::Config

namespace Ads::Core {

class KidozAdSystemInstaller : public IInitializeAdSystem {
 public:
  /// After this long the other networks get their turn; this one's ads load if its SDK ever comes up.
  static constexpr float WaitForSdkSeconds = 10;

  Engine::Task<NetworkAds> InitializeAsync(Engine::CancellationToken token) override;
};

/// Hears the SDK's reports about one kind of ad.
class KidozAd {
 public:
  virtual ~KidozAd() = default;

 protected:
  using Report = Sdk::IPublisherSdk::Report;

  KidozAd(Engine::Tracked* owner, Sdk::AdKind kind);
  // Runs only for reports of the kind given to the constructor. When a load ends, it must move the
  // state off `Loading`, or `RequestAsync` keeps waiting.
  virtual void Handle(Report report, const std::string& text) = 0;

  // Initialised before the constructor's body, which already subscribes through it.
  Sdk::IPublisherSdk& _sdk = Sdk::IPublisherSdk::Current();
};

class KidozBannerAd : public NetworkBanner, public KidozAd {
 public:
  explicit KidozBannerAd(Sdk::IPublisherSdk::BannerPosition position);

 private:
  void StartLoading() override { _sdk.LoadBanner(_bannerPosition); }
  void SetVisibleInSdk(bool visible) override { _sdk.SetBannerVisible(visible); }
  void Handle(Report report, const std::string& text) override;

  // Fixed at construction and passed along with each load, so a new position needs a new ad
  // object.
  Sdk::IPublisherSdk::BannerPosition _bannerPosition;
};

class KidozInterstitialAd : public JoinableInterstitial, public KidozAd {
 public:
  KidozInterstitialAd();

  // Raised from `Handle`. `AdClosed` comes before the ad is unloaded, so its listeners still see
  // the old load state.
  Engine::Event<> AdOpened, AdClosed;

 private:
  // Lets `RequestAsync` finish at once with `Loaded` when the SDK already has an interstitial, for
  // instance one loaded after the last was closed.
  bool SdkHasAd() const override { return _sdk.IsInterstitialLoaded(); }
  void StartLoading() override { _sdk.Load(Sdk::AdKind::Interstitial); }
  void ShowInSdk() override { _sdk.Show(Sdk::AdKind::Interstitial); }
  void Handle(Report report, const std::string& text) override;
};

/// Its show lasts while it is `Loaded`, so the reward itself ends it.
class KidozRewardedAd : public NetworkAd<IRewardedAd>, public KidozAd {
 public:
  KidozRewardedAd();

  Engine::Event<> AdOpened, AdClosed, FailedToShow, Rewarded;

  Engine::Task<bool> ShowAsync(Engine::CancellationToken token) override;

 private:
  // Called by `RequestAsync` and also by `Handle` after a close, to fetch the next video.
  void StartLoading() override { _sdk.Load(Sdk::AdKind::Rewarded); }
  void Handle(Report report, const std::string& text) override;

  // Belongs to the current show: `ShowAsync` clears it, and the `Done` report sets it.
  bool _reward = false;
};

}  // namespace Ads::Core
