#pragma once

#include "services/ads/ad.h"

namespace Ads::Core {

/// The ads of one kind, in priority order.
template <class Ad>
class AdList : public Engine::Tracked {
 public:
  /// The first displayable ad has changed; it may now be null.
  Engine::Event<Ad*> AvailableChanged;

  const std::vector<std::shared_ptr<Ad>>& All() const { return _ads; }

  /// The first that can be displayed and is a `T`, or null. This is the whole fallback rule.
  template <class T = Ad>
  T* FirstDisplayable() const {
    for (const auto& ad : _ads) {
      T* match = dynamic_cast<T*>(ad.get());
      if (match && match->CanBeDisplayed()) return match;
    }
    return nullptr;
  }

 private:
  friend class AdSystem;

  void TrackState() {
    for (const auto& ad : _ads) ad->LoadStateChanged.Subscribe(this, &AdList::Announce);
  }

  void Announce() {
    Ad* first = FirstDisplayable();
    if (std::exchange(_announced, first) != first) AvailableChanged.Raise(first);
  }

  std::vector<std::shared_ptr<Ad>> _ads;
  Engine::Ref<Ad> _announced;
};

/// An installer, and the name under which the priority list switches it on.
struct InstallerDeclaration {
  std::string networkName;
  std::function<std::unique_ptr<IInitializeAdSystem>()> create;
};

/// The one way in to the ad networks.
class AdSystem : public Engine::Tracked {
 public:
  enum class InitializeState { None, Initializing, Initialized, NoActiveNetworks, NoSdks, Canceled, Failed };
  using Installers = std::vector<std::unique_ptr<IInitializeAdSystem>>;

  static AdSystem& Instance() { return Engine::Service<AdSystem>(); }
  /// Of the networks that are built in.
  static std::vector<InstallerDeclaration> Declarations();
  /// Reads the priority list and starts the networks that it enables, the preferred one first. Once per launch.
  static Engine::Task<> Install(std::vector<InstallerDeclaration> declarations = Declarations());

  /// `InitState` is still `Initializing`.
  Engine::Event<> OnInitialized;

  AdList<IRewardedAd> RewardedAds;
  AdList<IInterstitialAd> InterstitialAds;
  AdList<IBannerAd> BannerAds;

  InitializeState InitState() const { return _initState; }
  /// One installer after the other. Cancelling keeps the ads installed so far; any other failure drops them all.
  Engine::Task<bool> InitializeAsync(Installers installers, Engine::CancellationToken token);

 private:
  void Add(const NetworkAds& ads, const std::string& networkName);
  void DropAds();

  InitializeState _initState = InitializeState::None;
};

}  // namespace Ads::Core
