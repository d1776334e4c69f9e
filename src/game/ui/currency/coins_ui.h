#pragma once

#include "game/ui/currency/currency_ui.h"

namespace Engine {
class Text;
}

namespace Game {

/// The HUD's coins counter, which also pays for collected garbage and floor coins.
class CoinsUI : public CurrencyUI {
 public:
  void DoCoinAnimationFromPosition(Engine::Vec3 originPosition, int currencyValue, bool doStartAnimation,
                                   bool addRewardToCurrency, bool useRandomCurveValues, float duration) {
    Fly(originPosition, {currencyValue, doStartAnimation, addRewardToCurrency, useRandomCurveValues, duration});
  }
  void DoCoinAnimations(Engine::Vec3 originPosition, int currencyValue, int currencyDivider, float duration,
                        std::function<void()> onComplete = {}) {
    Stream(originPosition, currencyValue, currencyDivider, duration, std::move(onComplete));
  }

 protected:
  void OnCreate() override;
  virtual void Subscribe();
};

/// A popup's coins counter. Its number drops at once, but rises only as coins arrive.
class CoinsUIPopup : public CoinsUI {
 public:
  static void Describe(Engine::TypeBuilder<CoinsUIPopup>& type);

 private:
  void Subscribe() override;
  void CurrencyScriptable_ValueChanged() override;
  void Show(int value);

  Engine::Ref<Engine::Text> _coinsText;
  int _shownValue = 0;
};

}  // namespace Game
