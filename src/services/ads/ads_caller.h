#pragma once

#include "services/analytics/analytics_sender.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Ads::Core::Custom {
struct AdImpressionData;
}

namespace Services {

/// How the whole game shows ads: one full-screen ad at a time, with the sound off, and every step reported. The shows
/// never throw; `reason` and `source` go to analytics as they are.
class AdsCaller {
 public:
  enum class AdStatus { AdStarted, AdWatched, AdCanceled, AdFailed };
  enum class AdType { Rewarded, Interstitial, RewardedInterstitial };
  enum class BannerStatus { BannerShow, BannerHide, BannerAlreadyShow, NullBanner, FailedToShow };

  using WatchAdType = Framework::Core::AnalyticsSender::WatchAdType;
  using RewardedType = Framework::Core::RewardedAdsAnalyticsEventHelper::WatchAdType;
  using InterstitialType = InterstitialAdsAnalyticsEventHelper::WatchAdType;

  struct Settings {
    Engine::Ref<CasualFirebase::GenericEvent> RewardedAdsAnalyitcs, InterstitialAdsAnalyitcs,
        RewardedInterstitialAdsAnalyitcs;
    /// Which kind `ShowRemoteControlledRewardedAdAsync` shows.
    bool EnableRewardedInterstitialAds = true;
  };

  static constexpr const char* ForcedAdReason = "forced_interstitial";

  static Settings& GetSettings() { return Engine::Service<Settings>(); }

  /// Of the last attempt. One that was refused because another was running leaves `AdStarted`.
  static AdStatus GetAdStatus();
  static AdType GetAdType();

  /// Whether a network is installed, whatever it has loaded.
  static bool HasRewardedAdProvider();
  static bool HasInterstitialAdProvider();
  static bool HasBannerAdProvider();

  /// These three yield whether the reward was earned.
  static Engine::Task<bool> ShowRewardedAdAsync(WatchAdType watchAdType, std::string reason, RewardedType type,
                                                std::string source);
  static Engine::Task<bool> ShowRewardedInterstitialAdAsync(WatchAdType watchAdType, std::string reason,
                                                            RewardedType type, std::string source);
  static Engine::Task<bool> ShowRemoteControlledRewardedAdAsync(WatchAdType watchAdType, std::string reason,
                                                                RewardedType type, std::string source);
  /// Whether it was shown. This ignores the cool-down: see `CooldownInterstitialAdsHandler`.
  static Engine::Task<bool> ShowInterstitialAdAsync(WatchAdType watchAdType, std::string reason, InterstitialType type,
                                                    std::string source);

  /// Shows or hides the banner.
  static BannerStatus ShowBannerAds(bool state);
  static void SendImpressionDataAnalytics(const Ads::Core::Custom::AdImpressionData& data);
};

}  // namespace Services
