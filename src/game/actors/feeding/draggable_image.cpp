/*
 * Moves a picture with the pointer that holds it and puts it back in its old place on release.
 * PointerDown records the anchored position and the distance to the finger, PointerHold applies
 * that distance and may scroll the room's camera, and PointerUp undoes the change of parent before
 * it restores the position. The home parent and sibling index are read once in OnFirstFrame, which
 * must therefore run before the first release.
 */
#include "game/actors/feeding/draggable_image.h"

#include "engine/render/camera.h"
#include "framework/rooms/room_manager.h"
#include "framework/rooms/slide_utils.h"
#include "framework/utility/scene/object_bounds.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;

REGISTER_TYPE(DraggableImage, "DraggableImage");

void DraggableImage::Describe(TypeBuilder<DraggableImage>& type) {
  type.Base<Behaviour>()
      .Field("ParentWhileDragged", &DraggableImage::ParentWhileDragged)
      .Field("DraggableCollider", &DraggableImage::DraggableCollider, FromSelf)
      .Field("MoveCameraOnHold", &DraggableImage::MoveCameraOnHold)
      .Field("_cameraLerpSpeed", &DraggableImage::_cameraLerpSpeed)
      .Property("InHand", &DraggableImage::InHand);
}

void DraggableImage::OnFirstFrame() {
  _cachedMainCamera = Camera::Main();
  _canvas = GetComponentInParent<Canvas>();
  _cameraMovementTriggerOffset = Framework::ComponentExtensions::GetPhysicsBounds(*this).Extents().x;
  _parent = GetTransform().Parent();
  _siblingIndex = GetTransform().SiblingIndex();
}

void DraggableImage::PointerDown(Vec2 worldPosition, int pointerID, int) {
  _currentPointerID = pointerID;
  // Taken before the change of parent: an anchored position is relative to the parent, and
  // RestorePosition applies it under the original one.
  _initialAnchoredPosition = GetRect().AnchoredPosition();
  // Keeps the picture from jumping to the finger. Grabbed at x 4.5 while it stands at 5, it has an
  // offset of 0.5, and a finger at 7 then puts it at 7.5.
  _offset = Vec2(GetTransform().Position()) - worldPosition;
  if (ParentWhileDragged) GetTransform().SetParent(*ParentWhileDragged);
  OnPointerDown.Raise();
}

void DraggableImage::PointerHold(Vec2 worldPosition, int, int) {
  GetTransform().SetPosition(ToVec3(worldPosition + _offset));
  if (MoveCameraOnHold) MoveCamera();
  OnPointerHold.Raise();
}

void DraggableImage::PointerUp(Vec2, int, int) {
  _currentPointerID = NoPointer;
  GetTransform().SetParent(_parent.Get());
  GetTransform().SetSiblingIndex(_siblingIndex);
  RestorePosition();
  OnPointerUp.Raise();
}

void DraggableImage::RestorePosition() {
  // OnDisable also leads here, possibly before any press, when there is no position to go back to.
  if (!_initialAnchoredPosition) return;
  // The round trip through Vec2 discards the local z, which the two-dimensional anchored position
  // would not reset.
  GetTransform().SetLocalPosition(ToVec3(Vec2(GetTransform().LocalPosition())));
  GetRect().SetAnchoredPosition(*_initialAnchoredPosition);
}

Vec3 DraggableImage::GetPointerInUI(Vec3 position) const {
  const Ref<Camera> camera = _canvas->GetCamera();
  return camera ? camera->ScreenToWorld(ToVec3(Vec2(position), _canvas->PlaneDistance())) : position;
}

void DraggableImage::MoveCamera() {
  const auto rooms = FindManager<RoomManager>();
  Bounds room, usable;
  if (!rooms || !DraggableCollider || !rooms->GetCurrentBounds(room, usable)) return;

  // A room 10 wide in a view 12 wide leaves nothing to scroll, so the camera is centred on it and
  // keeps its height.
  if (room.size.x < _cachedMainCamera->ViewSize().x) {
    Transform& view = _cachedMainCamera->GetTransform();
    return view.SetPosition(Vec2(room.center.x, view.Position().y));
  }
  Bounds upright = DraggableCollider->GetBounds();
  // Without a width the bounds become a vertical line through the collider's centre, so the
  // picture's size counts only through the offset passed separately.
  upright.size.x = 0;
  Framework::Core::SlideUtils::MoveInsideBounds(rooms->CurrentRoom()->GetRoom().GetSlideSettings(), room, upright,
                                                _cachedMainCamera, _cameraMovementTriggerOffset,
                                                Time::Delta() * static_cast<float>(_cameraLerpSpeed));
}

}  // namespace Game
