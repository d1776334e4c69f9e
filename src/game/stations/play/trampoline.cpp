/*
 * Bounces a pet by moving the socket it sits in. Two delayed calls keep the loop going:
 * BounceStart plays the trampoline's animation and schedules Bounce, which moves the socket and
 * schedules BounceStart again. A tap makes the next bounce a flip and clears the count of idle
 * jumps; when that count runs over, the pet is thrown out.
 */
#include "game/stations/play/trampoline.h"

#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(Trampoline, "Trampoline");

void Trampoline::Describe(TypeBuilder<Trampoline>& type) {
  type.Base<Interactable>()
      .Field("_jumpingCurve", &Trampoline::_jumpingCurve)
      .Field("_halfFlippingCurve", &Trampoline::_halfFlippingCurve)
      .Field("_receiveData", &Trampoline::_receiveData)
      .Field("_boingSound", &Trampoline::_boingSound)
      .Field("_trampolineClickable", &Trampoline::_trampolineClickable, FromChildren | Required)
      .Field("_skeletonAnimation", &Trampoline::_skeletonAnimation)
      .Field("_trampolineAnimation", &Trampoline::_trampolineAnimation)
      .Property("IdleJumps", &Trampoline::IdleJumps);
}

void Trampoline::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _trampolineClickable->onPointerTap.Subscribe(this, &Trampoline::OnTap);
  GetSocket()->receiveData = _receiveData;
  _trampolineClickable->GetGameObject().SetActive(false);
}

void Trampoline::OnDestroy() {
  if (_trampolineClickable) _trampolineClickable->onPointerTap.Unsubscribe(this, &Trampoline::OnTap);
  // The socket's tween is started here, so it is ended here too and doesn't outlive the station.
  Tweens::Kill(GetSocket()->GetTransform());
}

void Trampoline::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  actor.GetActorStates()->StopSwitchingStates();
  actor.BlockChangeFacingDirection = true;
  _idleJumps = 0;
  BounceStart();
  _trampolineClickable->GetGameObject().SetActive(true);
  RequestInterstitial();
}

void Trampoline::BounceStart() {
  if (_skeletonAnimation && _trampolineAnimation) _skeletonAnimation->Play(0, _trampolineAnimation, false);
  Reschedule("Bounce", StartActorBounceDelay, &Trampoline::Bounce);
}

void Trampoline::Bounce() {
  // Reading the flag also clears it, so several taps before one bounce still give a single flip.
  const bool flip = std::exchange(_readyToFlip, false);
  const float duration = flip ? FlippingDuration : JumpingDuration;
  Tweens::LocalMoveY(GetSocket()->GetTransform(), flip ? FlippingHeight : JumpingHeight, duration)
      .SetEase(_jumpingCurve);
  ++_idleJumps;
  if (flip) FlipSocket(FlippingDuration, _halfFlippingCurve);
  // The count already includes this bounce, so with a limit of 3 the fourth bounce without a tap
  // ends the ride. The move begun above is undone by ResetSocket before the pet is thrown out.
  if (_idleJumps > IdleJumpCount) {
    ResetSocket();
    ThrowActorOutFromInteractable();
  } else {
    // BounceStart adds its own delay before the next Bounce, so the two waits make up one full
    // duration: 1 s with a delay of 0.2 is 0.8 and then 0.2. The duration has to be longer than
    // the delay.
    Reschedule("BounceStart", duration - StartActorBounceDelay, &Trampoline::BounceStart);
  }
  PlaySound(_boingSound);
}

void Trampoline::OnTap() {
  const Ref<Actor> actor = Occupant();
  if (!actor) return;
  actor->GetActorAnimator()->SetState(ActorAnimationType::Jump);
  StartSparklesParticleSystem();
  Reschedule("StopSparklesParticleSystem", 1, &Trampoline::StopSparklesParticleSystem);
  _readyToFlip = true;
  _idleJumps = 0;
}

// The calls and the tween are stopped before the socket is put back, as either could move it
// again.
void Trampoline::ResetSocket() {
  CancelCalls("BounceStart");
  CancelCalls("Bounce");
  Transform& socket = GetSocket()->GetTransform();
  Tweens::Kill(socket);
  socket.SetLocalPosition(Vec3(0));
  socket.SetLocalAngle(0);
}

void Trampoline::OnActorRemovedHandler(Actor& actor) {
  // Needed here as well as in Bounce, because a pet that leaves in another way would leave the
  // loop running on an empty socket.
  ResetSocket();
  Interactable::OnActorRemovedHandler(actor);
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  actor.BlockChangeFacingDirection = false;
  _trampolineClickable->GetGameObject().SetActive(false);
}

}  // namespace Game
