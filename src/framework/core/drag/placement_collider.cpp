/*
 * Marks a surface that draggables can lie on and decides the order in which they are drawn. Being
 * held simply means being a direct child of its transform. HoldMe makes an object a child and then
 * sorts all child draggables again. A solid surface sorts them by their place among its children,
 * a trigger area by the height of their feet.
 */
#include "framework/core/drag/placement_collider.h"

#include "framework/core/drag/draggable.h"
#include "framework/utility/scene/component_extensions.h"
#include "framework/utility/scene/sorting_group_extensions.h"

namespace Framework::Core {

using namespace Engine;

REGISTER_TYPE(PlacementCollider, "Framework.Core.PlacementCollider");

void PlacementCollider::Describe(TypeBuilder<PlacementCollider>& type) {
  type.Base<Behaviour>()
      .Field("eventCollider", &PlacementCollider::eventCollider)
      .Field("sortAmongPets", &PlacementCollider::sortAmongPets)
      .Method("UpdateOrder", [](PlacementCollider& self) { self.UpdateOrder(); });
}

Ref<Collider> PlacementCollider::EventCollider() {
  // Falls back on a collider of the same object, and searches again later if there was none.
  if (!eventCollider) eventCollider = GetComponent<Collider>();
  return eventCollider;
}

std::vector<Ref<Draggable>> PlacementCollider::GetChildDraggables() const {
  std::vector<Ref<Draggable>> draggables;
  for (const Transform* child : GetTransform().ChildSpan()) {
    if (const Ref<Draggable> draggable = child->GetComponent<Draggable>()) draggables.push_back(draggable);
  }
  return draggables;
}

void PlacementCollider::UpdateOrder(Draggable& draggable) {
  // Calling EventCollider() here also fills the field that the next line uses directly.
  if (!draggable.GetTransform().IsChildOf(GetTransform()) || !draggable.sortingGroup || !EventCollider()) return;
  if (!eventCollider->IsTrigger()) {
    draggable.sortingGroup->SetSortingOrder(draggable.GetTransform().SiblingIndex());
  } else if (draggable.supportCollider) {
    // The lower edge of the support collider is where the thing stands. Without that collider its
    // order is left unchanged.
    const float foot = draggable.supportCollider->GetBounds().Min().y;
    if (sortAmongPets) {
      // On the pets' scale: by the floor's own one, every pet would draw behind every thing on the floor.
      SortingGroupExtensions::SortAtHeight(*draggable.sortingGroup, foot);
    } else {
      draggable.sortingGroup->SetSortingOrder(ComponentExtensions::GetOrderByY(foot));
    }
  }
}

void PlacementCollider::UpdateOrder() {
  for (const Ref<Draggable>& draggable : GetChildDraggables()) UpdateOrder(*draggable);
}

bool PlacementCollider::CanHold(GameObject& go) { return go.GetComponent<Draggable>() != nullptr; }

bool PlacementCollider::IsHoldingMe(GameObject& go) { return go.GetTransform().Parent() == &GetTransform(); }

void PlacementCollider::HoldMe(GameObject& go, const ReceivingSetting*) {
  go.GetTransform().SetParent(GetTransform());
  // The other children are sorted too, not just the new one.
  UpdateOrder();
}

}  // namespace Framework::Core
