/*
 * Lets food be dragged from a plate to a pet, and keeps the number, the food's picture, the plus
 * sign and the looping effect in step with what is left. Init must come before the first frame,
 * because it finds the possessions manager that OnFirstFrame subscribes to. On release, PointerUp
 * offers the food to the pets near the drop and then brings the picture back. Ordinary food is
 * counted by the possessions manager, whereas special food counts down in _count alone.
 */
#include "game/actors/feeding/draggable_image_food.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "game/actors/feeding/actor_feeding.h"
#include "game/economy/possessions_manager.h"
#include "game/economy/special_food_info.h"
#include "game/ui/widgets/jiggler.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float ReappearSeconds = 0.25f;
constexpr float MouthfulSize = 75, MouthfulSeconds = 1;

// Held as a service rather than per plate, so a listener hears of food from whichever plate it
// comes.
struct FoodEvents {
  Event<Vec3> holding;
  Event<> released;
};

}  // namespace

REGISTER_TYPE(DraggableImageFood, "DraggableImageFood");

void DraggableImageFood::Describe(TypeBuilder<DraggableImageFood>& type) {
  type.Base<DraggableImage>()
      .Field("_foodCountText", &DraggableImageFood::_foodCountText, Required)
      .Field("_shadow", &DraggableImageFood::_shadow, Required)
      .Field("_plus", &DraggableImageFood::_plus, Required)
      .Field("_visualFeeding", &DraggableImageFood::_visualFeeding)
      .Field("_particlesTemplate", &DraggableImageFood::_particlesTemplate)
      .Field("_visualEffectTemplate", &DraggableImageFood::_visualEffectTemplate, Required);
}

Event<Vec3>& DraggableImageFood::OnHoldingFood() { return Service<FoodEvents>().holding; }

Event<>& DraggableImageFood::OnReleasedFood() { return Service<FoodEvents>().released; }

void DraggableImageFood::Init(int count, Transform& parentWhileDragged, Ref<FoodInfo> food) {
  _possessionsManager = Framework::Core::Managers::FindManager<PossessionsManager>();
  ParentWhileDragged = parentWhileDragged;
  _food = food;
  if (food) _foodObject = food->InstantiatePossession(GetTransform(), true);
  _plus->GetComponent<Button>()->onClick.Subscribe(this, [this] { OnPlusButtonClicked.Raise(); });
  // An empty plate shows 0 whatever count was passed in, which brings up the plus sign.
  ShowCount(food ? count : 0);

  if (!food || !food->HasVisualEffect) return;
  // Created beside the food and not beneath it, so the effect stays at the plate when a drag moves
  // the picture to another parent.
  _visualEffectSkeletonGraphic = Instantiate(*_visualEffectTemplate, GetTransform().Parent().Get());
  _visualEffectSkeletonGraphic->SetData(food->VisualEffectSkeletonDataAsset);
  PlayVisualEffect();
}

void DraggableImageFood::OnFirstFrame() {
  DraggableImage::OnFirstFrame();
  _possessionsManager->OnPossessionAmountChanged.Subscribe(this, &DraggableImageFood::Refresh);
}

void DraggableImageFood::OnDestroy() {
  // Mouthfuls hang under ParentWhileDragged, so they would not go away with this object. Those
  // whose tween has already finished are null here.
  for (const Ref<Transform>& mouthful : _visualFeedingItemsList) {
    if (mouthful) Destroy(mouthful->GetGameObject());
  }
}

void DraggableImageFood::DoKillTweens() {
  Tweens::Kill(GetTransform());
  Tweens::Kill(_visualEffectSkeletonGraphic);
}

// An empty plate has no ID to look up and counts as 0.
int DraggableImageFood::HeldAmount() const { return _food ? _possessionsManager->GetPossessionAmount(_food->ID) : 0; }

bool DraggableImageFood::IsDragOnCooldown() const {
  // Measured from the start of the last drag, not its end: one begun at 10.0 blocks the next until
  // 10.2, however soon it was let go.
  return _dragStartedAt && Time::Now() - *_dragStartedAt < DragCooldown;
}

void DraggableImageFood::PointerDown(Vec2 worldPosition, int pointerID, int pointerIndex) {
  // A refused press never reaches the base class, so the pointer ID stays as it was. A second
  // finger therefore fails the IsHeldBy checks in PointerHold and PointerUp and cannot disturb the
  // drag under way.
  if (InHand() || IsDragOnCooldown() || _count <= 0) return;
  _dragStartedAt = Time::Now();
  DraggableImage::PointerDown(worldPosition, pointerID, pointerIndex);
  _shadow->SetActive(false);
  StopPlayingVisualEffect();
}

void DraggableImageFood::PointerHold(Vec2 worldPosition, int pointerID, int pointerIndex) {
  if (!IsHeldBy(pointerID)) return;
  DraggableImage::PointerHold(worldPosition, pointerID, pointerIndex);
  OnHoldingFood().Raise(GetTransform().Position());
}

void DraggableImageFood::PointerUp(Vec2 worldPosition, int pointerID, int pointerIndex) {
  if (!IsHeldBy(pointerID)) return;
  // Has to be looked up before the base class handles the release, since that sends the picture
  // back to its plate.
  const auto reached = Physics::OverlapCircle(GetTransform().Position(), FeedDistance);
  DraggableImage::PointerUp(worldPosition, pointerID, pointerIndex);
  _shadow->SetActive(true);

  // The search stops at the first pet that accepts, so one drop feeds one pet even if several are
  // in reach. The count is checked again because a change in possessions during the drag may have
  // brought it to 0.
  const bool fed = _count > 0 && std::ranges::any_of(reached, [this](const Ref<Collider>& collider) {
                     return collider->IsTrigger() && TryFeeding(collider->GetComponentInChildren<ActorFeeding>());
                   });
  DoFoodReappear(fed);
  if (fed) OnActorFed.Raise();
  if (fed && SpecialFoodInfo::Is(_food)) UpdateSpecialFoodCounter();
  Refresh();
  // Raised after any feeding is done, and also when no pet took the food.
  OnReleasedFood().Raise();
  PlayVisualEffect();
}

