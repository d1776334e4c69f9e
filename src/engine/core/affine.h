#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A 2D frame: its axes and origin, in its parent's coordinates.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  /// What a 3D transform does to the xy plane, seen from the front.
  static Affine Of(const Mat4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& child) const { return {Direction(child.x), Direction(child.y), *this * child.origin}; }
  /// The direction of the x axis, counter-clockwise.
  float Degrees() const;
  bool IsMirrored() const { return x.x * y.y < x.y * y.x; }
  /// The upright box around an area of this frame.
  Rect Around(const Rect& area) const;
  Mat4 ToMatrix() const;
};

/// Where something sits on what carries it. The rotation is in degrees.
struct Mount {
  Vec2 position{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};

  Affine ToAffine() const;
};

}  // namespace Engine
