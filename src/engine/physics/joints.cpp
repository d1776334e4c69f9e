/*
 * Turns joint components into Box2D joints and keeps them up to date. Enabling a joint registers
 * it with the world, which calls PrepareStep before the solver runs. While the link holds no
 * joint, Connect works out both bodies and their anchors, stores them in the link and hands it to
 * the subclass's Build. Drive then passes on the motor settings, which need no rebuilding. Setters
 * for values that only building reads call Release, so that the next step connects again. The
 * found anchor and the hinge's rest angle live outside the link, so a rebuilt joint holds where
 * the old one did.
 */
#include "engine/physics/joints.h"

#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

using Detail::Body;
using Detail::JointLink;
using Detail::Sane;

/// A definition that starts at the other body, so that its angles are those of our own.
template <class Definition>
Definition FromOtherToOwn(const JointLink& link) {
  Definition definition;
  definition.bodyA = link.other;
  definition.bodyB = link.own;
  definition.localAnchorA = link.otherAnchor;
  definition.localAnchorB = link.ownAnchor;
  return definition;
}

template <class Definition>
void SetSpring(Definition& definition, float frequency, float dampingRatio) {
  // Box2D derives the stiffness from the masses of both bodies, so bodyA and bodyB must be set
  // before this. A frequency of 0 gives a stiffness of 0, which means no spring.
  b2LinearStiffness(definition.stiffness, definition.damping, Sane(frequency, 0), Sane(dampingRatio, 0),
                    definition.bodyA, definition.bodyB);
}

template <class Solved>
void DriveMotor(const MotorizedJoint& joint, JointLink& link) {
  // The cast is unchecked: Solved must be the type that the same class's Build creates.
  auto& solved = static_cast<Solved&>(*link.joint);
  solved.EnableMotor(joint.UseMotor());
  solved.SetMotorSpeed(Sane(joint.Motor().motorSpeed * DegreesToRadians));
  solved.SetMaxMotorTorque(Sane(joint.Motor().maxMotorTorque, 0));
}

}  // namespace

REGISTER_TYPE(Joint, "Engine.Joint");
REGISTER_TYPE(JointMotor, "Engine.JointMotor");
REGISTER_TYPE(HingeJoint, "Engine.HingeJoint");
REGISTER_TYPE(WheelJoint, "Engine.WheelJoint");
REGISTER_TYPE(SpringJoint, "Engine.SpringJoint");
REGISTER_TYPE(TargetJoint, "Engine.TargetJoint");

void Joint::Describe(TypeBuilder<Joint>& type) {
  type.Base<Behaviour>()
      .Field("connectedBody", &Joint::_connectedBody)
      .Field("anchor", &Joint::_anchor)
      .Field("connectedAnchor", &Joint::_connectedAnchor)
      .Field("enableCollision", &Joint::_enableCollision);
}

Joint::Joint() : _link(std::make_unique<JointLink>()) {}

Joint::~Joint() = default;

// Drops the found anchor, which was in the old body's space, but keeps one that was set, which now
// counts in the new body's space. Clearing _hadConnectedBody lets a null body mean the world here
// instead of a lost partner.
void Joint::SetConnectedBody(Ref<Rigidbody> body) {
  _connectedBody = body;
  _foundAnchor.reset();
  _hadConnectedBody = false;
  Release();
}

void Joint::SetAnchor(Vec2 anchor) {
  _anchor = anchor;
  // This was found from the old anchor, so it has to be found again.
  _foundAnchor.reset();
  Release();
}

Vec2 Joint::ConnectedAnchor() const {
  // A set anchor wins over the one found when connecting. Before either exists, the answer follows
  // the current transforms.
  if (_connectedAnchor || _foundAnchor) return _connectedAnchor ? *_connectedAnchor : *_foundAnchor;
  if (!_connectedBody) return WorldAnchor();
  return _connectedBody->GetTransform().InverseTransformPoint(ToVec3(WorldAnchor()));
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
  _connectedAnchor = anchor;
  Release();
}

void Joint::Check(Findings& findings) const {
  if (!AttachedRigidbody()) findings.Report("a joint needs a Rigidbody on its object or above it");
}

Vec2 Joint::WorldAnchor() const { return GetTransform().TransformPoint(ToVec3(Anchor())); }

