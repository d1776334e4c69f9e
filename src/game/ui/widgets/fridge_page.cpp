/*
 * Registers the page type and exposes its index and slots under fixed names for content to fill.
 */
#include "game/ui/widgets/fridge_page.h"

namespace Game {

REGISTER_TYPE(FridgePage, "FridgePage");

void FridgePage::Describe(Engine::TypeBuilder<FridgePage>& type) {
  type.Base<Engine::Behaviour>().Field("index", &FridgePage::index).Field("slots", &FridgePage::slots);
}

}  // namespace Game
