#pragma once

#include "engine/engine.h"

namespace Engine {

/// Indices into a `Vec2`.
enum Axis : int { AxisX = 0, AxisY = 1 };

/// Room at the four edges of a rectangle. In content: one number, [sides, ends] or [left, bottom, right, top].
struct Edges {
  static void Describe(TypeBuilder<Edges>& type);

  float left = 0, bottom = 0, right = 0, top = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
};

}  // namespace Engine
