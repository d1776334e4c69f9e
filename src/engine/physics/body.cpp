/*
 * Carries poses, velocities and pushes between a rigidbody with its transform and a Box2D body.
 * ReadTransform hands outside changes of the transform to the solver, and WriteTransform shows the
 * solver's pose. PrepareStep belongs before a solver step and FinishStep after it. The transform's
 * version tells an outside change from the body's own writes, so each write has to end in
 * Remember.
 */
#include "engine/physics/body.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Engine::Detail {
namespace {

// The tolerance grows with the value, as float rounding does: about 0.00001 near 0, but 0.00101 at
// 1000.
bool Differs(float a, float b) { return std::abs(a - b) > 1e-5f + 1e-6f * std::abs(b); }
// The result lies within half a turn either way: from 3 to -3 radians it is about 0.28, not -6.
float ShortestTurn(float from, float to) { return std::remainder(to - from, 2 * Pi); }

b2BodyType SolverType(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// Turns a transform about its parent's z axis until its y axis points along `up`, whatever mirrors or squashes it.
void PointUp(Transform& transform, Vec2 up) {
  if (const Ref<Transform> parent = transform.Parent()) {
    const glm::mat2 plane(parent->Matrix());
    // A parent squashed flat has no inverse, so the rotation stays as it is.
    if (std::abs(glm::determinant(plane)) < 1e-12f) return;
    up = glm::inverse(plane) * up;
  }
  // The scale's sign counts: with a negative y scale the visible y axis points the other way.
  const Vec2 now = transform.LocalRotation() * Vec3(0, transform.LocalScale().y, 0);
  const float turn = std::atan2(Geometry::Cross(now, up), glm::dot(now, up));
  if (now == Vec2() || !Differs(turn, 0)) return;
  transform.SetLocalRotation(glm::normalize(glm::angleAxis(turn, Vec3(0, 0, 1)) * transform.LocalRotation()));
}

}  // namespace

Body::Body(Rigidbody& owner, b2World& solver) : _owner(owner) {
  Remember();
  _shown = _previous = _seen;
  b2BodyDef definition;
  definition.type = SolverType(owner._bodyType);
  definition.position = Sane(_seen.position);
  definition.angle = _seen.angle;
  _solid = solver.CreateBody(&definition);
  owner._body = this;
}

Body::~Body() {
  // Destroying a Box2D body also destroys its joints, which would leave the links with dangling
  // pointers.
  ReleaseJoints();
  _solid->GetWorld()->DestroyBody(_solid);
  _owner._body = nullptr;
}

Pose Body::Look() const {
  const Mat4& matrix = GetTransform().Matrix();
  Pose pose = _seen;
  // The sum is finite only if both parts are; otherwise the last seen position stands.
  if (std::isfinite(matrix[3].x + matrix[3].y)) pose.position = matrix[3];
  // The y axis gives the angle, so that facing the other way isn't half a turn.
  const Vec2 up = matrix[1];
  // At angle a the y axis is (-sin a, cos a), so an axis of (-1, 0) gives a quarter turn.
  if (std::isfinite(up.x + up.y) && up != Vec2()) pose.angle = std::atan2(-up.x, up.y);
  return pose;
}

void Body::Remember() {
  _seen = Look();
  _seenLocalPosition = GetTransform().LocalPosition();
  _seenVersion = GetTransform().Version();
}

void Body::ReadTransform() {
  if (GetTransform().Version() == _seenVersion) return;
  const Pose now = Look();
  // An unchanged local position means that a parent moved it. The solver's lead over the shown
  // pose is then kept: shown at 2, simulated at 2.1 and carried to 5, the body goes to 5.1. A
  // position set directly is taken exactly.
  const bool carried = GetTransform().LocalPosition() == _seenLocalPosition;
  Pose pose = SimulatedPose();
  // Only what was changed is taken over, since an interpolated transform lags behind in the rest.
  for (int axis = 0; axis < 2; ++axis) {
    if (!Differs(now.position[axis], _seen.position[axis])) continue;
    const float lag = carried ? pose.position[axis] - _shown.position[axis] : 0;
    pose.position[axis] = _previous.position[axis] = now.position[axis] + lag;
    _shown.position[axis] = _seen.position[axis] = now.position[axis];
  }
  if (Differs(ShortestTurn(_seen.angle, now.angle), 0)) {
    // Adding the shortest turn keeps the solver's whole turns: from 6.4 to a seen 0.2 radians, the
    // angle becomes about 6.48.
    pose.angle += ShortestTurn(pose.angle, now.angle);
    _shown.angle = _previous.angle = pose.angle;
    _seen.angle = now.angle;
  }
  _seenLocalPosition = GetTransform().LocalPosition();
  _seenVersion = GetTransform().Version();
  Teleport(pose);
}

void Body::Teleport(const Pose& pose) {
  // Returning here lets a sleeping body sleep on when nothing moved.
  if (pose == SimulatedPose()) return;
  _solid->SetTransform(Sane(pose.position), pose.angle);
  _solid->SetAwake(true);
  if (_solid->GetType() == b2_staticBody) WakeNeighbours(*_solid);
}

void Body::WriteTransform(float fraction) {
  Pose pose = SimulatedPose();
  if (_owner._interpolate && fraction < 1) {
    // With x going from 1 to 2 in the last step, a fraction of 0.25 shows 1.25.
    pose = {Lerp(_previous.position, pose.position, fraction), Lerp(_previous.angle, pose.angle, fraction)};
  }
  // A changed version means that a parent's body has just dragged the transform along.
  if (pose == _shown && GetTransform().Version() == _seenVersion) return;
  GetTransform().SetPosition(pose.position);
  PointUp(GetTransform(), {-std::sin(pose.angle), std::cos(pose.angle)});
  _shown = pose;
  // Without this, the next ReadTransform would take this write for someone else's change.
  Remember();
}

void Body::ApplyType() {
  // It stays where the player sees it.
  ReadTransform();
  Teleport(_shown);
  _previous = _shown;
  ReleaseJoints();
  _solid->SetType(SolverType(_owner._bodyType));
  // Box2D recomputes the mass from the fixtures when the type changes, so the owner's mass must be
  // spread again.
  InvalidateMass();
}

void Body::ReleaseJoints() {
  // Each release unlinks the joint from the list, so the head is read anew until none is left.
  while (b2JointEdge* edge = _solid->GetJointList()) {
    reinterpret_cast<JointLink*>(edge->joint->GetUserData().pointer)->Release();
  }
}

void Body::PrepareStep() {
  _previous = SimulatedPose();
  if (_solid->GetType() == b2_staticBody) return;
  if (_solid->IsFixedRotation() != _owner._freezeRotation) {
    _solid->SetFixedRotation(_owner._freezeRotation);
    // Changing this flag also makes Box2D reset the mass data.
    InvalidateMass();
  }
  if (std::exchange(_massStale, false)) Fixtures::SpreadMass(*_solid, SaneMass(_owner._mass));

  // A destination is reached by velocity alone: 0.1 away with a step of 0.02 s takes a speed of 5.
  // Gravity and drag would make it miss, so both are off meanwhile.
  const bool steered = _owner._destination.has_value();
  _solid->SetSleepingAllowed(_owner._canSleep);
  _solid->SetBullet(_owner._continuous);
  _solid->SetGravityScale(steered ? 0 : Sane(_owner._gravityScale));
  _solid->SetLinearDamping(steered ? 0 : Sane(_owner._drag, 0));
  _solid->SetAngularDamping(Sane(_owner._angularDrag, 0));
  // Setting a velocity, even the same one, starts the wait for sleep anew.
  const Vec2 velocity = steered ? (*_owner._destination - _previous.position) / Time::FixedDelta : _owner._velocity;
  if (velocity != Fixtures::FromBox2D(_solid->GetLinearVelocity())) _solid->SetLinearVelocity(Sane(velocity));
  const float spin = _owner._freezeRotation ? 0 : _owner._angularVelocity;
  if (spin != _solid->GetAngularVelocity() * RadiansToDegrees)
    _solid->SetAngularVelocity(Sane(spin * DegreesToRadians));
  // Applying even a zero force with the wake flag set would keep the body from sleeping.
  if (_owner._force != Vec2()) _solid->ApplyForceToCenter(Sane(_owner._force), true);
  if (_owner._angularImpulse != 0) _solid->ApplyAngularImpulse(Sane(_owner._angularImpulse), true);
}

void Body::FinishStep() {
  // While a destination steers the body, the solver's velocity only serves to get there, so the
  // owner keeps its own.
  if (!_owner._destination) _owner._velocity = Fixtures::FromBox2D(_solid->GetLinearVelocity());
  _owner._angularVelocity = _solid->GetAngularVelocity() * RadiansToDegrees;
  _owner.ForgetPushes();
}

void JointLink::Create(b2JointDef& definition) {
  definition.collideConnected = collide;
  // ReleaseJoints finds the link through this pointer, so the link must stay at its address while
  // the joint exists.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  joint = own->GetWorld()->CreateJoint(&definition);
  own->SetAwake(true);
  other->SetAwake(true);
}

void JointLink::Release() {
  if (joint) joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
  // Cleared so that a second release does nothing.
  joint = nullptr;
}

void WakeNeighbours(b2Body& body) {
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      fixture->GetBody()->SetAwake(true);
      // True lets the query go on to the next fixture.
      return true;
    }
  } waker;
  // Contacts are updated only in a step, so after a teleport this list still has the bodies at the
  // old place; the query below finds those at the new one.
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    body.GetWorld()->QueryAABB(&waker, fixture->GetAABB(0));
  }
}

}  // namespace Engine::Detail
