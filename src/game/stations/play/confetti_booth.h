#pragma once

#include "engine/animation/skeleton.h"
#include "framework/core/input/clickable.h"
#include "framework/core/sockets/receive_data.h"
#include "game/stations/interactable.h"
#include "game/stations/play/loose_ball.h"

namespace Game {

/// A light ball of the booth's floor that the blower kicks up. High in the air its shadow stays on the floor.
class ConfettiBall : public LooseBall, public Engine::ITriggerListener {
 public:
  static constexpr int MinSortingOrder = -32767;

  static void Describe(Engine::TypeBuilder<ConfettiBall>& type);

  void AddForceToBall();

 private:
  void OnFrame() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void UpdateShadow();

  Engine::Ref<Engine::Rigidbody> _rigidBody;
  Engine::Ref<Engine::SortingGroup> _shadowSortingGroup;
  float _inAirYLimit = 3.3f, _shadowOffsetInBooth = 0.15f;
  Engine::Vec2 ForceRange{8, 12};
};

/// A cabin whose doors close on a pet, which floats up and down inside while a blower under the floor throws confetti
/// balls about. A tap makes the next float a somersault; after four floats without one the doors open and the pet is
/// thrown out.
class ConfettiBooth : public Interactable {
 public:
  static constexpr float StopOpenBoothAnimationPoint = 1, StartCloseBoothAnimationPoint = 1.4f;
  static constexpr float SparklesParticleSystemDuration = 1;
  static constexpr float TriggerColliderMovementOffset = -0.2f, TriggerColliderMovementDuration = 1;
  static constexpr float SpawnBallsDelay = 1;

  static void Describe(Engine::TypeBuilder<ConfettiBooth>& type);

  int BallsCount() const { return static_cast<int>(_balls.size()); }
  int IdleJumps() const { return _idleJumps; }
  bool IsFloating() const { return _floating; }
  bool IsBlower(const Engine::Collider& collider) const { return &collider == _triggerCollider.Get(); }

 private:
  Engine::Transform& ShadowAutomaticParent() const override { return *_shadowParent; }
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerTap() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void PlayOpenBoothAnimation();
  void PlayCloseBoothAnimation();
  void ActorFloat();
  void MoveTriggerCollider();
  void ResetSocket();
  void DiscardActor();
  void SpawnBalls();
  void SpawnBall();
  void UnspawnBall(LooseBall& ball);

  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Engine::Collider> _triggerCollider;
  Engine::Curve _colliderMovementAnimationCurve{Engine::Ease::Linear};
  Engine::Ref<Engine::SoundGroup> _confettiBoothSound;
  Engine::Ref<Engine::Transform> _ballsParent;
  Engine::Ref<Engine::GameObject> _ballTemplate;
  int _minBallsInBooth = 15;
  std::vector<Engine::Vec3> _ballSpawnPoints;
  int _idleJumpCount = 4;
  Engine::Ref<Engine::Skeleton> _backSkeleton, _frontSkeleton;
  Engine::AnimationReference _openCloseBackAnimation, _openCloseFrontAnimation;
  Engine::Ref<Engine::Transform> _shadowParent;
  Framework::Core::ReceiveData _receiveData;
  Engine::Curve _jumpingCurve{Engine::Ease::Linear}, _halfFlippingCurve{Engine::Ease::Linear};
  float _jumpingHeight = 2, _jumpingDuration = 1, _flippingHeight = 2.3f, _flippingDuration = 1.2f;

  std::vector<Engine::Ref<ConfettiBall>> _balls;
  int _idleJumps = 0;
  bool _readyToFlip = false;
  /// A float chain is running.
  bool _floating = false;
  Engine::Ref<Engine::SoundController> _confettiBoothSoundController;
};

}  // namespace Game
