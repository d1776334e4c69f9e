/*
 * Picks an object's collider by its kind, and fits a collider to the area that the object's
 * sprites cover.
 */
#include "framework/core/input/collider_fitting.h"

#include "framework/utility/scene/object_bounds.h"

namespace Framework::Core {

using namespace Engine;

Ref<Collider> FirstCollider(const Component& on, bool isTrigger) {
  for (const Ref<Collider>& collider : on.GetComponents<Collider>()) {
    if (collider->IsTrigger() == isTrigger) return collider;
  }
  return nullptr;
}

void FitToSprites(Collider* collider, const Component& owner) {
  const Rect area = ComponentExtensions::CalculateBoundsFromRenderers(owner);
  const Vec2 centre(area.x, area.y);
  // A centre that is not a number leaves the collider's size and offset as they were.
  if (!collider || std::isnan(centre.x) || std::isnan(centre.y)) return;

  if (auto* box = dynamic_cast<BoxCollider*>(collider)) box->SetSize(area.Size());
  // Half the mean of the sides: an area of 4 by 2 gives a radius of 1.5.
  if (auto* circle = dynamic_cast<CircleCollider*>(collider)) circle->SetRadius((area.width + area.height) / 4);
  collider->SetOffset(centre - Vec2(owner.GetTransform().Position()));
}

}  // namespace Framework::Core
