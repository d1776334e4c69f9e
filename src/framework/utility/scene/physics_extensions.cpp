/*
 * Tests whether colliders lie inside others, from cheap to costly: bounds first, then the deepest
 * overlap and a few point tests. The list versions build on the single test and skip null and
 * inactive entries.
 */
#include "framework/utility/scene/physics_extensions.h"

namespace Framework::Physics2DExtensions {

using Engine::Collider;

bool IsInsideCollider(const Collider& a, const Collider& b) {
  const Engine::Bounds inner = a.GetBounds();
  Engine::Bounds outer = b.GetBounds();
  outer.center.z = inner.center.z;
  if (!BoundsIsEncapsulated(outer, inner)) return false;
  // An exact type match, so a class derived from BoxCollider goes on to the outline test.
  if (typeid(b) == typeid(Engine::BoxCollider)) return true;

  const Engine::Separation separation = a.Distance(b);
  // Negative means overlap; colliders that merely touch, at 0, are not inside.
  if (separation.distance >= 0) return false;

  // Each point lies on an outline, so it is moved a little towards the other before it is tested.
  const Engine::Vec2 nudge = separation.normal * 0.004f;
  const Engine::Vec2 pointB = separation.pointB - nudge;
  const bool aHoldsPointB = a.OverlapPoint(pointB);
  const bool bHoldsPointA = b.OverlapPoint(separation.pointA + nudge);
  // One hit of the two is enough and none fails. If both hit, `b` must also hold its own moved
  // point.
  return aHoldsPointB != bHoldsPointA || (aHoldsPointB && b.OverlapPoint(pointB));
}

// One collider must hold `a` by itself; two that cover it jointly don't count.
bool IsColliderAInsideColliders(const Collider& a, Colliders colliders) {
  return std::any_of(colliders.begin(), colliders.end(),
                     [&](const Collider* b) { return b && b->IsActiveAndEnabled() && IsInsideCollider(a, *b); });
}

// True when no collider in A counts, as for an empty list.
bool AreCollidersAInsideCollidersB(Colliders collidersA, Colliders collidersB) {
  return std::all_of(collidersA.begin(), collidersA.end(), [&](const Collider* a) {
    return !a || !a->IsActiveAndEnabled() || IsColliderAInsideColliders(*a, collidersB);
  });
}

}  // namespace Framework::Physics2DExtensions
