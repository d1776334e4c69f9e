/*
 * Switches a plate between its cover and its draggable food, and lifts the cover after a rewarded
 * ad. InitSpecial shows the cover and listens to it; a click on the cover runs the ad, and a
 * watched ad raises OnAdWatched, which brings the plate to ShowDraggableImageFood. A plate set up
 * with Init goes straight to that last step and gets no sparks.
 */
#include "game/stations/dining/plate.h"

#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;

REGISTER_TYPE(SpecialFoodImage, "SpecialFoodImage");
REGISTER_TYPE(Plate, "Plate");

void SpecialFoodImage::Describe(TypeBuilder<SpecialFoodImage>& type) {
  type.Base<Behaviour>()
      .Field("watchAdButton", &SpecialFoodImage::watchAdButton, FromSelf | Required)
      .Field("plusObject", &SpecialFoodImage::plusObject, Required)
      .Field("foodCountObject", &SpecialFoodImage::foodCountObject, Required);
}

// Runs each time the cover is switched on, so a count shown by an earlier unlock is hidden again.
void SpecialFoodImage::OnEnable() {
  plusObject->SetActive(false);
  foodCountObject->SetActive(false);
}

void SpecialFoodImage::OnFirstFrame() {
  watchAdButton->onClick.Subscribe(this, [this] { ShowRewardedAd(); });
}

// The unlocking happens in here and not in the click handler, so a direct caller gets it too. If
// the ad wasn't watched, nothing changes and the cover stays.
Task<bool> SpecialFoodImage::ShowRewardedAd() {
  constexpr char Reason[] = "mystery_food";
  const bool watched = co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::GainFood, Reason,
                                                               AdsCaller::RewardedType::GainFood, Reason);
  if (watched) UnlockSpecialFood();
  co_return watched;
}

void SpecialFoodImage::UnlockSpecialFood() {
  // The plate reacts within this call and has swapped the cover for the food before the count is
  // switched on.
  OnAdWatched.Raise();
  foodCountObject->SetActive(true);
}

void Plate::Describe(TypeBuilder<Plate>& type) {
  type.Base<Behaviour>()
      .Field("specialFoodImage", &Plate::specialFoodImage, Required)
      .Field("draggableImageFood", &Plate::draggableImageFood, Required)
      .Field("glowSkeletonGraphic", &Plate::glowSkeletonGraphic, Required)
      .Field("sparksSkeletonGraphic", &Plate::sparksSkeletonGraphic, Required)
      .Field("glowAnimationReference", &Plate::glowAnimationReference)
      .Field("sparksAnimationReference", &Plate::sparksAnimationReference);
}

void Plate::InitSpecial() {
  // Set before the subscriptions, because ShowDraggableImageFood uses it to tell a lifted cover
  // from a plate that was open from the start.
  _isSpecialFood = true;
  ShowSpecialFoodImage();
  specialFoodImage->OnAdWatched.Subscribe(this, &Plate::ShowDraggableImageFood);
  draggableImageFood->OnActorFed.Subscribe(this, &Plate::StopGlowAnimation);
}

void Plate::ShowDraggableImageFood() {
  Cover(false);
  // Ordinary plates stop here, as they never had a glow to end or a cover to celebrate.
  if (!_isSpecialFood) return;
  StopGlowAnimation();
  PlaySparksAnimation();
}

void Plate::ShowSpecialFoodImage() {
  Cover(true);
  PlayGlowAnimation();
}

// The one place that switches the two objects, always to opposite values, so cover and food are
// never both left on.
void Plate::Cover(bool covered) {
  specialFoodImage->GetGameObject().SetActive(covered);
  draggableImageFood->GetGameObject().SetActive(!covered);
}

}  // namespace Game
