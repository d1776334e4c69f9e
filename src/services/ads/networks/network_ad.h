#pragma once

#include "services/ads/ad.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_show.h"

// What the adapters of all networks share.

namespace Ads::Config {

/// The base of a network's settings: which kinds of ad start enabled.
class NetworkSettings : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<NetworkSettings>& type);

  Core::NetworkAds Enable(Core::NetworkAds ads) const;

 private:
  bool _enableBanner = true, _enableInterstitial = true, _enableRewarded = true;
};

}  // namespace Ads::Config

namespace Ads::Core {

using Custom::AdShow;
using Custom::AdShowState;

/// The enabled flag, the load state and the load request. In its messages, {0} stands for the type's name.
template <class Interface>
class NetworkAd : public Interface {
 public:
  bool Enabled() const override { return _enabled; }
  void SetEnabled(bool enabled) override;
  AdLoadState LoadState() const override { return _loadState; }
  bool CanBeDisplayed() const override { return _loadState == AdLoadState::Loaded && _enabled; }
  Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken token) override;
  std::string_view TypeName() const override { return _texts.typeName; }

 protected:
  struct Texts {
    const char* typeName;
    const char* alreadyLoading;
    const char* notReady;
    Engine::Log::Level notReadyLevel = Engine::Log::Level::Warning;
    /// Logged at the end of a request, if given; {1} is the state reached.
    const char* requestEnded = nullptr;
  };

  explicit NetworkAd(Texts texts) : _texts(texts) {}

  /// Whether the SDK holds an ad already, so that nothing need be asked.
  virtual bool SdkHasAd() const { return false; }
  /// The SDK's reports end the request, through `SetLoadState`.
  virtual void StartLoading() {}
  /// Once for each frame of the wait.
  virtual void WhileLoading() {}

  void SetLoadState(AdLoadState state);
  /// Logs why if the ad can't be shown.
  bool CheckReady() const;
  /// Logs `what` after the type's name.
  void Note(std::string_view what) const { Engine::Log::Info("{} {}", _texts.typeName, what); }

 private:
  Texts _texts;
  bool _enabled = false;
  AdLoadState _loadState = AdLoadState::None;
};

extern template class NetworkAd<IBannerAd>;
extern template class NetworkAd<IInterstitialAd>;
extern template class NetworkAd<IRewardedAd>;

class NetworkBanner : public NetworkAd<IBannerAd> {
 public:
  Engine::Event<> AdOpened, AdClosed;

  /// Disabling also hides it.
  void SetEnabled(bool enabled) override;
  bool Show() override;
  void Hide() override;
  bool IsVisible() const override { return _isVisible; }
  int SizeInPixels() const override { return 0; }

 protected:
  using NetworkAd::NetworkAd;

  virtual void SetVisibleInSdk(bool visible) = 0;
  /// For a banner that has just loaded, and that is to stay out of sight until it is asked for. Tells nobody.
  void ForgetVisibility() { _isVisible = false; }

 private:
  bool _isVisible = false;
};

/// An interstitial that doesn't refuse a second show: that asks the SDK again and ends with the first.
class JoinableInterstitial : public NetworkAd<IInterstitialAd> {
 public:
  Engine::Task<bool> ShowAsync() override;

 protected:
  using NetworkAd::NetworkAd;

  virtual void ShowInSdk() = 0;
  /// The ad is spent or was lost, which also ends a show.
  void Unload(AdLoadState state, AdShowState outcome = AdShowState::FailedToShow);

  AdShow _show;

 private:
  Engine::Task<bool> _running;
};

}  // namespace Ads::Core
