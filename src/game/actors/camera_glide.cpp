/*
 * Looks up the camera manager anew on each call, and settles for an empty tween where there is
 * none.
 */
#include "game/actors/camera_glide.h"

#include "framework/rooms/room_camera.h"

namespace Game {

Engine::Tween GlideCameraTo(float x, float seconds) {
  using namespace Framework::Core::Managers;
  const auto cameras = FindManager<MainCameraManager>();
  return cameras ? cameras->MainRoomCameraController()->TweenCamera(x, true, seconds) : Engine::Tween();
}

}  // namespace Game
