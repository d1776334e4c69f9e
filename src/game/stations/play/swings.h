#pragma once

#include "engine/physics/joints.h"
#include "framework/behaviours/props/socket_add_ons.h"
#include "framework/core/input/clickable.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "game/stations/interactable.h"

namespace Game {

/// A seat hanging from a hinge. It is given a push when a pet sits down; the player can take hold of the seat and
/// swing it by hand, within `_angleOfSwing` of rest either way. It creaks at each turn, and drops the pet
/// `_jumpOffTime` after it sat down or the seat was last let go. Nothing here meets a need.
class Swing : public Interactable {
 public:
  static constexpr float AddTorqueDelay = 0.1f;
  /// Of the seat's rotation quaternion's z, a frame: less is not moving.
  static constexpr float SwingDirectionCheckGap = 0.008f;
  /// Seconds that a finger must hold before it has the seat.
  static constexpr float HoldingThreshold = 0.06f;

  static void Describe(Engine::TypeBuilder<Swing>& type);

  bool IsHolding() const { return _holding; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPointerTap() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void OnPointerDown();
  void OnPointerHold(const Framework::Core::HoldInputData& hold);
  void OnPointerUp();
  void CheckSwingDirection();
  void AddTorqueToSwing();
  void DiscardActor();

  Engine::Ref<Framework::Core::Clickable> _swingClickable;
  Engine::Ref<Engine::Collider> _clickableCollider, _socketCollider;
  Engine::Ref<Engine::HingeJoint> _hingeJoint;
  Engine::Ref<Engine::Rigidbody> _rigidBody;
  /// Turns about its own origin, where the hinge is.
  Engine::Ref<Engine::Transform> _swingSeat;
  Engine::Ref<Engine::SoundGroup> _swingSound;
  float _jumpOffTime = 10;
  /// Degrees.
  float _angleOfSwing = 65;
  float _addTorqueForce = 50;

  bool _holding = false;
  float _holdingTime = 0;
  float _lastZRotation = 0, _nextZRotation = 0;
  Engine::Vec3 _lastPosition{0, 1, 0};
  int _direction = 0;
};

/// A seat on two ropes, which a target joint pulls back to rest. Taps and sideways swipes push it, an upward or
/// downward swipe throws the pet off, and so do five seconds without a push.
class TreehouseSwing : public Interactable {
 public:
  static constexpr float EnableTargetJointDelay = 0.5f, DiscardActorTime = 5;
  /// Faster than this, it is not pushed.
  static constexpr float VelocityXLimit = 1.5f;

  static void Describe(Engine::TypeBuilder<TreehouseSwing>& type);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPointerTap() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void AddImpulseForceInCurrentDirection(float force);
  void AddImpulseForce(Engine::Vec2 force);
  void InvokeDiscardActor();
  void ColliderSwipeDetector_OnSwipe(Framework::Core::ColliderSwipeDetector::Direction direction);
  void UpdateShadowPosition();
  void EnableTargetJoint();
  void EnableSwipeDetectorAndClickableColliders(bool enabled) const;
  static void PointRope(Engine::Transform& rope, const Engine::Transform& point);

  Engine::Ref<Engine::Rigidbody> _rigidBody2D;
  Engine::Ref<Engine::TargetJoint> _targetJoint2D;
  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Framework::Core::ColliderSwipeDetector> _colliderSwipeDetector;
  float _rigidBody2DImpulseForce = 40;
  Engine::Ref<Engine::Transform> _leftRopeTransform, _rightRopeTransform;
  /// Where the ropes reach to, straight under them.
  Engine::Ref<Engine::Transform> _leftRopePointTransform, _rightRopePointTransform;
};

/// On a swing's socket: the pet can't be dragged off, and a swipe on it does nothing here, so it leaves only when the
/// swing drops it.
class SwingSwipeBehaviour : public Framework::Extensions::DraggableJumpOutOfSocketOnSwipe {
 public:
  static void Describe(Engine::TypeBuilder<SwingSwipeBehaviour>& type);

 protected:
  void SwipeDetector_OnSwipe(Framework::Core::ColliderSwipeDetector::Direction) override {}
};

}  // namespace Game
