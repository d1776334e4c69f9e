/*
 * Lets the player pull a seated pet back in a bag and shoot it off. Receiving a pet turns on the
 * bag's collider and starts a discard timer; pressing takes the bag out of physics, holding moves
 * it within its limits, and letting go hands over to CatapultActor. Launch force and string width
 * both come from Pull(), the bag's distance from the rest point, so the force has to be read
 * before physics gets the bag back.
 */
#include "game/stations/play/slingshot.h"

#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/actor_shadow.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"

namespace Game {

using namespace Engine;
using Framework::Core::DownInputData;
using Framework::Core::HoldInputData;

namespace {

/// Turns `transform` in the plane so that its up points along `up`.
void PointUp(Transform& transform, Vec2 up) {
  // A vector of no length has no direction, so the angle is left alone.
  if (glm::length(up) > 1e-5f) transform.SetAngle(SignedAngle({0, 1}, up));
}

Vec2 UpOf(const Transform& transform) { return Vec2(transform.Up()); }

}  // namespace

REGISTER_TYPE(Slingshot, "Slingshot");

void Slingshot::Describe(TypeBuilder<Slingshot>& type) {
  type.Base<Interactable>()
      .Field("SlinghotMaxForce", &Slingshot::SlinghotMaxForce)
      .Field("_clickable", &Slingshot::_clickable, FromChildren | Required)
      .Field("_bagBodyTransform", &Slingshot::_bagBodyTransform, Required)
      .Field("_bagSpriteTransform", &Slingshot::_bagSpriteTransform, Required)
      .Field("_bagRigidBody", &Slingshot::_bagRigidBody, FromChildren | Required)
      .Field("_springJoint", &Slingshot::_springJoint, FromChildren)
      .Field("_slingshotOffset", &Slingshot::_slingshotOffset)
      .Field("_backPointOffsetPosition0", &Slingshot::_backPointOffsetPosition0)
      .Field("_frontPointOffsetPosition0", &Slingshot::_frontPointOffsetPosition0)
      .Field("_slingshotStretch", &Slingshot::_slingshotStretch)
      .Field("_backLine", &Slingshot::_backLine, Required)
      .Field("_frontLine", &Slingshot::_frontLine, Required)
      .Field("_backPoint1", &Slingshot::_backPoint1, Required)
      .Field("_frontPoint1", &Slingshot::_frontPoint1, Required)
      .Field("_lowerYLimit", &Slingshot::_lowerYLimit)
      .Field("_upperYLimit", &Slingshot::_upperYLimit)
      .Property("LaunchForce", &Slingshot::LaunchForce)
      .Property("Pull", &Slingshot::Pull)
      .Method("DiscardActor", &Slingshot::DiscardActor);
}

void Slingshot::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _clickable->onPointerDown.Subscribe(this, &Slingshot::OnPointerDown);
  _clickable->onPointerHold.Subscribe(this, &Slingshot::OnPointerHold);
  _clickable->onPointerUp.Subscribe(this, &Slingshot::OnPointerUp);
  const Vec3 at = GetTransform().Position();
  _backLine->SetPointCount(2);
  _frontLine->SetPointCount(2);
  _backLine->SetPoint(0, at + _backPointOffsetPosition0);
  _frontLine->SetPoint(0, at + _frontPointOffsetPosition0);
  SetStringsLinePoints();
  // The limits are given relative to the station and become world heights here, so this may run
  // only once: with the station at y 3, the defaults 2 and -0.4 become 5 and 2.6.
  _upperYLimit += at.y;
  _lowerYLimit += at.y;
  // SetStringsLineWidth scales from this stored width; scaling the current one would thin the
  // strings further each frame.
  _initialStringLineWidth = _frontLine->Width();
  EnableClickableCollider(false);
  if (_springJoint) _springJoint->SetConnectedAnchor(RestPoint());
}

// Cancelling first makes a repeated enable restart the wait, and OnDisable drops a call still
// pending. All of them find the call by the same name string.
void Slingshot::OnEnable() {
  CancelCalls("SetRigidbodySimulated");
  CallLater("SetRigidbodySimulated", SetSimulatedRigidbodyDelay, &Slingshot::SetRigidbodySimulated);
}

void Slingshot::OnDisable() { CancelCalls("SetRigidbodySimulated"); }

void Slingshot::OnDestroy() {
  if (!_clickable) return;
  _clickable->onPointerDown.Unsubscribe(this, &Slingshot::OnPointerDown);
  _clickable->onPointerHold.Unsubscribe(this, &Slingshot::OnPointerHold);
  _clickable->onPointerUp.Unsubscribe(this, &Slingshot::OnPointerUp);
}

void Slingshot::OnFrame() {
  SetStringsLinePoints();
  SetStringsLineWidth();
  if (const float angle = _bagSpriteTransform->LocalAngle(); angle != 0) {
    // The bag eases back upright, the same share of the way each second.
    const float turned = angle > 180 ? angle - 360 : angle;
    // Angles past 180 count as negative, so the bag takes the short way: 350 becomes -10, and a
    // frame of 0.1 s at speed 2 leaves -8. The cap of 1 keeps a long frame from turning it past
    // upright.
    const float left = turned * (1 - std::min(1.0f, ResetBagSpriteRotationSpeed * Time::Delta()));
    _bagSpriteTransform->SetLocalAngle(std::abs(left) < 0.01f ? 0 : left);
  }
  if (Occupant()) SetShadowPosition();
}

void Slingshot::SetStringsLinePoints() const {
  _backLine->SetPoint(1, _backPoint1->Position());
  _frontLine->SetPoint(1, _frontPoint1->Position());
}

