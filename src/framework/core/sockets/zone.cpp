/*
 * Passes the drag events of an object over a drop area on to listeners. A disabled zone ignores
 * them; otherwise an enter or exit first hands out the object's transform, and Announce then
 * raises the code event followed by the one wired in content. The zone also holds the collider of
 * its area, which is found on load unless content names it, and can be swapped later.
 */
#include "framework/core/sockets/zone.h"

#include "framework/core/drag/draggable.h"
#include "framework/utility/scene/sorting_group_extensions.h"

namespace Framework::Core {

REGISTER_TYPE(Zone, "Framework.Core.Zone");

void Zone::Describe(Engine::TypeBuilder<Zone>& type) {
  type.Base<Engine::Behaviour>()
      .Field("draggableEnter", &Zone::draggableEnter)
      .Field("draggableExit", &Zone::draggableExit)
      .Field("draggableDrag", &Zone::draggableDrag)
      .Field("draggableStay", &Zone::draggableStay)
      .Field("draggableDrop", &Zone::draggableDrop)
      .Field("SendEnterExitTarget", &Zone::SendEnterExitTarget)
      .Field("isBlocker", &Zone::isBlocker)
      .Field("sortingGroup", &Zone::sortingGroup, Engine::FromSelf)
      .Field("zoneCollider", &Zone::zoneCollider)
      .Method("SetCollider", &Zone::SetCollider)
      .Method("SwapCollider", &Zone::SwapCollider);
}

void Zone::OnLoad() {
  if (zoneCollider) return;
  for (Engine::Collider* collider : GetComponents<Engine::Collider>()) {
    if (collider->IsTrigger()) zoneCollider = collider;
  }
}

int Zone::CompareTo(const Zone& other) const {
  return SortingGroupExtensions::IsInFront(sortingGroup, other.sortingGroup) ? -1 : 1;
}

void Zone::SwapCollider(Engine::Ref<Engine::Collider> collider) {
  // Disabling comes first, so passing the current collider again leaves it enabled. With null the
  // zone ends up without a collider.
  if (zoneCollider) zoneCollider->SetEnabled(false);
  zoneCollider = collider;
  if (zoneCollider) zoneCollider->SetEnabled(true);
}

void Zone::OnDraggableEnter(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (!Enabled()) return;
  SendTarget(drag);
  Announce(onDraggableEnter, draggableEnter, zone, drag);
}

void Zone::OnDraggableExit(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (!Enabled()) return;
  SendTarget(drag);
  Announce(onDraggableExit, draggableExit, zone, drag);
}

void Zone::OnDraggableStay(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (Enabled()) Announce(onDraggableStay, draggableStay, zone, drag);
}

void Zone::OnDraggableDrag(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (Enabled()) Announce(onDraggableDrag, draggableDrag, zone, drag);
}

void Zone::OnDraggableDrop(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (Enabled()) Announce(onDraggableDrop, draggableDrop, zone, drag);
}

void Zone::SendTarget(const DraggableEventData& drag) const {
  // Without a draggable just this event is skipped; the enter or exit is still announced.
  if (drag.draggable) SendEnterExitTarget.Invoke(drag.draggable->GetTransform());
}

void Zone::Announce(const ZoneEvent& event, const FrameworkEvent<>& wired, const ZoneEventData& zone,
                    const DraggableEventData& drag) const {
  // A listener may destroy the zone, so it is tested again before the second event. Enabled was
  // tested once by the caller, so a listener that disables the zone doesn't hold back the rest.
  if (IsAlive()) event.Raise(zone, drag);
  if (IsAlive()) wired.Invoke();
}

}  // namespace Framework::Core
