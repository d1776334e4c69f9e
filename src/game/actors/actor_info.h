#pragma once

#include "engine/render/picture.h"
#include "game/actors/growth/actor_evolution_data.h"
#include "game/actors/growth/actor_experience_info_scriptable.h"

namespace Services {
class ActorsInfoRemoteData;
struct RemoteActors;
}  // namespace Services

namespace Game {

class ActorFeeding;
class ActorInfo;
class EggInfo;

/// The two pets whose pairing in the recipe machine yields another.
struct ActorRecipe {
  static void Describe(Engine::TypeBuilder<ActorRecipe>& type);

  Engine::Ref<ActorInfo> IngredientA, IngredientB;

  bool IsComplete() const { return IngredientA && IngredientB; }
};

/// A recipe by actor IDs, as remote settings give it.
struct ActorJsonRecipe {
  static void Describe(Engine::TypeBuilder<ActorJsonRecipe>& type);

  std::string IngredientA, IngredientB;

  bool IsComplete() const { return !IngredientA.empty() && !IngredientB.empty(); }
};

/// Something that a pet brings to the town when it hatches.
struct UnlockItemsInfo {
  struct ItemInfo {
    static void Describe(Engine::TypeBuilder<ItemInfo>& type);

    Engine::Ref<Framework::SavableBoolValue> itemsToUnlock;
    /// It comes in a gift box rather than at once.
    bool IsUnlockableGift = true;
  };

  static void Describe(Engine::TypeBuilder<UnlockItemsInfo>& type);

  ItemInfo unlockItemsInfo;
};

/// One kind of pet.
class ActorInfo : public Engine::Asset {
 public:
  static constexpr int DefaultSleepTime = 180, DefaultHealTime = 180, DefaultPoopTime = 180;

  static void Describe(Engine::TypeBuilder<ActorInfo>& type);

  /// The asset's name, with "_" for blanks, unless content gives one.
  std::string ID;
  std::string ActorName, Nickname;
  /// The text key of its default name.
  std::string NameKey;
  /// "EggInfo" in content.
  Engine::Ref<EggInfo> Egg;
  Engine::Ref<Engine::Picture> EggSprite, HatchSprite;
  /// How many coins its unlocking pays, and what each is worth.
  int RewardCoinsCounter = 0, RewardCoinsValue = 0;
  /// The price of its egg in coins.
  int CurrencyCost = 0;
  bool CanFly = false;
  /// "ActorRecipe" and "ActorJsonRecipe" in content.
  ActorRecipe Recipe;
  ActorJsonRecipe JsonRecipe;
  /// In seconds.
  int SleepTime = DefaultSleepTime, HealTime = DefaultHealTime, PoopTime = DefaultPoopTime;
  /// It has hatched; its egg is unlocked; its coins have been paid.
  Engine::Ref<Framework::SavableBoolValue> unlockSavableBoolValue, unlockHatchSavableBoolValue, unlockCoinsReward;
  std::vector<UnlockItemsInfo> actorUnlockItemsInfos;
  Engine::Ref<ActorExperienceInfoScriptable> actorExperienceInfo;
  std::vector<ActorEvolutionData> EvolutionDataArray;
  /// Its double at the dining table; "ActorFeeding" in content.
  Engine::Ref<ActorFeeding> Feeding;

  bool isUnlockedByStickerBook() const { return CurrencyCost <= 0 && !Recipe.IsComplete() && !JsonRecipe.IsComplete(); }
  /// Takes over the recipe, prices and times of the entry that has its ID, if there is one.
  void FromJson(const Services::RemoteActors& items);
  /// What earlier builds saved as its ID: the asset's name, with "_" for blanks.
  std::string EarlierID() const;
  /// The ID of today's pet that a saved ID stands for; one that no pet ever had is handed back as it is.
  static std::string CurrentID(std::string saved);
  /// The form that its level has earned.
  const ActorEvolutionData& CurrentForm() const;

 private:
  void OnAfterLoad() override;
  void Check(Engine::Findings& findings) const override;
};

}  // namespace Game
