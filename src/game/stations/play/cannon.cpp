/*
 * Holds a pet in a barrel, turns the barrel after the finger and shoots the pet as a physics body
 * when the finger lifts. Pressing stops the discard timer, holding aims, and OnPointerUp hands the
 * occupant to CatapultActor. The pet remains the socket's occupant in flight, until OnCatchEnter
 * empties the socket and the removal handler restores its hierarchy, dragging and angles.
 * _inCannon and _firedActor tell a loaded pet from a flying one; ActorCatchArea reports pets
 * through its event.
 */
#include "game/stations/play/cannon.h"

#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"

namespace Game {

using namespace Engine;
using Framework::Core::HoldInputData;

namespace {

/// Degrees from straight up, positive to the left, in [0, 360).
float UpAngle(Vec2 up) {
  const float angle = SignedAngle({0, 1}, up);
  // A lean of 30 degrees to the right comes as -30 and becomes 330.
  return angle < 0 ? angle + 360 : angle;
}

}  // namespace

REGISTER_TYPE(Cannon, "Cannon");
REGISTER_TYPE(ActorCatchArea, "ActorCatchArea");

void Cannon::Describe(TypeBuilder<Cannon>& type) {
  type.Base<Interactable>()
      .Field("_clickable", &Cannon::_clickable, Required)
      .Field("_cannonBody", &Cannon::_cannonBody, Required)
      .Field("_cannonPS", &Cannon::_cannonPS)
      .Field("_changeAngleSound", &Cannon::_changeAngleSound)
      .Field("_shootSound", &Cannon::_shootSound)
      .Field("_angleOfSwing", &Cannon::_angleOfSwing)
      .Field("_cannonForce", &Cannon::_cannonForce)
      .Field("_defaultDiscardTime", &Cannon::_defaultDiscardTime)
      .Property("Aim", &Cannon::Aim)
      .Property("IsLoaded", &Cannon::IsLoaded)
      .Property("InFlight", [](Cannon& self) { return self._firedActor != nullptr; })
      .Method("OnCatchEnter", &Cannon::OnCatchEnter)
      .Method("DiscardActor", &Cannon::DiscardActor);
}

void Cannon::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _clickable->onPointerDown.Subscribe(this, &Cannon::OnPointerDown);
  _clickable->onPointerHold.Subscribe(this, &Cannon::OnPointerHold);
  _clickable->onPointerUp.Subscribe(this, &Cannon::OnPointerUp);
  EnableClickableCollider(false);
  const float limit = glm::radians(_angleOfSwing);
  // The two limits as unit vectors: a swing of 30 degrees gives about (-0.5, 0.87) and (0.5,
  // 0.87).
  _farLeft = {-std::sin(limit), std::cos(limit)};
  _farRight = {std::sin(limit), std::cos(limit)};
}

void Cannon::OnDestroy() {
  if (!_clickable) return;
  _clickable->onPointerDown.Unsubscribe(this, &Cannon::OnPointerDown);
  _clickable->onPointerHold.Unsubscribe(this, &Cannon::OnPointerHold);
  _clickable->onPointerUp.Unsubscribe(this, &Cannon::OnPointerUp);
}

float Cannon::Aim() const {
  const float angle = UpAngle(_cannonBody->Up());
  // Folds the circle back to a signed lean, so 330 reads as -30.
  return angle > 180 ? angle - 360 : angle;
}

void Cannon::EnableClickableCollider(bool enabled) const { _clickable->clickableCollider->SetEnabled(enabled); }

void Cannon::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetDraggable()->SetEnabled(false);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  actor.GetActorStates()->StopSwitchingStates();
  // Hung from the cannon itself, the base does not turn with the barrel. The removal handler gives
  // it back to the pet.
  actor.Base()->SetParent(GetTransform(), false);
  actor.Base()->SetLocalPosition(Vec3(0));
  actor.GetTransform().SetLocalAngle(0);
  _inCannon = true;
  _firedActor = nullptr;
  EnableClickableCollider(true);
  Reschedule("DiscardActor", _defaultDiscardTime, &Cannon::DiscardActor);
}

void Cannon::OnFrame() {
  const Ref<Actor> actor = Occupant();
  if (!actor) return;
  Transform& base = *actor->Base();
  const Vec3 at = base.Position();
  // Keeps the base beneath the pet, in flight as well, by copying x alone.
  base.SetPosition(Vec3(actor->GetTransform().Position().x, at.y, at.z));
  if (CannonIsMoving()) {
    PlayCannonChangeAngleSound();
  } else {
    PauseCannonChangeAngleSound();
  }
}

// Asking also records the angle, so a second call in the same frame would answer false. OnFrame
// must stay the one place that asks.
bool Cannon::CannonIsMoving() {
  const float angle = _cannonBody->LocalAngle();
  if (angle == _lastZRotation) return false;
  _lastZRotation = angle;
  return true;
}

void Cannon::PlayCannonChangeAngleSound() const {
  if (_changeAngleSoundController && !_changeAngleSoundController->IsPlaying()) _changeAngleSoundController->Resume();
}

