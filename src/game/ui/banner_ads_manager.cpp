/*
 * Asks for the ad banner or hides it as menu buttons are clicked, and repeats a failed request on
 * a timer. Clicks count only while ads are unlocked; if they are locked at the first frame, the
 * unlock value's next change makes the first attempt. A failed TryShowBanners hands over to
 * RetryShowBannerAds, which repeats under the name RetryCall until a banner is reported as shown
 * or HideBannerAds cancels it.
 */
#include "game/ui/banner_ads_manager.h"

#include "game/ui/ui_buttons_handler.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;

namespace {

constexpr std::string_view RetryCall = "RetryShowBannerAds";

void Note(std::string_view message) { Log::Info("<color=orange>[BannerSystem]: </color>{}", message); }

}  // namespace

REGISTER_TYPE(BannerAdsManager, "Assets.Common.Scripts.UI.Handlers.BannerAdsManager");

void BannerAdsManager::Describe(TypeBuilder<BannerAdsManager>& type) {
  type.Base<Behaviour>()
      .Field("UnlockAdsBoolValue", &BannerAdsManager::UnlockAdsBoolValue, Required)
      .Method("TryShowBannerAds", &BannerAdsManager::TryShowBannerAds)
      .Method("TryShowBanners", &BannerAdsManager::TryShowBanners)
      .Method("HideBannerAds", &BannerAdsManager::HideBannerAds);
}

void BannerAdsManager::OnCreate() {
  if (!_instance) _instance = this;
}

void BannerAdsManager::OnFirstFrame() {
  using enum UIButtonsHandler::ButtonType;
  UIButtonsHandler::Instance()->OnClick.Subscribe(this, [this](UIButtonsHandler::ButtonType button) {
    if (!UnlockAdsBoolValue->Value()) return;
    // Button types named in neither list leave the banner and any pending retry as they are.
    if (button == Undefined || button == Back || button == Options) HideBannerAds();
    if (button == ActorMenu || button == Start || button == MiniGamesMenu || button == Shop) TryShowBanners();
  });
  if (!UnlockAdsBoolValue->Value()) {
    UnlockAdsBoolValue->ValueChanged.Subscribe(this, &BannerAdsManager::HandleUnlockChanged);
  }
}

void BannerAdsManager::HandleUnlockChanged() {
  // Unsubscribing first makes this a one-time reaction; from then on the click handler reads the
  // value itself.
  UnlockAdsBoolValue->ValueChanged.UnsubscribeAll(this);
  TryShowBannerAds();
}

void BannerAdsManager::TryShowBannerAds() {
  if (UnlockAdsBoolValue->Value()) TryShowBanners();
}

void BannerAdsManager::TryShowBanners() {
  using enum AdsCaller::BannerStatus;
  Note("Trying to show Banner");
  switch (AdsCaller::ShowBannerAds(true)) {
    case BannerShow: return Note("Showing success");
    case BannerAlreadyShow: return Note("Already showing");
    case NullBanner: Note("Null Banner"); break;
    case FailedToShow: Note("Failed to show Banner"); break;
    case BannerHide: break;
  }
  Note("Retrying to show in 10 seconds");
  // Drops the timer of an earlier failure, so that repeated attempts never leave two running under
  // the same name.
  CancelCalls(RetryCall);
  CallRepeating(RetryCall, 1, 10, &BannerAdsManager::RetryShowBannerAds);
}

void BannerAdsManager::RetryShowBannerAds() {
  using enum AdsCaller::BannerStatus;
  switch (AdsCaller::ShowBannerAds(true)) {
    case BannerShow: Note("Retrying success, Showing success"); break;
    case BannerAlreadyShow: Note("Retrying success ,Already showing"); break;
    // Returning here skips the cancel below, and that is what keeps the repeating call alive for
    // another try.
    case NullBanner: return Note("Retrying failed ,Null Banner");
    case FailedToShow: return Note("Retrying failed ,Failed to show Banner");
    case BannerHide: return;
  }
  CancelCalls(RetryCall);
}

void BannerAdsManager::HideBannerAds() {
  Note("Hiding Banner");
  // Without this, a retry still pending from a failed request would bring the banner back after it
  // was hidden.
  CancelCalls(RetryCall);
  AdsCaller::ShowBannerAds(false);
}

}  // namespace Game
