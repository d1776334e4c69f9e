#pragma once

#include "engine/animation/skeleton_sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "game/actors/animation/animation_info_base.h"
#include "game/actors/hatching/actor_hatch_props.h"

namespace Game {

class ActorHatch;

enum class EggAnimationType {
  UncrackedEggIdle = 0,
  JumpingEgg = 1,
  EggCrack1 = 2,
  CrackedEgg = 3,
  CrackedEggIdle = 4,
  MilkDemand = 5,
  DrinkingMilk = 6,
  LevelUp = 7,
  Sleep1 = 8,
  Sleep2 = 9,
  Sleep3 = 10,
  EggCrack2 = 11,
  EggCrack3 = 12,
  EggCrack4 = 13,
};

class EggAnimationInfo : public AnimationInfoBase<EggAnimationType> {
 public:
  static void Describe(Engine::TypeBuilder<EggAnimationInfo>& type);

  /// At random; null if there are none.
  const AnimationModule* GetSleepAnimationModule() const;

 private:
  std::vector<EggAnimationType> _sleepAnimations;
};

/// Acts out an egg's events, and times its round of asking, drinking and sleeping.
class ActorHatchAnimations : public Engine::Behaviour {
 public:
  static constexpr float MoveOnYOnJump = 2, JumpAnimationSegmentDuration = 0.4f, EggJumpIntervals = 1;
  /// In percent.
  static constexpr int ChanceToPlaySound = 50;
  static constexpr float AskForFoodDelay = 1, DestroyParticleSystemDelay = 1, HideLevelUpIconTime = 2;

  static void Describe(Engine::TypeBuilder<ActorHatchAnimations>& type);

 private:
  void OnCreate() override;
  void OnDisable() override { CancelOpening(); }
  void OnDestroy() override { _cameraTween.Kill(); }

  void SetAnimationState(EggAnimationType type);
  float LengthOf(EggAnimationType type) const;
  void Play(Engine::Ref<Engine::SoundGroup> sound);
  void ResetHatchLocalPositionAndScale();
  void CancelOpening();
  void CancelFeedingCycle();

  void Jump();
  void Crack();
  void Open();
  void Ask();
  void Drink();
  void Sleep();
  void SetRandomSleepAnimationsLoop();
  void OnPrepareToLevelUp();
  void BeginLevelUp();
  void LevelUp();
  void BurstParticlesAndDestroy();
  void DropBurst();

  /// Takes over the burst, since the egg is gone by then.
  Engine::Ref<Engine::GameObject> _actorObject;
  Engine::Ref<ActorHatch> _actorHatch;
  Engine::Ref<ActorHatchStates> _actorHatchStates;
  Engine::Ref<ActorHatchMilkBottle> _actorHatchMilkBottle;
  Engine::Ref<Engine::SkeletonSprite> _skeletonAnimation;
  Engine::Ref<EggAnimationInfo> _animationInfo;
  /// For hatching, for being ready, and for each tap.
  Engine::Ref<Engine::ParticleSystem> _psHatchling, _psReady, _psAdult;
  /// Each should return to 0.
  Engine::Curve _jumpingCurve{Engine::Ease::Linear}, _squashyCurve{Engine::Ease::Linear};
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::SoundGroup> _crackSound, _hatchRevealSound, _jumpSound, _lovelySound, _happySound;

  /// Seconds until it next leaves the ground.
  float _eggJumpInterval = JumpAnimationSegmentDuration;
  Engine::Vec3 _originalSkeletonLocalPosition, _originalSkeletonLocalScale;
  Engine::Tween _cameraTween;
};

}  // namespace Game
