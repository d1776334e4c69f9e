/*
 * Implements what the network adapters share: enabling, load state, load requests, banner
 * visibility and interstitials that can be shown twice. A request sets `Loading`, calls the
 * adapter's `StartLoading` and then waits frame by frame until a report changes the state through
 * `SetLoadState`. Showing first passes `CheckReady`, which needs the ad to be both loaded and
 * enabled.
 */
#include "services/ads/networks/network_ad.h"

namespace Ads::Config {

void NetworkSettings::Describe(Engine::TypeBuilder<NetworkSettings>& type) {
  type.Base<Engine::Asset>()
      .Field("_enableBanner", &NetworkSettings::_enableBanner)
      .Field("_enableInterstitial", &NetworkSettings::_enableInterstitial)
      .Field("_enableRewarded", &NetworkSettings::_enableRewarded);
}

// Uses all three pointers unchecked, so none may be null. The pointers are shared, so the caller's
// ads change even if it ignores the returned copy.
Core::NetworkAds NetworkSettings::Enable(Core::NetworkAds ads) const {
  ads.banner->SetEnabled(_enableBanner);
  ads.interstitial->SetEnabled(_enableInterstitial);
  ads.rewarded->SetEnabled(_enableRewarded);
  return ads;
}

}  // namespace Ads::Config

namespace Ads::Core {

template <class Interface>
void NetworkAd<Interface>::SetEnabled(bool enabled) {
  // Raises the event only on a real change. The flag starts false, so enabling a new ad raises it
  // and disabling one doesn't.
  if (std::exchange(_enabled, enabled) != enabled) this->EnabledStateChanged.Raise(enabled);
}

template <class Interface>
void NetworkAd<Interface>::SetLoadState(AdLoadState state) {
  // Stored before the event, so listeners that read `LoadState` see the new value. The event is
  // raised even if the state is the same as before.
  _loadState = state;
  this->LoadStateChanged.Raise(state);
}

template <class Interface>
bool NetworkAd<Interface>::CheckReady() const {
  if (NetworkAd::CanBeDisplayed()) return true;
  Engine::Log::Write(_texts.notReadyLevel, fmt::format(fmt::runtime(_texts.notReady), _texts.typeName));
  return false;
}

template <class Interface>
Engine::Task<AdLoadState> NetworkAd<Interface>::RequestAsync(Engine::CancellationToken token) {
  if (_loadState == AdLoadState::Loading) {
    throw std::runtime_error(fmt::format(fmt::runtime(_texts.alreadyLoading), _texts.typeName));
  }
  if (SdkHasAd()) {
    SetLoadState(AdLoadState::Loaded);
    co_return AdLoadState::Loaded;
  }
  // Must come before `StartLoading`: a report that arrives inside that call would otherwise be
  // overwritten by `Loading`, and the loop would wait for another one.
  SetLoadState(AdLoadState::Loading);
  try {
    StartLoading();
    while (_loadState == AdLoadState::Loading) {
      WhileLoading();
      co_await Engine::NextFrame(token);
    }
  } catch (...) {
    // Nobody asks again for an ad that is left `Loading`.
    if (_loadState == AdLoadState::Loading) {
      SetLoadState(token.IsCancelled() ? AdLoadState::LoadCanceled : AdLoadState::FailedToLoad);
    }
    throw;
  }
  if (_texts.requestEnded) {
    Engine::Log::Info(fmt::runtime(_texts.requestEnded), _texts.typeName, Engine::EnumName(_loadState));
  }
  co_return _loadState;
}

// The template bodies live in this file, so each interface needs a line here to match its `extern
// template` in the header.
template class NetworkAd<IBannerAd>;
template class NetworkAd<IInterstitialAd>;
template class NetworkAd<IRewardedAd>;

void NetworkBanner::SetEnabled(bool enabled) {
  NetworkAd::SetEnabled(enabled);
  if (!Enabled()) Hide();
}

bool NetworkBanner::Show() {
  if (!CheckReady()) return false;
  SetVisibleInSdk(true);
  _isVisible = true;
  VisibleStateChanged.Raise(*this, true);
  AdOpened.Raise();
  return true;
}

void NetworkBanner::Hide() {
  if (!_isVisible) return;
  // The SDK and the flag change before the events, so listeners already find `IsVisible` false.
  SetVisibleInSdk(false);
  _isVisible = false;
  VisibleStateChanged.Raise(*this, false);
  AdClosed.Raise();
}

Engine::Task<bool> JoinableInterstitial::ShowAsync() {
  if (!CheckReady()) co_return false;
  if (_show.IsWaiting()) {
    _running = _show.RunInterstitial([this] { ShowInSdk(); });
  } else {
    ShowInSdk();
  }
  // Awaits a copy, so `_running` stays in place for later callers to join.
  co_return co_await Engine::Task(_running);
}

void JoinableInterstitial::Unload(AdLoadState state, AdShowState outcome) {
  // The show's outcome is reported first, so listeners of `LoadStateChanged` find it already
  // settled.
  _show.ReportEnded(outcome);
  SetLoadState(state);
}

}  // namespace Ads::Core
