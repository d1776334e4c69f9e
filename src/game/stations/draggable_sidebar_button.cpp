/*
 * Tells a pull to the right from a scroll while a sidebar button is being dragged. Each drag step
 * either moves the sidebar by one button or makes the item and keeps it under the pointer. On
 * release a ray cast down from the item looks for a detector, which is told the button's id, and
 * listeners are notified before the drag state is cleared.
 */
#include "game/stations/draggable_sidebar_button.h"

#include "engine/physics/physics.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(DraggableSidebarButtonDragDetector, "DraggableSidebarButtonDragDetector");
REGISTER_TYPE(DraggableSidebarButton, "DraggableSidebarButton");

void DraggableSidebarButton::Describe(TypeBuilder<DraggableSidebarButton>& type) { type.Base<SidebarButton>(); }

void DraggableSidebarButton::Initialize(std::shared_ptr<SidebarButtonData> data, Ref<Camera> camera,
                                        Ref<GameObject> item, Ref<Transform> parent) {
  Initialize(std::move(data));
  cachedMainCamera = camera;
  scrollSnapRect = GetComponentInParent<Framework::Core::ScrollSnapRect>(Inactive::Include);
  instantiateItem = item;
  instanceParent = parent;
}

void DraggableSidebarButton::OnBeginDrag(PointerEvent& event) {
  _draggedOnDetector = false;
  beginDragX = event.position.x;
  previousMousePosition = event.position.y;
  OnDragBegin.Raise(*this);
}

void DraggableSidebarButton::OnDrag(PointerEvent& event) {
  // The difference is signed, so a drag to the left stays a scroll. From x = 300, the item comes
  // out at 400.
  if (event.position.x - beginDragX < RequiredDistanceForDragTrigger) return Scroll(event.position.y);
  if (!CanBeDragged()) return;
  if (!_draggedItem) _draggedItem = Instantiate(*instantiateItem, instanceParent.Get());
  isDraggingScrollbar = false;
  _draggedItem->GetTransform().SetPosition(ToVec3(Vec2(cachedMainCamera->ScreenToWorld(event.position))));
}

void DraggableSidebarButton::Scroll(float y) {
  if (!scrollSnapRect || std::abs(y - previousMousePosition) <= RequiredYDistanceForScrollMovement) return;
  // The exchange yields the old height for the comparison and stores the new one. From 200, a move
  // to 210 does nothing and leaves 200 in place; 216 then steps once and becomes the new base.
  if (y > std::exchange(previousMousePosition, y)) {
    scrollSnapRect->NextButton_OnClick();
  } else {
    scrollSnapRect->PreviousButton_OnClick();
  }
  isDraggingScrollbar = true;
}

void DraggableSidebarButton::OnEndDrag(PointerEvent& event) {
  if (!_draggedItem) return;
  for (const CastHit& hit : Physics::Raycast(_draggedItem->GetTransform().Position(), {0, -1})) {
    const auto detector = hit.collider->GetComponent<DraggableSidebarButtonDragDetector>();
    if (!detector) continue;
    detector->SetDraggedTarget(GetSidebarButtonData()->id);
    _draggedOnDetector = true;
    // The first detector along the ray takes the item, so overlapping ones do not both report it.
    break;
  }
  if (isDraggingScrollbar) scrollSnapRect->OnEndDrag(event);
  // Must come before the reset, which clears the item and the detector flag that listeners may
  // read.
  OnDragEnd.Raise(*this);
  SetEndDragProperties();
}

void DraggableSidebarButton::SetEndDragProperties() {
  _draggedItem = nullptr;
  isDraggingScrollbar = _draggedOnDetector = false;
}

}  // namespace Game
