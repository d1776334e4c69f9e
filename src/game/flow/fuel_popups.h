#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/core/popups/popup_base.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

class FuelAnimation;
class GoToCarFuelButton;

/// "PopupNotEnoughFuel": the car needs more fuel. It offers a rewarded ad for some, when one can be shown.
class PopupNotEnoughFuel : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopupName = "PopupNotEnoughFuel";

  static void Describe(Engine::TypeBuilder<PopupNotEnoughFuel>& type);

  static bool HasInternetAccess();
  static bool CanShowAd();

  void TryWatchAd();

 private:
  void OnFirstFrame() override;
  void Check(Engine::Findings& findings) const override;
  /// Holds nothing of the popup, which may be gone when the ad ends.
  static Engine::Task<> WatchAd();

  Engine::Ref<Engine::Button> _watchAdButton, _noAdButton;
  /// Says what a trip costs: the cost, a blank and the text of `_costKey`.
  Engine::Ref<Engine::Text> _message;
  Engine::Ref<Framework::Utility::ScriptableIntValue> _fuelCostPerTrip;
  std::string _costKey;
};

/// "PopupFuelRewardConfirmation": the fuel that an ad won. A tap flies it into the gauge. It is paid once: when the
/// icons land, when the app loses focus, or when the popup goes without it.
class PopupFuelRewardConfirmation : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "PopupFuelRewardConfirmation";
  /// Seconds.
  static constexpr float AnimationDuration = 1.6f, AnimationDelay = 1.2f;
  /// Milliseconds.
  static constexpr int StartDelay = 100, ActionDelay = 100;
  /// Fuel that one flying icon stands for.
  static constexpr int FuelRewardDivider = 5;

  static void Describe(Engine::TypeBuilder<PopupFuelRewardConfirmation>& type);

  bool RewardReceived() const { return _rewardReceived; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;
  void Claim();
  void HandleAnimationEnd();
  void AddReward();

  Engine::Ref<Framework::SavableIntValue> _fuelCurrency;
  Engine::Ref<Framework::Utility::ScriptableIntValue> _fuelReward;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Text> _valueText;
  Engine::Ref<GoToCarFuelButton> _goToCarFuelButton;
  Engine::Ref<FuelAnimation> _fuelAnimation;
  bool _rewardReceived = false;
};

}  // namespace Game
