#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/rooms/room_manager.h"

namespace Framework::Core {

/// Moves the town's camera and keeps it inside the current room. Targets are world positions.
class RoomCameraController : public Engine::Tracked {
 public:
  /// Carries the x that the camera went or is going to, without the offset.
  using MoveDelegate = Engine::Event<float>;

  RoomCameraController(Engine::Ref<Managers::RoomManager> roomManager, Engine::Ref<Engine::Camera> camera)
      : _gameCamera(camera), _roomManager(roomManager) {}

  MoveDelegate OnCameraMoved, OnCameraTweenStarted, OnCameraMovedToInitialPosition;
  Engine::Event<> OnCameraTweenEnded;
  /// Added to the target of every move and tween that isn't free.
  Engine::Vec2 CameraMovementOffset{};

  Engine::Ref<Engine::Camera> GetCamera() const { return _gameCamera; }
  /// The width of the view.
  float CameraSize() const { return _gameCamera->ViewSize().x; }
  bool CanSlide() const;
  bool IsCameraTweening() const { return _isCameraTweening; }

  void MoveCameraToInitialPosition(Engine::Ref<RoomStateData> roomStateData,
                                   std::optional<float> startLocationPercentage = {});
  /// Centres a camera that is wider than the room.
  void SetCameraWithinRoomBounds(Engine::Ref<Engine::Camera> camera) const;

  void MoveCamera(float worldXTarget, bool sendEvents = true, bool ignoreRoomVerticalSlide = false,
                  bool ignoreRoomLimits = false);
  void MoveCamera(Engine::Vec2 worldTarget, bool sendEvents = true, bool ignoreRoomVerticalSlide = false,
                  bool ignoreRoomLimits = false);
  /// The tween is empty if the room has no bounds.
  Engine::Tween TweenCamera(float worldXTarget, bool sendEvents, float duration, bool ignoreRoomVerticalSlide = false,
                            bool ignoreRoomLimits = false);
  Engine::Tween TweenCamera(Engine::Vec2 worldTarget, bool sendEvents, float duration,
                            bool ignoreRoomVerticalSlide = false, bool ignoreRoomLimits = false);
  /// No limits, offset or events.
  void FreeMoveCamera(Engine::Vec2 worldTarget) { _gameCamera->GetTransform().SetPosition(worldTarget); }
  Engine::Tween FreeTweenCamera(Engine::Vec2 worldTarget, float duration);
  void StopTweenCamera();

 private:
  float CurrentY() const;
  Engine::Vec2 WithSlideAndOffset(Engine::Vec2 target, bool ignoreRoomVerticalSlide) const;

  Engine::Ref<Engine::Camera> _gameCamera;
  Engine::Ref<Managers::RoomManager> _roomManager;
  /// Absent until the first tween.
  std::optional<Engine::Tween> _cameraTween;
  bool _isCameraTweening = false;
};

namespace Managers {

/// Owns the room camera's controller, and puts the camera at the start of each room that has loaded.
class MainCameraManager : public ManagerBase {
 public:
  int Order() const override { return ManagerOrder::MAIN_CAMERA_MANAGER; }
  void HandleAwake(ManagerRunner& runner) override;

  /// Null until it has woken.
  Engine::Ref<RoomCameraController> MainRoomCameraController() const { return _controller.get(); }

 private:
  std::unique_ptr<RoomCameraController> _controller;
};

}  // namespace Managers
}  // namespace Framework::Core
