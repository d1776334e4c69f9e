#pragma once

#include "engine/animation/skeleton_sprite.h"
#include "game/actors/animation/actor_animation_info.h"
#include "game/actors/animation/actor_bones.h"

namespace Game {

class Actor;

/// Plays a pet's animations by kind, and follows its walking with them.
class ActorAnimator : public Engine::Behaviour {
 public:
  /// In percent, after a stop.
  static constexpr int PLAY_CUTE_ANIMATION_CHANCE = 25, PLAY_NON_LOOPING_ANIMATION_CHANCE = 30;
  static constexpr float RunAnimationTimeScale = 0.8f;

  static void Describe(Engine::TypeBuilder<ActorAnimator>& type);

  Engine::Event<> OnIsHeld;
  Engine::Event<ActorAnimationType> OnSetAnimation;

  Engine::Ref<Engine::SkeletonSprite> SkeletonAnimation() const { return _skeletonAnimation; }
  Engine::Transform& SkeletonTransform() const { return _skeletonAnimation->GetTransform(); }
  /// Off until a toy has to be drawn between the pet's body and its arms.
  Engine::Ref<Engine::SkeletonSeparator> SkeletonRenderSeparator() const { return _skeletonRenderSeparator; }
  Engine::Ref<ActorBones> GetActorBones() const { return _actorBones; }
  Engine::Ref<ActorAnimationInfo> AnimationInfo() const { return _animationInfo; }
  void SetAnimationInfo(Engine::Ref<ActorAnimationInfo> info) { _animationInfo = info; }
  /// The kind that was started last.
  ActorAnimationType PreviousActorAnimationType() const { return _previous; }

  /// Null, changing nothing, if the kind has no animation.
  Engine::TrackEntryPtr SetState(ActorAnimationType type);
  void PlayNonLoopingAnimation(ActorAnimationType type, ActorAnimationType following);
  void SetPreviousAnimation() { SetState(_previous); }
  Engine::AnimationReference GetAnimationAsset(ActorAnimationType type) const {
    return _animationInfo->GetAnimationAsset(type);
  }

 private:
  void OnCreate() override;
  void HandleStartRoaming();
  void HandleStopRoaming();

  Engine::Ref<Actor> _actor;
  Engine::Ref<Engine::SkeletonSprite> _skeletonAnimation;
  Engine::Ref<ActorAnimationInfo> _animationInfo;
  Engine::Ref<ActorBones> _actorBones;
  Engine::Ref<Engine::SkeletonSeparator> _skeletonRenderSeparator;
  ActorAnimationType _previous = ActorAnimationType::Idle;
};

/// On a renderer of a pet: switches the skeleton off while no camera sees that renderer.
class ActorAnimatorDisabler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActorAnimatorDisabler>& type);

 private:
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  Engine::Ref<Actor> actor;
};

}  // namespace Game
