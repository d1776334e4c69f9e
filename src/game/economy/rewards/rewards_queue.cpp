/*
 * Holds back touches on the world and moves the room camera for the queues derived from it.
 * OnFirstFrame fetches the room manager and camera controller that the other methods rely on, then
 * waits for a room to load before FindRewards runs. MoveCameraTo starts a tween and a routine that
 * awaits it and calls back, which is where a queue can hand control back to the player.
 */
#include "game/economy/rewards/rewards_queue.h"

#include "framework/core/input/input_manager.h"

namespace Game {

using namespace Framework::Core::Managers;

namespace {

constexpr float CameraSeconds = 2;

}  // namespace

REGISTER_TYPE(RewardsQueue, "RewardsQueue");

void RewardsQueue::Describe(Engine::TypeBuilder<RewardsQueue>& type) {
  type.Base<Engine::Behaviour>().Property("HoldsTouches", [](RewardsQueue& self) { return self._ignoreInput; });
}

void RewardsQueue::OnFirstFrame() {
  FindManager<InputManager>()->shouldIgnoreIInput.Subscribe(this, [this] { return _ignoreInput; });
  roomManager = FindManager<RoomManager>();
  roomCameraController = FindManager<MainCameraManager>()->MainRoomCameraController();
  roomManager->RoomLoaded.Subscribe(this, &RewardsQueue::HandleRoomLoaded);
}

void RewardsQueue::HandleRoomLoaded() {
  roomManager->RoomLoaded.Unsubscribe(this, &RewardsQueue::HandleRoomLoaded);
  FindRewards();
}

void RewardsQueue::SetCameraSliding(bool enabled) {
  roomManager->CurrentRoom()->GetRoom().GetSlideSettings() = {.SlideOnX = enabled, .SlideOnY = enabled};
}

void RewardsQueue::MoveCameraTo(float x, std::function<void()> arrived) {
  // Ends the former wait, so that its callback cannot run in the middle of the new move.
  _move.Stop();
  _move = StartRoutine(AwaitCamera(roomCameraController->TweenCamera(x, true, CameraSeconds), std::move(arrived)));
}

// With a view 10 wide and `inside` 0.8, x must lie less than 4.2 from the camera's centre.
bool RewardsQueue::IsInView(float x, float inside) const {
  const Engine::Transform& camera = roomCameraController->GetCamera()->GetTransform();
  return std::abs(x - camera.Position().x) < ViewWidth() / 2 - inside;
}

Engine::Routine RewardsQueue::AwaitCamera(Engine::Tween move, std::function<void()> arrived) {
  co_await move.Finished();
  arrived();
}

}  // namespace Game
