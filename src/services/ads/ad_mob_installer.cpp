/*
 * Takes one rewarded interstitial ad through loading, showing and loading again. The SDK's reports
 * are posted to the main thread, where they change the ad and its state together, and the load
 * coroutine polls that state once a frame. A show spends the ad and makes the retry timer due, so
 * the next one is requested from the frame update.
 */
#include "services/ads/ad_mob_installer.h"

namespace Services {
namespace {

using Ads::Core::Custom::AdShowState;
using Self = Engine::Ref<AdMobInstaller>;

// Kept apart from the installer, so that one replacing another still finds the SDK started.
struct SdkState {
  bool initialized = false;
};

/// From the SDK's threads: runs `action` on the main thread, unless the installer has gone by then.
void OnMain(Self self, std::function<void(AdMobInstaller&)> action) {
  Engine::PostToMain([self, action = std::move(action)] {
    if (self) action(*self);
  });
}

}  // namespace

REGISTER_TYPE(AdMobInstaller, "AdMobInstaller");

void AdMobInstaller::Describe(Engine::TypeBuilder<AdMobInstaller>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_androidRewardedInterstitialKey", &AdMobInstaller::_androidRewardedInterstitialKey)
      .Field("_iosRewardedInterstitialKey", &AdMobInstaller::_iosRewardedInterstitialKey)
      .Property("CanBeDisplayed", &AdMobInstaller::CanBeDisplayed);
}

bool AdMobInstaller::IsInitialized() { return Engine::Service<SdkState>().initialized; }

void AdMobInstaller::OnCreate() {
  // The old object goes before the assignment, after which this would destroy the new one.
  if (_instance) Engine::Destroy(_instance->GetGameObject());
  _instance = this;
  InitializeAdMob();
}

void AdMobInstaller::InitializeAdMob() {
  const Sdk::Options options{.pauseInBackground = true, .childDirected = true, .maxContentRating = "G"};
  Sdk::Current().Initialize(options, [self = Self(this)](const std::string& status) {
    Engine::Log::Info("Admob init state: {}", status);
    OnMain(self, [](AdMobInstaller& installer) {
      // Until this is set, OnFrame doesn't tick the retry timer.
      Engine::Service<SdkState>().initialized = true;
      installer._retry.RequestNow();
    });
  });
}

void AdMobInstaller::OnFrame() {
  if (IsInitialized() && _loadState != AdState::Loaded) _retry.Tick();
}

Engine::Task<AdMobInstaller::AdState> AdMobInstaller::RequestAsync(Engine::CancellationToken token) {
  // One load runs at a time: a second caller gets Loading back at once and doesn't wait for the
  // outcome.
  if (_loadState == AdState::Loading) {
    Engine::Log::Warning("RewardedInterstitial already loading!");
    co_return _loadState;
  }
  const auto loaded = [self = Self(this)](Sdk::Ad ad) {
    Engine::Log::Info("RewardedInterstitial ad: loaded.");
    OnMain(self, [ad](AdMobInstaller& installer) {
      // Set together with the state, so that Loaded always means there is an ad; ShowAsync relies
      // on it when it takes the value.
      installer._ad = ad;
      installer._loadState = AdState::Loaded;
    });
  };
  const auto failed = [self = Self(this)](const std::string& error) {
    Engine::Log::Warning("RewardedInterstitial ad: failed to load. Error: {}", error);
    OnMain(self, [](AdMobInstaller& installer) { installer._loadState = AdState::FailedToLoad; });
  };
  // Set before loading starts, because the wait below ends as soon as the state is anything else.
  _loadState = AdState::Loading;
  try {
    Sdk::Current().Load(Key(), loaded, failed);
    while (_loadState == AdState::Loading) co_await Engine::NextFrame(token);
  } catch (...) {
    // A cancelled wait and a failing Load call both end here. Left at Loading, the state would
    // make each later request return early.
    _ad.reset();
    _loadState = AdState::LoadCanceled;
    throw;
  }
  co_return _loadState;
}

Engine::Task<bool> AdMobInstaller::ShowAsync(Engine::CancellationToken token) {
  if (!CanBeDisplayed()) co_return false;
  // The ad counts as loaded until it is spent, so the check above doesn't stop a second call while
  // the first ad is on screen.
  if (!_show.IsWaiting()) throw std::runtime_error("Already showing a Rewarded!");
  // A state of its own, which the late reports of an earlier show can't reach.
  _show = {};
  const auto show = _show.RunUntilRewarded([this] { Sdk::Current().Show(_ad.value(), CallbacksOfShow()); }, token);
  // However it ends, the next ad is wanted at once.
  co_await Engine::Until([show] { return show.IsDone(); });
  // Comes before the result is read, so it also happens if reading it throws.
  ResetRetryTimerValue();
  co_return show.Result();
}

// Call it once _show has been replaced and while _ad is still set: the callbacks keep copies of
// both and so stay tied to this show.
AdMobInstaller::Sdk::ShowCallbacks AdMobInstaller::CallbacksOfShow() {
  const auto spend = [self = Self(this), ad = _ad] {
    OnMain(self, [ad](AdMobInstaller& installer) {
      // A reward and the dismissal after it both spend. By the second time the ad is gone or the
      // next one is loaded, and that one must stay.
      if (installer._ad != ad) return;
      installer._ad.reset();
      installer._loadState = AdState::None;
    });
  };
  Sdk::ShowCallbacks callbacks;
  callbacks.presented = [show = _show] {
    Engine::Log::Info("RewardedInterstitial ad has presented.");
    show.ReportOpened();
  };
  callbacks.rewarded = [show = _show, spend] {
    // Queued before the report that can let ShowAsync finish, since an ad still marked as loaded
    // would hold back the next request.
    spend();
    show.ReportReward();
  };
  callbacks.dismissed = [show = _show, spend] {
    Engine::Log::Info("RewardedInterstitial ad dismissed.");
    spend();
    show.ReportEnded(AdShowState::Closed);
  };
  callbacks.failedToPresent = [show = _show, spend](const std::string& error) {
    Engine::Log::Error("RewardedInterstitial ad: failed to present. Error: {}", error);
    spend();
    show.ReportEnded(AdShowState::FailedToShow);
  };
  return callbacks;
}

}  // namespace Services
