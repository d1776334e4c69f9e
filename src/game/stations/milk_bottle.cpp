/*
 * Shows a draggable bottle while there are hungry hatches and feeds a hatch that it is dropped on.
 * Count changes and enabling both lead to `SetMilkBottleActiveState`, which makes the bottle
 * appear or hides it. Pointer events then carry it from press to release, and only the pointer
 * that holds it counts. The ghost stops on a press or when the bottle hides, and starts again
 * after a drop or an appearance, until a feeding clears `_showTutorial`.
 */
#include "game/stations/milk_bottle.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/ui/widgets/ui_tutorial_point_at.h"

namespace Game {

using namespace Engine;
using Bottle = DraggableImageMilkBottle;

REGISTER_TYPE(DraggableImageMilkBottle, "DraggableImageMilkBottle");

void Bottle::Describe(TypeBuilder<Bottle>& type) {
  type.Base<DraggableImage>()
      .Field("_milkBottleSprite", &Bottle::_milkBottleSprite, Required)
      .Field("_ghostMilkBottleRectTransform", &Bottle::_ghostMilkBottleRectTransform, Required)
      .Field("_showTutorial", &Bottle::_showTutorial, Required)
      .Field("_scaleAnimationCurve", &Bottle::_scaleAnimationCurve)
      .Field("_initialRotation", &Bottle::_initialRotation)
      .Field("CastPositionGO", &Bottle::CastPositionGO, Required)
      .Method("StopMovingGhostMilkBottleToActorHatch", &Bottle::StopMovingGhostMilkBottleToActorHatch);
}

void Bottle::OnCreate() {
  // Taken before any tween has touched the scale, since drops and disabling return to this value.
  _initialMilkBottleScale = GetTransform().LocalScale();
  // Subscribed from creation rather than from enabling, so counts can arrive while the object is
  // inactive. `RestartGhost` checks for that.
  ActorHatch::OnHungryHatchesModified().Subscribe(this, &Bottle::SetMilkBottleActiveState);
}

// Catches up with the current count instead of waiting for the next change.
void Bottle::OnEnable() { SetMilkBottleActiveState(ActorHatch::HungryHatchesCount()); }

void Bottle::OnFirstFrame() {
  DraggableImage::OnFirstFrame();
  GetTransform().SetLocalAngle(_initialRotation.z);
  _ghostMilkBottleRectTransform->GetGameObject().SetActive(false);
}

void Bottle::OnDisable() {
  DraggableImage::OnDisable();
  GetTransform().SetLocalAngle(_initialRotation.z);
  GetTransform().SetLocalScale(_initialMilkBottleScale);
}

void Bottle::SetMilkBottleActiveState(int count) {
  if (count > 0) return MakeMilkBottleAppear();
  _milkBottleSprite->SetActive(false);
  StopMovingGhostMilkBottleToActorHatch();
}

// Runs for every positive count, so a change from 1 to 2 replays the entrance. The bottle grows to
// 1.3 here, takes 1.2 in the hand, and goes back to its initial scale after a drop.
void Bottle::MakeMilkBottleAppear() {
  _milkBottleSprite->SetActive(true);
  GetTransform().SetLocalAngle(_initialRotation.z);
  Rescale(Vec3(RescaledMilkBottle), RescaleDuration, _scaleAnimationCurve);
  DoJiggleRotation();
  RestartGhost();
}

void Bottle::Rescale(Vec3 scale, float seconds, const Curve& curve) {
  // Without this, an unfinished scale tween would compete with the new one, as when the bottle is
  // grabbed during its 0.5 second entrance.
  Tweens::Kill(GetTransform());
  Tweens::Scale(GetTransform(), scale, seconds).SetEase(curve);
}

Jiggler::Options Bottle::SetJiggleOptions() const {
  return {.DurationScale = JiggleDurationScale, .Offset = _initialRotation};
}

void Bottle::DoJiggleRotation() { Jiggler::JiggleTransformRotation(&GetTransform(), SetJiggleOptions()); }

void Bottle::PointerDown(Vec2 worldPosition, int pointerID, int pointerIndex) {
  // A second finger can't take a bottle that is already held. The sprite is a separate object, so
  // this one may still get presses while the sprite is hidden.
  if (InHand() || !_milkBottleSprite->ActiveSelf()) return;
  DraggableImage::PointerDown(worldPosition, pointerID, pointerIndex);
  StopMovingGhostMilkBottleToActorHatch();
  Rescale(Vec3(InHandMilkBottleScale), InHandRescaleDuration);
}

void Bottle::PointerHold(Vec2 worldPosition, int pointerID, int pointerIndex) {
  if (IsHeldBy(pointerID)) DraggableImage::PointerHold(worldPosition, pointerID, pointerIndex);
}

void Bottle::PointerUp(Vec2 worldPosition, int pointerID, int pointerIndex) {
  if (!IsHeldBy(pointerID)) return;
  // Sampled before the base class handles the release, so the test uses the spot where the teat
  // was let go even if the base then moves the bottle.
  const auto touched = Physics::OverlapCircle(CastPositionGO->GetTransform().Position(), CastRadius);
  DraggableImage::PointerUp(worldPosition, pointerID, pointerIndex);
  // Stops at the first hatch found, so a drop that overlaps two eggs feeds one. The hatch may sit
  // on a parent of the trigger collider.
  const bool fed = std::ranges::any_of(touched, [](const Ref<Collider>& collider) {
    return collider->IsTrigger() && TryInteraction(collider->GetComponentInParent<ActorHatch>());
  });
  DoJiggleRotation();
  Rescale(_initialMilkBottleScale, InHandRescaleDuration);
  // Has to precede `RestartGhost`, which reads the flag. A miss leaves it unchanged, so the ghost
  // can come back.
  if (fed) _showTutorial->SetValue(false);
  RestartGhost();
}

bool Bottle::TryInteraction(Ref<ActorHatch> hatch) {
  if (hatch) hatch->Feed();
  return hatch != nullptr;
}

void Bottle::StopMovingGhostMilkBottleToActorHatch() {
  // The routine goes first, or one still waiting for a hatch could start the pointing again.
  // Calling this with no ghost running is fine.
  _ghostRoutine.Stop();
  if (UITutorialPointAt::Instance()) UITutorialPointAt::ObjectStopPointing(_ghostMilkBottleRectTransform);
  if (_ghostMilkBottleRectTransform) _ghostMilkBottleRectTransform->GetGameObject().SetActive(false);
}

void Bottle::RestartGhost() {
  StopMovingGhostMilkBottleToActorHatch();
  // The count handler can get here while the object is inactive, and no routine should start then.
  if (_showTutorial->Value() && GetGameObject().ActiveInHierarchy()) {
    _ghostRoutine = StartRoutine(MoveGhostMilkBottleToActorHatch());
  }
}

Routine Bottle::MoveGhostMilkBottleToActorHatch() {
  do {
    // Waits at least one frame, and longer while the list is empty, so `front` below always has an
    // element. Stopping `_ghostRoutine` ends the wait.
    co_await NextFrame();
  } while (ActorHatch::HungryHatches().empty());
  // Read after the wait, so the ghost sets out from where the bottle is now.
  _ghostMilkBottleRectTransform->GetTransform().SetPosition(GetTransform().Position());
  UITutorialPointAt::Options options;
  options.TargetObjectTransform = &ActorHatch::HungryHatches().front()->GetTransform();
  options.Offset = {0, HatchYPositionOffset, 0};
  options.StartDelay = StartMilkBottleGhostAnimationTime;
  options.AnimationRepetionInterval = RestartMilkBottleGhostAnimationTime;
  options.DepartAnimationDuration = GhostMilkBottleAnimationDuration;
  options.DoJiggle = 1;
  options.JigglingObject = &RectTransform::Of(GetGameObject());
  options.JiggleOptions = SetJiggleOptions();
  UITutorialPointAt::ObjectPointAt(_ghostMilkBottleRectTransform, options);
}

}  // namespace Game