void Joint::Release() { _link->Release(); }

void Joint::OnEnable() { Service<Detail::PhysicsWorld>().Add(*this); }

void Joint::OnDisable() {
  Release();
  // The next enabling finds the anchor where the bodies are then. _hadConnectedBody stays, so
  // switching a joint off and on doesn't pin it to the world after its partner is gone.
  _foundAnchor.reset();
  Service<Detail::PhysicsWorld>().Remove(*this);
}

void Joint::PrepareStep() {
  // Build may leave the joint null, so connecting is tried again at the next step, and Drive runs
  // only on a joint that exists.
  if (!_link->joint) Connect();
  if (_link->joint) Drive(*_link);
}

void Joint::Connect() {
  const Body* own = Body::Of(AttachedRigidbody());
  const Body* other = Body::Of(_connectedBody);
  // Losing its partner frees a body; it isn't pinned to the world instead.
  _hadConnectedBody |= _connectedBody != nullptr;
  if (!own || own == other || (_hadConnectedBody && !other)) return;
  // Stored so that a rebuild, say after new limits, reuses this point and not the one to which the
  // bodies have drifted since.
  const Vec2 anchor = *(_foundAnchor = ConnectedAnchor());
  _link->own = &own->Solid();
  _link->other = other ? &other->Solid() : &Service<Detail::PhysicsWorld>().Ground();
  // Goes through world space because the joint may sit on a child of the object that has the body.
  _link->ownAnchor = Sane(own->SeenPose().ToLocal(WorldAnchor()));
  // Without a partner the anchor is in world coordinates already. They serve as the ground's local
  // ones, since that body lies unrotated at the origin.
  _link->otherAnchor =
      Sane(other ? other->SeenPose().ToLocal(other->GetTransform().TransformPoint(ToVec3(anchor))) : anchor);
  _link->collide = _enableCollision;
  Build(*_link);
}

void JointMotor::Describe(TypeBuilder<JointMotor>& type) {
  type.Field("motorSpeed", &JointMotor::motorSpeed).Field("maxMotorTorque", &JointMotor::maxMotorTorque);
}

void MotorizedJoint::Describe(TypeBuilder<MotorizedJoint>& type) {
  type.Base<Joint>()
      .Field("motor", &MotorizedJoint::_motor)
      .Field("useMotor", &MotorizedJoint::_useMotor)
      .Property("useMotor", &MotorizedJoint::UseMotor, &MotorizedJoint::SetUseMotor)
      .Property("jointSpeed", &MotorizedJoint::JointSpeed);
}

void MotorizedJoint::SetMotor(JointMotor motor) {
  // Needs no Release, as Drive hands the motor to the solver before each step.
  _motor = motor;
  _useMotor = true;
}

float MotorizedJoint::JointSpeed() const {
  // A missing body counts as still: 90 against the world gives 90, and 90 against a partner's 30
  // gives 60.
  const auto speed = [](const Rigidbody* body) { return body ? body->AngularVelocity() : 0; };
  return speed(AttachedRigidbody()) - speed(ConnectedBody());
}

void HingeJoint::Describe(TypeBuilder<HingeJoint>& type) {
  type.Base<MotorizedJoint>().Field("limits", &HingeJoint::_limits).Property("jointAngle", &HingeJoint::JointAngle);
}

float HingeJoint::JointAngle() const { return _restAngle ? RelativeAngle() - *_restAngle : 0; }

void HingeJoint::SetLimits(std::optional<Vec2> limits) {
  _limits = limits;
  Release();
}

float HingeJoint::RelativeAngle() const {
  const auto angle = [](const Rigidbody* body) { return body ? body->Rotation() : 0; };
  return angle(AttachedRigidbody()) - angle(ConnectedBody());
}

void HingeJoint::Build(JointLink& link) {
  // Taken once and kept through rebuilding and disabling, so that the limits and JointAngle share
  // one zero. With 30 degrees here and 10 on the partner the rest angle is 20; at 65 and 10,
  // JointAngle then gives 35.
  if (!_restAngle) _restAngle = RelativeAngle();
  auto definition = FromOtherToOwn<b2RevoluteJointDef>(link);
  definition.referenceAngle = *_restAngle * DegreesToRadians;
  if (_limits) {
    const b2Vec2 limits = Sane(*_limits * DegreesToRadians);
    definition.enableLimit = true;
    // The limits may come in either order, while Box2D wants the lower one apart from the upper:
    // (45, -30) becomes -30 to 45 degrees.
    definition.lowerAngle = std::min(limits.x, limits.y);
    definition.upperAngle = std::max(limits.x, limits.y);
  }
  link.Create(definition);
}

