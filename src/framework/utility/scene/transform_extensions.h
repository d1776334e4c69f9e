#pragma once

#include "engine/engine.h"

namespace Framework::TransformExtensions {

/// 1 or less is the parent, 2 the grandparent. Null when there aren't that many.
inline Engine::Ref<Engine::Transform> GetNthParent(const Engine::Transform& transform, int nth) {
  Engine::Ref<Engine::Transform> ancestor = transform.Parent();
  for (; ancestor && nth > 1; --nth) ancestor = ancestor->Parent();
  return ancestor;
}

/// True also for itself.
inline bool IsChildOfRecurent(const Engine::Transform* t, const Engine::Transform* parent) {
  return t && parent && t->IsChildOf(*parent);
}

}  // namespace Framework::TransformExtensions

namespace Framework::MathfExtensions {

/// Rounds to that many decimals; halves go to the even neighbour.
inline float Simplify(float f, int decimals) {
  const auto scale = static_cast<float>(std::pow(10.0, decimals));
  return Engine::Round(f * scale) / scale;
}

inline Engine::Vec2 Simplify(Engine::Vec2 v, int decimals) {
  return {Simplify(v.x, decimals), Simplify(v.y, decimals)};
}

inline Engine::Vec3 Simplify(Engine::Vec3 v, int decimals) {
  return Engine::ToVec3(Simplify(Engine::Vec2(v), decimals), Simplify(v.z, decimals));
}

}  // namespace Framework::MathfExtensions
