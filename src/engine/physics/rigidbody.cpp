/*
 * Holds a body's settings and motion, and gathers the pushes meant for the next physics step. Its
 * counterpart in the solver exists only while it takes part, so setters store their value first
 * and touch the solver only if that counterpart is there. TakePart is the one way in and out:
 * enabling, disabling, destroying and switching simulation all lead to it, and it has the
 * colliders below decide anew where they belong.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

using Detail::PhysicsWorld;
using Detail::Presence;

/// Calls `action` for the colliders that a body has in the world.
void ForAttached(const Rigidbody& body, void (Presence::*action)()) {
  for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) {
    // A child object may have a body of its own, and the colliders under that one are not this
    // body's.
    if (Presence* presence = Presence::Of(collider); presence && presence->body == &body) (presence->*action)();
  }
}

}  // namespace

REGISTER_ENUM(BodyType, "Engine.BodyType", Dynamic, Kinematic, Static);
REGISTER_ENUM(ForceMode, "Engine.ForceMode", Force, Impulse);
REGISTER_TYPE(Rigidbody, "Engine.Rigidbody");

// Fields reach the members directly, while properties with a setter go through it and so have its
// side effects, such as waking the body.
void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  type.Base<Behaviour>()
      .Priority(-910)
      .Field("bodyType", &Rigidbody::_bodyType)
      .Field("simulated", &Rigidbody::_simulated)
      .Field("mass", &Rigidbody::_mass)
      .Field("gravityScale", &Rigidbody::_gravityScale)
      .Field("drag", &Rigidbody::_drag)
      .Field("angularDrag", &Rigidbody::_angularDrag)
      .Field("freezeRotation", &Rigidbody::_freezeRotation)
      .Field("interpolate", &Rigidbody::_interpolate)
      .Field("continuous", &Rigidbody::_continuous)
      .Field("allContacts", &Rigidbody::_allContacts)
      .Field("canSleep", &Rigidbody::_canSleep)
      .Field("material", &Rigidbody::_material)
      .Property("bodyType", &Rigidbody::GetBodyType, &Rigidbody::SetBodyType)
      .Property("simulated", &Rigidbody::Simulated, &Rigidbody::SetSimulated)
      .Property("gravityScale", &Rigidbody::GravityScale, &Rigidbody::SetGravityScale)
      .Property("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity)
      .Property("angularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity)
      .Property("isSleeping", &Rigidbody::IsSleeping);
}

void Rigidbody::SetBodyType(BodyType type) {
  if (std::exchange(_bodyType, type) == type) return;
  ForgetPushes();
  // A static body has no velocity, and the velocity setters keep it so by ignoring calls while it
  // is static.
  if (type == BodyType::Static) Stop();
  if (!_body) return;
  _body->ApplyType();
  ForAttached(*this, &Presence::Refilter);
}

void Rigidbody::SetSimulated(bool simulated) {
  if (std::exchange(_simulated, simulated) == simulated) return;
  ForgetPushes();
  // Switched on while disabled, this only records the wish, and OnEnable acts on it. Velocity
  // survives being switched off here, unlike in OnDisable.
  TakePart(simulated && IsActiveAndEnabled());
}

void Rigidbody::SetMass(float mass) {
  _mass = mass;
  if (!_body) return;
  _body->InvalidateMass();
  _body->ReleaseJoints();
}

void Rigidbody::SetGravityScale(float scale) {
  if (std::exchange(_gravityScale, scale) != scale) WakeUp();
}

void Rigidbody::SetAllContacts(bool all) {
  _allContacts = all;
  ForAttached(*this, &Presence::Refilter);
}

void Rigidbody::SetMaterial(std::optional<PhysicsMaterial> material) {
  _material = material;
  // Friction and bounciness are read only when fixtures are made, so the old ones are dropped and
  // the next PrepareStep builds them anew.
  ForAttached(*this, &Presence::ReleaseFixtures);
}

void Rigidbody::SetVelocity(Vec2 velocity) {
  if (_bodyType == BodyType::Static) return;
  _velocity = velocity;
  if (velocity != Vec2()) WakeUp();
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  if (_bodyType == BodyType::Static) return;
  _angularVelocity = degreesPerSecond;
  if (degreesPerSecond != 0) WakeUp();
}

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
  if (!TakesForces()) return;
  if (mode == ForceMode::Impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity at once, whereas forces add up until
    // the step.
    _velocity += force / Detail::SaneMass(_mass);
  } else {
    _force += force;
  }
  WakeUp();
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
  if (!TakesForces()) return;
  // Both modes end up as an impulse: with a step of 0.02 seconds, a torque of 10 counts as 0.2.
  _angularImpulse += mode == ForceMode::Impulse ? torque : torque * Time::FixedDelta;
  WakeUp();
}

Vec2 Rigidbody::Position() const {
  if (!_body) return GetTransform().Position();
  _body->ReadTransform();
  return _body->SimulatedPose().position;
}

float Rigidbody::Rotation() const {
  if (!_body) return DeltaAngle(0, GetTransform().Angle());
  _body->ReadTransform();
  return _body->SimulatedPose().angle * RadiansToDegrees;
}

void Rigidbody::MovePosition(Vec2 position) {
  if (_body && _bodyType != BodyType::Static) {
    // Only the last destination set before a step counts. Without a solver body, or for a static
    // one, the transform jumps there at once.
    _destination = position;
  } else {
    SetPosition(position);
  }
}

bool Rigidbody::IsSleeping() const { return _body && !_body->Solid().IsAwake(); }

void Rigidbody::Sleep() {
  // Clears the velocity and pushes kept here, which putting the solver's body to sleep doesn't
  // touch.
  Stop();
  if (_body) _body->Solid().SetAwake(false);
}

void Rigidbody::WakeUp() {
  if (_body) _body->Solid().SetAwake(true);
}

void Rigidbody::OnEnable() { TakePart(_simulated); }

void Rigidbody::OnDisable() {
  Stop();
  TakePart(false);
}

void Rigidbody::OnDestroy() {
  // Must be set before TakePart, whose collider updates look for a body and skip one with this
  // flag.
  _destroyed = true;
  TakePart(false);
}

void Rigidbody::TakePart(bool takePart) {
  if (takePart && !_body) Service<PhysicsWorld>().Add(*this);
  if (!takePart && _body) Service<PhysicsWorld>().Remove(*_body);
  // Runs even if the body neither entered nor left: a body destroyed after being disabled still
  // has to hand its colliders on. It comes last, so that they see the body's new state.
  for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) Presence::Update(*collider);
}

void Rigidbody::Stop() {
  _velocity = {};
  _angularVelocity = 0;
  ForgetPushes();
}

void Rigidbody::ForgetPushes() {
  _force = {};
  _angularImpulse = 0;
  _destination.reset();
}

}  // namespace Engine
