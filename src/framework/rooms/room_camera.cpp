#include "framework/rooms/room_camera.h"

#include "engine/platform/screen.h"
#include "engine/tween/tweens.h"
#include "framework/rooms/slide_utils.h"

namespace Framework::Core {

using Engine::Bounds;
using Engine::Ref;
using Engine::Vec2;

namespace {

constexpr std::string_view LogName = "Framework.Core.RoomCameraController";

}  // namespace

bool RoomCameraController::CanSlide() const {
  const Ref<RoomStateData> room = _roomManager ? _roomManager->CurrentRoom() : nullptr;
  return !room || room->GetRoom().GetSlideSettings().AnySlidingEnabled();
}

void RoomCameraController::MoveCameraToInitialPosition(Ref<RoomStateData> roomStateData,
                                                       std::optional<float> startLocationPercentage) {
  Bounds visual, usable;
  if (!roomStateData || !_gameCamera || !roomStateData->GetBounds(visual, usable)) return;
  const float share = startLocationPercentage ? Engine::Clamp01(*startLocationPercentage)
                                              : roomStateData->GetRoom().DefaultCameraPositionInRoom();
  float x = visual.Min().x + visual.size.x * share;
  if (visual.size.x >= CameraSize()) x = SlideUtils::ClampView({x, 0}, _gameCamera->ViewSize(), visual).x;
  FreeMoveCamera({x, _gameCamera->OrthographicSize()});
  OnCameraMovedToInitialPosition.Raise(x);
}

void RoomCameraController::SetCameraWithinRoomBounds(Ref<Engine::Camera> camera) const {
  Bounds visual, usable;
  if (!camera || !_roomManager->GetCurrentBounds(visual, usable) || camera->ViewSize().x <= visual.size.x) return;
  camera->GetTransform().SetPosition(Vec2(visual.center.x, camera->GetTransform().Position().y));
}

void RoomCameraController::MoveCamera(float worldXTarget, bool sendEvents, bool ignoreRoomVerticalSlide,
                                      bool ignoreRoomLimits) {
  MoveCamera({worldXTarget, CurrentY()}, sendEvents, ignoreRoomVerticalSlide, ignoreRoomLimits);
}

void RoomCameraController::MoveCamera(Vec2 worldTarget, bool sendEvents, bool ignoreRoomVerticalSlide,
                                      bool ignoreRoomLimits) {
  if (!_roomManager) _roomManager = Managers::FindManager<Managers::RoomManager>();
  Bounds visual, usable;
  if (!_roomManager || !_roomManager->GetCurrentBounds(visual, usable)) {
    Engine::Log::Warning("{} Null reference in move camera internal! Will not move camera!", LogName);
    return;
  }
  if (!_gameCamera) {
    Engine::Log::Warning("{} Null game camera reference in move camera!", LogName);
    _gameCamera = Engine::Camera::Main();
  }
  try {
    if (!ignoreRoomLimits) worldTarget = SlideUtils::ClampView(worldTarget, _gameCamera->ViewSize(), visual);
    if (visual.size.x < CameraSize()) worldTarget.x = visual.center.x;
    FreeMoveCamera(WithSlideAndOffset(worldTarget, ignoreRoomVerticalSlide));
    if (sendEvents) OnCameraMoved.Raise(worldTarget.x);
  } catch (const Engine::NullReference& error) {
    Engine::Log::Warning("{} Move camera internal failed: {}", LogName, error.what());
  }
}

Engine::Tween RoomCameraController::TweenCamera(float worldXTarget, bool sendEvents, float duration,
                                                bool ignoreRoomVerticalSlide, bool ignoreRoomLimits) {
  return TweenCamera({worldXTarget, CurrentY()}, sendEvents, duration, ignoreRoomVerticalSlide, ignoreRoomLimits);
}

Engine::Tween RoomCameraController::TweenCamera(Vec2 worldTarget, bool sendEvents, float duration,
                                                bool ignoreRoomVerticalSlide, bool ignoreRoomLimits) {
  Bounds visual, usable;
  if (!_roomManager->GetCurrentBounds(visual, usable)) return {};
  if (!ignoreRoomLimits) worldTarget = SlideUtils::ClampView(worldTarget, _gameCamera->ViewSize(), visual);
  const Engine::Tween tween = FreeTweenCamera(WithSlideAndOffset(worldTarget, ignoreRoomVerticalSlide), duration);
  _isCameraTweening = true;
  tween.OnComplete(this, [this, sendEvents] {
    _isCameraTweening = false;
    if (sendEvents) OnCameraTweenEnded.Raise();
  });
  if (sendEvents) OnCameraTweenStarted.Raise(worldTarget.x);
  return tween;
}

Engine::Tween RoomCameraController::FreeTweenCamera(Vec2 worldTarget, float duration) {
  return _cameraTween.emplace(Engine::Tweens::Move(_gameCamera->GetTransform(), worldTarget, duration));
}

void RoomCameraController::StopTweenCamera() {
  if (!_cameraTween) return;
  // A listener may start the next tween, which must live.
  const Engine::Tween stopped = *_cameraTween;
  _isCameraTweening = false;
  OnCameraTweenEnded.Raise();
  stopped.Kill();
}

float RoomCameraController::CurrentY() const { return _gameCamera ? _gameCamera->GetTransform().Position().y : 0; }

Vec2 RoomCameraController::WithSlideAndOffset(Vec2 target, bool ignoreRoomVerticalSlide) const {
  const bool slidesOnY = _roomManager->CurrentRoom()->GetRoom().GetSlideSettings().SlideOnY;
  if (!slidesOnY && !ignoreRoomVerticalSlide) target.y = CurrentY();
  return target + CameraMovementOffset;
}

namespace Managers {

REGISTER_TYPE(MainCameraManager, "Framework.Core.Managers.MainCameraManager");

void MainCameraManager::HandleAwake(ManagerRunner& runner) {
  const Ref<RoomManager> rooms = runner.GetManager<RoomManager>();
  _controller = std::make_unique<RoomCameraController>(rooms, Engine::Camera::Main());
  if (!rooms) return;
  rooms->RoomLoaded.Subscribe(_controller.get(), [controller = _controller.get()](RoomStateData& state) {
    if (controller->IsCameraTweening()) controller->StopTweenCamera();
    controller->MoveCameraToInitialPosition(state);
  });
  // A wider window would otherwise show past the room's ends until the next slide.
  Engine::Service<Engine::Screen>().Resized.Subscribe(_controller.get(), [controller = _controller.get(), rooms] {
    if (!rooms || !rooms->CurrentRoom() || controller->IsCameraTweening() || !controller->GetCamera()) return;
    controller->MoveCamera(Vec2(controller->GetCamera()->GetTransform().Position()), false);
  });
}

}  // namespace Managers
}  // namespace Framework::Core
