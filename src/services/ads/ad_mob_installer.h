#pragma once

#include "services/ads/ad_retry.h"
#include "services/ads/ad_sdks.h"
#include "services/ads/ad_show.h"

namespace Services {

/// Keeps one rewarded interstitial loaded and shows it. Its network is no part of the priority list.
class AdMobInstaller : public Engine::Behaviour {
 public:
  using AdState = Ads::Core::AdLoadState;

  static constexpr const char* AdsNetworkName = "GoogleMobileAds";

  static void Describe(Engine::TypeBuilder<AdMobInstaller>& type);
  /// A new one destroys the object of the last.
  static Engine::Ref<AdMobInstaller> Instance() { return _instance; }
  /// Whether the SDK has started, in this launch.
  static bool IsInitialized();

  const std::string& Key() const { return _androidRewardedInterstitialKey; }
  AdState AdLoadState() const { return _loadState; }
  bool CanBeDisplayed() const { return _loadState == AdState::Loaded && IsInitialized(); }

  /// The first ad is requested as soon as the SDK is up.
  void InitializeAdMob();
  /// The next frame requests an ad, if none is loaded.
  void ResetRetryTimerValue() { _retry.MakeDue(); }
  Engine::Task<AdState> RequestAsync(Engine::CancellationToken token);
  /// Whether the reward was earned.
  Engine::Task<bool> ShowAsync(Engine::CancellationToken token);

 private:
  using Sdk = Ads::Sdk::IRewardedInterstitialSdk;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override { _retry.Cancel(); }
  Sdk::ShowCallbacks CallbacksOfShow();

  static inline Engine::Ref<AdMobInstaller> _instance;
  std::string _androidRewardedInterstitialKey, _iosRewardedInterstitialKey;
  AdState _loadState = AdState::None;
  std::optional<Sdk::Ad> _ad;
  Ads::Core::Custom::AdShow _show;
  Ads::Core::Custom::AdRetry _retry{[this](Engine::CancellationToken token) { return RequestAsync(token); },
                                    AdsNetworkName};
};

}  // namespace Services
