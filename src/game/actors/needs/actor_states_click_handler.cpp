#include "game/actors/needs/actor_states_click_handler.h"

#include "engine/render/camera.h"
#include "framework/core/input/clickable.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/core/sockets/socket.h"
#include "framework/rooms/room_camera.h"
#include "game/actors/actor.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/walking/walking_controller.h"
#include "game/stations/interactable.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;

REGISTER_TYPE(NeedDestination, "NeedDestination");
REGISTER_TYPE(ActorStatesClickHandler, "ActorStatesClickHandler");

void NeedDestination::Describe(TypeBuilder<NeedDestination>& type) {
  type.Base<Behaviour>().Field("_need", &NeedDestination::_need, Required);
}

bool NeedDestination::Offers(const ActorStates& states) const {
  return states.CurrentState == _need && accepts.All(states);
}

void ActorStatesClickHandler::Describe(TypeBuilder<ActorStatesClickHandler>& type) {
  type.Base<Behaviour>()
      .Field("_uiStateButtonClickable", &ActorStatesClickHandler::_uiStateButtonClickable, Required)
      .Field("_actor", &ActorStatesClickHandler::_actor, FromSelf | Required);
}

void ActorStatesClickHandler::OnFirstFrame() {
  _uiStateButtonClickable->onPointerTap.Subscribe(this, &ActorStatesClickHandler::ChangeActorPositionToInteractable);
}

std::optional<float> ActorStatesClickHandler::FindDestinationX() const {
  std::optional<float> found;
  for (const auto& place : Scenes::FindComponents<NeedDestination>()) {
    // A place to wait beside a station is no place to go while someone else sits in that station: a full station is
    // skipped, as the stations below are.
    const auto station = place->GetComponentInParent<Interactable>();
    if (station && station->GetSocket()->IsFull()) continue;
    if (place->Offers(*_actor->GetActorStates())) found = place->GetTransform().Position().x;
  }
  if (found) return found;

  const float from = _actor->GetTransform().Position().x;
  for (const auto& station : Scenes::FindComponents<Interactable>()) {
    if (!station->Serves(*_actor) || station->GetSocket()->IsFull()) continue;
    const float x = station->GetTransform().Position().x;
    if (!found || std::abs(x - from) < std::abs(*found - from)) found = x;
  }
  return found;
}

void ActorStatesClickHandler::ChangeActorPositionToInteractable() {
  const std::optional<float> x = FindDestinationX();
  if (!x && !_actor->InSocket()) return ShowActor();
  if (!x || _actor->InSocket()) return;
  const Vec3 position = _actor->GetTransform().Position();
  _actor->TeleportToPosition({*x, position.y, position.z});
  // Brought beside the station for the child to put it in, it waits there until it is carried: walking off would undo
  // the tap.
  _actor->ActorAI->WaitUntilCarried();
  if (const auto cameras = FindManager<MainCameraManager>()) {
    cameras->MainRoomCameraController()->TweenCamera(*x, true, CameraSeconds);
  }
}

void ActorStatesClickHandler::ShowActor() {
  // A bubble at the screen's edge stands for a pet out of view: with nowhere to take it, a tap at least shows it.
  const Ref<Camera> camera = Camera::Main();
  const auto cameras = FindManager<MainCameraManager>();
  if (!camera || !cameras) return;
  const float seen = camera->WorldToViewport(_actor->GetTransform().Position()).x;
  if (seen >= 0 && seen <= 1) return;
  cameras->MainRoomCameraController()->TweenCamera(_actor->GetTransform().Position().x, true, CameraSeconds);
}

}  // namespace Game
