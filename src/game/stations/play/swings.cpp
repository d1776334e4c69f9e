/*
 * Runs two kinds of swing that seat a pet, keep it moving and drop it after a quiet spell. Swing
 * hangs on a hinge and alternates between physics and the player's hand: a long enough hold
 * freezes its body and turns the seat directly, and a release gives it back to the hinge.
 * TreehouseSwing stays with physics throughout and is moved by impulses, while its ropes are
 * turned to follow. In both, the colliders that take the player's input are on only while a pet is
 * seated, and playing with the swing starts the wait for the drop again.
 */
#include "game/stations/play/swings.h"

#include "engine/core/random.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/actor_shadow.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"

namespace Game {

using namespace Engine;
using Framework::Core::ColliderSwipeDetector;

REGISTER_TYPE(Swing, "Swing");
REGISTER_TYPE(TreehouseSwing, "TreehouseSwing");
REGISTER_TYPE(SwingSwipeBehaviour, "SwingSwipeBehaviour");

namespace {

/// Turns the transform so that its y axis points along `up`.
void SetUp(Transform& transform, Vec3 up) {
  // Only the direction in the plane counts: (0, 1) gives 0 degrees, (-1, 1) gives 45 and (1, 0)
  // gives -90. A vector too short to have a direction changes nothing.
  if (glm::length(Vec2(up)) < 1e-6f) return;
  transform.SetAngle(glm::degrees(std::atan2(-up.x, up.y)));
}

}  // namespace

void Swing::Describe(TypeBuilder<Swing>& type) {
  type.Base<Interactable>()
      .Field("_swingClickable", &Swing::_swingClickable, FromChildren | Required)
      .Field("_clickableCollider", &Swing::_clickableCollider, Required)
      .Field("_socketCollider", &Swing::_socketCollider, Required)
      .Field("_hingeJoint", &Swing::_hingeJoint, FromChildren | Required)
      .Field("_rigidBody", &Swing::_rigidBody, FromChildren | Required)
      .Field("_swingSeat", &Swing::_swingSeat, Required)
      .Field("_swingSound", &Swing::_swingSound)
      .Field("_jumpOffTime", &Swing::_jumpOffTime)
      .Field("_angleOfSwing", &Swing::_angleOfSwing)
      .Field("_addTorqueForce", &Swing::_addTorqueForce)
      .Property("IsHolding", &Swing::IsHolding)
      .Method("AddTorqueToSwing", &Swing::AddTorqueToSwing)
      .Method("DiscardActor", &Swing::DiscardActor);
}

void Swing::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _swingClickable->onPointerDown.Subscribe(this, &Swing::OnPointerDown);
  _swingClickable->onPointerHold.Subscribe(this, &Swing::OnPointerHold);
  _swingClickable->onPointerUp.Subscribe(this, &Swing::OnPointerUp);
  _swingClickable->onPointerTap.Subscribe(this, &Swing::OnPointerTap);
  _clickableCollider->SetEnabled(false);
}

void Swing::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  // The two colliders trade places while a pet sits here; OnActorRemovedHandler swaps them back.
  _socketCollider->SetEnabled(false);
  _clickableCollider->SetEnabled(true);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  actor.GetActorStates()->StopSwitchingStates();
  actor.Base()->SetParent(_socketCollider->GetTransform());
  HoldFacing(actor, -1);
  actor.GetTransform().SetLocalAngle(0);
  Reschedule("DiscardActor", _jumpOffTime, &Swing::DiscardActor);
  CallLater("AddTorqueToSwing", AddTorqueDelay, &Swing::AddTorqueToSwing);
  // Zero matches neither way of turning, so the first clear movement with a new pet counts as a
  // turn and plays the sound.
  _direction = 0;
  RequestInterstitial();
}

void Swing::AddTorqueToSwing() { _rigidBody->AddTorque(_addTorqueForce); }

void Swing::OnFrame() {
  const Ref<Actor> actor = Occupant();
  if (!actor) return;
  KeepBaseUnder(*actor);
  if (!_holding) CheckSwingDirection();
}

void Swing::CheckSwingDirection() {
  const float z = _swingSeat->Rotation().z;
  const float delta = z - _lastZRotation;
  _lastZRotation = _nextZRotation = z;
  if (std::abs(delta) < SwingDirectionCheckGap) return;
  const int direction = delta > 0 ? 1 : -1;
  if (direction == _direction) return;
  _direction = direction;
  PlaySound(_swingSound);
}

