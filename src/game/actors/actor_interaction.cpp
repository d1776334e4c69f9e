/*
 * Pairs two pets for a shared greeting and sets them walking again afterwards. TryInteraction
 * checks the partner and hands over to Interact, which halts both pets and starts a timer as long
 * as the animation. Either that timer or a press on this pet leads to StopInteraction, which
 * undoes the halt for both.
 */
#include "game/actors/actor_interaction.h"

#include "framework/core/drag/draggable.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/walking/walking_controller.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ActorInteraction, "ActorInteraction");

void ActorInteraction::Describe(TypeBuilder<ActorInteraction>& type) {
  type.Base<Behaviour>()
      .Field("Actor", &ActorInteraction::_actor, FromSelf | Required)
      .Field("_animationInfo", &ActorInteraction::_animationInfo, Required)
      .Field("_cooldown", &ActorInteraction::_cooldown);
}

void ActorInteraction::OnFirstFrame() {
  // The partner is read at the press, not at subscription; before any greeting it is null, which
  // StopInteraction allows for.
  _actor->GetDraggable()->onPointerDown.Subscribe(this, [this] { StopInteraction(_lastActor); });
}

bool ActorInteraction::IsFacingLeft() const { return _actor->IsFacingLeft(); }

bool ActorInteraction::IsFacingRight() const { return _actor->IsFacingRight(); }

bool ActorInteraction::CanInteract() const {
  // With the default cooldown of 3 and a start value of -1, the first greeting is possible from
  // game time 2 on.
  return Enabled() && _actor->IsOnFloor() && Time::Now() - _lastInteraction >= _cooldown;
}

bool ActorInteraction::CheckFacingAndDistance(const ActorInteraction& other) const {
  return _actor->IsFaceToFaceWith(*other._actor, _facingMaxX, _facingMaxY);
}

bool ActorInteraction::TryInteraction(ActorInteraction& other) {
  // Neither cooldown nor floor is tested here; CanInteract covers those.
  if (_lastActor == &other || !CheckFacingAndDistance(other)) return false;
  _lastActor = other;
  Interact(other);
  return true;
}

void ActorInteraction::Interact(ActorInteraction& other) {
  const auto* greeting = _animationInfo->GetInteractionAnimationModule();
  if (!greeting) return;
  const std::array both{_actor, other._actor};
  // Walking stops on both sides before either animation is set.
  for (const auto& actor : both) actor->ActorAI->SetEnabled(false);
  for (const auto& actor : both) actor->GetActorAnimator()->SetState(greeting->Type);
  StartRoutine(StopAfter(greeting->Asset.Duration(), other));
  for (const auto& actor : both) actor->GetActorStates()->StopSwitchingStates();
  // The cooldown starts with the greeting, not at its end, and on this side alone.
  _lastInteraction = Time::Now();
}

Routine ActorInteraction::StopAfter(float seconds, Ref<ActorInteraction> other) {
  co_await Seconds(seconds);
  StopInteraction(other);
}

void ActorInteraction::StopInteraction(Ref<ActorInteraction> other) {
  _actor->ActorAI->SetEnabled(true);
  if (other) other->_actor->ActorAI->SetEnabled(true);
  _actor->GetActorStates()->StartSwitchingRandomStates();
  if (other) other->_actor->GetActorStates()->StartSwitchingRandomStates();
}

}  // namespace Game
