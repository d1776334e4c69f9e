#pragma once

#include "services/ads/ad_retry.h"

namespace Ads::Core::Custom {

/// Keeps one ad loaded. It is enabled only while the ad needs a request; the first comes after 50 to 55 seconds.
class LoadAdSystem : public Engine::Behaviour {
 public:
  /// Makes a loader for each, on one object that outlives scenes.
  static void Initialize(const std::vector<std::shared_ptr<IAd>>& ads);
  /// Every loader requests at its next frame.
  static void ResetAdSystemsRetryTimerValues();

 private:
  void OnFirstFrame() override;
  void OnFrame() override { _retry->Tick(); }
  void OnDestroy() override { _retry->Cancel(); }
  void UpdateState();

  std::shared_ptr<IAd> _ad;
  std::optional<AdRetry> _retry;
};

}  // namespace Ads::Core::Custom
