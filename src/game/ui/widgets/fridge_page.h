#pragma once

#include "engine/engine.h"

namespace Game {

/// One page of the food shop's grid.
class FridgePage : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FridgePage>& type);

  int index = 0;
  /// Each takes one buy button.
  std::vector<Engine::Ref<Engine::Transform>> slots;
};

}  // namespace Game