// The discard timer stops while the pointer is down and OnPointerUp starts it afresh: with the
// default of 10, a pet that had sat for 7 seconds still gets 10 more after the release.
void Swing::OnPointerDown() {
  if (Occupant()) CancelCalls("DiscardActor");
}

// Until the threshold is passed, holds only gather time: at 60 frames a second the fourth one goes
// over 0.06. From the next hold on, the seat is turned by hand.
void Swing::OnPointerHold(const Framework::Core::HoldInputData& hold) {
  if (_holding) {
    Transform& seat = *_swingSeat;
    // Points from the finger to the seat's origin, so that the seat's lower side faces the finger:
    // a finger 1 right of the origin and 1 below gives (-1, 1), which is 45 degrees.
    const Vec3 towards = seat.Position() - ToVec3(hold.worldPosition, seat.Position().z);
    SetUp(seat, towards);
    float z = std::fmod(seat.LocalAngle(), 360.0f);
    if (z < 0) z += 360;
    // With the angle brought into 0 to 360, the allowed range lies at both ends: for a limit of
    // 65, both 45 and 315 pass, while 76 is refused and the last allowed direction is used again.
    if (_angleOfSwing <= z && z <= 360 - _angleOfSwing) {
      SetUp(seat, _lastPosition);
    } else {
      _lastPosition = towards;
    }
  } else {
    _holdingTime += Time::Delta();
  }
  // Short holds add up: a release doesn't clear what was gathered.
  if (_holdingTime > HoldingThreshold) {
    _holding = true;
    _holdingTime = 0;
    // With a static body and no hinge, physics can't move the seat against the finger.
    _rigidBody->SetBodyType(BodyType::Static);
    _hingeJoint->SetEnabled(false);
  }
}

void Swing::OnPointerUp() {
  _holding = false;
  // The hinge comes back before the body turns dynamic, so the seat is never free to fall
  // unattached.
  _hingeJoint->SetEnabled(true);
  _rigidBody->SetBodyType(BodyType::Dynamic);
  if (Occupant()) Reschedule("DiscardActor", _jumpOffTime, &Swing::DiscardActor);
}

void Swing::OnPointerTap() {
  if (!Occupant()) return;
  StartSparklesParticleSystem();
  Reschedule("StopSparklesParticleSystem", 1, &Swing::StopSparklesParticleSystem);
}

void Swing::DiscardActor() { ThrowActorOutFromInteractable(); }

void Swing::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  CancelCalls("DiscardActor");
  _socketCollider->SetEnabled(true);
  _clickableCollider->SetEnabled(false);
  // The base was put under the socket's transform while the pet sat, so it has to return to the
  // pet before the pet leaves.
  actor.Base()->SetParent(actor.GetTransform());
  actor.Base()->SetAsFirstSibling();
  actor.BlockChangeFacingDirection = false;
  actor.GetTransform().SetParent(nullptr);
  actor.GetTransform().SetLocalAngle(0);
}

void TreehouseSwing::Describe(TypeBuilder<TreehouseSwing>& type) {
  using Self = TreehouseSwing;
  type.Base<Interactable>()
      .Field("_rigidBody2D", &Self::_rigidBody2D, FromChildren | Required)
      .Field("_targetJoint2D", &Self::_targetJoint2D, FromChildren | Required)
      .Field("_clickable", &Self::_clickable, FromChildren | Required)
      .Field("_colliderSwipeDetector", &Self::_colliderSwipeDetector, FromChildren | Required)
      .Field("_rigidBody2DImpulseForce", &Self::_rigidBody2DImpulseForce)
      .Field("_leftRopeTransform", &Self::_leftRopeTransform, Required)
      .Field("_rightRopeTransform", &Self::_rightRopeTransform, Required)
      .Field("_leftRopePointTransform", &Self::_leftRopePointTransform, Required)
      .Field("_rightRopePointTransform", &Self::_rightRopePointTransform, Required)
      .Method("EnableTargetJoint", &Self::EnableTargetJoint);
}

void TreehouseSwing::OnCreate() {
  // The swing hangs still until it has settled where content put it.
  _targetJoint2D->SetEnabled(false);
  _targetJoint2D->GetGameObject().SetActive(false);
}

void TreehouseSwing::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _colliderSwipeDetector->OnSwipe.Subscribe(this, &TreehouseSwing::ColliderSwipeDetector_OnSwipe);
  _clickable->onPointerTap.Subscribe(this, &TreehouseSwing::OnPointerTap);
  // Off until a pet sits down, so that an empty swing isn't pushed through them.
  EnableSwipeDetectorAndClickableColliders(false);
  Reschedule("EnableTargetJoint", EnableTargetJointDelay, &TreehouseSwing::EnableTargetJoint);
}

