#pragma once

#include "engine/engine.h"

namespace Engine {

/// Colours along the range from 0 to 1. In content: one colour, a list of evenly spaced ones, or a list of
/// `{at: 0.2, color: "#ffcf4d"}` in rising order.
struct Gradient {
  struct Key {
    static void Describe(TypeBuilder<Key>& type);

    float at = 0;
    Color color;
  };

  static void Describe(TypeBuilder<Gradient>& type);

  /// The end colours hold beyond the keys; without any it is white.
  Color Evaluate(float t) const;

  std::vector<Key> keys;
};

}  // namespace Engine
