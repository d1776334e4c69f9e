/*
 * A stay in the pool is a countdown that a tap starts afresh. The reception handler sets the pet's
 * animation and facing, starts the repeating splash, opens the collider to taps and schedules the
 * discard. The removal handler stops the effects and closes the collider again.
 */
#include "game/stations/play/backyard_pool.h"

#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(BackyardPoolPlatform, "BackyardPoolPlatform");

void BackyardPoolPlatform::Describe(TypeBuilder<BackyardPoolPlatform>& type) {
  type.Base<Interactable>()
      .Field("_clickable", &BackyardPoolPlatform::_clickable, Required)
      .Field("_splashParticleSystem", &BackyardPoolPlatform::_splashParticleSystem, Required)
      .Field("_facingRight", &BackyardPoolPlatform::_facingRight)
      .Method("DiscardActor", &BackyardPoolPlatform::DiscardActor);
}

void BackyardPoolPlatform::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _clickable->onPointerTap.Subscribe(this, &BackyardPoolPlatform::OnPointerTap);
  EnableClickableCollider(false);
}

void BackyardPoolPlatform::OnDestroy() {
  if (_clickable) _clickable->onPointerTap.Unsubscribe(this, &BackyardPoolPlatform::OnPointerTap);
}

void BackyardPoolPlatform::EnableClickableCollider(bool enabled) const {
  _clickable->clickableCollider->SetEnabled(enabled);
}

// With five seconds on the clock, a pet tapped at second 3 stays until second 8.
void BackyardPoolPlatform::InvokeDiscardActor() {
  Reschedule("DiscardActor", DiscardActorTime, &BackyardPoolPlatform::DiscardActor);
}

void BackyardPoolPlatform::DiscardActor() {
  // Describe also registers this method by name, so a countdown still pending is dropped before
  // the pet goes.
  CancelCalls("DiscardActor");
  ThrowActorOutFromInteractable();
}

void BackyardPoolPlatform::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Cute4);
  HoldFacing(actor, _facingRight ? 1 : -1);
  StartSplashParticleEffectInvoke(actor);
  EnableClickableCollider(true);
  InvokeDiscardActor();
  RequestInterstitial();
}

void BackyardPoolPlatform::StartSplashParticleEffectInvoke(Actor& actor) {
  // Drops a repeat left from an earlier stay, so that two do not run side by side.
  CancelCalls("PlaySplashParticleSystem");
  const float first = actor.GetActorAnimator()->GetAnimationAsset(ActorAnimationType::Cute4).Duration();
  // The first splash waits for one full length of the Cute4 clip and the rest follow at
  // half-second steps: a clip of 2 seconds gives splashes at 2, 2.5 and 3.
  CallRepeating("PlaySplashParticleSystem", first, SplashParticleEffectDelay,
                &BackyardPoolPlatform::PlaySplashParticleSystem);
}

void BackyardPoolPlatform::PlaySplashParticleSystem() { _splashParticleSystem->Play(); }

void BackyardPoolPlatform::OnPointerTap() {
  if (!Occupant()) return;
  StartSparklesParticleSystem();
  InvokeDiscardActor();
}

void BackyardPoolPlatform::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  actor.BlockChangeFacingDirection = false;
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  CancelCalls("PlaySplashParticleSystem");
  StopSparklesParticleSystem();
  EnableClickableCollider(false);
}

}  // namespace Game
