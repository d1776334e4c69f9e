/*
 * Builds the ad lists at launch from the networks that the loaded settings enable. `Install` reads
 * the settings, turns the enabled declarations into sorted installers and hands them to
 * `InitializeAsync`, which awaits each in turn and puts its three ads into the lists. State
 * tracking starts only when all the lists are filled, and `_initState` records how the run ended,
 * early exits included.
 */
#include "services/ads/ad_system.h"

#include "framework/core/app/lazy_starter.h"
#include "services/ads/load_ad_system.h"
#include "services/ads/networks/iron_source_ads.h"
#include "services/ads/networks/kidoz_ads.h"
#include "services/ads/networks/sa_ads.h"

namespace Ads::Core {
namespace {

AdSystem::Installers CreateInstallers(const std::vector<InstallerDeclaration>& declarations,
                                      const Config::AdNetworks& networks) {
  AdSystem::Installers installers;
  for (const auto& [name, create] : declarations) {
    if (!networks.GetAdEnabled(name)) continue;
    std::unique_ptr<IInitializeAdSystem> installer;
    try {
      // A constructor that throws costs only its own network; the loop goes on with the next.
      installer = create();
    } catch (const std::exception& error) {
      Engine::Log::Error("Failed to create instance of {}: {}", name, error.what());
      continue;
    }
    if (!installer->ShouldUse()) continue;
    installer->Priority = networks.GetAdPriority(name);
    installer->NetworkName = name;
    installers.push_back(std::move(installer));
  }
  // The lowest number comes first, and equal priorities keep the order of the declarations: 2, 1,
  // 1 becomes 1, 1, 2 with the two ones as they were. `FirstDisplayable` later walks the lists in
  // this order.
  std::stable_sort(installers.begin(), installers.end(), [](auto& a, auto& b) { return a->Priority < b->Priority; });
  return installers;
}

}  // namespace

/// Installs the ad system once the main scene has settled.
class LazyInitializer : public Framework::Core::LazyStarter {
  void LazyStart() override { AdSystem::Install(); }
};

REGISTER_TYPE(LazyInitializer, "Assets.Framework.Scripts.Core.Scripts.Managers.LazyInitializer");
REGISTER_ENUM(AdLoadState, "Ads.Core.Custom.AdLoadState", None, Loading, Loaded, FailedToLoad, LoadCanceled);

std::vector<InstallerDeclaration> AdSystem::Declarations() {
  namespace Names = Config::AdNetworkNames;
  return {{Names::IronSource, [] { return std::make_unique<IronSourceAdSystemInstaller>(); }},
          {Names::Kidoz, [] { return std::make_unique<KidozAdSystemInstaller>(); }},
          {Names::SuperAwesomeAds, [] { return std::make_unique<SaAdSystemInstaller>(); }}};
}

Engine::Task<> AdSystem::Install(std::vector<InstallerDeclaration> declarations) {
  const auto settings = co_await Config::LoadSettingsAsync<Config::AdServerConfig>();
  const Config::AdNetworks networks = co_await settings->InitializeAsync();
  AdSystem& system = Instance();
  if (!networks.GetAnyEnabled()) {
    Engine::Log::Warning("There are no enabled ads. Ignoring");
    // Set here because `InitializeAsync`, which otherwise sets the state, is not reached.
    system._initState = InitializeState::NoActiveNetworks;
    co_return;
  }
  Installers installers = CreateInstallers(declarations, networks);
  if (installers.empty()) {
    Engine::Log::Error("{}",
                       declarations.empty() ? "Could not find AdSystemInitializerAttribute" : "No valid ad systems!");
    system._initState = InitializeState::NoSdks;
    co_return;
  }
  Engine::Log::Info("AdSystem initializing!");
  co_await system.InitializeAsync(std::move(installers), Engine::CancellationToken::GameStopping());
}

Engine::Task<bool> AdSystem::InitializeAsync(Installers installers, Engine::CancellationToken token) {
  // A second run starts from empty lists, so no ad is listed twice.
  DropAds();
  _initState = InitializeState::Initializing;
  try {
    for (const auto& installer : installers) {
      Engine::Log::Info("Initializing {} (priority={})", installer->NetworkName, installer->Priority);
      const NetworkAds ads = co_await installer->InitializeAsync(token);
      // An installer may return normally although the token was cancelled meanwhile; its ads are
      // then left out.
      token.ThrowIfCancelled();
      Add(ads, installer->NetworkName);
    }
    InterstitialAds.TrackState();
    RewardedAds.TrackState();
    BannerAds.TrackState();
    OnInitialized.Raise();
    Engine::Log::Info("AdSystem initialized!");
    _initState = InitializeState::Initialized;
  } catch (const Engine::Cancelled&) {
    _initState = InitializeState::Canceled;
  } catch (const std::exception& error) {
    Engine::Log::Error("{}", error.what());
    DropAds();
    _initState = InitializeState::Failed;
  }
  co_return _initState == InitializeState::Initialized;
}

void AdSystem::Add(const NetworkAds& ads, const std::string& networkName) {
  // Each installer adds one ad of each kind, so all three lists keep the same priority order. The
  // pointers are used unchecked, so an installer must supply all three.
  ads.banner->NetworkName = ads.rewarded->NetworkName = ads.interstitial->NetworkName = networkName;
  InterstitialAds._ads.push_back(ads.interstitial);
  RewardedAds._ads.push_back(ads.rewarded);
  BannerAds._ads.push_back(ads.banner);
  // `LoadAdSystem` gets the ads network by network, before the next installer starts.
  Custom::LoadAdSystem::Initialize({ads.banner, ads.interstitial, ads.rewarded});
}

void AdSystem::DropAds() {
  InterstitialAds._ads.clear();
  RewardedAds._ads.clear();
  BannerAds._ads.clear();
}

}  // namespace Ads::Core