// A pull of 5 halves the stored width. Past 10 the factor would be negative, so the strings keep
// their last width.
void Slingshot::SetStringsLineWidth() const {
  const float stretch = Pull() / 10;
  if (stretch > 1) return;
  _backLine->SetWidth(_initialStringLineWidth * (1 - stretch));
  _frontLine->SetWidth(_initialStringLineWidth * (1 - stretch));
}

void Slingshot::SetShadowPosition() const {
  const Ref<ActorShadow> shadow = OccupantShadow();
  if (!shadow) return;
  Transform& transform = shadow->GetTransform();
  const Vec3 at = transform.Position();
  // The shadow follows the pet sideways; its height can be lowered to the bag's here, but not
  // raised.
  transform.SetPosition(Vec3(Occupant()->GetTransform().Position().x, std::min(BagPosition().y, at.y), at.z));
}

// Shortens the pull first and clamps the height after. With the defaults and the station at the
// origin, an offset of (6, -8) shrinks to (3, -4), which lands at (3, -1.25) and is lifted to (3,
// -0.4).
Vec2 Slingshot::GetNewPosition(Vec2 offset) const {
  if (glm::length(offset) > MaxDistance) offset = glm::normalize(offset) * MaxDistance;
  Vec2 position = RestPoint() + offset;
  if (position.y > _upperYLimit) {
    position.y = _upperYLimit;
  } else if (position.y < _lowerYLimit) {
    position.y = _lowerYLimit;
  }
  return position;
}

// With the bag at (3, -0.4) and the rest point at (0, 2.75), the pull is 4.35, so 1500 gives 1305.
float Slingshot::GetForce(float force) const { return Pull() / MaxDistance * force; }

void Slingshot::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetDraggable()->SetEnabled(false);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  actor.GetActorStates()->StopSwitchingStates();
  actor.GetTransform().SetLocalAngle(0);
  actor.BlockChangeFacingDirection = true;
  EnableClickableCollider(true);
  Reschedule("DiscardActor", DefaultDiscardTime, &Slingshot::DiscardActor);
  _bagSpriteTransform->SetAngle(0);
  _bagRigidBody->SetIsKinematic(false);
  RequestInterstitial();
}

void Slingshot::OnPointerDown(const DownInputData& data) {
  // Once the bag is taken, the pet waits for its launch.
  CancelCalls("DiscardActor");
  _bagBodyTransform->SetParent(nullptr, true);
  // While kinematic, the bag goes only where OnPointerHold puts it, and the spring can't pull
  // against the finger.
  _bagRigidBody->SetIsKinematic(true);
  _bagRigidBody->SetVelocity({0, 0});
  // Remembers where the bag was gripped: a finger at (0.2, 2.5) on a bag at (0, 2.75) gives (-0.2,
  // 0.25). Adding this on each hold keeps the bag from jumping to the finger.
  _pointerOffset = BagPosition() - data.worldPosition;
  PlayUnmuted(_slingshotStretch);
}

void Slingshot::OnPointerHold(const HoldInputData& data) {
  const Vec2 offset = data.worldPosition - RestPoint() + _pointerOffset;
  _bagBodyTransform->SetPosition(GetNewPosition(offset));
  // The sprite's up axis aims at the rest point, and CatapultActor shoots along that axis.
  PointUp(*_bagSpriteTransform, RestPoint() - Vec2(_bagSpriteTransform->Position()));
}

void Slingshot::OnPointerUp() {
  _bagBodyTransform->SetParent(GetTransform(), true);
  if (const Ref<Actor> actor = Occupant()) {
    CatapultActor(*actor);
  } else {
    Reschedule("DiscardActor", DefaultDiscardTime, &Slingshot::DiscardActor);
  }
}

void Slingshot::CatapultActor(Actor& actor) {
  // While the bag is still held, so that the leaving pet's kick is not given to it.
  GetSocket()->TryToRemoveAll(true, false);
  actor.GetTransform().SetAngle(0);
  const auto bagOrder = _bagBodyTransform->GetComponent<SortingGroup>();
  if (const auto order = actor.GetDraggable()->GetSortingGroup(); order && bagOrder) {
    order->SetSortingOrder(bagOrder->SortingOrder() + 1);
  }
  actor.GetActorAnimator()->SetState(ActorAnimationType::Hold);
  const Vec2 direction = glm::normalize(UpOf(*_bagSpriteTransform));
  // Read before the bag is made dynamic below, as the spring then draws it back and the pull
  // shrinks.
  _launchForce = GetForce(SlinghotMaxForce);
  Rigidbody& body = *actor.GetRigidbody();
  // A kinematic body ignores forces, so this comes before AddForce. Clearing the old speed makes
  // the launch depend on the pull alone.
  body.SetIsKinematic(false);
  body.SetVelocity({0, 0});
  body.AddForce(direction * _launchForce);
  _bagRigidBody->SetIsKinematic(false);
  StartSparklesParticleSystem();
  Reschedule("StopSparklesParticleSystem", SparklesParticleSystemDuration, &Slingshot::StopSparklesParticleSystem);
  EnableClickableCollider(false);
}

// Serves launches and timed discards alike, so it cancels the timer and gives back the dragging
// and turning that OnActorReceivedHandler took away.
void Slingshot::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  CancelCalls("DiscardActor");
  EnableClickableCollider(false);
  actor.GetDraggable()->SetEnabled(true);
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  actor.GetTransform().SetAngle(0);
  actor.BlockChangeFacingDirection = false;
  _bagRigidBody->AddForce(glm::normalize(UpOf(*_bagSpriteTransform)) * GetForce(BagForce));
}

}  // namespace Game
