/*
 * Gives the ticket counter its own calls for one flight or a stream of them, both handed unchanged
 * to the base counter.
 */
#pragma once

#include "game/ui/currency/currency_ui.h"

namespace Game {

class TicketsUI : public CurrencyUI {
 public:
  void DoTicketsAnimationFromPosition(Engine::Vec3 originPosition, int currencyValue, bool doStartAnimation,
                                      bool addRewardToCurrency, bool useRandomCurveValues, float duration) {
    // The values fill `CurrencyFlight` in declaration order, so that struct's fields can't be
    // reordered alone; `promised` stays false.
    Fly(originPosition, {currencyValue, doStartAnimation, addRewardToCurrency, useRandomCurveValues, duration});
  }
  void DoTicketsAnimations(Engine::Vec3 originPosition, int currencyValue, int currencyDivider, float duration,
                           std::function<void()> onComplete = {}) {
    Stream(originPosition, currencyValue, currencyDivider, duration, std::move(onComplete));
  }
};

}  // namespace Game
