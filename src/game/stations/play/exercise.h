#pragma once

#include "engine/animation/skeleton.h"
#include "engine/physics/joints.h"
#include "framework/core/input/clickable.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "game/stations/interactable.h"

namespace Game {

/// A treadmill that the pet walks on. Each tap speeds up the belt, the pet and the belt's hum; the third raises dust
/// and the fourth flings the pet off the end. Ten seconds without a tap and the pet steps off. It can't be lifted off.
class TreadMill : public Interactable {
 public:
  static constexpr int DustSpeed = 4, FlingSpeed = 5;

  static void Describe(Engine::TypeBuilder<TreadMill>& type);

  int Speed() const { return _speed; }

 private:
  bool ManuallyReparentShadow() const override { return false; }
  void OnFirstFrame() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void OnTap();
  void PlayTreadmillAnimation();
  void PushActorOffTreadMill();
  void SetBeltPitch(float pitch) const;
  void StopBelt();

  Engine::Ref<Framework::Core::Clickable> _treadmillClickable;
  /// Switched with the clickable; what a swipe on it does is up to content.
  Engine::Ref<Engine::Collider> _swipeCollider;
  Engine::Ref<Engine::ParticleSystem> _dustParticleSystem;
  Engine::Ref<Engine::Skeleton> _skeletonAnimation;
  Engine::AnimationReference _treadmillAnimation;
  Engine::Ref<Engine::SoundGroup> _treadmillSound;
  /// Its x shifts the push that flings the pet off.
  Engine::Vec2 _brokenTreadMillDiscardPoint;
  /// Each times the speed level.
  float _actorBaseSpeed = 1.2f, _treadmillBaseSpeed = 1, _treadmillPitchBase = 0.75f;
  float _defaultDiscardTime = 10;

  int _speed = 1;
  Engine::TrackEntryPtr _entity;
  Engine::Ref<Engine::SoundController> _treadmillController;
};

/// A rocking horse on a hinge. Each tap pushes it; rocked too fast, it throws the pet, which lies dizzy for a while
/// and then gets up. Seven and a half seconds without a tap and the pet climbs off.
class RockingHorse : public Interactable {
 public:
  static constexpr float ThrowDizzyActorOffTime = 0.5f, DizzyTime = 5;
  static constexpr float DizzyParticleSystemYOffset = 1.5f, DizzyParticleSystemYAnimationOffset = 0.2f;
  /// Degrees a second of the hinge, either way, at which the pet falls off.
  static constexpr float HingeJointSpeedCutoffPoint = 370;

  static void Describe(Engine::TypeBuilder<RockingHorse>& type);

  bool HasFallen() const { return _hasFallen; }

 protected:
  virtual void OnTap();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnPointerTap() override { OnTap(); }
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void AddTorqueToRockingHorse();
  void DoActorFall();
  void DoActorDizzy();
  void DiscardActor();
  void DiscardFallenActor();
  void StopDizzyStars() const;
  void EnableControls(bool enabled) const;

  Engine::Ref<Framework::Core::Clickable> _rockingHorseClickable;
  Engine::Ref<Engine::HingeJoint> _hingeJoint;
  Engine::Ref<Engine::Rigidbody> _rigidBody;
  Engine::Ref<Framework::Core::ColliderSwipeDetector> _colliderSwipeDetector;
  Engine::Ref<Engine::ParticleSystem> _dizzyParticleSystem;
  Engine::Curve _throwActorOffAnimationCurve{Engine::Ease::Linear},
      _DizzyParticleSystemAnimationCurve{Engine::Ease::Linear};
  float _addTorque = 50;
  float _jumpOffTime = 7.5f;

  bool _hasFallen = false;
  float _dizzyStarsHeight = 0;
};

}  // namespace Game
