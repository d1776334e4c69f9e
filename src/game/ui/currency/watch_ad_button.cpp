/*
 * Runs a rewarded ad from a button in the world. Enabling it picks an icon by connectivity and
 * listens for taps only when online. A tap raises the click event, checks the connection again and
 * starts the ad, which reports a reward through a shared event.
 */
#include "game/ui/currency/watch_ad_button.h"

#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;

namespace {

// Both parameters are held by value, so the coroutine keeps the id and the event alive without
// touching the button.
Task<> WatchAd(std::string id, std::shared_ptr<Event<>> watched) {
  const bool rewarded = co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::SpeedUp, id,
                                                                AdsCaller::RewardedType::ToyRewardFuel, id);
  if (rewarded) watched->Raise();
}

}  // namespace

REGISTER_TYPE(WatchAdButton, "WatchAdButton");

void WatchAdButton::Describe(TypeBuilder<WatchAdButton>& type) {
  type.Base<Behaviour>()
      .Field("_watchAdClickable", &WatchAdButton::_watchAdClickable, FromChildren | Required)
      .Field("watchAdNormalIcon", &WatchAdButton::watchAdNormalIcon, Required)
      .Field("watchAdNoInternetIcon", &WatchAdButton::watchAdNoInternetIcon, Required)
      .Field("_id", &WatchAdButton::_id);
}

void WatchAdButton::OnEnable() {
  if (RefreshIcon()) _watchAdClickable->onPointerTap.Subscribe(this, &WatchAdButton::HandleTap);
}

void WatchAdButton::OnDisable() {
  if (_watchAdClickable) _watchAdClickable->onPointerTap.Unsubscribe(this, &WatchAdButton::HandleTap);
}

bool WatchAdButton::RefreshIcon() {
  const bool online = Service<Device>().IsReachable();
  _watchAdClickable->GetComponent<Sprite>()->SetPicture(online ? watchAdNormalIcon : watchAdNoInternetIcon);
  return online;
}

void WatchAdButton::HandleTap() {
  // Raised before the connection check, so listeners hear of taps that start no ad.
  OnWatchAdClicked.Raise();
  if (RefreshIcon()) WatchAd(_id, _adWatched);
}

}  // namespace Game
