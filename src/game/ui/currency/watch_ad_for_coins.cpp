/*
 * Offers coins for a rewarded ad and keeps the button's look and price up to date. A tap fixes the
 * amount and starts the ad; a reward is added to the saved value first, and only then do coins fly
 * as decoration. A doubled offer lives in the preferences, so the amount shown and the amount paid
 * both depend on that flag.
 */
#include "game/ui/currency/watch_ad_for_coins.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/ui/popup.h"
#include "game/ui/currency/coins_ui.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;

namespace {

// The type name also serves as the ad's id in both places, so renaming it changes what is
// registered and what is reported.
constexpr char TypeName[] = "WatchAdForCoins", DoubleCoinsKey[] = "DoubleCoins";
constexpr float CoinsAnimationDelay = 0.02f;

}  // namespace

REGISTER_TYPE(WatchAdForCoins, TypeName);

void WatchAdForCoins::Describe(TypeBuilder<WatchAdForCoins>& type) {
  type.Base<Behaviour>()
      .Field("_coinRewardAmount", &WatchAdForCoins::_coinRewardAmount)
      .Field("_multiplier", &WatchAdForCoins::_multiplier)
      .Field("_value", &WatchAdForCoins::_value, Required)
      .Field("_buyCoinsButton", &WatchAdForCoins::_buyCoinsButton, FromSelf | Required)
      .Field("_localizedInGameText", &WatchAdForCoins::_localizedInGameText, Required)
      .Field("_noInternetObject", &WatchAdForCoins::_noInternetObject, Required)
      .Field("_watchAdObject", &WatchAdForCoins::_watchAdObject, Required)
      .Field("_watchAdVisualButton", &WatchAdForCoins::_watchAdVisualButton, Required)
      .Field("remoteDataHolder", &WatchAdForCoins::remoteDataHolder);
}

// Any stored number other than 1 means there is no double offer.
bool WatchAdForCoins::ShouldGiveDoubleCoins() { return Preferences::GetInt(DoubleCoinsKey) == 1; }

void WatchAdForCoins::SetShouldGiveDoubleCoins(bool doubled) { Preferences::SetInt(DoubleCoinsKey, doubled ? 1 : 0); }

void WatchAdForCoins::OnFirstFrame() {
  RefreshLook();
  _coinsUIPopUP = Scenes::FindComponent<CoinsUIPopup>();
  // Another popup, with a counter of its own, may still be closing.
  if (const Ref<Popup> popup = GetComponentInParent<Popup>()) {
    // Replaces the counter found in the whole scene, which stays as the fallback when the button's
    // popup has none.
    if (const auto own = popup->GetComponentInChildren<CoinsUIPopup>()) _coinsUIPopUP = own;
  }
  _buyCoinsButton->onClick.Subscribe(this, &WatchAdForCoins::Watch);
  if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) {
    analytics->SendPressedButtonEvent("shop_button");
  }
  if (remoteDataHolder) remoteDataHolder->WhenReady(this, &WatchAdForCoins::ApplyRemoteSettings);
  _multipliedCoinRewardAmount = _coinRewardAmount * _multiplier;
  ShowAmount();
}

void WatchAdForCoins::ApplyRemoteSettings() {
  _coinRewardAmount = remoteDataHolder->Data()->CoinsRewardForWatchingAd;
  ShowAmount();
}

void WatchAdForCoins::ShowAmount() {
  _localizedInGameText->Price = Amount();
  _localizedInGameText->UpdateLocalizedText();
}

bool WatchAdForCoins::RefreshLook() {
  const bool online = Service<Device>().IsReachable();
  _watchAdObject->SetActive(online);
  _noInternetObject->SetActive(!online);
  return online;
}

void WatchAdForCoins::Watch() {
  // The amount is read before the ad starts, so a flag that changes during the ad doesn't alter
  // the reward. With the default 5 coins and multiplier 2, a doubled offer passes 10.
  if (RefreshLook()) WatchAd(_value, Amount(), this);
}

// Static, with all it needs passed in, because the button may be destroyed while the ad is
// awaited.
Task<> WatchAdForCoins::WatchAd(Ref<Framework::SavableIntValue> coins, int amount, Ref<WatchAdForCoins> button) {
  const bool rewarded = co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::GainCoins, TypeName,
                                                                AdsCaller::RewardedType::GainCoins, TypeName);
  if (!rewarded) co_return;
  coins->SetValue(coins->Value() + amount);
  SetShouldGiveDoubleCoins(false);
  // The coins are already paid here, so leaving early skips only the flight and the event.
  if (!button || !button->GetGameObject().ActiveInHierarchy()) co_return;
  button->StartRoutine(button->FlyCoins(amount));
  button->OnAdWatched.Raise();
}

Routine WatchAdForCoins::FlyCoins(int amount) {
  // The counter is tested again for each coin, since it can disappear during the waits.
  for (int i = 0; i < amount && _coinsUIPopUP; ++i) {
    // Each coin stands for 1 and must not pay, or the reward would be counted twice.
    _coinsUIPopUP->Fly(_watchAdVisualButton->GetTransform().Position(),
                       {.value = 1, .doStartAnimation = true, .addRewardToCurrency = false});
    co_await EndOfFrame();
    co_await Seconds(CoinsAnimationDelay);
  }
  // The reward has cleared the double offer, so the price drops back to the single amount once the
  // coins have flown.
  ShowAmount();
}

}  // namespace Game
