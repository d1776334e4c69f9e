/*
 * Sends pets into a station's socket without the player's hand, by two routes. A box search, run
 * once in MaxSteps frames, picks a pet that CanJump accepts, and Jump flies it to the seat with
 * its AI, physics and dragging off until Arrive offers it to the socket. A trigger instead hands
 * over a pet that is already in the air. Both leave acceptance to the socket's TryToReceive, and
 * both hold back for a while after a pet has left.
 */
#include "game/stations/interactable_collider.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/growth/actor_currency_rewards_handler.h"
#include "game/actors/growth/actor_level_up.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/walking/walking_controller.h"

namespace Game {

using namespace Engine;
using Framework::Core::Socket;

namespace {

// Shared by the colliders through Service, so that they draw successive numbers. With MaxSteps at
// 20, the first twenty get steps 0 to 19 and the twenty-first gets 0 again.
struct SearchPhases {
  int next = 0;
};

/// In flight, neither physics nor a finger may move the pet.
void SetInFlight(Actor& actor, bool flying) {
  actor.GetRigidbody()->SetSimulated(!flying);
  actor.GetDraggable()->SetEnabled(!flying);
  actor.GetDraggable()->GetSortingGroup()->SetSortingLayer(flying ? "DRAGGABLE" : "INTERACTIVE");
}

}  // namespace

REGISTER_TYPE(InteractableCollider, "InteractableCollider");
REGISTER_TYPE(InteractableActorCatch, "InteractableActorCatch");

void InteractableCollider::Describe(TypeBuilder<InteractableCollider>& type) {
  using Self = InteractableCollider;
  type.Base<Behaviour>()
      .Field("CanUseRandomInteract", &Self::CanUseRandomInteract)
      .Field("_interactable", &Self::_interactable, FromSelf | Required)
      .Field("_snappingArc", &Self::_snappingArc)
      .Field("_isTutorialNotFinished", &Self::_isTutorialNotFinished, Required)
      .Field("_layerMask", &Self::_layerMask)
      .Field("_colliderSize", &Self::_colliderSize)
      .Field("_colliderOffset", &Self::_colliderOffset)
      .Field("_sleepyState", &Self::_sleepyState)
      .Method("EnableIntractability", &Self::EnableIntractability);
}

void InteractableCollider::OnCreate() {
  CallLater("EnableIntractability", StartColliderCheckDelay);
  _interactable->OnActorReceived.Subscribe(this, [this](Actor& actor) {
    // A pet that comes back within DelayBetweenInteract still has its removal call pending.
    // Uncancelled, that call would drop it from Interacted while it sits here.
    CancelCalls(actor.Info->ID);
    std::erase(Interacted, &actor);
    Interacted.emplace_back(actor);
  });
  _interactable->OnActorRemoved.Subscribe(this, [this](Actor& actor) {
    CallLater(actor.Info->ID, DelayBetweenInteract, [this, left = Ref(&actor)] { std::erase(Interacted, left); });
  });
  _targetStep = Service<SearchPhases>().next++ % MaxSteps;
}

void InteractableCollider::OnDestroy() {
  for (const auto& actor : Interacted) {
    if (actor) Tweens::Kill(actor->GetTransform());
  }
}

void InteractableCollider::OnFrame() {
  if (Time::FrameCount() % MaxSteps != _targetStep || !_startCanInteract || !_isTutorialNotFinished->Value()) return;
  const Socket& socket = *_interactable->GetSocket();
  // The socket is also off while another pet is on its way in.
  if (!socket.IsActiveAndEnabled() || socket.IsFull() || !socket.receiveData.snapTransform) return;
  const Vec2 center = Vec2(GetTransform().Position()) + _colliderOffset;
  for (const auto& collider : Physics::OverlapBox(center, _colliderSize, 0, _layerMask)) {
    if (const auto actor = collider->GetComponent<Actor>(); actor && CanJump(*actor)) return Jump(*actor);
  }
}

bool InteractableCollider::CanJump(const Actor& actor) const {
  const ActorAnimationType doing = actor.GetActorAnimator()->PreviousActorAnimationType();
  if (!actor.IsOnFloor() || (doing != ActorAnimationType::Idle && doing != ActorAnimationType::Walk)) return false;
  if (actor.GetActorLevelUp()->IsPlayingLevelUpAnimation() || actor.ActorCurrencyRewardsBubble->HasRewards())
    return false;
  if (std::count(Interacted.begin(), Interacted.end(), &actor)) return false;
  // A pet in need goes in without a roll. For another the roll is repeated at each search: at 60
  // frames a second that is three searches, so the chance of going in within a second is 1 -
  // 0.75^3, about 58%.
  return _interactable->Serves(actor) || (CanUseRandomInteract && Random::Value() <= ChanceToInteract);
}

void InteractableCollider::Jump(Actor& actor) {
  // Set before the flight, so that it is already true when Arrive hands the pet over and the
  // station's handlers run.
  _interactable->IsAutoInteracting = true;
  actor.ActorAI->SetEnabled(false);
  SetInFlight(actor, true);
  actor.GetActorStates()->StopSwitchingStates();
  actor.GetActorAnimator()->SetState(ActorAnimationType::Hold);

  Socket& socket = *_interactable->GetSocket();
  const Vec3 seat = socket.receiveData.snapTransform->Position();
  // A disabled socket makes OnFrame return early, which keeps a second pet from setting off during
  // the flight.
  socket.SetEnabled(false);
  // Equal durations with different easing bend the path into an arc. The default OutBack carries y
  // past the seat before it settles, so a pet coming from below rises above it and drops in.
  Tweens::MoveX(actor.GetTransform(), seat.x, AnimationDuration).SetEase(Ease::InOutQuart);
  Tweens::MoveY(actor.GetTransform(), seat.y, AnimationDuration).SetEase(_snappingArc).OnComplete(this, [this, &actor] {
    Arrive(actor);
  });
}

void InteractableCollider::Arrive(Actor& actor) {
  SetInFlight(actor, false);
  Socket& socket = *_interactable->GetSocket();
  socket.SetEnabled(true);
  if (socket.TryToReceive(actor.GetGameObject())) {
    if (actor.GetActorStates()->CurrentState == _sleepyState)
      actor.GetActorAnimator()->SetState(ActorAnimationType::Sleepy);
    return;
  }
  // Left set, the next pet that the player puts in would count as having jumped in by itself: no "Played", no ad.
  _interactable->IsAutoInteracting = false;
  // Gives back what Jump took away, since a pet that was turned down has to go on living on the
  // floor.
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  actor.GetActorStates()->StartSwitchingRandomStates();
  actor.ActorAI->SetEnabled(true);
}

void InteractableActorCatch::Describe(TypeBuilder<InteractableActorCatch>& type) {
  using Self = InteractableActorCatch;
  type.Base<Behaviour>()
      .Field("_interactable", &Self::_interactable, FromParents)
      .Field("_interactableSocket", &Self::_interactableSocket)
      .Field("_cooldown", &Self::_cooldown)
      .Method("Catch", &Self::Catch);
}

void InteractableActorCatch::OnLoad() {
  const Ref<Transform> parent = GetTransform().Parent();
  if (!_interactableSocket && parent) _interactableSocket = parent->GetComponentInChildren<Socket>(Inactive::Include);
}

void InteractableActorCatch::OnFirstFrame() {
  if (!_interactableSocket) return;
  // Off from the moment a pet starts going in until one is removed, so an occupied station doesn't
  // catch another.
  _interactableSocket->onReceivingHandlerBase.Subscribe(this, [this] { SetEnabled(false); });
  _interactableSocket->onRemovedHandlerBase.Subscribe(this, [this] {
    SetEnabled(true);
    // With a cooldown of 1, a removal at 12 s keeps the trigger idle until 13 s, so a pet thrown
    // out of the station isn't caught straight back.
    _cooldownTarget = Time::Now() + _cooldown;
  });
}

void InteractableActorCatch::OnTriggerEnter(Collider& other) {
  const auto body = other.AttachedRigidbody();
  if (!Enabled() || Time::Now() < _cooldownTarget || !body) return;
  const auto actor = body->GetComponent<Actor>();
  if (actor && actor->InAir() && !actor->InHand() && !actor->InSocket()) Catch(body->GetTransform());
}

void InteractableActorCatch::Catch(Transform& target) { _interactableSocket->TryToReceive(target); }

}  // namespace Game