void Cannon::PauseCannonChangeAngleSound() const {
  if (_changeAngleSoundController && _changeAngleSoundController->IsPlaying()) _changeAngleSoundController->Pause();
}

void Cannon::OnPointerDown() {
  // A pet that is being aimed waits for its shot however long the finger rests.
  CancelCalls("DiscardActor");
  // The sound is started once per press; OnFrame then pauses and resumes it as the barrel rests or
  // turns.
  _changeAngleSoundController = PlaySound(_changeAngleSound);
}

void Cannon::SetBarrelUp(Vec2 up) const { _cannonBody->SetAngle(UpAngle(up)); }

void Cannon::OnPointerHold(const HoldInputData& data) {
  const Vec2 toFinger = data.worldPosition - Vec2(_cannonBody->Position());
  // A finger right on the pivot gives no direction, so the barrel keeps its last aim.
  if (glm::length(toFinger) < 1e-4f) return;
  // This setting stands while the finger is within the swing; the cases below overwrite it. With a
  // swing of 30, a finger at 100 degrees gives the left limit and one at 250 the right limit. One
  // at 185, below and slightly right, is mirrored to 355, five degrees right of straight up.
  SetBarrelUp(toFinger);
  const float z = UpAngle(toFinger), limit = _angleOfSwing;
  if (z > 180 - limit && z < 180 + limit) {
    // Below the barrel: aim as far the other way, above it.
    SetBarrelUp({toFinger.x, -toFinger.y});
  } else if (z > limit && z < 180 - limit) {
    SetBarrelUp(_farLeft);
  } else if (z > 180 + limit && z < 360 - limit) {
    SetBarrelUp(_farRight);
  }
}

void Cannon::OnPointerUp() {
  // Cleared before the shot, because OnCatchEnter ignores pets while the cannon counts as loaded.
  _inCannon = false;
  PlaySound(_shootSound);
  if (const Ref<SoundController> sound = std::exchange(_changeAngleSoundController, nullptr)) sound->Stop();
  if (const Ref<Actor> actor = Occupant()) {
    CatapultActor(*actor);
  } else {
    Reschedule("DiscardActor", _defaultDiscardTime, &Cannon::DiscardActor);
  }
}

void Cannon::CatapultActor(Actor& actor) {
  // Out of the barrel's hierarchy, but still the socket's, until it comes down.
  actor.GetTransform().SetParent(GetTransform(), true);
  actor.GetTransform().SetAngle(0);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Hold);
  const Vec2 direction = glm::normalize(Vec2(_cannonBody->Up()));
  Rigidbody& body = *actor.GetRigidbody();
  // A kinematic body does not respond to forces, so this has to come before AddForce.
  body.SetIsKinematic(false);
  // Clears what speed the body had, so that the shot depends on the aim and _cannonForce alone.
  body.SetVelocity({0, 0});
  body.AddForce(direction * _cannonForce);
  _firedActor = &actor;
  if (_cannonPS) _cannonPS->Play();
  StartSparklesParticleSystem();
  Reschedule("StopSparklesParticleSystem", 0.6f, &Cannon::StopSparklesParticleSystem);
  // The barrel takes no second shot while the pet, still the occupant, is in the air.
  EnableClickableCollider(false);
}

void Cannon::OnCatchEnter(Ref<Actor> actor) {
  // Only the pet that was shot ends its flight here: any other pet that walks or falls into the area is no reason to
  // stop this one in mid-air, nor, after a stay, to stop the next pet's fall.
  if (_inCannon || !actor || actor != _firedActor) return;
  // Raised only around the removal, where OnActorRemovedHandler reads it and resets the fall. A
  // pet that leaves by the discard timer finds it false.
  _stopFromFalling = true;
  GetSocket()->TryToRemoveAll(true, false);
  _stopFromFalling = false;
}

void Cannon::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  // A timer left running would throw out the next pet before its time.
  CancelCalls("DiscardActor");
  actor.GetDraggable()->SetEnabled(true);
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  actor.Base()->SetParent(actor.GetTransform(), true);
  actor.Base()->SetAsFirstSibling();
  EnableClickableCollider(false);
  // The barrel may have tilted the pet, so both it and its base are set upright, after the base is
  // back under it.
  actor.GetTransform().SetAngle(0);
  actor.Base()->SetAngle(0);
  if (_stopFromFalling) actor.ResetFallingProperties();
  _inCannon = false;
  _firedActor = nullptr;
  if (const Ref<SoundController> sound = std::exchange(_changeAngleSoundController, nullptr)) sound->Stop();
}

void ActorCatchArea::Describe(TypeBuilder<ActorCatchArea>& type) {
  type.Base<Behaviour>().Field("onActorEnter", &ActorCatchArea::onActorEnter);
}

void ActorCatchArea::OnTriggerEnter(Collider& other) {
  if (other.IsTrigger()) return;
  // The pet is looked up on the body the collider belongs to, since the collider may sit on a
  // child object.
  const Ref<Rigidbody> body = other.AttachedRigidbody();
  if (const Ref<Actor> actor = body ? body->GetComponent<Actor>() : nullptr) onActorEnter.Invoke(actor);
}

}  // namespace Game
