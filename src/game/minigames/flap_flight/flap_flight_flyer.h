#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "game/minigames/mini_game_sounds.h"

namespace Game {

class FlapFlightMiniGame;

/// What touching a collider means in the flight.
class FlapFlightColliderTags : public Engine::Behaviour {
 public:
  enum class TypeOfCollider { Obstacle = 0, Score, Destroy, Coin, Actor, Null };

  static void Describe(Engine::TypeBuilder<FlapFlightColliderTags>& type);
  /// False for an untagged one.
  static bool Check(const Engine::Collider& collider, TypeOfCollider tag);

  TypeOfCollider CollideType = TypeOfCollider::Null;
};

/// The pet in the air: gravity pulls it down, and every finger that comes down sets it rising.
class FlapFlightActorController : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static constexpr float xStartPosition = -995, yStartPosition = -995;

  static void Describe(Engine::TypeBuilder<FlapFlightActorController>& type);

  Engine::Event<> OnEndGame, OnTapUp, OnPassedObstacle;
  Engine::Ref<Engine::SkeletonSprite> Skeleton;
  Engine::Ref<Engine::Transform> SocketForTransportation;

  void ResetPosition();
  void TapOnScreen_OnTouchTap(Engine::Vec2 position);
  void DisableGravity();
  void EnableGravity();
  void CallDeathAnimation() { _animator->SetTrigger("Die"); }
  void CallDeathAnimationWings() { _animator->SetTrigger("DieWings"); }
  void CallResetAnimation() { _animator->SetTrigger("Reset"); }

  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Rigidbody> _rigidbody2D;
  Engine::Ref<Engine::Animator> _animator;
  float _actorVelocity = 2;
  Engine::Ref<FlapFlightMiniGame> _miniGameMain;
};

/// Slides left at a steady speed, and goes when it reaches the far side or the game goes away.
class FlapFlightObstacle : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static constexpr float _speed = 5;

  static void Describe(Engine::TypeBuilder<FlapFlightObstacle>& type);

  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Engine::Ref<FlapFlightMiniGame> _base;
};

/// One obstacle every few seconds, its gap at a random height.
class FlapFlightObstacleGenerator : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FlapFlightObstacleGenerator>& type);

  int ObstacleCount = 0;

  void Generate();
  void StartGenerating() { Generate(); }
  void ResumeGenerating() { CallLater("Generate", _afterPauseDelay, &FlapFlightObstacleGenerator::Generate); }
  void StopGenerating() { CancelCalls("Generate"); }

 private:
  Engine::Ref<Engine::GameObject> _obstacle;
  float _afterStartDelay = 3, _afterPauseDelay = 1, _heightDifference = 3;
  float SpawnPositionX = -970, SpawnPositionY = -1000;
};

/// Plays its effect as the flyer passes.
class FlapFlightPSCaller : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static void Describe(Engine::TypeBuilder<FlapFlightPSCaller>& type);

  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

/// Five layers of scenery, each passing at its own speed, for ever.
class FlapFlightBackgroundMovingObjectsController : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FlapFlightBackgroundMovingObjectsController>& type);

  void StartGenerating();
  void PauseGenerating();
  void ResumeGenerating();
  void StopGenerating();
  void RestartGenerating();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Engine::Ref<Engine::GameObject> Generate(const Engine::GameObject& layer, float yOffset);
  void MoveGo(Engine::GameObject& layer, float duration);
  /// In the order they are made.
  std::array<std::pair<Engine::Ref<Engine::GameObject>, float>, 5> Layers() const;
  /// With each made layer's transform and pass duration.
  template <class F>
  void ForEachLayer(F action) const;

  Engine::Ref<Engine::GameObject> _clouds, _secondClouds, _hills, _castle, _bushes;
  float _cloudsSpawnTime = 40, _secondCloudsSpawnTime = 30, _hillsSpawnTime = 20, _castleSpawnTime = 25,
        _bushesSpawnTime = 8;
  float EndPositionX = -1016.5f, StartSpawnPositionY = 5;
  Engine::Ref<Engine::GameObject> _secondCloudsGO, _cloudsGO, _castleGO, _hillsGO, _bushesGO;
};

class FlapFlightAudio : public MiniGameSounds {
 public:
  static void Describe(Engine::TypeBuilder<FlapFlightAudio>& type);
  static inline Engine::Ref<FlapFlightAudio> Instance;

  void PlayHitWallSound() const { Play(_hitWallSound); }
  void PlayJetBurstSound() const { Play(_jetBurstSound); }
  void PlayPopUpFromHoleSound() const { Play(_popUpFromHoleSound); }
  void PlayGameOverSound() const { Play(_gameOverSound); }
  void PlayCollectCoinSound() const { Play(_collectCoinSound); }

 private:
  void OnCreate() override;

  Engine::Ref<Engine::SoundGroup> _collectCoinSound, _hitWallSound, _jetBurstSound, _popUpFromHoleSound, _gameOverSound;
};

}  // namespace Game
