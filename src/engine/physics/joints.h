#pragma once

#include "engine/physics/rigidbody.h"

namespace Engine {

namespace Detail {
struct JointLink;
class PhysicsWorld;
}  // namespace Detail

/// Ties the nearest body at or above it to another body or, without one, to the world. It holds while it is enabled
/// and both are simulated.
class Joint : public Behaviour {
 public:
  static void Describe(TypeBuilder<Joint>& type);

  Joint();
  ~Joint() override;

  Ref<Rigidbody> AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(Inactive::Include); }
  Ref<Rigidbody> ConnectedBody() const { return _connectedBody; }
  void SetConnectedBody(Ref<Rigidbody> body);
  /// In the object's local space.
  Vec2 Anchor() const { return _anchor.value_or(Vec2()); }
  void SetAnchor(Vec2 anchor);
  /// In the connected body's local space, or in the world. Unless given, it is wherever the anchor is at the first step
  /// after the joint was enabled.
  Vec2 ConnectedAnchor() const;
  void SetConnectedAnchor(Vec2 anchor);
  void Check(Findings& findings) const override;

 protected:
  /// Makes the solver's joint between the link's bodies, or leaves it null.
  virtual void Build(Detail::JointLink& link) = 0;
  /// Before every step.
  virtual void Drive(Detail::JointLink&) {}
  /// The anchor in the world.
  virtual Vec2 WorldAnchor() const;
  /// Has the joint built again, after a change.
  void Release();

  std::optional<Vec2> _anchor;

 private:
  friend class Detail::PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void PrepareStep();
  void Connect();

  Ref<Rigidbody> _connectedBody;
  std::optional<Vec2> _connectedAnchor;
  std::optional<Vec2> _foundAnchor;
  /// Whether the two bodies still collide.
  bool _enableCollision = false;
  bool _hadConnectedBody = false;
  std::unique_ptr<Detail::JointLink> _link;
};

struct JointMotor {
  static void Describe(TypeBuilder<JointMotor>& type);

  /// Degrees a second, counter-clockwise.
  float motorSpeed = 0;
  float maxMotorTorque = 10000;
};

class MotorizedJoint : public Joint {
 public:
  static void Describe(TypeBuilder<MotorizedJoint>& type);

  const JointMotor& Motor() const { return _motor; }
  /// Also switches it on.
  void SetMotor(JointMotor motor);
  bool UseMotor() const { return _useMotor; }
  void SetUseMotor(bool use) { _useMotor = use; }
  /// In the motor's units.
  virtual float JointSpeed() const;

 private:
  JointMotor _motor;
  bool _useMotor = false;
};

/// Lets its body turn about the anchor.
class HingeJoint : public MotorizedJoint {
 public:
  static void Describe(TypeBuilder<HingeJoint>& type);

  /// Degrees turned since the joint first held.
  float JointAngle() const;
  /// The least and the greatest joint angle.
  void SetLimits(std::optional<Vec2> limits);

 private:
  void Build(Detail::JointLink& link) override;
  void Drive(Detail::JointLink& link) override;
  float RelativeAngle() const;

  std::optional<Vec2> _limits;
  std::optional<float> _restAngle;
};

/// Sits on a vehicle and carries the connected body as a sprung wheel, where that is unless an anchor is given. A
/// negative motor speed drives to the right.
class WheelJoint : public MotorizedJoint {
 public:
  static void Describe(TypeBuilder<WheelJoint>& type);

  float JointSpeed() const override { return -MotorizedJoint::JointSpeed(); }

 private:
  void Build(Detail::JointLink& link) override;
  void Drive(Detail::JointLink& link) override;
  Vec2 WorldAnchor() const override;

  /// The suspension's direction on the vehicle, in degrees.
  float _angle = 90;
  float _frequency = 4;
  float _dampingRatio = 0.7f;
};

/// Pulls the two anchors to a distance from each other.
class SpringJoint : public Joint {
 public:
  static void Describe(TypeBuilder<SpringJoint>& type);

  float Distance() const { return _distance; }
  void SetDistance(float distance);

 private:
  void Build(Detail::JointLink& link) override;

  float _distance = 0;
  /// In hertz; 0 is rigid.
  float _frequency = 1;
  float _dampingRatio = 0;
};

/// Pulls the anchor of a dynamic body to a point in the world.
class TargetJoint : public Joint {
 public:
  static void Describe(TypeBuilder<TargetJoint>& type);

  Vec2 Target() const { return ConnectedAnchor(); }
  void SetTarget(Vec2 target) { SetConnectedAnchor(target); }

 private:
  void Build(Detail::JointLink& link) override;

  float _maxForce = 1000;
  float _frequency = 5;
  float _dampingRatio = 1;
};

}  // namespace Engine
