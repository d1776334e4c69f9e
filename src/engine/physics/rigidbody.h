#pragma once

#include "engine/physics/collider.h"

namespace Engine {

namespace Detail {
class Body;
}

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
/// A force acts for the next step only; an impulse changes the velocity at once.
enum class ForceMode { Force = 0, Impulse = 1 };

/// Moves its object by physics. Writing to the transform, or moving a parent, moves the body. Angles are in degrees.
class Rigidbody : public Behaviour {
 public:
  static void Describe(TypeBuilder<Rigidbody>& type);

  BodyType GetBodyType() const { return _bodyType; }
  void SetBodyType(BodyType type);
  bool IsKinematic() const { return _bodyType == BodyType::Kinematic; }
  /// False makes it dynamic.
  void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }
  /// While off, it stands still, keeps its velocity, touches nothing, and queries don't find its colliders.
  bool Simulated() const { return _simulated; }
  void SetSimulated(bool simulated);

  float Mass() const { return _mass; }
  void SetMass(float mass);
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  float Drag() const { return _drag; }
  void SetDrag(float drag) { _drag = drag; }
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag) { _angularDrag = drag; }
  bool FreezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze) { _freezeRotation = freeze; }
  /// Smooths the transform's motion between steps, at the price of showing it up to one step late.
  bool Interpolate() const { return _interpolate; }
  void SetInterpolate(bool interpolate) { _interpolate = interpolate; }
  /// Keeps a fast body from passing through other dynamic ones; none passes through the rest.
  bool Continuous() const { return _continuous; }
  void SetContinuous(bool continuous) { _continuous = continuous; }
  /// Makes a kinematic body report collisions with kinematic and static colliders too.
  bool AllContacts() const { return _allContacts; }
  void SetAllContacts(bool all);
  /// For those of its colliders that have none.
  const std::optional<PhysicsMaterial>& Material() const { return _material; }
  void SetMaterial(std::optional<PhysicsMaterial> material);

  /// Deactivating the object stops the body.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float degreesPerSecond);
  /// These move only a simulated dynamic body.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  /// Where the simulation has it, which an interpolated transform lags behind.
  Vec2 Position() const;
  void SetPosition(Vec2 position) { GetTransform().SetPosition(position); }
  /// Counts whole turns.
  float Rotation() const;
  /// Travels there during the next step, pushing what is in the way.
  void MovePosition(Vec2 position);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 private:
  friend class Detail::Body;
  friend class Detail::Presence;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Enters or leaves the solver, and has the colliders below follow.
  void TakePart(bool takePart);
  void Stop();
  bool TakesForces() const { return _bodyType == BodyType::Dynamic && _simulated; }
  void ForgetPushes();

  BodyType _bodyType = BodyType::Dynamic;
  float _mass = 1;
  float _gravityScale = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _simulated = true;
  bool _freezeRotation = false;
  bool _interpolate = false;
  bool _continuous = false;
  bool _allContacts = false;
  bool _canSleep = true;
  std::optional<PhysicsMaterial> _material;

  Vec2 _velocity;
  float _angularVelocity = 0;
  // For the next step.
  Vec2 _force;
  float _angularImpulse = 0;
  std::optional<Vec2> _destination;
  /// Null while it is not simulated.
  Detail::Body* _body = nullptr;
  bool _destroyed = false;
};

}  // namespace Engine
