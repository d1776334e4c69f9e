/*
 * Registers the two kinds of food with the type system.
 */
#include "game/economy/special_food_info.h"

namespace Game {

REGISTER_TYPE(SpecialFoodInfo, "SpecialFoodInfo");
REGISTER_TYPE(PremiumFoodInfo, "PremiumFoodInfo");

}  // namespace Game
