/*
 * Serves two behaviours: one only describes its layout measures to the engine, the other is a
 * small test panel for ads. On its first frame the panel subscribes to its buttons and ties three
 * of them to the ad lists of `AdSystem`, so that each can be pressed only while its list has
 * something to show. A click takes the first displayable ad and shows it. Full-screen ads run as
 * tasks that hide their button meanwhile, while a banner is kept in `_bannerAd` until it is
 * hidden.
 */
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "services/ads/ad_system.h"

namespace Ads {

/// Marks the room that a layout keeps for the banner. It holds only the measures.
class BannerUIElement : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BannerUIElement>& type) {
    type.Base<Engine::Behaviour>()
        .Field("_defaultCanvasHeight", &BannerUIElement::_defaultCanvasHeight)
        .Field("_defaultValue", &BannerUIElement::_defaultValue)
        .Field("_iosBonus", &BannerUIElement::_iosBonus)
        .Field("_layoutElement", &BannerUIElement::_layoutElement)
        .Field("_layoutGroup", &BannerUIElement::_layoutGroup);
  }

 private:
  float _defaultCanvasHeight = 480, _defaultValue = 42.2f;
  int _iosBonus = 6;
  Engine::Ref<Engine::LayoutElement> _layoutElement;
  Engine::Ref<Engine::LayoutGroup> _layoutGroup;
};

REGISTER_TYPE(BannerUIElement, "Ads.BannerUIElement");

}  // namespace Ads

namespace Services {

using Ads::Core::AdSystem;

/// Four buttons that try the ad system directly, for developers.
class AdsUseExamples : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<AdsUseExamples>& type) {
    type.Base<Engine::Behaviour>()
        .Field("_showRewardedAdButton", &AdsUseExamples::_showRewardedAdButton, Engine::Required)
        .Field("_showBannerButton", &AdsUseExamples::_showBannerButton, Engine::Required)
        .Field("_hideBannerButton", &AdsUseExamples::_hideBannerButton, Engine::Required)
        .Field("_showInterstitialButton", &AdsUseExamples::_showInterstitialButton, Engine::Required);
  }

 private:
  void OnFirstFrame() override {
    _showRewardedAdButton->onClick.Subscribe(this, &AdsUseExamples::ShowRewardedAdClicked);
    _showInterstitialButton->onClick.Subscribe(this, &AdsUseExamples::ShowInterstitialAdClicked);
    _showBannerButton->onClick.Subscribe(this, &AdsUseExamples::ShowBannerAdClicked);
    _hideBannerButton->onClick.Subscribe(this, &AdsUseExamples::HideBannerAdClicked);
    Follow(AdSystem::Instance().InterstitialAds, _showInterstitialButton);
    Follow(AdSystem::Instance().BannerAds, _showBannerButton);
    Follow(AdSystem::Instance().RewardedAds, _showRewardedAdButton);
    // No banner is up yet, so there is nothing to hide. From here on `OfferHiding` swaps this
    // button with the show button.
    _hideBannerButton->GetGameObject().SetActive(false);
  }

  // Reaches the last rewarded show through the token it was given. Interstitials are shown without
  // a token.
  void OnDestroy() override { _showCancellation.Cancel(); }

  // `AvailableChanged` tells only of later changes, so the present state is read first. The
  // handler outlives this call and therefore keeps its own copy of `button`.
  template <class Ad>
  void Follow(Ads::Core::AdList<Ad>& ads, Engine::Ref<Engine::Button> button) {
    button->SetInteractable(ads.FirstDisplayable() != nullptr);
    ads.AvailableChanged.Subscribe(this, [button](Ad* ad) { button->SetInteractable(ad != nullptr); });
  }

  // Null if the list has nothing to show, so callers must check the result.
  template <class Ad>
  static Ad* Take(const Ads::Core::AdList<Ad>& ads) {
    Ad* ad = ads.FirstDisplayable();
    if (!ad) Engine::Log::Error("WTF!");
    return ad;
  }

  // Keeps the button away until the task is done, so that a second click can't start another show
  // over the first. The result is read only after that.
  Engine::Task<> HideDuring(Engine::Ref<Engine::Button> button, Engine::Task<bool> show) {
    button->GetGameObject().SetActive(false);
    co_await Engine::Until([show] { return show.IsDone(); });
    button->GetGameObject().SetActive(true);
    Engine::Log::Info("{}", show.Result() ? "True" : "False");
  }

  void ShowRewardedAdClicked() {
    // Cancels the previous show and leaves a new source in its place. Without the swap, the token
    // handed out below would already be cancelled.
    std::exchange(_showCancellation, {}).Cancel();
    if (auto* ad = Take(AdSystem::Instance().RewardedAds)) {
      HideDuring(_showRewardedAdButton, ad->ShowAsync(_showCancellation.Token()));
    }
  }

  void ShowInterstitialAdClicked() {
    if (auto* ad = Take(AdSystem::Instance().InterstitialAds)) HideDuring(_showInterstitialButton, ad->ShowAsync());
  }

  // Hides the banner of an earlier click before taking another. If `Show` refuses, the buttons
  // stay as `HideBannerAdClicked` left them, with showing on offer.
  void ShowBannerAdClicked() {
    HideBannerAdClicked();
    _bannerAd = Take(AdSystem::Instance().BannerAds);
    if (_bannerAd && _bannerAd->Show()) OfferHiding(true);
  }

  void HideBannerAdClicked() {
    // The field is emptied before the call, so a second hide finds null and merely resets the
    // buttons.
    if (const auto banner = std::exchange(_bannerAd, nullptr)) banner->Hide();
    OfferHiding(false);
  }

  void OfferHiding(bool hiding) {
    _showBannerButton->GetGameObject().SetActive(!hiding);
    _hideBannerButton->GetGameObject().SetActive(hiding);
  }

  Engine::Ref<Engine::Button> _showRewardedAdButton, _showBannerButton, _hideBannerButton, _showInterstitialButton;
  Engine::CancellationSource _showCancellation;
  Engine::Ref<Ads::Core::IBannerAd> _bannerAd;
};

REGISTER_TYPE(AdsUseExamples, "AdsUseExamples");

}  // namespace Services
