#pragma once

#include "engine/animation/skeleton_image.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "game/actors/feeding/draggable_image.h"

namespace Game {

class ActorFeeding;
class FoodInfo;
class PossessionsManager;

/// The food on a plate: it feeds the pet that it is dropped on, and gives way to a plus sign when there is none left.
class DraggableImageFood : public DraggableImage {
 public:
  static constexpr float FeedDistance = 1;
  static constexpr float JiggleDuration = 0.3f, HasFoodJiggleDuration = 0.5f;
  static constexpr float DragCooldown = 0.2f;
  static constexpr float FadeVisualEffectDuration = 0.75f;

  static void Describe(Engine::TypeBuilder<DraggableImageFood>& type);
  /// Each frame that any food is held, with where it is.
  static Engine::Event<Engine::Vec3>& OnHoldingFood();
  static Engine::Event<>& OnReleasedFood();

  Engine::Event<> OnActorFed, OnPlusButtonClicked;

  /// `food` is null for an empty plate. `count` is what it shows at first; special food counts down from it.
  void Init(int count, Engine::Transform& parentWhileDragged, Engine::Ref<FoodInfo> food);
  Engine::Ref<FoodInfo> GetFoodInfo() const { return _food; }
  bool IsDragOnCooldown() const;
  void DoKillTweens();

  void PointerDown(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerHold(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerUp(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  int HeldAmount() const;
  bool TryFeeding(Engine::Ref<ActorFeeding> actor);
  void VisualFeeding(Engine::Transform& actor, Engine::Vec2 mouthOffset);
  void DoFoodReappear(bool fed);
  void UpdateSpecialFoodCounter();
  void Refresh();
  /// The count, or else the plus sign.
  void ShowCount(int count);
  void PlayVisualEffect();
  void StopPlayingVisualEffect();

  Engine::Ref<Engine::Text> _foodCountText;
  Engine::Ref<Engine::GameObject> _shadow, _plus;
  /// Whether a small copy of the food vanishes into the pet's mouth.
  bool _visualFeeding = true;
  Engine::Ref<Engine::ParticleSystem> _particlesTemplate;
  Engine::Ref<Engine::SkeletonImage> _visualEffectTemplate;

  Engine::Ref<FoodInfo> _food;
  Engine::Ref<Engine::Transform> _foodObject;
  int _count = 0;
  Engine::Ref<PossessionsManager> _possessionsManager;
  std::vector<Engine::Ref<Engine::Transform>> _visualFeedingItemsList;
  Engine::Ref<Engine::SkeletonImage> _visualEffectSkeletonGraphic;
  std::optional<double> _dragStartedAt;
};

}  // namespace Game
