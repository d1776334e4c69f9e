/*
 * Keeps a car's sign in step with the fuel currency. Each change of the currency runs
 * UpdateSignState, which works everything out anew: the height of the mask, the number of rides,
 * the red circle, and whether the sign pulses or rests. Nothing is carried over from the last
 * update except the mask's current height, which tells a gain from a loss, and the sign's original
 * scale, recorded in OnCreate.
 */
#include "game/flow/shopping/frontyard_vehicle_fuel_sign.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(FrontyardVehicleFuelSign, "FrontyardVehicleFuelSign");

void FrontyardVehicleFuelSign::Describe(TypeBuilder<FrontyardVehicleFuelSign>& type) {
  using Self = FrontyardVehicleFuelSign;
  type.Base<Behaviour>()
      .Field("_fuelCurrency", &Self::_fuelCurrency, Required)
      .Field("_fuelCostPerTripScriptable", &Self::_fuelCostPerTripScriptable, Required)
      .Field("_maskHolderTransform", &Self::_maskHolderTransform, Required)
      .Field("_carSignTransform", &Self::_carSignTransform, Required)
      .Field("_redCircleTransform", &Self::_redCircleTransform, Required)
      .Field("_ridesCountLabel", &Self::_ridesCountLabel, Required)
      .Field("_changeFuelAmountAnimationCurve", &Self::_changeFuelAmountAnimationCurve)
      .Field("_canRideAnimationScale", &Self::_canRideAnimationScale)
      .Field("_canRideAnimationDuration", &Self::_canRideAnimationDuration)
      .Field("_canRideAnimationCurve", &Self::_canRideAnimationCurve)
      .Field("_canRideParticleSystem", &Self::_canRideParticleSystem)
      .Field("_updateSignFillRateAnimationDuration", &Self::_updateSignFillRateAnimationDuration)
      .Field("_emptyBarScaleValue", &Self::_emptyBarScaleValue)
      .Field("_fullBarScaleValue", &Self::_fullBarScaleValue)
      .Field("_fillSignParticleSystem", &Self::_fillSignParticleSystem)
      .Property("CanRide", &Self::CanRide)
      .Property("RidesCount", &Self::RidesCount)
      .Method("UpdateSignState", &Self::UpdateSignState)
      .Method("PlayFillSignParticleSystem", &Self::PlayFillSignParticleSystem)
      .Method("StopFillSignParticleSystem", &Self::StopFillSignParticleSystem)
      .Method("PlayCanRideParticleSystem", &Self::PlayCanRideParticleSystem)
      .Method("StopCanRideParticleSystem", &Self::StopCanRideParticleSystem)
      .Method("PlayCanRideLoopAnimation", &Self::PlayCanRideLoopAnimation)
      .Method("PlayIdleLoopAnimation", &Self::PlayIdleLoopAnimation);
}

void FrontyardVehicleFuelSign::OnCreate() {
  // Must come before the first UpdateSignState, since both of its branches put the sign back to
  // this scale.
  _initialCarSignLocalScale = _carSignTransform->LocalScale();
  _fuelCurrency->ValueChanged.Subscribe(this, [this](auto&) { UpdateSignState(); });
  // The subscription reports later changes, so the starting amount is shown by a direct call.
  UpdateSignState();
}

void FrontyardVehicleFuelSign::UpdateSignState() {
  const float ratio = Clamp(FuelPercentage(), 0.0f, 1.0f);
  // The mask shrinks as fuel grows. With bar values of 1 and 0, a ratio of 0.25 gives 0.75 and a
  // ratio of 1 gives 0. Without the clamp, a ratio of 1.5 would give -0.5 and turn the mask over.
  const float target = (1 - ratio) * std::abs(_emptyBarScaleValue - _fullBarScaleValue);
  Transform& mask = *_maskHolderTransform;
  // The fuel may change again in mid-move. The old tween has to go, or two would pull at the same
  // height and the older one's end would stop the particles early.
  Tweens::Kill(mask);
  // A mask that has to shrink means fuel was gained, and that alone starts the particles: 0.75 to
  // 0.5 does, 0 to 0.75 after a trip does not. The completion below stops them in both cases,
  // including those left over from a killed tween.
  if (mask.LocalScale().y > target) PlayFillSignParticleSystem();
  Tweens::ScaleY(mask, target, _updateSignFillRateAnimationDuration)
      .SetEase(_changeFuelAmountAnimationCurve)
      .OnComplete(this, &FrontyardVehicleFuelSign::StopFillSignParticleSystem);
  _ridesCountLabel->SetText(std::to_string(RidesCount()));
  _redCircleTransform->GetGameObject().SetActive(RidesCount() > 0);
  if (CanRide()) {
    PlayCanRideParticleSystem();
    PlayCanRideLoopAnimation();
  } else {
    StopCanRideParticleSystem();
    PlayIdleLoopAnimation();
  }
}

void FrontyardVehicleFuelSign::PlayCanRideLoopAnimation() {
  Transform& sign = *_carSignTransform;
  Tweens::Kill(sign);
  // A killed loop can leave the sign at any size on its way. Without this the next loop would
  // start from there, and repeated fuel changes would alter the size of the pulse.
  sign.SetLocalScale(_initialCarSignLocalScale);
  Tweens::Scale(sign, _canRideAnimationScale, _canRideAnimationDuration)
      .SetEase(_canRideAnimationCurve)
      .SetLoops(Tween::Forever);
}

// Idle means standing still: it ends the pulse and restores the scale, and starts no loop of its
// own.
void FrontyardVehicleFuelSign::PlayIdleLoopAnimation() {
  Tweens::Kill(*_carSignTransform);
  _carSignTransform->SetLocalScale(_initialCarSignLocalScale);
}

void FrontyardVehicleFuelSign::PlayFillSignParticleSystem() {
  if (_fillSignParticleSystem) _fillSignParticleSystem->Play();
}

void FrontyardVehicleFuelSign::StopFillSignParticleSystem() {
  // Stopped without Clear, unlike the ride particles below, so those already in the air can fade
  // out by themselves.
  if (_fillSignParticleSystem) _fillSignParticleSystem->Stop();
}

void FrontyardVehicleFuelSign::PlayCanRideParticleSystem() {
  if (_canRideParticleSystem) _canRideParticleSystem->Play();
}

void FrontyardVehicleFuelSign::StopCanRideParticleSystem() {
  if (!_canRideParticleSystem) return;
  _canRideParticleSystem->Stop();
  _canRideParticleSystem->Clear();
}

}  // namespace Game
