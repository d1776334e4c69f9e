#pragma once

#include "engine/physics/fixtures.h"
#include "engine/physics/rigidbody.h"

namespace Engine::Detail {

/// A place and an angle in radians.
struct Pose {
  Vec2 position;
  float angle = 0;

  Vec2 ToLocal(Vec2 point) const { return Rotated(point - position, -angle * RadiansToDegrees); }
  bool operator==(const Pose&) const = default;
};

/// A simulated `Rigidbody` in the solver. It keeps the solver's pose and the transform in agreement, both ways.
class Body {
 public:
  Body(Rigidbody& owner, b2World& solver);
  ~Body();
  Body(const Body&) = delete;

  /// Null while the rigidbody isn't simulated.
  static Body* Of(const Rigidbody* rigidbody) { return rigidbody ? rigidbody->_body : nullptr; }

  Transform& GetTransform() const { return _owner.GetTransform(); }
  b2Body& Solid() const { return *_solid; }
  Pose SimulatedPose() const { return {Fixtures::FromBox2D(_solid->GetPosition()), _solid->GetAngle()}; }
  /// The transform's pose when it was last read or written.
  const Pose& SeenPose() const { return _seen; }

  /// Takes over whatever others did to the transform.
  void ReadTransform();
  /// Whether the solver, not the transform, decides where it is.
  bool IsDriven() const { return _owner._bodyType == BodyType::Dynamic || _shown != SimulatedPose(); }
  /// Shows the pose `fraction` of the way through the last step, if the body interpolates.
  void WriteTransform(float fraction);
  bool LagsBehind() const { return _owner._interpolate && _previous != SimulatedPose(); }

  void ApplyType();
  void InvalidateMass() { _massStale = true; }
  /// Lets go of its joints, which build themselves again.
  void ReleaseJoints();
  void PrepareStep();
  void FinishStep();

 private:
  Pose Look() const;
  void Remember();
  void Teleport(const Pose& pose);

  Rigidbody& _owner;
  b2Body* _solid;
  Pose _seen;
  Vec3 _seenLocalPosition;
  std::uint32_t _seenVersion = 0;
  /// The simulated pose that `_seen` stands for; they differ by rounding and whole turns.
  Pose _shown;
  Pose _previous;
  bool _massStale = true;
};

/// A `Joint` in the solver.
struct JointLink {
  /// Makes the joint, between the bodies in the order that the definition has.
  void Create(b2JointDef& definition);
  void Release();

  b2Joint* joint = nullptr;
  // Valid while the joint is being built.
  b2Body* own = nullptr;
  b2Body* other = nullptr;
  b2Vec2 ownAnchor{0, 0};
  b2Vec2 otherAnchor{0, 0};
  bool collide = false;
};

/// Keeps what content or arithmetic got wrong away from the solver's assertions.
inline float Sane(float value, float least = -1e7f) { return std::isnan(value) ? 0 : Clamp(value, least, 1e7f); }
inline b2Vec2 Sane(Vec2 value) { return {Sane(value.x), Sane(value.y)}; }
inline float SaneMass(float mass) { return std::max(Sane(mass), 1e-4f); }

/// Wakes whatever rests on a body that can't wake it by moving, or lies where it now is.
void WakeNeighbours(b2Body& body);

}  // namespace Engine::Detail
