#pragma once

#include "framework/rooms/background_drag.h"
#include "framework/rooms/room_camera.h"

namespace Framework::Core::Managers {

/// Slides the room camera with a finger on the background, and lets it glide afterwards.
class SlideManager : public ManagerBase {
 public:
  static constexpr float velocityMinLimit = 0.01f;

  static void Describe(Engine::TypeBuilder<SlideManager>& type);

  int Order() const override { return ManagerOrder::SLIDE_MANAGER; }
  void HandleAwake(ManagerRunner& runner) override;
  void HandleUpdate(ManagerRunner& runner) override;

 private:
  void OnPointerBackground(Engine::Vec2 position, int pointerID, int pointerIndex);
  void MoveByVelocity();

  /// The share of the glide's speed that is left after each frame.
  float _frictionMultiplier = 0.9f;
  Engine::Ref<RoomCameraController> _roomCameraController;
  Engine::Ref<Engine::Camera> _inputCamera;
  BackgroundDrag _drag;
  /// Units a frame.
  Engine::Vec2 _velocity{};
};

}  // namespace Framework::Core::Managers
