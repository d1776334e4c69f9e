/*
 * Binds the data of a pet kind to its names in content, settles the pet's ID, and lays remote
 * settings over the loaded values. The ID comes first, in OnAfterLoad, because FromJson finds its
 * remote entry by it and CurrentID matches saved data against it. FromJson writes straight into
 * the asset, so whoever reads recipe, price or times afterwards gets the remote values. Check
 * reports references that lead nowhere, and CurrentForm joins the experience data to the list of
 * evolution forms.
 */
#include "game/actors/actor_info.h"

#include "framework/localization/localization.h"
#include "game/actors/feeding/actor_feeding.h"
#include "game/actors/hatching/egg_info.h"
#include "services/analytics/remote_data.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ActorInfo, "ActorInfo");

void ActorRecipe::Describe(TypeBuilder<ActorRecipe>& type) {
  type.Field("IngredientA", &ActorRecipe::IngredientA).Field("IngredientB", &ActorRecipe::IngredientB).Positional();
}

void ActorJsonRecipe::Describe(TypeBuilder<ActorJsonRecipe>& type) {
  type.Field("IngredientA", &ActorJsonRecipe::IngredientA)
      .Field("IngredientB", &ActorJsonRecipe::IngredientB)
      .Positional();
}

void UnlockItemsInfo::ItemInfo::Describe(TypeBuilder<ItemInfo>& type) {
  type.Field("itemsToUnlock", &ItemInfo::itemsToUnlock, Required)
      .Field("IsUnlockableGift", &ItemInfo::IsUnlockableGift)
      .Positional();
}

void UnlockItemsInfo::Describe(TypeBuilder<UnlockItemsInfo>& type) {
  type.Field("unlockItemsInfo", &UnlockItemsInfo::unlockItemsInfo);
}

void ActorInfo::Describe(TypeBuilder<ActorInfo>& type) {
  type.Base<Asset>()
      .Field("ID", &ActorInfo::ID)
      .Field("ActorName", &ActorInfo::ActorName)
      .Field("Nickname", &ActorInfo::Nickname)
      .Field("NameKey", &ActorInfo::NameKey)
      .Field("EggInfo", &ActorInfo::Egg)
      .Field("EggSprite", &ActorInfo::EggSprite)
      .Field("HatchSprite", &ActorInfo::HatchSprite)
      .Field("RewardCoinsCounter", &ActorInfo::RewardCoinsCounter)
      .Field("RewardCoinsValue", &ActorInfo::RewardCoinsValue)
      .Field("CurrencyCost", &ActorInfo::CurrencyCost)
      .Field("CanFly", &ActorInfo::CanFly)
      .Field("ActorRecipe", &ActorInfo::Recipe)
      .Field("ActorJsonRecipe", &ActorInfo::JsonRecipe)
      .Field("SleepTime", &ActorInfo::SleepTime)
      .Field("HealTime", &ActorInfo::HealTime)
      .Field("PoopTime", &ActorInfo::PoopTime)
      .Field("unlockSavableBoolValue", &ActorInfo::unlockSavableBoolValue)
      .Field("unlockHatchSavableBoolValue", &ActorInfo::unlockHatchSavableBoolValue)
      .Field("unlockCoinsReward", &ActorInfo::unlockCoinsReward)
      .Field("actorUnlockItemsInfos", &ActorInfo::actorUnlockItemsInfos)
      .Field("actorExperienceInfo", &ActorInfo::actorExperienceInfo)
      .Field("ActorFeeding", &ActorInfo::Feeding)
      .Field("EvolutionDataArray", &ActorInfo::EvolutionDataArray);
}

void ActorInfo::OnAfterLoad() {
  // An ID from content stays untouched, so an asset can be renamed without changing the ID,
  // provided content spells the ID out.
  if (ID.empty()) ID = EarlierID();
}

std::string ActorInfo::EarlierID() const {
  std::string id = Name();
  // Every blank is replaced, not just the first: an asset named "Big Red Cat" gives "Big_Red_Cat".
  std::replace(id.begin(), id.end(), ' ', '_');
  return id;
}

std::string ActorInfo::CurrentID(std::string saved) {
  const std::vector<Ref<ActorInfo>> all = Assets::All<ActorInfo>();
  // Today's IDs are searched in full before any earlier one. If one pet now has the ID "Cat" while
  // another asset is still named "Cat", the saved "Cat" stays with the first pet.
  if (std::ranges::any_of(all, [&](const Ref<ActorInfo>& info) { return info->ID == saved; })) return saved;
  for (const Ref<ActorInfo>& info : all) {
    // An asset named "Red Cat" whose content gives the ID "cat_red" turns a saved "Red_Cat" into
    // "cat_red".
    if (info->EarlierID() == saved) return info->ID;
  }
  return saved;
}

void ActorInfo::Check(Findings& findings) const {
  if (!NameKey.empty()) LanguageLocalization::Core::Localization::CheckKey(NameKey, findings);
  const std::vector<Ref<ActorInfo>> all = Assets::All<ActorInfo>();
  for (const std::string& ingredient : {JsonRecipe.IngredientA, JsonRecipe.IngredientB}) {
    const auto named = [&](const Ref<ActorInfo>& info) { return info->ID == ingredient; };
    // An empty ingredient passes, since a pet need not have a recipe by IDs.
    if (!ingredient.empty() && std::ranges::none_of(all, named)) {
      findings.Report(fmt::format("no pet has the ID '{}' of its recipe", ingredient));
    }
  }
  for (const ActorEvolutionData& form : EvolutionDataArray) {
    // A form without data is passed over; the skin is looked up in the form's own data.
    if (form.EvolutionFormData && !form.EvolutionFormData->FindSkin(form.EvolutionFormSkin)) {
      findings.Report(fmt::format("{} has no skin '{}'", form.EvolutionFormData->Name(), form.EvolutionFormSkin));
    }
  }
}

void ActorInfo::FromJson(const Services::RemoteActors& items) {
  const Services::RemoteActorInfo* remote = Services::FindById(items.actorsInfo, ID);
  // Without an entry for this ID the values from content stay in force.
  if (!remote) return;
  // Both ingredients are replaced together, even by empty strings, so an entry without them leaves
  // JsonRecipe incomplete, which isUnlockedByStickerBook takes into account.
  JsonRecipe = {remote->IngredientA, remote->IngredientB};
  RewardCoinsCounter = remote->RewardCoinsCounter;
  RewardCoinsValue = remote->RewardCoinsValue;
  CurrencyCost = remote->CurrencyCost;
  SleepTime = remote->SleepTime;
  PoopTime = remote->PoopTime;
  HealTime = remote->HealTime;
}

const ActorEvolutionData& ActorInfo::CurrentForm() const {
  // Needs actorExperienceInfo to be set. An index past the last form throws std::out_of_range, so
  // the array must cover every form that the experience data can name.
  return EvolutionDataArray.at(actorExperienceInfo->GetEvolutionFormIndex());
}

}  // namespace Game
