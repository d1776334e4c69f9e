#include "engine/ui/controls.h"
#include "engine/ui/popup.h"
#include "services/ads/cooldown_interstitial_ads_handler.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;
using Services::CooldownInterstitialAdsHandler;

/// Asks for an interstitial shortly after a popup is closed by its button or by a click beside it.
class PopupInterstitialCaller : public Behaviour {
 public:
  static void Describe(TypeBuilder<PopupInterstitialCaller>& type) {
    type.Base<Behaviour>()
        .Field("EventButton", &PopupInterstitialCaller::EventButton)
        .Field("_uiPopup", &PopupInterstitialCaller::_uiPopup, FromParents)
        .Field("StartDelay", &PopupInterstitialCaller::StartDelay);
  }

 private:
  void OnFirstFrame() override {
    if (EventButton) EventButton->onClick.Subscribe(this, &PopupInterstitialCaller::ScheduleInterstitial);
    if (_uiPopup) _uiPopup->onOverlayClick.Subscribe(this, &PopupInterstitialCaller::ScheduleInterstitial);
  }

  void ScheduleInterstitial() {
    if (EventButton) EventButton->onClick.UnsubscribeAll(this);
    if (_uiPopup) _uiPopup->onOverlayClick.UnsubscribeAll(this);
    const auto ads = CooldownInterstitialAdsHandler::Instance();
    if (!ads) return;
    // The call is the handler's, because the popup may be destroyed before the delay is over.
    ads->CallLater("ShowInterstitial", StartDelay, [ads, source = _uiPopup ? _uiPopup->PopupName() : std::string()] {
      ads->ShowInterstitialAd(AdsCaller::WatchAdType::AnnoyUserAds, AdsCaller::ForcedAdReason,
                              AdsCaller::InterstitialType::UI_Closed, source);
    });
  }

  Ref<Button> EventButton;
  Ref<Popup> _uiPopup;
  float StartDelay = 0.2f;
};

REGISTER_TYPE(PopupInterstitialCaller, "PopupInterstitialCaller");

}  // namespace Game
