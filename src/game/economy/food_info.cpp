/*
 * Registers a food's data fields, checks them and answers two questions from its types: how much
 * hunger it satisfies, and whether two lists of types meet. Whatever isn't peculiar to food is
 * left to PossessionInfo.
 */
#include "game/economy/food_info.h"

#include "framework/localization/localization.h"

namespace Game {

REGISTER_TYPE(FoodInfo, FoodInfo::TypeName);
REGISTER_ENUM(FoodInfo::FoodType, "FoodInfo+FoodType", None, Free, Cold, Delicious, Love, Sour, Spicy, Sweet, Yucky,
              Burp);

void FoodInfo::Describe(Engine::TypeBuilder<FoodInfo>& type) {
  type.Base<PossessionInfo>()
      .Field("HasVisualEffect", &FoodInfo::HasVisualEffect)
      .Field("VisualEffectSkeletonDataAsset", &FoodInfo::VisualEffectSkeletonDataAsset)
      .Field("VisualEffectAnimationReferenceAsset", &FoodInfo::VisualEffectAnimationReferenceAsset)
      .Field("Types", &FoodInfo::Types)
      .Field("hasCustomEatAnimation", &FoodInfo::hasCustomEatAnimation)
      .Field("customEatAnimationName", &FoodInfo::customEatAnimationName);
}

// An empty list on either side has nothing in common with the other, so the answer is then false.
bool FoodInfo::CheckFoodType(std::span<const FoodType> a, std::span<const FoodType> b) {
  return std::ranges::find_first_of(a, b) != a.end();
}

// One Free among the types is enough: {Sweet, Free} gives 20, while {Sweet} or no types at all
// gives 35.
int FoodInfo::GetFoodHungerSatisfaction() const {
  return std::ranges::count(Types, FoodType::Free) > 0 ? FreeFoodSatisfaction : DefaultFoodSatisfaction;
}

void FoodInfo::Check(Engine::Findings& findings) const {
  PossessionInfo::Check(findings);
  // Only plain food has its name shown, by the daily challenges.
  if (GetType().ShortName() == TypeName) LanguageLocalization::Core::Localization::CheckKey(ID, findings);
  if (HasVisualEffect && !VisualEffectSkeletonDataAsset) findings.Report("its visual effect has no skeleton");
}

}  // namespace Game
