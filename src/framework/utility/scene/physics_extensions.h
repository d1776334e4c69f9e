#pragma once

#include "engine/physics/collider.h"

namespace Framework::Physics2DExtensions {

using Colliders = std::span<const Engine::Ref<Engine::Collider>>;

inline bool BoundsIsEncapsulated(const Engine::Bounds& outer, const Engine::Bounds& inner) {
  return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

/// Whether `a` lies inside `b`. Depth plays no part, and a box collider is taken to fill its bounds.
bool IsInsideCollider(const Engine::Collider& a, const Engine::Collider& b);

// In the lists, only active and enabled colliders count.
bool IsColliderAInsideColliders(const Engine::Collider& a, Colliders colliders);
bool AreCollidersAInsideCollidersB(Colliders collidersA, Colliders collidersB);

}  // namespace Framework::Physics2DExtensions
