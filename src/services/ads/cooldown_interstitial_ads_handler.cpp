/*
 * Decides whether an interstitial may be shown now, and reports how it went. On creation it hands
 * the analytics events to `AdsCaller` and waits for the settings of `GlobalCooldown` to begin the
 * grace period. A request then passes the checks in turn and goes on to `AdsCaller`. A refusal by
 * the cool-down and the outcome of an attempt are reported; the earlier refusals just yield false.
 */
#include "services/ads/cooldown_interstitial_ads_handler.h"

#include "engine/platform/device.h"
#include "services/ads/global_cooldown.h"

namespace Services {

using Framework::Core::GlobalCooldown;

namespace {

// Does nothing while there is no sender.
void ReportSpot(std::string_view result) {
  if (const auto sender = Framework::Core::AnalyticsSender::Instance()) sender->SendInterstitialAdSpotEvent(result);
}

}  // namespace

REGISTER_TYPE(CooldownInterstitialAdsHandler,
              "Assets.Framework.Scripts.Core.Scripts.Misc.CooldownInterstitialAdsHandler");

void CooldownInterstitialAdsHandler::Describe(Engine::TypeBuilder<CooldownInterstitialAdsHandler>& type) {
  using Self = CooldownInterstitialAdsHandler;
  type.Base<Engine::Behaviour>()
      .Field("UnlockInterstitialAds", &Self::UnlockInterstitialAds, Engine::Required)
      .Field("rewardedAdsAnalyitcs", &Self::rewardedAdsAnalyitcs, Engine::Required)
      .Field("interstitialAdsAnalyitcs", &Self::interstitialAdsAnalyitcs, Engine::Required)
      .Field("rewardedInterstitialAdsAnalyitcs", &Self::rewardedInterstitialAdsAnalyitcs, Engine::Required)
      .Property("ShouldShowAds", &Self::ShouldShowAds, &Self::SetShouldShowAds);
}

void CooldownInterstitialAdsHandler::OnCreate() {
  _instance = this;
  GlobalCooldown& cooldown = *GlobalCooldown::Instance();
  cooldown.OnLocalValuesSet.Subscribe(this, &CooldownInterstitialAdsHandler::StartGracePeriod);
  // The values may have been applied before the subscription above, and that event would then be
  // missed.
  if (cooldown.HasRemoteValues()) StartGracePeriod();

  AdsCaller::Settings& settings = AdsCaller::GetSettings();
  settings.RewardedAdsAnalyitcs = rewardedAdsAnalyitcs;
  settings.InterstitialAdsAnalyitcs = interstitialAdsAnalyitcs;
  settings.RewardedInterstitialAdsAnalyitcs = rewardedInterstitialAdsAnalyitcs;
}

// The grace period is as long as the cool-down: with 120 seconds, ads open 120 seconds after the
// values are applied.
void CooldownInterstitialAdsHandler::StartGracePeriod() {
  EnableAdsDelayed(GlobalCooldown::Instance()->CooldownSeconds());
}

void CooldownInterstitialAdsHandler::EnableAdsDelayed(int delay) {
  // Drops the pending call, so the latest delay counts: 10 given during a wait of 120 opens the
  // gate 10 seconds from now.
  CancelCalls("EnableAds");
  CallLater("EnableAds", static_cast<float>(delay), [this] { _shouldShowAds = true; });
}

Engine::Task<bool> CooldownInterstitialAdsHandler::ShowInterstitialAd(AdsCaller::WatchAdType watchAdType,
                                                                      std::string reason,
                                                                      AdsCaller::InterstitialType type,
                                                                      std::string source) {
  if (!Engine::Service<Engine::Device>().IsReachable()) co_return false;
  if (!UnlockInterstitialAds->Value() || !_shouldShowAds) co_return false;
  if (!GlobalCooldown::Instance()->EnoughTimeHasPassed()) {
    ReportSpot(AdsOnCooldown);
    co_return false;
  }
  const bool shown = co_await AdsCaller::ShowInterstitialAdAsync(watchAdType, reason, type, source);
  // The status belongs to the last attempt, so it is read right after the show ends.
  ReportSpot(Engine::EnumName(AdsCaller::GetAdStatus()));
  co_return shown;
}

}  // namespace Services
