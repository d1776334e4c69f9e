#pragma once

#include "framework/utility/values/savable_value.h"

namespace Game {

/// Decides when the ad banner is on screen, and keeps asking for one that isn't ready.
class BannerAdsManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BannerAdsManager>& type);
  static Engine::Ref<BannerAdsManager> Instance() { return _instance; }

  Engine::Ref<Framework::SavableBoolValue> UnlockAdsBoolValue;

  /// Only once ads are unlocked.
  void TryShowBannerAds();
  void TryShowBanners();
  void HideBannerAds();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void HandleUnlockChanged();
  void RetryShowBannerAds();

  static inline Engine::Ref<BannerAdsManager> _instance;
};

}  // namespace Game
