/*
 * Offers a rewarded ad when fuel runs short, then pays out what the ad won. The first popup picks
 * one of its two buttons by whether an ad can be shown, and a rewarded ad shows the second popup
 * by name and hides the first. The second flies the amount into the gauge on a tap, but the
 * currency itself changes in AddReward, which the end of the animation, a loss of focus and the
 * popup's destruction all call.
 */
#include "game/flow/fuel_popups.h"

#include "engine/platform/device.h"
#include "engine/ui/popup.h"
#include "framework/localization/localization.h"
#include "game/minigames/fuel_animation.h"
#include "game/minigames/go_to_car_fuel_button.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;

REGISTER_TYPE(PopupNotEnoughFuel, "PopupNotEnoughFuel");
REGISTER_TYPE(PopupFuelRewardConfirmation, "PopupFuelRewardConfirmation");

void PopupNotEnoughFuel::Describe(TypeBuilder<PopupNotEnoughFuel>& type) {
  // The button fields are Required because OnFirstFrame uses them without a null check. The
  // message, its cost and its key may be left out, and the text then stays as the layout has it.
  type.Base<PopupBase>()
      .Field("_watchAdButton", &PopupNotEnoughFuel::_watchAdButton, Required)
      .Field("_noAdButton", &PopupNotEnoughFuel::_noAdButton, Required)
      .Field("_message", &PopupNotEnoughFuel::_message)
      .Field("_fuelCostPerTrip", &PopupNotEnoughFuel::_fuelCostPerTrip)
      .Field("_costKey", &PopupNotEnoughFuel::_costKey)
      .Method("TryWatchAd", &PopupNotEnoughFuel::TryWatchAd);
}

bool PopupNotEnoughFuel::HasInternetAccess() { return Service<Device>().IsReachable(); }

bool PopupNotEnoughFuel::CanShowAd() { return HasInternetAccess() && AdsCaller::HasRewardedAdProvider(); }

void PopupNotEnoughFuel::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  // Asked once, so the choice of button stays as it was on the first frame. TryWatchAd asks again
  // at the tap, because the connection may have gone meanwhile.
  const bool ad = CanShowAd();
  _watchAdButton->GetGameObject().SetActive(ad);
  _noAdButton->GetGameObject().SetActive(!ad);
  if (ad) _watchAdButton->onClick.Subscribe(this, &PopupNotEnoughFuel::TryWatchAd);
  // "Out of fuel" alone leaves a child with some fuel wondering how much is enough.
  if (_message && _fuelCostPerTrip && !_costKey.empty()) {
    _message->SetText(
        LanguageLocalization::Core::Localization::GetLocalizedInGameCurrency(_fuelCostPerTrip->Value(), _costKey));
  }
}

void PopupNotEnoughFuel::Check(Findings& findings) const {
  PopupBase::Check(findings);
  if (!_costKey.empty()) LanguageLocalization::Core::Localization::CheckKey(_costKey, findings);
}

void PopupNotEnoughFuel::TryWatchAd() {
  if (CanShowAd()) WatchAd();
}

Task<> PopupNotEnoughFuel::WatchAd() {
  // A local copy that lives in the coroutine, so the name stays valid across the wait for the ad.
  const std::string name(PopupName);
  const bool rewarded = co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::GainFuel, name,
                                                                AdsCaller::RewardedType::GainFuel, name);
  // An ad that earned nothing leaves the first popup open, so the player can try again.
  if (!rewarded) co_return;
  Popups& popups = Service<Popups>();
  popups.Show(PopupFuelRewardConfirmation::PopUpName);
  popups.Hide(PopupName);
}

void PopupFuelRewardConfirmation::Describe(TypeBuilder<PopupFuelRewardConfirmation>& type) {
  using Self = PopupFuelRewardConfirmation;
  type.Base<PopupBase>()
      .Field("_fuelCurrency", &Self::_fuelCurrency, Required)
      .Field("_fuelReward", &Self::_fuelReward, Required)
      .Field("_button", &Self::_button, Required)
      .Field("_valueText", &Self::_valueText, Required)
      .Field("_goToCarFuelButton", &Self::_goToCarFuelButton, Required)
      .Field("_fuelAnimation", &Self::_fuelAnimation, Required)
      .Property("RewardReceived", &Self::RewardReceived);
}

void PopupFuelRewardConfirmation::OnCreate() {
  PopupBase::OnCreate();
  // Off from the start, before the first frame; Claim turns it on when there is fuel to fly into
  // it.
  _goToCarFuelButton->DisableButton();
}

void PopupFuelRewardConfirmation::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  _valueText->SetText("+" + std::to_string(_fuelReward->Value()));
  _button->onClick.Subscribe(this, &PopupFuelRewardConfirmation::Claim);
  _fuelAnimation->OnAnimationEnd.Subscribe(this, &PopupFuelRewardConfirmation::HandleAnimationEnd);
}

void PopupFuelRewardConfirmation::Claim() {
  _button->onClick.Unsubscribe(this, &PopupFuelRewardConfirmation::Claim);
  // The first icons fly a while after the tap, and a button that looked the same meanwhile seemed to want another.
  _button->SetInteractable(false);
  // With a reward of 25, 25 / 5 sends 5 to the icon animation. The division drops a remainder, so
  // 27 also sends 5, while the gauge and the currency still get the full 27.
  const int reward = _fuelReward->Value();
  _goToCarFuelButton->EnableButton();
  _goToCarFuelButton->Show(false);
  _goToCarFuelButton->IncreaseFromCurrentFuelValueBy(reward, AnimationDuration, AnimationDelay);
  _fuelAnimation->StartAnimation(reward / FuelRewardDivider, StartDelay, ActionDelay);
}

void PopupFuelRewardConfirmation::HandleAnimationEnd() {
  _goToCarFuelButton->Hide(true);
  if (const Ref<Popup> popup = GetPopup()) popup->Hide();
  AddReward();
}

void PopupFuelRewardConfirmation::OnFocus(bool focused) {
  // Pays even if the button was never tapped. A later tap still plays the animation, and its end
  // adds nothing more.
  if (!focused) AddReward();
}

void PopupFuelRewardConfirmation::OnDestroy() {
  // Back, or anything else that closes it before the icons land, would otherwise lose the ad's fuel.
  AddReward();
  PopupBase::OnDestroy();
}

void PopupFuelRewardConfirmation::AddReward() {
  // The flag is set before the currency changes, so a listener of that change that leads back here
  // finds the reward already taken. With 40 fuel and a reward of 25 the result is 65, however many
  // of the callers arrive.
  if (std::exchange(_rewardReceived, true)) return;
  _fuelCurrency->SetValue(_fuelCurrency->Value() + _fuelReward->Value());
}

}  // namespace Game
