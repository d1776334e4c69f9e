#pragma once

#include "game/ui/currency/currency_ui.h"

namespace Game {

class UIFuelButton;

/// The HUD's fuel counter.
class FuelUI : public CurrencyUI {
 public:
  static void Describe(Engine::TypeBuilder<FuelUI>& type);

  void DoFuelAnimationFromPosition(Engine::Vec3 originPosition, int currencyValue, bool doStartAnimation,
                                   bool addRewardToCurrency, bool useRandomCurveValues, float duration) {
    Fly(originPosition, {currencyValue, doStartAnimation, addRewardToCurrency, useRandomCurveValues, duration});
  }
  /// Brings out the fuel gauge first, where there is one.
  void DoFuelAnimations(Engine::Vec3 originPosition, int currencyValue, int currencyDivider, float duration,
                        std::function<void()> onComplete = {});

 private:
  Engine::Ref<UIFuelButton> _uiFuelButton;
};

}  // namespace Game
