// The panel's ad modules: one per network and kind of ad, each showing the first ad of its network that can show.

#include "game/flow/test_panel/manual_test_modules.h"
#include "services/ads/ad_mob_installer.h"
#include "services/ads/ad_system.h"
#include "services/ads/networks/iron_source_ads.h"
#include "services/ads/networks/kidoz_ads.h"
#include "services/ads/networks/sa_ads.h"

namespace Game {

using namespace Engine;
using namespace Ads::Core;

namespace {

constexpr std::string_view Prefix = "<color=cyan>[TriggerAdBase]</color>";

/// The show that a module class started last, to be cancelled by its next press.
template <class Module>
struct LastRewardedShow {
  // Empty until the first show of this module class.
  std::optional<CancellationSource> source;

  // Cancels the token given to the show before and hands out one from a new source, so at most one
  // token per holder is still uncancelled. The old source has to be cancelled before `emplace`
  // destroys it.
  CancellationToken Renew() {
    if (source) source->Cancel();
    source.emplace();
    return source->Token();
  }
};

// `Module` serves only as the key to its holder. TriggerAdIronsource and
// TriggerRewardedAdIronsource both come through TriggerRewardedAd<IronSourceRewardedAd>, so they
// share one holder, and a press on either cancels the show that the other started. The name is
// taken by value because the coroutine still needs it after ShowAd has returned.
template <class Module>
Task<> ShowRewarded(IRewardedAd* ad, std::string name) {
  const CancellationToken token = Service<LastRewardedShow<Module>>().Renew();
  try {
    co_await ad->ShowAsync(token);
  } catch (...) {
    Log::Warning("{} {} Exception", Prefix, name);
    throw;
  }
}

// Takes no token, so unlike a rewarded show it isn't cancelled by the next press.
Task<> ShowInterstitial(IInterstitialAd* ad, std::string name) {
  try {
    co_await ad->ShowAsync();
  } catch (...) {
    Log::Warning("{} {} Exception", Prefix, name);
    throw;
  }
}

}  // namespace

template <class AdT>
void TriggerRewardedAd<AdT>::ShowAd() {
  AdT* const ad = AdSystem::Instance().RewardedAds.template FirstDisplayable<AdT>();
  if (!ad) {
    Log::Warning("{} No {} available", Prefix, AdName());
    return;
  }
  // Not awaited: ShowAd returns without waiting for the ad to end, and a failure is logged inside
  // the coroutine.
  ShowRewarded<TriggerRewardedAd<AdT>>(ad, std::string(AdName()));
}

template <class AdT>
void TriggerInterstitialAd<AdT>::ShowAd() {
  AdT* const ad = AdSystem::Instance().InterstitialAds.template FirstDisplayable<AdT>();
  if (!ad) {
    Log::Warning("{} No {} available", Prefix, AdName());
    return;
  }
  ShowInterstitial(ad, std::string(AdName()));
}

// Declares a module that supplies only its AdName, takes ShowAd from `Kind<Ad>` and is registered
// under its own class name through `#Name`. The Kidoz rewarded line, for one, registers
// "TriggerRewardedAdKidoz" and warns "No RewardedAdKidoz available" when there is nothing to show.
// The closing semicolon comes from the place of use.
#define VOSTREL_AD_MODULE(Name, Kind, Ad, Text)                                   \
  class Name : public Kind<Ad> {                                                  \
   public:                                                                        \
    static void Describe(TypeBuilder<Name>& type) { type.Base<TriggerAdBase>(); } \
                                                                                  \
   private:                                                                       \
    std::string_view AdName() const override { return Text; }                     \
  };                                                                              \
  REGISTER_TYPE(Name, #Name)

// The first network's rewarded ad under the module name of its own, beside the one that names it rewarded.
VOSTREL_AD_MODULE(TriggerAdIronsource, TriggerRewardedAd, IronSourceRewardedAd, "AdIronsource");
VOSTREL_AD_MODULE(TriggerRewardedAdIronsource, TriggerRewardedAd, IronSourceRewardedAd, "RewardedAdIronsource");
VOSTREL_AD_MODULE(TriggerRewardedAdKidoz, TriggerRewardedAd, KidozRewardedAd, "RewardedAdKidoz");
VOSTREL_AD_MODULE(TriggerRewardedAdSuperawesome, TriggerRewardedAd, SaRewardedAd, "RewardedAdSuperawesome");
VOSTREL_AD_MODULE(TriggerInterstitialAdIronsource, TriggerInterstitialAd, IronSourceInterstitialAd,
                  "InterstitialAdIronsource");
VOSTREL_AD_MODULE(TriggerInterstitialAdKidoz, TriggerInterstitialAd, KidozInterstitialAd, "InterstitialAdKidoz");
VOSTREL_AD_MODULE(TriggerInterstitialAdSuperawesome, TriggerInterstitialAd, SaInterstitialAd,
                  "InterstitialAdSuperawesome");

#undef VOSTREL_AD_MODULE

/// The rewarded interstitial of the fourth network, through its own installer.
class TriggerRewardedInterstitialAdAdMob : public TriggerAdBase {
 public:
  static void Describe(TypeBuilder<TriggerRewardedInterstitialAdAdMob>& type) { type.Base<TriggerAdBase>(); }

  void ShowAd() override {
    const auto installer = Services::AdMobInstaller::Instance();
    if (!installer) {
      Log::Warning("{}AdMob not available", Prefix);
      return;
    }
    if (!installer->CanBeDisplayed()) {
      // So that it asks for another at once.
      installer->ResetRetryTimerValue();
      Log::Warning("{} No RewardedInterstitialAd from AdMob available", Prefix);
      return;
    }
    Show(installer);
  }

 private:
  // Static, with the installer passed in, so the coroutine holds no pointer to the module, which
  // may be destroyed while the ad is still showing.
  static Task<> Show(Ref<Services::AdMobInstaller> installer) {
    // Keyed by this class, so a press here cancels only the show that this module started before.
    const CancellationToken token = Service<LastRewardedShow<TriggerRewardedInterstitialAdAdMob>>().Renew();
    try {
      co_await installer->ShowAsync(token);
    } catch (...) {
      Log::Warning("{} RewardedInterstitialAd from AdMob Exception", Prefix);
      throw;
    }
  }
};
REGISTER_TYPE(TriggerRewardedInterstitialAdAdMob, "TriggerRewardedInterstitialAdAdMob");

}  // namespace Game
