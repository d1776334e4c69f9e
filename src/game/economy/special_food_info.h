#pragma once

#include "game/economy/food_info.h"

namespace Game {

/// What a mystery plate holds: one portion fills a pet. The plates count it, not the feeding.
class SpecialFoodInfo : public FoodInfo {
 public:
  static void Describe(Engine::TypeBuilder<SpecialFoodInfo>& type) { type.Base<FoodInfo>(); }

  static bool Is(const FoodInfo* food) { return dynamic_cast<const SpecialFoodInfo*>(food) != nullptr; }
};

/// Eaten like any food, but not sold in the fridge.
class PremiumFoodInfo : public FoodInfo {
 public:
  static void Describe(Engine::TypeBuilder<PremiumFoodInfo>& type) { type.Base<FoodInfo>(); }
};

}  // namespace Game
