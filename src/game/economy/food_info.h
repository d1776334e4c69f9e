#pragma once

#include "engine/animation/skeleton.h"
#include "game/economy/possession_info.h"

namespace Game {

class FoodInfo : public PossessionInfo {
 public:
  enum class FoodType { None, Free, Cold, Delicious, Love, Sour, Spicy, Sweet, Yucky, Burp };

  static constexpr char TypeName[] = "FoodInfo";
  /// In percent of a full stomach.
  static constexpr int FreeFoodSatisfaction = 20, DefaultFoodSatisfaction = 35;

  static void Describe(Engine::TypeBuilder<FoodInfo>& type);
  /// Whether they have a type in common.
  static bool CheckFoodType(std::span<const FoodType> a, std::span<const FoodType> b);

  /// A looping animation that goes with its picture.
  bool HasVisualEffect = false;
  Engine::Ref<Engine::SkeletonData> VisualEffectSkeletonDataAsset;
  Engine::AnimationReference VisualEffectAnimationReferenceAsset;
  std::vector<FoodType> Types;
  /// Played instead of the animation that goes with the types.
  bool hasCustomEatAnimation = false;
  std::string customEatAnimationName;

  int GetFoodHungerSatisfaction() const;
  const std::vector<FoodType>& GetFoodTypes() const { return Types; }

  void Check(Engine::Findings& findings) const override;
};

}  // namespace Game
