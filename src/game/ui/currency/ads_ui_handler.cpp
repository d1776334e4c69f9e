/*
 * Runs a popup that trades watching an ad for time off a countdown. Initialize fills in both times
 * and hands the clock to the Offer; a click resumes the clock, starts the ad if the device is
 * online and hides the popup. The Offer is shared between the popup and the Watch task, so its
 * events and clock stay usable after the popup is destroyed.
 */
#include "game/ui/currency/ads_ui_handler.h"

#include "engine/platform/device.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Framework::Core::TimeController;
using Services::AdsCaller;

struct AdsUIHandler::Offer : Tracked {
  struct Terms {
    int seconds;
    bool useRewardInterstitial;
    std::string reason;
  };

  Event<Ref<AdsUIHandler>> started, ended;
  /// Forgotten when it finishes: touching it then would start it again.
  Ref<TimeController> clock;

  // Does nothing without a clock or with a running one, so the click, the popup's end and a failed
  // ad can each call it without checking.
  void ResumeClock() const {
    if (clock && !clock->IsRunning()) clock->Resume();
  }

  // The parameters are taken by value because the coroutine's frame must own them: the popup they
  // came from may be gone when an ad call returns.
  static Task<> Watch(std::shared_ptr<Offer> offer, Ref<AdsUIHandler> handler, Terms terms) {
    const auto show = [&terms](auto kind) {
      return kind(AdsCaller::WatchAdType::SpeedUp, terms.reason, AdsCaller::RewardedType::SpeedUp, terms.reason);
    };
    offer->started.RaiseGuarded(handler);
    bool rewarded = false;
    try {
      if (terms.useRewardInterstitial) rewarded = co_await show(&AdsCaller::ShowRemoteControlledRewardedAdAsync);
      // The plain rewarded ad is used when no interstitial was asked for, or when that one failed.
      // An interstitial that ran without earning the reward leaves another status, so no second ad
      // follows.
      if (!terms.useRewardInterstitial || AdsCaller::GetAdStatus() == AdsCaller::AdStatus::AdFailed) {
        rewarded = co_await show(&AdsCaller::ShowRewardedAdAsync);
      }
    } catch (const std::exception& error) {
      // Not left to end the task unseen: the clock that the popup paused goes on, and the log says why.
      offer->ResumeClock();
      Log::Warning("{} Could not show rewarded add. Exception: {}", TypeOf<AdsUIHandler>().Name(), error.what());
      throw;
    }
    if (!rewarded) co_return offer->ResumeClock();
    offer->ended.RaiseGuarded(handler);
    // The clock may have run out during the ad, or in a listener just above; the handle is null
    // then and there is nothing to shorten.
    if (offer->clock) offer->clock->SubtractSeconds(terms.seconds);
  }
};

REGISTER_TYPE(AdsUIHandler, "AdsUIHandler");

void AdsUIHandler::Describe(TypeBuilder<AdsUIHandler>& type) {
  type.Base<PopupBase>()
      .Field("TimeReducedByAdWatching", &AdsUIHandler::TimeReducedByAdWatching)
      .Field("leftHatchImage", &AdsUIHandler::leftHatchImage, Required)
      .Field("rightHatchImage", &AdsUIHandler::rightHatchImage, Required)
      .Field("leftTimerText", &AdsUIHandler::leftTimerText, Required)
      .Field("rightTimerText", &AdsUIHandler::rightTimerText, Required)
      .Field("rightPercentageRectTransform", &AdsUIHandler::rightPercentageRectTransform)
      .Field("watchAdButton", &AdsUIHandler::watchAdButton, Required)
      .Field("closeButton", &AdsUIHandler::closeButton)
      .Field("noInternetObject", &AdsUIHandler::noInternetObject, Required)
      .Method("HideUIPopup", &AdsUIHandler::HideUIPopup);
}

// `_offer` is declared ahead of the two event references, so it is built before they bind to it.
// Moving its declaration below them would break this.
AdsUIHandler::AdsUIHandler()
    : _offer(std::make_shared<Offer>()), OnAdWatchStarted(_offer->started), OnAdWatchEnded(_offer->ended) {}

std::string_view AdsUIHandler::GetTimeFormat(TimeSpan span) {
  if (span.TotalDays() >= 1) return "d'd:'h'h:'m'm:'s's'";
  return span.TotalHours() >= 1 ? "h'h:'m'm:'s's'" : "m'm:'s's'";
}

// TimeReducedByAdWatching must be set before this call. With 1800 seconds left and 1200 taken off,
// the texts read "30m:0s" and "10m:0s" and the bar keeps a third of its width.
void AdsUIHandler::Initialize(TimeController& clock) {
  const TimeSpan now = std::max(clock.RemainingTime(), TimeSpan());
  const TimeSpan after = std::max(now - TimeSpan::FromSeconds(TimeReducedByAdWatching), TimeSpan());
  leftTimerText->SetText(now.ToString(GetTimeFormat(now)));
  rightTimerText->SetText(after.ToString(GetTimeFormat(after)));
  if (Transform* bar = rightPercentageRectTransform) {
    const double share = now > TimeSpan() ? after.TotalSeconds() / now.TotalSeconds() : 0;
    // Multiplies the scale the bar has already, so a second call on the same popup would shrink it
    // again.
    bar->SetLocalScale(bar->LocalScale() * Vec3(share, 1, 1));
  }
  _offer->clock = clock;
  // Subscribed in the Offer's name, not the popup's, since the clock can finish while the ad plays
  // and the popup no longer exists.
  clock.OnTimeFinished.Subscribe(_offer.get(), [offer = _offer.get()] { offer->clock = nullptr; });
  watchAdButton->onClick.Subscribe(this, &AdsUIHandler::WatchAdButton_OnClick);
}

void AdsUIHandler::SetPicture(Ref<Picture> picture) {
  leftHatchImage->SetPicture(picture);
  rightHatchImage->SetPicture(picture);
}

void AdsUIHandler::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  noInternetObject->SetActive(!Service<Device>().IsReachable());
}

void AdsUIHandler::OnDestroy() {
  PopupBase::OnDestroy();
  // Closed without a click, the popup gives back the clock its opener paused. After a click, the
  // clock was resumed there already.
  if (!_showedAd && !Runtime::Current().IsStopping()) _offer->ResumeClock();
}

void AdsUIHandler::WatchAdButton_OnClick() {
  // Ignores a second click while the popup hides, and tells OnDestroy that the offer was taken.
  if (std::exchange(_showedAd, true)) return;
  _offer->ResumeClock();
  const bool online = Service<Device>().IsReachable();
  noInternetObject->SetActive(!online);
  // Offline, the notice is switched on and the popup still hides, with no ad and no time taken
  // off.
  if (online) ShowAd();
  HideUIPopup();
}

void AdsUIHandler::ShowAd() { Offer::Watch(_offer, this, {TimeReducedByAdWatching, UseRewardInterstitial, reason}); }

void AdsUIHandler::HideUIPopup() { GetPopup()->Hide(); }

}  // namespace Game
