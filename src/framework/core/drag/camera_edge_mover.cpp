#include "framework/core/drag/camera_edge_mover.h"

#include "framework/rooms/room_camera.h"
#include "framework/rooms/room_manager.h"
#include "framework/rooms/slide_utils.h"
#include "framework/utility/scene/component_extensions.h"

namespace Framework::Core {

using namespace Engine;
using namespace Managers;

void CameraEdgeMover::Follow(Bounds held, Camera& camera) {
  const Ref<RoomManager> rooms = FindManager<RoomManager>();
  Bounds visual, usable;
  if (!rooms || !rooms->GetCurrentBounds(visual, usable)) return;
  if (visual.size.x < camera.ViewSize().x) return ComponentExtensions::SetXPosition(camera, visual.center.x);

  const float before = ComponentExtensions::GetXPosition(camera);
  held.size.x = 0;
  SlideUtils::MoveInsideBounds(rooms->CurrentRoom()->GetRoom().GetSlideSettings(), visual, held, camera,
                               MinDistanceBeforeCameraMove, Time::Delta() * CameraSlideSpeedMultiplier);
  const float after = ComponentExtensions::GetXPosition(camera);

  if (after != before) {
    _lastSlide = after > before ? 1 : -1;
    StopEaseOut();
  } else if (_lastSlide != 0 && !_easeOut) {
    StartEaseOut(after + static_cast<float>(std::exchange(_lastSlide, 0)) * CameraTweenOutDistance);
  }
}

void CameraEdgeMover::StartEaseOut(float targetX) {
  const Ref<MainCameraManager> cameras = FindManager<MainCameraManager>();
  if (!cameras) return;
  auto& controller = *cameras->MainRoomCameraController();
  controller.StopTweenCamera();
  _easeOut = controller.TweenCamera(targetX, true, CameraEaseOutDuration, false, false);
}

void CameraEdgeMover::StopEaseOut() { std::exchange(_easeOut, {}).Kill(); }

}  // namespace Framework::Core
