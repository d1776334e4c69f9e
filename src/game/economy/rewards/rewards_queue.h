#pragma once

#include "framework/rooms/room_camera.h"

namespace Game {

/// Takes the camera to rewards, holding back the player's sliding and touches meanwhile.
class RewardsQueue : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<RewardsQueue>& type);

 protected:
  void OnFirstFrame() override;
  /// Once, when the first room has loaded.
  virtual void FindRewards() = 0;

  void DisableCameraSliding() { SetCameraSliding(false); }
  void EnableCameraSliding() { SetCameraSliding(true); }
  /// For the world; the UI goes on working.
  void DisableInput() { _ignoreInput = true; }
  void EnableInput() { _ignoreInput = false; }
  /// Calls `arrived` once, when this move is over or something else has cut it short. A later move replaces it.
  void MoveCameraTo(float x, std::function<void()> arrived);
  /// Whether the camera sees that x, in world units, at least `inside` from the view's sides.
  bool IsInView(float x, float inside = 0) const;
  /// Of what the camera sees, in world units.
  float ViewWidth() const { return roomCameraController->CameraSize(); }
  float CameraX() const { return roomCameraController->GetCamera()->GetTransform().Position().x; }
  bool IsCameraMoving() const { return roomCameraController->IsCameraTweening(); }
  /// Raised as each glide of the camera with its events begins.
  auto& OnCameraGlide() { return roomCameraController->OnCameraTweenStarted; }

 private:
  void HandleRoomLoaded();
  void SetCameraSliding(bool enabled);
  Engine::Routine AwaitCamera(Engine::Tween move, std::function<void()> arrived);

  Engine::Ref<Framework::Core::Managers::RoomManager> roomManager;
  Engine::Ref<Framework::Core::RoomCameraController> roomCameraController;
  Engine::RoutineHandle _move;
  bool _ignoreInput = false;
};

}  // namespace Game
