#pragma once

#include "engine/engine.h"

namespace Ads::Core::Custom {

/// `None` is also the state after a show.
enum class AdLoadState { None, Loading, Loaded, FailedToLoad, LoadCanceled };

/// One kind of ad of one network. Main thread only.
class IAd : public Engine::Tracked {
 public:
  Engine::Event<bool> EnabledStateChanged;
  /// At every assignment, also of the same state.
  Engine::Event<AdLoadState> LoadStateChanged;
  /// As the priority list has it.
  std::string NetworkName;

  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual AdLoadState LoadState() const = 0;
  virtual bool CanBeDisplayed() const = 0;
  /// Yields the state that the load reached.
  virtual Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken token) = 0;
  /// For the log.
  virtual std::string_view TypeName() const = 0;
};

class IBannerAd : public IAd {
 public:
  Engine::Event<IBannerAd&, bool> VisibleStateChanged;

  /// Whether it is now displayed.
  virtual bool Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
  /// The height it takes, or 0 if its network doesn't say.
  virtual int SizeInPixels() const = 0;
};

class IInterstitialAd : public IAd {
 public:
  /// Whether it was shown.
  virtual Engine::Task<bool> ShowAsync() = 0;
};

class IRewardedAd : public IAd {
 public:
  /// Whether the reward was earned.
  virtual Engine::Task<bool> ShowAsync(Engine::CancellationToken token) = 0;
};

struct AdImpressionData {
  std::string AdPlatform, AdNetwork, AdUnit, AdFormat, AdCurrency;
  std::optional<double> AdRevenue;
};

/// An ad whose network tells what each impression earned.
class IReportsImpressions {
 public:
  virtual ~IReportsImpressions() = default;

  Engine::Event<const AdImpressionData&> OnAdImpressionDataReceived;
};

}  // namespace Ads::Core::Custom

namespace Ads::Core {

using Custom::AdLoadState;
using Custom::IAd;
using Custom::IBannerAd;
using Custom::IInterstitialAd;
using Custom::IRewardedAd;

/// An ad that its network knows by number.
class IPlacementId {
 public:
  virtual ~IPlacementId() = default;
  virtual int PlacementId() const = 0;
};

/// None is ever null: a kind that is switched off is disabled.
struct NetworkAds {
  std::shared_ptr<IRewardedAd> rewarded;
  std::shared_ptr<IBannerAd> banner;
  std::shared_ptr<IInterstitialAd> interstitial;
};

/// Starts one network.
class IInitializeAdSystem {
 public:
  virtual ~IInitializeAdSystem() = default;

  /// Lower is preferred.
  int Priority = 0;
  std::string NetworkName;

  /// False leaves the network out on this device.
  virtual bool ShouldUse() const { return true; }
  virtual Engine::Task<NetworkAds> InitializeAsync(Engine::CancellationToken token) = 0;
};

}  // namespace Ads::Core
