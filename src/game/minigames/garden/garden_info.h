#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/render/picture.h"
#include "framework/utility/values/savable_value.h"
#include "game/economy/food_info.h"

namespace Game {

/// One kind of crop: its pictures in the town's patch and its skeleton in the garden.
struct PlantInfo {
  static void Describe(Engine::TypeBuilder<PlantInfo>& type);

  Engine::Ref<Engine::Picture> SeedlingImage, SproutImage, HarvestImage;
  Engine::AnimationReference SeedlingAnimation, SproutAnimation, HarvestAnimation;
  Engine::Ref<Engine::SkeletonData> SkeletonDataAsset;
  /// Otherwise it gives fuel.
  bool HasFood = false;
  Engine::Ref<FoodInfo> FoodInfo;
};

/// What one plot of the garden holds. It lives for the run and is shared by the garden and the town.
class GardenPlotInfo : public Engine::Asset {
 public:
  enum class PlotRarity { Common, Rare };
  enum class PlantStage { Seedling, Sprout, Harvest };
  static constexpr int RarityMultiplier = 100, CommonValue = 100, RareValue = 200;

  static void Describe(Engine::TypeBuilder<GardenPlotInfo>& type);

  /// Seconds of growth, 0 to the garden's growth time. It starts afresh each launch; the saved ripe moment brings it
  /// back.
  Engine::Ref<Framework::Utility::ScriptableIntValue> PlotTime;
  /// When the crop is, or was, ripe, as `DateTime::ToBinary`.
  Engine::Ref<Framework::SavableLongValue> PlotTimeSave;
  /// 0 for an empty plot, else 100 + an index into the common plants or 200 + one into the rare ones.
  Engine::Ref<Framework::SavableIntValue> PlotPlantTypeAndRarity;

  bool IsStageOneDone = false, IsStageTwoDone = false, IsStageThreeDone = false;
  Engine::Event<> OnStageOneDone, OnStageTwoDone, OnPlantDone, OnPlantEmpty;

  const std::string& Key() const { return _key; }
  bool IsOccupied() const { return PlotPlantTypeAndRarity->Value() != 0; }
  int GetPlotTypeIndex() const { return PlotPlantTypeAndRarity->Value() % RarityMultiplier; }
  /// An empty plot reads as rare: ask only of occupied ones.
  PlotRarity GetPlotRarity() const {
    return PlotPlantTypeAndRarity->Value() / RarityMultiplier == 1 ? PlotRarity::Common : PlotRarity::Rare;
  }
  void SetPlotRarityAndType(PlotRarity rarity, int type);
  /// Tells the listeners once the plot reads as empty.
  void SetPlotEmpty();
  /// A later stage marks the earlier ones done too, so that they are never announced afterwards.
  void SetStageDone(PlantStage stage);

 private:
  void OnAfterLoad() override { ClearStages(); }
  void ClearStages() { IsStageOneDone = IsStageTwoDone = IsStageThreeDone = false; }

  std::string _key;
};

/// The garden's settings, plants and plots, for the garden's scene and the town's alike.
class GardenInfo : public Engine::Asset {
 public:
  static constexpr std::string_view CommonSeedID = "garden_seed", RareSeedID = "garden_special_seed",
                                    BoostSeedID = "garden_rainbow";
  static constexpr std::string_view CommonSeedSkinName = "Normal-seed", RareSeedSkinName = "Special-seed",
                                    BoostSeedSkinName = "Fertilizer";
  static constexpr int SprinklerCoolDownDuration = 600, GrowDurationSeconds = 300, SprinklerTimerLimit = 10;

  static void Describe(Engine::TypeBuilder<GardenInfo>& type);

  std::vector<PlantInfo> PlantListCommon, PlantListRare;
  std::vector<Engine::Ref<GardenPlotInfo>> ListPlotsInfo;
  /// When the dry sprinkler is full again, as `DateTime::ToBinary`; written at a pause while it is dry.
  Engine::Ref<Framework::SavableLongValue> SprinklerCoolDownTimeSave;
  /// Seconds of watering since it was last full.
  Engine::Ref<Framework::SavableFloatValue> SprinklerActiveTime;

  Engine::Event<> OnSprinklerFull, OnSprinklerEmpty, OnSprinklerCoolDownFinish;

  /// 0 for an empty list.
  int GetRandomCommonPlantIndex() const { return RandomIndex(PlantListCommon); }
  int GetRandomRarePlantIndex() const { return RandomIndex(PlantListRare); }
  /// The plot's crop, or null for an empty plot.
  ///
  /// A saved index that its list doesn't reach (a damaged file, or a list that an update shortened) would otherwise
  /// fail every look-up in the town and in the garden, so such a plot counts as empty and can be sown again.
  const PlantInfo* FindPlant(const GardenPlotInfo& plot) const;
  bool IsSprinklerDry() const { return SprinklerActiveTime->Value() >= SprinklerTimerLimit; }

  void CallSprinklerEventFull() { OnSprinklerFull.Raise(); }
  void CallSprinklerEventEmpty() { OnSprinklerEmpty.Raise(); }
  void CallSprinklerCoolDownDone() { OnSprinklerCoolDownFinish.Raise(); }

 private:
  static int RandomIndex(const std::vector<PlantInfo>& list);
};

}  // namespace Game
