/*
 * Shows the stored fuel as a fill bar and a badge of whole trips, and slides the button in and
 * out. Every move of the button goes through PlaceAt, which ends the previous one, so slides and
 * nudges replace each other. Increase only animates the bar between two amounts; when it ends, the
 * badge is updated and a shown button with enough stored fuel starts to nudge.
 */
#include "game/minigames/go_to_car_fuel_button.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float HiddenXOffset = 200, SlideSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(GoToCarFuelButton, "GoToCarFuelButton");

void GoToCarFuelButton::Describe(TypeBuilder<GoToCarFuelButton>& type) {
  using Self = GoToCarFuelButton;
  type.Base<Behaviour>()
      .Field("Button", &Self::Button, FromSelf | Required)
      .Field("GoToCarButtonClickScriptable", &Self::GoToCarButtonClickScriptable, Required)
      .Field("_fuelCurrency", &Self::_fuelCurrency, Required)
      .Field("_fuelCostPerTripScriptable", &Self::_fuelCostPerTripScriptable, Required)
      .Field("_fillingImage", &Self::_fillingImage, Required)
      .Field("_notificationObject", &Self::_notificationObject, Required)
      .Field("_richTextLabel", &Self::_richTextLabel, Required)
      .Field("_fillBarAnimationCurve", &Self::_fillBarAnimationCurve)
      .Field("_showButtonAnimationCurve", &Self::_showButtonAnimationCurve)
      .Field("_hideButtonAnimationCurve", &Self::_hideButtonAnimationCurve)
      .Field("_buttonMovingAnimationCurve", &Self::_buttonMovingAnimationCurve)
      .Field("_buttonMovingXOffsetAnimation", &Self::_buttonMovingXOffsetAnimation)
      .Field("_buttonMovingAnimationDuration", &Self::_buttonMovingAnimationDuration);
}

void GoToCarFuelButton::OnCreate() {
  // The resting place must be read before Hide moves the button, since each later position is an
  // offset from it.
  _fuelButtonInitialLocalPosition = GetTransform().LocalPosition();
  SetFillValue(GetFillValue(Fuel()));
  UpdateNotificationObject();
  Hide(true);
}

void GoToCarFuelButton::UpdateNotificationObject(float value) {
  // With a trip cost of 10, 9 fuel gives 0.9 and no badge, while 25 gives 2.5 and raises the
  // event. It is raised at each such update, not just when the gauge first fills.
  _notificationObject->SetActive(value >= 1);
  _richTextLabel->SetText(std::to_string(ToInt(value)));
  if (value >= 1) OnEnoughFuel.Raise();
}

void GoToCarFuelButton::PlaceAt(float xOffset) {
  // A tween left running would overwrite the position set below.
  Tweens::Kill(GetTransform());
  GetTransform().SetLocalPosition(_fuelButtonInitialLocalPosition + Vec3(xOffset, 0, 0));
}

void GoToCarFuelButton::Show(bool instantly) {
  EnableButton();
  _isShown = true;
  PlaceAt(instantly ? 0 : HiddenXOffset);
  if (instantly) return;
  Tweens::LocalMove(GetTransform(), _fuelButtonInitialLocalPosition, SlideSeconds).SetEase(_showButtonAnimationCurve);
}

void GoToCarFuelButton::Hide(bool instantly) {
  _isShown = false;
  PlaceAt(instantly ? HiddenXOffset : 0);
  if (instantly) return DisableButton();
  // The object has to stay active while it slides out, so it is disabled only when the tween
  // completes.
  EnableButton();
  Tweens::LocalMoveX(GetTransform(), _fuelButtonInitialLocalPosition.x + HiddenXOffset, SlideSeconds)
      .SetEase(_hideButtonAnimationCurve)
      .OnComplete(this, &GoToCarFuelButton::DisableButton);
}

void GoToCarFuelButton::Increase(int fromValue, int toValue, float duration, float delay) {
  Tweens::Kill(_fillingImage);
  SetFillValue(GetFillValue(fromValue));
  // The badge keeps the starting amount while the bar moves. With a cost of 10, going from 5 to 25
  // starts at 0.5 without a badge and ends at 2.5 with one.
  UpdateNotificationObject(GetFillValue(fromValue));
  const float end = GetFillValue(toValue);
  Tweens::Fill(*_fillingImage, end, duration)
      .SetEase(_fillBarAnimationCurve)
      .SetDelay(delay)
      .OnComplete(this, [this, end] { FinishIncreaseAnimation(end); });
}

void GoToCarFuelButton::FinishIncreaseAnimation(float value) {
  // The badge takes the animated end value, but the nudge depends on the stored currency: if the
  // caller has not added the fuel by now, the button stays still.
  UpdateNotificationObject(value);
  // A nudge would cut a slide-out short and leave the button on the screen for good.
  if (HasEnoughFuel() && _isShown) PlayButtonMovingAnimation();
}

void GoToCarFuelButton::PlayButtonMovingAnimation() {
  // Starting from the resting place keeps repeated calls from adding up their offsets. The loop
  // has no end of its own; the next PlaceAt stops it.
  PlaceAt(0);
  Tweens::LocalMoveX(GetTransform(), _fuelButtonInitialLocalPosition.x + _buttonMovingXOffsetAnimation,
                     _buttonMovingAnimationDuration)
      .SetEase(_buttonMovingAnimationCurve)
      .SetLoops(Tween::Forever);
}

}  // namespace Game
