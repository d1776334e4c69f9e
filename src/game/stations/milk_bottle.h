#pragma once

#include "engine/tween/curve.h"
#include "engine/ui/rect_transform.h"
#include "framework/utility/values/savable_value.h"
#include "game/actors/feeding/draggable_image.h"
#include "game/ui/widgets/jiggler.h"

namespace Game {

class ActorHatch;

/// The bottle that is on the screen while a hatchling needs milk. Until it has been used once, a ghost of it shows the
/// way.
class DraggableImageMilkBottle : public DraggableImage {
 public:
  static constexpr float GhostMilkBottleAnimationDuration = 1.7f, StartMilkBottleGhostAnimationTime = 0.01f,
                         RestartMilkBottleGhostAnimationTime = 4;
  static constexpr float HatchYPositionOffset = 1.75f, JiggleDurationScale = 0.5f, CastRadius = 0.3f;
  static constexpr float RescaledMilkBottle = 1.3f, RescaleDuration = 0.5f;
  static constexpr float InHandMilkBottleScale = 1.2f, InHandRescaleDuration = 0.2f;

  static void Describe(Engine::TypeBuilder<DraggableImageMilkBottle>& type);

  void PointerDown(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerHold(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerUp(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;

  /// `count` is the number of hungry eggs.
  void SetMilkBottleActiveState(int count);
  void StopMovingGhostMilkBottleToActorHatch();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  void MakeMilkBottleAppear();
  void Rescale(Engine::Vec3 scale, float seconds, const Engine::Curve& curve = Engine::Curve(Engine::Ease::OutQuad));
  void DoJiggleRotation();
  Jiggler::Options SetJiggleOptions() const;
  /// True for any egg, even one that isn't asking.
  static bool TryInteraction(Engine::Ref<ActorHatch> hatch);
  void RestartGhost();
  Engine::Routine MoveGhostMilkBottleToActorHatch();

  Engine::Ref<Engine::GameObject> _milkBottleSprite;
  Engine::Ref<Engine::RectTransform> _ghostMilkBottleRectTransform;
  Engine::Ref<Framework::SavableBoolValue> _showTutorial;
  Engine::Curve _scaleAnimationCurve;
  Engine::Vec3 _initialRotation{0, 0, 30.6f};
  /// The teat: an egg within `CastRadius` of it is fed.
  Engine::Ref<Engine::GameObject> CastPositionGO;

  Engine::Vec3 _initialMilkBottleScale{1, 1, 1};
  Engine::RoutineHandle _ghostRoutine;
};

}  // namespace Game
