#pragma once

#include "engine/render/sprite.h"
#include "game/minigames/garden/garden_info.h"

namespace Game {

/// The garden's clocks. They live in the town, so that crops grow and the sprinkler fills while the garden is closed,
/// and they write their end moments down at every pause so that they catch up after it, or after a restart.
class GardenMainSceneTimers : public Engine::Behaviour {
 public:
  /// Real seconds to a second of growth, with and without the sprinkler.
  static constexpr float SpeedGrowth = 0.1f, NormalGrowth = 1.0f;
  /// After the first frame, before the clocks are loaded.
  static constexpr float LoadDelay = 1;

  /// Fertilizer that waits for its plot's next second of growth.
  class GardenTimeAdder {
   public:
    GardenTimeAdder(int plotIndex, int timeToAdd) : _plotIndex(plotIndex), _timeToAdd(timeToAdd) {}
    int GetPlotIndex() const { return _plotIndex; }
    int GetTime() const { return _timeToAdd; }

   private:
    int _plotIndex, _timeToAdd;
  };

  static void Describe(Engine::TypeBuilder<GardenMainSceneTimers>& type);
  static inline Engine::Ref<GardenMainSceneTimers> Instance;

  /// Set while the sprinkler waters; a crop reads it before each second of growth.
  bool IsSprinklerActive = false;
  /// Seconds of the current cool-down so far.
  int SprinklerCoolDownTime = 0;
  bool SprinklerCoolDownTimerActive = false;

  void StartTimer(int index) { RecoverTimer(index, 0); }
  void RecoverTimer(int index, int time);
  void AddTime(int plotIndex, int addedTime) { _listOfTimesToAdd.emplace_back(plotIndex, addedTime); }
  void StartSprinklerTimer(int time);
  void RecoverSprinklerTimer(int time) { StartSprinklerTimer(time); }
  void StopSprinklerTimer();
  void StopTimers();
  /// The sprinkler is full again.
  void ResetSprinklerTime();
  void SendSprinklerCoolDownFinishEvent() { _gardenInfo->CallSprinklerCoolDownDone(); }

  void Load();
  void LoadCoolDownSprinklerTimer();
  void Save();
  void SaveSprinklerTime();

  bool IsGrowing(int index) const { return index < static_cast<int>(_growth.size()) && _growth[index].IsRunning(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void AddListeners();
  void OnUnfocus();
  void OnFocusBack();

  Engine::Routine Grow(int plotIndex, int time);
  Engine::Routine CoolDown(int time);
  /// Writes when the crop will be ripe, from its growth so far.
  void WriteRipeMoment(GardenPlotInfo& plot) const;

  Engine::Ref<GardenInfo> _gardenInfo;
  std::vector<GardenTimeAdder> _listOfTimesToAdd;
  std::vector<Engine::RoutineHandle> _growth;
  Engine::RoutineHandle _coolDown;
};

/// One plot's crop in the town's vegetable patch.
class GardenMainScenePlants : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<GardenMainScenePlants>& type);

  /// Null for an empty plot.
  const PlantInfo* GetPlantInfo() const { return _gardenInfo->FindPlant(*_gardenPlotInfo); }
  void SetPlant(const PlantInfo* plantInfo, GardenPlotInfo::PlantStage stage);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Sprite> _spriteRenderer;
  Engine::Ref<GardenInfo> _gardenInfo;
  int PlotNumber = 0;
  Engine::Ref<GardenPlotInfo> _gardenPlotInfo;
};

}  // namespace Game
