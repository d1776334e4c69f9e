/*
 * The sign's fuel figures are worked out on each call from two shared values, the fuel held and
 * the price of a trip, so they follow a change in either without being told. The remaining methods
 * and fields drive the sign's mask, label, particles and looping animations.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/text/world_text.h"
#include "engine/tween/curve.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

/// The sign beside the car: how full the tank is against one trip, and how many trips it pays for. It pulses while a
/// trip is possible.
class FrontyardVehicleFuelSign : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FrontyardVehicleFuelSign>& type);

  int FuelCostPerTrip() const { return _fuelCostPerTripScriptable->Value(); }
  /// In trips: 1 is one trip's worth.
  float FuelPercentage() const {
    // The cost must be above zero, since it divides here. With 25 fuel and a cost of 10 the result
    // is 2.5, so the value isn't capped at 1.
    return static_cast<float>(_fuelCurrency->Value()) / static_cast<float>(FuelCostPerTrip());
  }
  // The cast drops the fraction: 2.5 trips' worth of fuel counts as 2 rides.
  int RidesCount() const { return static_cast<int>(FuelPercentage()); }
  // Compares the amounts themselves, so exactly one trip's cost is enough: with a cost of 10, 10
  // passes and 9 doesn't.
  bool CanRide() const { return static_cast<float>(_fuelCurrency->Value()) >= static_cast<float>(FuelCostPerTrip()); }

  void UpdateSignState();
  void PlayFillSignParticleSystem();
  void StopFillSignParticleSystem();
  void PlayCanRideParticleSystem();
  void StopCanRideParticleSystem();
  void PlayCanRideLoopAnimation();
  void PlayIdleLoopAnimation();

 private:
  void OnCreate() override;

  Engine::Ref<Framework::SavableIntValue> _fuelCurrency;
  Engine::Ref<Framework::Utility::ScriptableIntValue> _fuelCostPerTripScriptable;
  Engine::Ref<Engine::Transform> _maskHolderTransform, _carSignTransform, _redCircleTransform;
  Engine::Ref<Engine::WorldText> _ridesCountLabel;
  Engine::Curve _changeFuelAmountAnimationCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
  float _canRideAnimationScale = 1.1f, _canRideAnimationDuration = 0.5f;
  Engine::Curve _canRideAnimationCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
  Engine::Ref<Engine::ParticleSystem> _canRideParticleSystem, _fillSignParticleSystem;
  float _updateSignFillRateAnimationDuration = 0.75f;
  float _emptyBarScaleValue = 2.5f, _fullBarScaleValue = 0;
  Engine::Vec3 _initialCarSignLocalScale{1};
};

}  // namespace Game