bool DraggableImageFood::TryFeeding(Ref<ActorFeeding> actor) {
  // Triggers without a pet arrive here as null. Returning false for these, and for walking or full
  // pets, lets PointerUp go on to the next collider.
  if (!actor || actor->IsWalking() || actor->IsFull()) return false;
  if (_visualFeeding) VisualFeeding(actor->GetTransform(), actor->MouthOffsetPosition);
  // Special food is left out of this payment; PointerUp takes it off the plate's own count through
  // UpdateSpecialFoodCounter.
  if (!SpecialFoodInfo::Is(_food)) _possessionsManager->ModifyPossessionAmount(_food->ID, -1);
  actor->Feed(*_food);
  return true;
}

void DraggableImageFood::VisualFeeding(Transform& actor, Vec2 mouthOffset) {
  // A pet at (2, 1) with a mouth offset of (0.5, 1) gets the particles and the mouthful at (2.5,
  // 2).
  const Vec3 mouth = actor.Position() + ToVec3(mouthOffset);
  if (_particlesTemplate) Instantiate(*_particlesTemplate, {.parent = &actor, .position = mouth});

  const Ref<Transform> mouthful = _food->InstantiatePossession(*ParentWhileDragged, false);
  RectTransform::Of(mouthful->GetGameObject()).SetSize(Vec2(MouthfulSize));
  mouthful->SetPosition(Vec2(mouth));
  mouthful->SetAsFirstSibling();
  Tweens::Scale(*mouthful, 0.0f, MouthfulSeconds).OnComplete([mouthful] { Destroy(mouthful->GetGameObject()); });
  // Mouthfuls that have been destroyed read as null. Dropping them here keeps the list from
  // growing with each meal.
  std::erase(_visualFeedingItemsList, nullptr);
  _visualFeedingItemsList.push_back(mouthful);
}

void DraggableImageFood::DoFoodReappear(bool fed) {
  Transform& food = GetTransform();
  if (!fed) Jiggler::JiggleTransformScale(food, JiggleDuration);
  Tweens::Kill(food);
  food.SetLocalScale(0.0f);
  // The closing jiggle waits for the growth to finish, so the two do not compete for the same
  // scale.
  Tweens::Scale(food, 1.0f, ReappearSeconds).OnComplete(this, [this] {
    Jiggler::JiggleTransformScale(GetTransform(), JiggleDuration);
  });
}

void DraggableImageFood::UpdateSpecialFoodCounter() {
  ShowCount(_count - 1);
  // With one portion left, a feeding brings the count to 0 and switches the whole object off.
  if (_count <= 0) GetGameObject().SetActive(false);
}

void DraggableImageFood::Refresh() {
  // Reading HeldAmount for special food would overwrite the countdown kept in _count.
  if (SpecialFoodInfo::Is(_food)) return;
  ShowCount(HeldAmount());
  if (_count > 0) Jiggler::JiggleTransformScale(_foodCountText->GetTransform(), HasFoodJiggleDuration);
}

void DraggableImageFood::ShowCount(int count) {
  _count = count;
  const bool hasFood = count > 0;
  if (_foodObject) _foodObject->GetGameObject().SetActive(hasFood);
  // The count can change in the middle of a drag; the shadow then stays hidden until the food is
  // back on its plate.
  _shadow->SetActive(hasFood && !InHand());
  _plus->SetActive(!hasFood);
  _foodCountText->GetGameObject().SetActive(hasFood);
  _foodCountText->SetText(std::to_string(count));
  if (!hasFood) StopPlayingVisualEffect();
}

void DraggableImageFood::PlayVisualEffect() {
  // The graphic exists only if Init was given food with an effect, so _food is set beyond this
  // check.
  if (!_visualEffectSkeletonGraphic || _count <= 0) return;
  _visualEffectSkeletonGraphic->Play(0, _food->VisualEffectAnimationReferenceAsset, true);
  // Ends a fade-out that may still be running from StopPlayingVisualEffect, which would otherwise
  // pull against this fade-in.
  Tweens::Kill(_visualEffectSkeletonGraphic);
  Tweens::Fade(*_visualEffectSkeletonGraphic, 1, FadeVisualEffectDuration);
}

void DraggableImageFood::StopPlayingVisualEffect() {
  if (!_food || !_food->HasVisualEffect) return;
  if (!_visualEffectSkeletonGraphic) {
    return Log::Warning("Something went wrong! There is no VisualEffect SkeletonGraphic assigned!");
  }
  // The loop that it is in plays out.
  if (const TrackEntryPtr entry = _visualEffectSkeletonGraphic->GetTracks().Current(0)) {
    // Drops the loops already played before looping is turned off. For a 2 second clip at time 7,
    // the time becomes 1 and one second is left to play; at 7 the entry would already be past its
    // end.
    entry->time = entry->ClipTime();
    entry->loop = false;
  }
  Tweens::Kill(_visualEffectSkeletonGraphic);
  Tweens::Fade(*_visualEffectSkeletonGraphic, 0, FadeVisualEffectDuration);
}

}  // namespace Game
