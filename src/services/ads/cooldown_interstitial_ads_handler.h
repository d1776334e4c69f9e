#pragma once

#include "framework/utility/values/savable_value.h"
#include "services/ads/ads_caller.h"

namespace Services {

/// The gate in front of interstitials. One passes only online, once they are unlocked, after a grace period at
/// start-up, and when the `GlobalCooldown`, which must be created before this, has run out.
class CooldownInterstitialAdsHandler : public Engine::Behaviour {
 public:
  static constexpr const char* AdsOnCooldown = "CD";

  static void Describe(Engine::TypeBuilder<CooldownInterstitialAdsHandler>& type);
  static Engine::Ref<CooldownInterstitialAdsHandler> Instance() { return _instance; }

  /// Whether one was shown.
  Engine::Task<bool> ShowInterstitialAd(AdsCaller::WatchAdType watchAdType, std::string reason,
                                        AdsCaller::InterstitialType type, std::string source);

  /// Ends the grace period in `delay` seconds, instead of when it would have.
  void EnableAdsDelayed(int delay);
  bool ShouldShowAds() const { return _shouldShowAds; }
  void SetShouldShowAds(bool show) { _shouldShowAds = show; }

 private:
  void OnCreate() override;
  void StartGracePeriod();

  static inline Engine::Ref<CooldownInterstitialAdsHandler> _instance;
  Engine::Ref<Framework::SavableBoolValue> UnlockInterstitialAds;
  Engine::Ref<CasualFirebase::GenericEvent> rewardedAdsAnalyitcs, interstitialAdsAnalyitcs,
      rewardedInterstitialAdsAnalyitcs;
  bool _shouldShowAds = false;
};

}  // namespace Services
