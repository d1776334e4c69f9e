#pragma once

#include "engine/animation/bone_follower.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "framework/core/input/clickable.h"
#include "framework/core/sockets/receive_data.h"
#include "game/actors/hatching/egg_info.h"
#include "game/stations/interactable.h"

namespace Game {

class ActorHatch;

/// One of the recipe machine's two places, with a cap that settles on its occupant's head.
class HatchUnlockerPlatform : public Interactable {
 public:
  static constexpr float ResetBoneFollowerPositionDuration = 0.5f;

  static void Describe(Engine::TypeBuilder<HatchUnlockerPlatform>& type);

 private:
  void OnFirstFrame() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;
  Engine::Tween MoveCap(Engine::Vec2 position);

  Engine::Ref<Engine::BoneFollower> _boneFollower;
  Framework::Core::ReceiveData _receiveData;
  bool _doFollowBone = true;
  Engine::Vec2 _initialBoneFollowerPosition;
};

/// The recipe machine: the right two pets on its platforms, and a tap on its button, make an egg that can't be bought.
class HatchUnlocker : public Engine::Behaviour {
 public:
  enum class AnimationState { GoodMatch = 0, BadMatch = 1, BadMatchPress = 2, Combine = 3, Idle = 4 };

  struct EggInfoActorHatch {
    static void Describe(Engine::TypeBuilder<EggInfoActorHatch>& type);

    Engine::Ref<EggInfo> eggInfo;
    Engine::Ref<ActorHatch> actorHatch;
  };

  static constexpr float DiscardActorsDelay = 0.5f, ShowRecipeDelay = 3, HideRecipeDelay = 10;
  static constexpr float RecipeTweenDuration = 2, RecipeOriginalScale = 1, RecipeSmallScale = 0.9f;
  static constexpr float MatchAnimationEndTime = 1.2f;

  static void Describe(Engine::TypeBuilder<HatchUnlocker>& type);

  void ShowRecipe();
  void HideRecipe();
  void OnPointerTap();
  /// Whether the two pets on the platforms make the egg on offer, in either order.
  bool CheckRecipe() const;
  void PlayTimerSound() { Play(_timerSound); }

 private:
  void OnFirstFrame() override;
  /// The first egg that is locked, costs nothing and has a recipe; null, after a warning, if none is left.
  const EggInfoActorHatch* EggOnOffer() const;
  /// Either may be null.
  ActorRecipe IngredientsOf(const ActorInfo& pet) const;
  void CheckMatch();
  void UnlockHatch();
  void DiscardActors();
  void SetDraggable(bool draggable);
  void SetAnimationState(AnimationState state);
  Engine::Ref<Engine::SoundController> Play(Engine::Ref<Engine::SoundGroup> sound);

  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<HatchUnlockerPlatform> _platformO, _platformX;
  /// In the order of offering. Ingredients that are given by ID are looked up here too.
  std::vector<EggInfoActorHatch> _actorHatches;
  Engine::Ref<Engine::GameObject> _recipeUI, _giftSign;
  Engine::Ref<Engine::Sprite> _recipeSpriteO, _recipeSpriteX, _resultSprite, _bubbleSpriteRenderer;
  Engine::Curve _bubbleCurve{Engine::Ease::Linear};
  /// The long layout has room for the gift sign.
  Engine::Vec2 _shortRecipeBubbleSize{3.31f, 1.27f}, _longRecipeBubbleSize{4.42f, 1.27f};
  Engine::Ref<Engine::Transform> _recipeInformationTransform;
  Engine::Vec2 _shortRecipeInformationPosition{0.564f, 1.607f}, _longRecipeInformationPosition{-0.069f, 1.607f};
  Engine::Ref<Engine::Skeleton> _backSkeletonAnimation, _frontLeftSkeletonAnimation, _frontRightSkeletonAnimation;
  Engine::AnimationReference _backIdleAnimation, _backGoodMatchAnimation, _backBadMatchAnimation,
      _backBadMatchPressAnimation, _backCombineAnimation;
  Engine::AnimationReference _frontIdleAnimation, _frontGoodMatchAnimation, _frontBadMatchAnimation,
      _frontBadMatchPressAnimation, _frontCombineAnimation;
  Engine::Ref<Engine::ParticleSystem> _psCombineAnimation;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::SoundGroup> _goodMatchSound, _badMatchSound, _combineSound, _createEggSound, _timerSound;
  Engine::Ref<Services::ActorsInfoRemoteData> remoteDataHolder;

  bool _isMatchable = false;
  Engine::Ref<Actor> _actorO, _actorX;
  Engine::Ref<Engine::SoundController> _combineSoundController;
  /// Those in the bubble, which is redrawn when they gain experience.
  ActorRecipe _shownIngredients;
};

}  // namespace Game
