#include "game/flow/fuel_ui.h"

#include "game/flow/ui_fuel_button.h"

namespace Game {

REGISTER_TYPE(FuelUI, "FuelUI");

void FuelUI::Describe(Engine::TypeBuilder<FuelUI>& type) {
  type.Base<CurrencyUI>().Field("_uiFuelButton", &FuelUI::_uiFuelButton);
}

void FuelUI::DoFuelAnimations(Engine::Vec3 originPosition, int currencyValue, int currencyDivider, float duration,
                              std::function<void()> onComplete) {
  if (_uiFuelButton) _uiFuelButton->ShowButton();
  // Nothing to fly: whoever waits goes on at once rather than after a delay made of nothing.
  if (currencyValue <= 0 || currencyDivider <= 0 || currencyValue < currencyDivider) {
    if (onComplete) onComplete();
    return;
  }
  Stream(originPosition, currencyValue, currencyDivider, duration, std::move(onComplete));
}

}  // namespace Game
