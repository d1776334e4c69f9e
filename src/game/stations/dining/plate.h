#pragma once

#include "engine/ui/controls.h"
#include "game/actors/feeding/draggable_image_food.h"

namespace Game {

/// The cover over a mystery plate, which an ad lifts.
class SpecialFoodImage : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SpecialFoodImage>& type);

  Engine::Event<> OnAdWatched;

  /// Whether the ad was watched to its end.
  Engine::Task<bool> ShowRewardedAd();
  void UnlockSpecialFood();

 private:
  void OnEnable() override;
  void OnFirstFrame() override;

  Engine::Ref<Engine::Button> watchAdButton;
  Engine::Ref<Engine::GameObject> plusObject, foodCountObject;
};

/// One plate of the carousel: open, or under a cover.
class Plate : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<Plate>& type);

  SpecialFoodImage& GetSpecialFoodImage() const { return *specialFoodImage; }
  DraggableImageFood& GetDraggableImageFood() const { return *draggableImageFood; }

  void Init() { ShowDraggableImageFood(); }
  void InitSpecial();
  void ShowDraggableImageFood();
  void ShowSpecialFoodImage();
  void PlayGlowAnimation() { glowSkeletonGraphic->Play(0, glowAnimationReference, true); }
  void StopGlowAnimation() { glowSkeletonGraphic->SetToSetupPose(); }
  void PlaySparksAnimation() { sparksSkeletonGraphic->Play(0, sparksAnimationReference, false); }

 private:
  void Cover(bool covered);

  Engine::Ref<SpecialFoodImage> specialFoodImage;
  Engine::Ref<DraggableImageFood> draggableImageFood;
  Engine::Ref<Engine::SkeletonImage> glowSkeletonGraphic, sparksSkeletonGraphic;
  Engine::AnimationReference glowAnimationReference, sparksAnimationReference;
  bool _isSpecialFood = false;
};

}  // namespace Game
