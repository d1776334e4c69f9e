/*
 * Lets remote settings replace a pet's hatching numbers, and derives its life stage and portrait
 * from saved values. The stage is worked out on each call and stored nowhere, so it follows the
 * saved values at once.
 */
#include "game/actors/hatching/egg_info.h"

#include "services/analytics/remote_data.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(EggInfo, "EggInfo");

void EggInfo::Describe(TypeBuilder<EggInfo>& type) {
  type.Base<Asset>()
      .Field("ActorInfo", &EggInfo::Pet)
      .Field("HatchState", &EggInfo::HatchState, Required)
      .Field("SecondsToHatch", &EggInfo::SecondsToHatch)
      .Field("TapsToHatch", &EggInfo::TapsToHatch)
      .Field("BottlesToGrow", &EggInfo::BottlesToGrow)
      .Field("TimeToSleep", &EggInfo::TimeToSleep);
}

void EggInfo::FromJson(const std::optional<Services::RemoteEggs>& items) {
  if (!items) return Log::Warning("{} has no remote settings to read", Name());
  if (!Pet) return Log::Warning("{} has no ActorInfo", Name());
  const auto* remote = Services::FindById(items->firebaseRemoteConfigDataStructures, Pet->ID);
  // A pet without an entry keeps its present numbers, and no warning is logged.
  if (!remote) return;
  SecondsToHatch = remote->SecondsToHatch;
  TapsToHatch = remote->TapsToHatch;
  BottlesToGrow = remote->BottlesToGrow;
  TimeToSleep = remote->TimeToSleep;
}

LifeStage StageOf(const ActorInfo& info) {
  // Tested first, so an unlocked pet counts as one whatever its egg's state.
  if (info.unlockSavableBoolValue->Value()) return LifeStage::Pet;
  // Without an EggInfo the stage is Egg. With the hatch flag set, a HatchState of 1 is still Egg
  // and 2 is Hatchling.
  const bool open = info.unlockHatchSavableBoolValue->Value() && info.Egg && info.Egg->HatchState->Value() > 1;
  return open ? LifeStage::Hatchling : LifeStage::Egg;
}

Ref<Picture> PortraitOf(const ActorInfo& info) {
  const LifeStage stage = StageOf(info);
  if (stage == LifeStage::Pet) return info.CurrentForm().ThumbnailSprite;
  return stage == LifeStage::Hatchling ? info.HatchSprite : info.EggSprite;
}

}  // namespace Game