void TreehouseSwing::EnableTargetJoint() {
  _targetJoint2D->GetGameObject().SetActive(true);
  _targetJoint2D->SetEnabled(true);
}

void TreehouseSwing::EnableSwipeDetectorAndClickableColliders(bool enabled) const {
  if (_colliderSwipeDetector->targetCollider) _colliderSwipeDetector->targetCollider->SetEnabled(enabled);
  _clickable->clickableCollider->SetEnabled(enabled);
}

// The rope's y axis is aimed away from the point, so its lower end reaches towards it: a point 1
// to the right and 3 below turns the rope by about 18 degrees.
void TreehouseSwing::PointRope(Transform& rope, const Transform& point) {
  const Vec3 along = point.Position() - rope.Position();
  if (glm::length(Vec2(along)) < 1e-6f) return;
  SetUp(rope, -glm::normalize(along));
}

void TreehouseSwing::OnFrame() {
  // Without sideways speed, the ropes and the shadow keep their last places.
  if (std::abs(_rigidBody2D->Velocity().x) <= std::numeric_limits<float>::epsilon()) return;
  PointRope(*_rightRopeTransform, *_rightRopePointTransform);
  PointRope(*_leftRopeTransform, *_leftRopePointTransform);
  if (Occupant()) UpdateShadowPosition();
}

void TreehouseSwing::UpdateShadowPosition() {
  const Ref<Actor> actor = Occupant();
  const Ref<ActorShadow> shadow = actor ? ActorShadow::GetShadow(*actor) : nullptr;
  if (!shadow) return;
  Transform& place = shadow->GetTransform();
  const Vec3 at = place.Position();
  place.SetPosition(Vec3(actor->GetTransform().Position().x, at.y, at.z));
}

// Pushes along with the motion, so that a tap adds to the swing: at a speed of -0.5, a force of 40
// becomes -40. From an exact standstill the side is picked at random.
void TreehouseSwing::AddImpulseForceInCurrentDirection(float force) {
  const float velocity = _rigidBody2D->Velocity().x;
  bool left = velocity < 0;
  if (velocity == 0) left = Random::Range(0, 2) == 1;
  AddImpulseForce({left ? -force : force, 0});
}

// The limit looks at the speed before the push and not at the push's direction, so at 1.5 or more
// even a push against the motion is dropped. The callers restart the discard timer all the same.
void TreehouseSwing::AddImpulseForce(Vec2 force) {
  const float velocity = _rigidBody2D->Velocity().x;
  if (-VelocityXLimit < velocity && velocity < VelocityXLimit) _rigidBody2D->AddForce(force, ForceMode::Impulse);
}

void TreehouseSwing::InvokeDiscardActor() { ThrowOutAfter(DiscardActorTime); }

void TreehouseSwing::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  actor.GetActorStates()->StopSwitchingStates();
  actor.BlockChangeFacingDirection = true;
  EnableSwipeDetectorAndClickableColliders(true);
  AddImpulseForceInCurrentDirection(_rigidBody2DImpulseForce);
  InvokeDiscardActor();
}

void TreehouseSwing::OnPointerTap() {
  if (!Occupant()) return;
  AddImpulseForceInCurrentDirection(_rigidBody2DImpulseForce);
  InvokeDiscardActor();
  StartSparklesParticleSystem();
}

void TreehouseSwing::ColliderSwipeDetector_OnSwipe(ColliderSwipeDetector::Direction direction) {
  using enum ColliderSwipeDetector::Direction;
  // The pending throw-out needs no care here, since OnActorRemovedHandler cancels it.
  if (direction == Up || direction == Down) return ThrowActorOutFromInteractable();
  AddImpulseForce({direction == Left ? -_rigidBody2DImpulseForce : _rigidBody2DImpulseForce, 0});
  InvokeDiscardActor();
}

void TreehouseSwing::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  actor.BlockChangeFacingDirection = false;
  // A tap starts the sparkles without scheduling their end, so they are stopped when the pet
  // leaves.
  StopSparklesParticleSystem();
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  EnableSwipeDetectorAndClickableColliders(false);
  CancelThrowOut();
}

void SwingSwipeBehaviour::Describe(TypeBuilder<SwingSwipeBehaviour>& type) {
  type.Base<Framework::Extensions::DraggableJumpOutOfSocketOnSwipe>();
}

}  // namespace Game
