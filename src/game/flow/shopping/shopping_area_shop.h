#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/animation/skeleton_sprite.h"
#include "engine/audio/sound_group.h"
#include "engine/render/camera.h"
#include "framework/core/input/clickable.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "game/actors/actor_info.h"
#include "game/economy/gifts/gifts_manager.h"

namespace Game {

class Actor;
class CosmeticsBehaviour;
class GiftPopup;
class JigglerAgent;
class RendererVisibility;

/// A shop on the street: tapped, it takes the riders in. It says which eggs it sells and where the riders land.
class ShoppingAreaShop : public Engine::Behaviour {
 public:
  static constexpr float JiggleDurationScale = 0.5f;

  static void Describe(Engine::TypeBuilder<ShoppingAreaShop>& type);

  Engine::Event<ShoppingAreaShop&> OnShopClicked;

  Engine::Ref<Engine::SkeletonData> EggSkeletonData() const { return _eggSkeletonData; }
  Engine::Vec2 GetRandomReceiveActorPosition() const;
  std::string GetRandomEggSkinName() const;
  static float GetRandom(float x, float y) { return Engine::Random::Range(x, y); }
  /// The skins that the egg's rig has, to choose from.
  std::vector<std::string> GetEnumSkins() const;

  std::vector<std::string> SkinsNamesList;

 private:
  void OnFirstFrame() override;
  void Check(Engine::Findings& findings) const override;
  void HandleTap();

  Engine::Ref<Engine::SkeletonData> _eggSkeletonData;
  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<JigglerAgent> _jigglerAgent;
  Engine::Vec2 _receiveActorPositionOffsets{};
};

/// One egg on the belt. Tapped, it cracks; it is whole again once the belt has carried it out of view.
class ShoppingAreaShopViewClickableEgg : public Engine::Behaviour {
 public:
  static constexpr float FakeIdleAnimationEndTime = 0.01f, EggFinishCrackingTimePercentage = 0.75f;

  static void Describe(Engine::TypeBuilder<ShoppingAreaShopViewClickableEgg>& type);

  Engine::Event<ShoppingAreaShopViewClickableEgg&> OnEggClicked, OnEggFinishedCracking;
  Engine::Ref<Engine::Transform> GiftOriginPositionTransform;

  void Initialize(Engine::Ref<Engine::SkeletonData> data, const std::string& skinName);
  void SetEggAsClicked();
  void SetEggAsNotClicked();
  bool IsCracked() const { return _eggCracked; }

  // Named delayed calls.
  void InvokeFinishEggCrackingAnimation() { OnEggFinishedCracking.Raise(*this); }
  void PlayEggRewardSound();

 private:
  void OnCreate() override;
  void HandleTap(Engine::Vec2 upAt);
  void ShowWhole();

  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<RendererVisibility> _rendererVisibility;
  /// World units a finger may slide between down and up and still crack the egg; farther, it swipes the belt.
  float _tapSlop = 0.4f;
  /// Where the finger came down, until its up; none for a tap made by code.
  std::optional<Engine::Vec2> _downAt;
  Engine::Ref<Engine::SkeletonSprite> _skeleton;
  Engine::AnimationReference _crackEggAnimationReferenceAsset;
  Engine::Ref<Engine::SoundGroup> _crackSound, _rewardSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  bool _eggCracked = false;
};

/// Turns the belt at an easy speed that a swipe speeds up for a moment, either way. Speeds are degrees a second.
class ShoppingAreaShopViewConveyorBeltAnimator : public Engine::Behaviour {
 public:
  static constexpr float ConveyorAnimationMaxSpeed = 50;

  static void Describe(Engine::TypeBuilder<ShoppingAreaShopViewConveyorBeltAnimator>& type);

  void PlayConveyorBeltAnimation();
  void StopConveyorBeltAnimation();
  void PauseConveyorBeltAnimation();
  void ResumeConveyorBeltAnimation();
  void SetConveyorBeltSpeed(float speed);
  void SetConveyorBeltDirection(int direction);
  void Swipe(int direction);

  float TargetSpeed() const { return _currentConveyorAnimationTargetSpeed; }
  float Speed() const { return _currentConveyorAnimationSpeed; }
  bool IsPaused() const { return _paused; }
  bool IsRunning() const { return _routine.IsRunning(); }

 private:
  void OnCreate() override;
  void OnEnable() override { PlayConveyorBeltAnimation(); }
  void OnDisable() override { StopConveyorBeltAnimation(); }
  void HandleSwipe(Framework::Core::ColliderSwipeDetector::Direction direction);
  void PlaySound();
  void StopSound();
  Engine::Routine Turn();
  static float ClampSpeed(float speed) {
    return Engine::Clamp(speed, -ConveyorAnimationMaxSpeed, ConveyorAnimationMaxSpeed);
  }

