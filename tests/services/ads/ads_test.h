#pragma once

#include "engine/platform/device.h"
#include "services/ads/ad_system.h"
#include "services/ads/ads_caller.h"
#include "services/ads/load_ad_system.h"
#include "services/ads/local/local_ad_network.h"
#include "services/services_test.h"

namespace Testing {

struct AdNetwork {
  /// In the priority list; empty for the one that isn't in it.
  std::string name;
  std::string standIn;

  Ads::Local::LocalAdNetwork& Sdk() const { return *Engine::Assets::Load<Ads::Local::LocalAdNetwork>(standIn); }
  friend void PrintTo(const AdNetwork& network, std::ostream* out) { *out << network.standIn; }
};

inline const AdNetwork Mediation{"ironsource", "LocalMediationAds"}, Publisher{"kidoz", "LocalPublisherAds"},
    Placement{"super_awesome_ads", "LocalPlacementAds"}, RewardedInterstitials{"", "LocalRewardedInterstitialAds"};

class AdsTest : public ServicesTest {
 protected:
  using AdsCaller = Services::AdsCaller;
  using AdSystem = Ads::Core::AdSystem;

  AdsTest() {
    // One stand-in calls back from the pool, which virtual time would outrun.
    options.waitForPool = true;
    Restart();
  }

  /// `entries` are those of the priority list.
  void ListNetworks(std::string_view entries) {
    AddSettings(fmt::format("AdServerConfig: {{AdServerConfig: {{_config: [{}]}}}}", entries));
  }

  /// The game's own services, with the ad system left for the test to install.
  void LoadServices() { Load("- {template: services/services, LazyInitializer: remove}"); }

  /// With that network alone, and every kind of its ads loaded.
  void Start(const AdNetwork& network) {
    network.Sdk().interstitialFill = network.Sdk().bannerFill = true;
    if (!network.name.empty()) ListNetworks(fmt::format("{{network: {}, enabled: true}}", network.name));
    LoadServices();
    StartAnalytics();
    if (!network.name.empty()) Await(AdSystem::Install());
    Reload();
  }

  void Reload() {
    Step(2);
    Ads::Core::Custom::LoadAdSystem::ResetAdSystemsRetryTimerValues();
    Wait(1);
  }

  static Engine::Task<bool> ShowRewarded() {
    return AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::GainCoins, "why", AdsCaller::RewardedType::GainCoins,
                                          "Shop");
  }

  static Engine::Task<bool> ShowInterstitial() {
    return AdsCaller::ShowInterstitialAdAsync(AdsCaller::WatchAdType::EndMiniGame, "why",
                                              AdsCaller::InterstitialType::UnloadedScene, "Game");
  }

  static void SetOnline(bool online) { Engine::Service<Engine::Device>().SetReachable(online); }
};

}  // namespace Testing
