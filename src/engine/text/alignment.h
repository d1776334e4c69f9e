#pragma once

#include "engine/engine.h"

namespace Engine {

/// A point of a box, from (0, 0) at its bottom left to (1, 1) at its top right. In content: [x, y], `center`, `left`,
/// `right`, `top`, `bottom`, or a corner such as `top-left`.
struct Alignment {
  static void Describe(TypeBuilder<Alignment>& type);

  Vec2 point{0.5f, 0.5f};
};

}  // namespace Engine
