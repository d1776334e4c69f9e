#pragma once

#include "engine/animation/skeleton_sprite.h"
#include "engine/audio/sound_group.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting.h"
#include "framework/utility/values/scriptable_curve_value.h"
#include "game/actors/animation/actor_animation_info.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class Actor;
class ActorDataHolder;
class ActorInfo;
class ActorStateInfo;
class CosmeticsBehaviour;
class FoodInfo;
class PercentageBar;

/// A pet's double in the dining scene. What it eats goes into the record of the pet in town.
class ActorFeeding : public Engine::Behaviour {
 public:
  static constexpr float FED_OFFSET_Y = -0.5f, FED_SCALE = 1.15f, FED_JUMP_DURATION = 0.6f;
  static constexpr float OPEN_MOUTH_DISTANCE = 3.5f, STOP_HOLD_FOOD_ANIMATION_TIME = 0.7f;
  static constexpr float PERCENTAGE_BAR_Y_OFFSET = 1.5f, PERCENTAGE_BAR_DISAPPEAR_ANIMATION_DURATION = 0.4f;
  static constexpr float ON_UNLOAD_ZOOMED_IN_SCENE_ACTOR_LEVEL_UP_FUNCTION_DELAY = 8;

  static void Describe(Engine::TypeBuilder<ActorFeeding>& type);
  /// A full pet starts to hop off its seat.
  static Engine::Event<ActorFeeding&>& ActorWasFed();
  /// That of the last of its types that has one.
  static ActorAnimationType GetEatingAnimation(const FoodInfo* food, ActorAnimationType fallback);

  /// It has hopped off, and is ready to walk out.
  Engine::Event<ActorFeeding&> OnActorLeaveScene;
  /// Pets share templates, which are inactive: set this on the copy before activating it.
  Engine::Ref<ActorInfo> Info;
  ActorAnimationType LastActorAnimationType = ActorAnimationType::Idle;
  bool LastActorAnimationLooping = true;
  /// From its position to its mouth.
  Engine::Vec2 MouthOffsetPosition;

  bool IsFull() const { return _isFull; }
  bool IsWalking() const;
  Engine::Ref<Engine::SoundGroup> GetEatingSound(ActorAnimationType type) const;

  void Feed(const FoodInfo& food);
  void PlayIdleAnimation();
  void PlayWalkingAnimation();
  /// Turns the food down.
  void PlayFullAnimation(Engine::Ref<FoodInfo> food);
  void TweenLeftScene() { Engine::Destroy(GetGameObject()); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;
  void HandleHoldingFood(Engine::Vec3 position);
  void HandleReleasedFood();
  void ShowFood(bool animate);
  void PlayEatingAnimation(const FoodInfo& food);
  void FoodReachedMax(const FoodInfo& food);
  void PrepareActorForLeavingTable();
  void ReportMeal(const FoodInfo& food) const;
  void PayExperience();
  Engine::TrackEntryPtr SetAnimation(ActorAnimationType type, bool loop);
  /// Plays the sound and looks at no other food until `then`, which comes when that kind of animation ends.
  void Chew(ActorAnimationType type, Engine::Ref<Engine::SoundGroup> sound, std::string_view then);
  void StopEatingSound();

  Engine::Ref<PercentageBar> _percentageBar;
  Engine::Ref<Engine::SortingGroup> _sortingGroup;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
  Engine::Ref<Engine::Collider> _actorCollider;
  Engine::Ref<CosmeticsBehaviour> _cosmeticsBehaviour;
  Engine::Ref<Engine::SoundGroup> _eatingSound, _actorGetOffTableSound, _actorEatingSpicySound, _actorEatingColdSound,
      _actorEatingSweetSound, _actorEatingDeliciousSound, _actorEatingBurpSound, _actorEatingFullSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::SkeletonSprite> _skeletonAnimation;
  Engine::Curve _percentageBarDisappearAniamtionCurve;
  Engine::Ref<Framework::Utility::ScriptableCurveValue> _actorScaleCurve, _actorYMovementCurve;
  Engine::Ref<ActorStateInfo> _hungryState;

  Engine::Ref<ActorAnimationInfo> _animationInfo;
  /// The pet in town, and its record.
  Engine::Ref<Actor> _actor;
  Engine::Ref<ActorDataHolder> _data;
  /// What the record was last given: a pet gets no hungrier at the table.
  float _foodValue = 0;
  bool _isFull = false, _shouldApplyXp = false;
  bool _hasMouthOpen = false, _ignoreHoldingFood = false;
  Engine::Ref<Engine::SoundController> _playingSound;
};

}  // namespace Game
