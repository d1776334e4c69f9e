/*
 * Makes a pet stand still and act out eating or drinking while a snack is at the socket of its
 * mouth. The socket's enter event picks out the snack, subscribes to its events and stops the
 * walking; those events then drive the animations. The visit ends in LetGo, either when the snack
 * leaves the socket or when food reports that it is consumed. At most one of _food and _drink is
 * set, and both must be null before another snack is taken on.
 */
#include "game/actors/feeding/actor_mouth.h"

#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/walking/walking_controller.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using Framework::Extensions::FoodItem;
using Framework::Extensions::LiquidItem;

REGISTER_TYPE(ActorMouth, "ActorMouth");

void ActorMouth::Describe(TypeBuilder<ActorMouth>& type) {
  type.Base<Behaviour>()
      .Field("_socket", &ActorMouth::_socket, FromSelf | Required)
      .Field("_actor", &ActorMouth::_actor, FromParents | Required)
      .Property("IsFeeding", &ActorMouth::IsFeeding);
}

void ActorMouth::OnCreate() {
  // A pet that is carried, or sits somewhere, has its mind on other things: nothing is eaten there.
  _socket->shouldReceiveSocketHandler.Subscribe(this, [this] { return !_actor->InHand() && !_actor->InSocket(); });
  _socket->onEnteringOverSocket.Subscribe(this, &ActorMouth::HandleEnter);
  _socket->onExitingFromSocket.Subscribe(this, &ActorMouth::HandleExit);
}

void ActorMouth::HandleEnter(Socket&, SocketHandlerBase& handler, const ZoneEventData&, const DraggableEventData&) {
  // A second snack that arrives during a visit is ignored, so the reference to the first and its
  // subscriptions stay intact until LetGo.
  if (IsFeeding()) return;
  _food = handler.GetComponent<FoodItem>();
  _drink = _food ? nullptr : handler.GetComponent<LiquidItem>();
  if (_food) {
    _food->OnConsuming.Subscribe(this, &ActorMouth::Chew);
    _food->OnConsumed.Subscribe(this, &ActorMouth::LetGo);
  } else if (_drink) {
    // The socket hears of the visit before the drink does, so this is in time for its start.
    _drink->OnDrinkStart.Subscribe(this, &ActorMouth::Gulp);
    // The end of a drink closes the mouth but keeps the subscriptions, so the pet gulps again if
    // the drink restarts before it leaves the socket.
    _drink->OnDrinkEnd.Subscribe(this, &ActorMouth::Close);
  } else {
    return;
  }
  const Ref<WalkingController> walking = _actor->ActorAI;
  _wasWalking = walking && walking->Enabled();
  if (_wasWalking) walking->SetEnabled(false);
  Open();
}

void ActorMouth::HandleExit(Socket&, SocketHandlerBase& handler, const ZoneEventData&, const DraggableEventData&) {
  // A snack that HandleEnter turned away can leave too. Comparing the objects keeps its exit from
  // ending the visit of the one being eaten.
  if ((_food && &handler.GetGameObject() == &_food->GetGameObject()) ||
      (_drink && &handler.GetGameObject() == &_drink->GetGameObject())) {
    LetGo();
  }
}

void ActorMouth::Open() {
  if (const auto animator = _actor->GetActorAnimator())
    animator->PlayNonLoopingAnimation(ActorAnimationType::EatHold, ActorAnimationType::EatHoldIdle);
}

void ActorMouth::Chew() {
  if (const auto animator = _actor->GetActorAnimator())
    animator->PlayNonLoopingAnimation(ActorAnimationType::Eating, ActorAnimationType::EatHoldIdle);
}

void ActorMouth::Gulp() {
  if (const auto animator = _actor->GetActorAnimator()) animator->SetState(ActorAnimationType::Drinking2);
}

void ActorMouth::Close() {
  if (const auto animator = _actor->GetActorAnimator()) animator->SetState(ActorAnimationType::Idle);
}

void ActorMouth::LetGo() {
  if (!IsFeeding()) return;
  // The members are emptied before Close runs, so IsFeeding is already false by then.
  if (const Ref<FoodItem> food = std::exchange(_food, nullptr)) {
    food->OnConsuming.UnsubscribeAll(this);
    food->OnConsumed.UnsubscribeAll(this);
  }
  if (const Ref<LiquidItem> drink = std::exchange(_drink, nullptr)) {
    drink->OnDrinkStart.UnsubscribeAll(this);
    drink->OnDrinkEnd.UnsubscribeAll(this);
  }
  Close();
  const Ref<WalkingController> walking = _actor->ActorAI;
  // The exchange comes first in the condition so that the flag is cleared even when the pet has
  // been picked up or seated meanwhile and must not walk off.
  if (std::exchange(_wasWalking, false) && walking && !_actor->InHand() && !_actor->InSocket())
    walking->SetEnabled(true);
}

}  // namespace Game
