#pragma once

#include "engine/tween/curve.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

/// The fuel gauge that leads to the car. It starts hidden, and only shows fuel: its callers change the currency.
///
/// A fill value counts trips: 1 is a full gauge, and the badge shows the whole number.
class GoToCarFuelButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<GoToCarFuelButton>& type);

  /// Whenever the badge is updated to at least one trip.
  Engine::Event<> OnEnoughFuel;

  Engine::Ref<Engine::Button> Button;
  /// For callers, who flip it to start a trip.
  Engine::Ref<Framework::Utility::ScriptableBoolValue> GoToCarButtonClickScriptable;

  Framework::SavableIntValue& FuelCurrency() const { return *_fuelCurrency; }
  Framework::Utility::ScriptableIntValue& FuelCostPerTripScriptable() const { return *_fuelCostPerTripScriptable; }
  int MaxFillValue() const { return _fuelCostPerTripScriptable->Value(); }
  bool HasEnoughFuel() const { return Fuel() >= MaxFillValue(); }
  float GetFillValue(int fuelAmount) const {
    return static_cast<float>(fuelAmount) / static_cast<float>(MaxFillValue());
  }
  void SetFillValue(float value) { _fillingImage->SetFillAmount(value); }
  void UpdateNotificationObject(float value);
  void UpdateNotificationObject() { UpdateNotificationObject(GetFillValue(Fuel())); }

  void Show(bool instantly);
  void Hide(bool instantly);
  void EnableButton() { GetGameObject().SetActive(true); }
  void DisableButton() { GetGameObject().SetActive(false); }

  // These take amounts of fuel, and seconds.
  void Increase(int fromValue, int toValue, float duration, float delay);
  void IncreaseBy(int fromValue, int byValue, float duration, float delay) {
    Increase(fromValue, fromValue + byValue, duration, delay);
  }
  void IncreaseFromCurrentFuelValue(int toValue, float duration, float delay) {
    Increase(Fuel(), toValue, duration, delay);
  }
  void IncreaseFromCurrentFuelValueBy(int byValue, float duration, float delay) {
    IncreaseBy(Fuel(), byValue, duration, delay);
  }
  /// Nudges until the next `Show` or `Hide`.
  void PlayButtonMovingAnimation();

 private:
  void OnCreate() override;
  int Fuel() const { return _fuelCurrency->Value(); }
  void FinishIncreaseAnimation(float value);
  /// Stops whatever moves it.
  void PlaceAt(float xOffset);

  Engine::Ref<Framework::SavableIntValue> _fuelCurrency;
  Engine::Ref<Framework::Utility::ScriptableIntValue> _fuelCostPerTripScriptable;
  Engine::Ref<Engine::Image> _fillingImage;
  Engine::Ref<Engine::GameObject> _notificationObject;
  Engine::Ref<Engine::Text> _richTextLabel;
  Engine::Curve _fillBarAnimationCurve, _showButtonAnimationCurve, _hideButtonAnimationCurve,
      _buttonMovingAnimationCurve;
  float _buttonMovingXOffsetAnimation = 20, _buttonMovingAnimationDuration = 0.6f;
  Engine::Vec3 _fuelButtonInitialLocalPosition{};
  bool _isShown = false;
};

}  // namespace Game
