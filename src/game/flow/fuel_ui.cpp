#include "game/flow/fuel_ui.h"

namespace Game {

REGISTER_TYPE(FuelUI, "FuelUI");

void FuelUI::Describe(Engine::TypeBuilder<FuelUI>& type) { type.Base<CurrencyUI>(); }

void FuelUI::DoFuelAnimations(Engine::Vec3 originPosition, int currencyValue, int currencyDivider, float duration,
                              std::function<void()> onComplete) {
  Stream(originPosition, currencyValue, currencyDivider, duration, std::move(onComplete));
}

}  // namespace Game
