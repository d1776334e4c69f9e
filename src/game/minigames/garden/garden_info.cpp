/*
 * Keeps the state of the garden's plots and finds the plant that grows in each. One saved number
 * holds both rarity and plant: `SetPlotRarityAndType` writes it, and `FindPlant` takes it apart to
 * pick a list and an index. The stage flags are not part of that number and are cleared at each
 * load, while the events tell listeners of each change of stage.
 */
#include "game/minigames/garden/garden_info.h"

#include "engine/core/random.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(PlantInfo, "PlantInfo");
REGISTER_TYPE(GardenPlotInfo, "GardenPlotInfo");
REGISTER_TYPE(GardenInfo, "GardenInfo");

void PlantInfo::Describe(TypeBuilder<PlantInfo>& type) {
  using Self = PlantInfo;
  type.Field("SeedlingImage", &Self::SeedlingImage, Required)
      .Field("SproutImage", &Self::SproutImage, Required)
      .Field("HarvestImage", &Self::HarvestImage, Required)
      .Field("SeedlingAnimation", &Self::SeedlingAnimation)
      .Field("SproutAnimation", &Self::SproutAnimation)
      .Field("HarvestAnimation", &Self::HarvestAnimation)
      .Field("SkeletonDataAsset", &Self::SkeletonDataAsset, Required)
      .Field("HasFood", &Self::HasFood)
      .Field("FoodInfo", &Self::FoodInfo);
}

void GardenPlotInfo::Describe(TypeBuilder<GardenPlotInfo>& type) {
  using Self = GardenPlotInfo;
  type.Base<Asset>()
      .Field("_key", &Self::_key)
      .Field("PlotTime", &Self::PlotTime, Required)
      .Field("PlotTimeSave", &Self::PlotTimeSave, Required)
      .Field("PlotPlantTypeAndRarity", &Self::PlotPlantTypeAndRarity, Required)
      .Property("IsOccupied", &Self::IsOccupied)
      .Property("IsStageThreeDone", [](Self& self) { return self.IsStageThreeDone; });
}

// Common plant 7 is stored as 107 and rare plant 3 as 203. The index has to stay below 100: common
// plant 100 would be stored as 200 and read back as rare plant 0.
void GardenPlotInfo::SetPlotRarityAndType(PlotRarity rarity, int type) {
  switch (rarity) {
    case PlotRarity::Common: return PlotPlantTypeAndRarity->SetValue(CommonValue + type);
    case PlotRarity::Rare: return PlotPlantTypeAndRarity->SetValue(RareValue + type);
  }
}

void GardenPlotInfo::SetPlotEmpty() {
  ClearStages();
  PlotPlantTypeAndRarity->SetValue(0);
  OnPlantEmpty.Raise();
}

// Flags are set before the event, so listeners already see them. Only the event of the given stage
// is raised, and a repeated call raises it again.
void GardenPlotInfo::SetStageDone(PlantStage stage) {
  switch (stage) {
    case PlantStage::Seedling: IsStageOneDone = true; return OnStageOneDone.Raise();
    case PlantStage::Sprout: IsStageOneDone = IsStageTwoDone = true; return OnStageTwoDone.Raise();
    case PlantStage::Harvest: IsStageOneDone = IsStageTwoDone = IsStageThreeDone = true; return OnPlantDone.Raise();
  }
  throw std::out_of_range("stage");
}

void GardenInfo::Describe(TypeBuilder<GardenInfo>& type) {
  using Self = GardenInfo;
  type.Base<Asset>()
      .Field("PlantListCommon", &Self::PlantListCommon)
      .Field("PlantListRare", &Self::PlantListRare)
      .Field("ListPlotsInfo", &Self::ListPlotsInfo)
      .Field("SprinklerCoolDownTimeSave", &Self::SprinklerCoolDownTimeSave, Required)
      .Field("SprinklerActiveTime", &Self::SprinklerActiveTime, Required);
}

int GardenInfo::RandomIndex(const std::vector<PlantInfo>& list) {
  return list.empty() ? 0 : Random::Range(0, static_cast<int>(list.size()));
}

const PlantInfo* GardenInfo::FindPlant(const GardenPlotInfo& plot) const {
  // Has to come first: the 0 of an empty plot would otherwise read as rare with index 0 and yield
  // the first rare plant.
  if (!plot.IsOccupied()) return nullptr;
  const auto& list = plot.GetPlotRarity() == GardenPlotInfo::PlotRarity::Rare ? PlantListRare : PlantListCommon;
  // A saved 205 gives index 5, which a list of four rare plants doesn't reach, so the result is
  // null. A negative saved number gives a negative remainder, hence the check against 0.
  const int index = plot.GetPlotTypeIndex();
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace Game