void HingeJoint::Drive(JointLink& link) { DriveMotor<b2RevoluteJoint>(*this, link); }

void WheelJoint::Describe(TypeBuilder<WheelJoint>& type) {
  type.Base<MotorizedJoint>()
      .Field("angle", &WheelJoint::_angle)
      .Field("frequency", &WheelJoint::_frequency)
      .Field("dampingRatio", &WheelJoint::_dampingRatio);
}

Vec2 WheelJoint::WorldAnchor() const {
  // Until Build fixes an anchor, the wheel's own position stands in for it.
  if (_anchor || !ConnectedBody()) return Joint::WorldAnchor();
  return ConnectedBody()->GetTransform().Position();
}

void WheelJoint::Build(JointLink& link) {
  // Fixed now, or a joint built again would take a compressed suspension for its rest.
  if (!_anchor) _anchor = GetTransform().InverseTransformPoint(ToVec3(WorldAnchor()));
  auto definition = FromOtherToOwn<b2WheelJointDef>(link);
  // Box2D takes the suspension axis in body A's space and drives body B, so the vehicle has to be
  // A and the wheel B. The motor speed is then the wheel's relative to the vehicle, which is why
  // JointSpeed flips its sign for this joint.
  std::swap(definition.bodyA, definition.bodyB);
  std::swap(definition.localAnchorA, definition.localAnchorB);
  definition.localAxisA = Sane(Rotated({1, 0}, Sane(_angle)));
  SetSpring(definition, _frequency, _dampingRatio);
  link.Create(definition);
}

void WheelJoint::Drive(JointLink& link) { DriveMotor<b2WheelJoint>(*this, link); }

void SpringJoint::Describe(TypeBuilder<SpringJoint>& type) {
  type.Base<Joint>()
      .Field("distance", &SpringJoint::_distance)
      .Field("frequency", &SpringJoint::_frequency)
      .Field("dampingRatio", &SpringJoint::_dampingRatio);
}

void SpringJoint::SetDistance(float distance) {
  _distance = distance;
  Release();
}

void SpringJoint::Build(JointLink& link) {
  auto definition = FromOtherToOwn<b2DistanceJointDef>(link);
  definition.length = Sane(_distance, 0);
  SetSpring(definition, _frequency, _dampingRatio);
  // Without stiffness the distance would be free between Box2D's wide default limits; equal limits
  // make it a rigid rod.
  if (definition.stiffness == 0) definition.minLength = definition.maxLength = definition.length;
  link.Create(definition);
}

void TargetJoint::Describe(TypeBuilder<TargetJoint>& type) {
  type.Base<Joint>()
      .Field("maxForce", &TargetJoint::_maxForce)
      .Field("frequency", &TargetJoint::_frequency)
      .Field("dampingRatio", &TargetJoint::_dampingRatio);
}

void TargetJoint::Build(JointLink& link) {
  // Box2D's mouse joint can only pull a dynamic body. The link stays empty, so PrepareStep keeps
  // trying and the joint appears once the body is dynamic.
  if (link.own->GetType() != b2_dynamicBody) return;
  b2MouseJointDef definition;
  definition.bodyA = link.other;
  definition.bodyB = link.own;
  // The first target says where the body is held.
  definition.target = link.own->GetWorldPoint(link.ownAnchor);
  definition.maxForce = Sane(_maxForce, 0);
  // The floor keeps a frequency of 0 from giving no stiffness and so no pull.
  SetSpring(definition, std::max(_frequency, 0.01f), _dampingRatio);
  link.Create(definition);
  // Set after creation, because the definition's target has fixed the held point. It is worked out
  // once per build, so the goal doesn't follow a connected body that moves later.
  static_cast<b2MouseJoint*>(link.joint)->SetTarget(link.other->GetWorldPoint(link.otherAnchor));
}

}  // namespace Engine