  Engine::Ref<Engine::Transform> _conveyorBeltMotorTransform;
  Engine::Ref<Framework::Core::ColliderSwipeDetector> _colliderSwipeDetector;
  float _conveyorAnimationDefaultSpeed = 15;
  int _conveyorAnimationDefaultDirection = 1;
  /// Speed change a second, running and paused.
  float _conveyorAnimationChangeSpeedDuration = 7, _conveyorAnimationPauseChangeSpeedDuration = 10;
  float _conveyorAnimationSwipeImpulseDuration = 0.75f, _conveyorAnimationSwipeImpulseSpeedMultiplier = 2;
  Engine::Ref<Engine::SoundGroup> _conveyorBeltSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;

  float _currentConveyorAnimationTargetSpeed = 0, _currentConveyorAnimationSpeed = 0;
  int _currentConveyorAnimationDirection = 1;
  bool _paused = false, _applyingSwipe = false;
  Engine::RoutineHandle _routine;
  float _swipeTimePassed = 0;
  float _speedBeforeSwipe = 0;
  int _directionBeforeSwipe = 1;
  Engine::Ref<Engine::SoundController> _conveyorBeltSoundController;
};

/// The round belt: its segments and its eggs, evenly spaced around it.
class ShoppingAreaShopViewConveyorBelt : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ShoppingAreaShopViewConveyorBelt>& type);

  Engine::Event<const std::vector<Engine::Ref<ShoppingAreaShopViewClickableEgg>>&> OnEggsCreated;
  Engine::Ref<ShoppingAreaShopViewConveyorBeltAnimator> ConveyorBeltAnimator;

  std::vector<Engine::Ref<ShoppingAreaShopViewClickableEgg>> CreateEggs(ShoppingAreaShop& shop);
  void CreateLines();
  const std::vector<Engine::Ref<ShoppingAreaShopViewClickableEgg>>& Eggs() const { return _eggsArray; }
  int LinesCount() const { return static_cast<int>(_conveyorBeltLinesArray.size()); }

 private:
  void OnCreate() override { CreateLines(); }

  Engine::Ref<Engine::GameObject> _lineTemplate;
  Engine::Ref<ShoppingAreaShopViewClickableEgg> _eggTemplate;
  int _conveyorBeltLinesCount = 45;
  std::vector<Engine::Ref<Engine::Transform>> _conveyorBeltLinesArray;
  Engine::Ref<Engine::Transform> _conveyorBeltLinesHolder;
  int _eggsCount = 20;
  Engine::Ref<Engine::Transform> _eggsHolder;
  std::vector<Engine::Ref<ShoppingAreaShopViewClickableEgg>> _eggsArray;
  Engine::Ref<ShoppingAreaShop> _clickedShop;
};

/// A rider inside the shop, which idles and now and then does something cute.
class ShoppingAreaShopViewActor : public Engine::Behaviour {
 public:
  static constexpr float InvokeAnimationsMaxInterval = 0.3f;

  static void Describe(Engine::TypeBuilder<ShoppingAreaShopViewActor>& type);

  static float RandomInvokeInterval() { return Engine::Random::Range(0.0f, InvokeAnimationsMaxInterval); }

  void Initialize(Actor& actor);
  void InvokeRandomCuteAnimation();
  // Named delayed calls.
  void PlayIdleAnimation();
  void PlayRandomCuteAnimation();

 private:
  Engine::Ref<Engine::SkeletonSprite> _skeleton;
  Engine::Ref<CosmeticsBehaviour> _cosmeticsBehaviour;
  Engine::Ref<Actor> _actor;
  Engine::Ref<ActorInfo> _actorInfo;
  int _evolutionFormIndex = 0;
};

/// Inside a shop: the riders, the belt of eggs, and a gift for each egg tapped. The trip's first gift is a sticker
/// pack.
class ShoppingAreaShopView : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ShoppingAreaShopView>& type);

  Engine::Event<> OnGrantedGift;

  void Initialize(const std::vector<Engine::Ref<Actor>>& actors, Engine::Ref<Engine::Camera> camera);
  void DoEggsSetup(ShoppingAreaShop& shop);
  void GrantRemainingGiftsWithoutShowing(int count);
  void ShowReceivedGiftsInOneScreen();
  Engine::Vec3 GetScreenPosition(Engine::Vec3 worldPoint) const;

  const std::vector<Gift>& GrantedGifts() const { return _grantedGifts; }
  bool IsShowingGift() const { return _showingGift; }

 private:
  void HandleEggClicked(ShoppingAreaShopViewClickableEgg& egg);
  void HandleEggCracked(ShoppingAreaShopViewClickableEgg& egg);
  void HandleGiftPopupHidden(GiftPopup& popup);
  GiftsManager& Gifts();

  std::vector<Engine::Ref<ShoppingAreaShopViewActor>> _shopViewActors;
  Engine::Ref<ShoppingAreaShopViewConveyorBelt> _conveyorBelt;
  Engine::Ref<GiftsManager> _giftsManager;
  Engine::Ref<Engine::Camera> _camera;
  bool _showingGift = false;
  std::vector<Engine::Ref<Actor>> _actorsGoneShopping;
  std::vector<Gift> _grantedGifts;
  bool _showingMultipleGiftsPopup = false;
  bool _grantedStickerPack = false;
};

}  // namespace Game
