#pragma once

#include "framework/rooms/garbage.h"
#include "framework/rooms/room_manager.h"

namespace Framework::Core {

/// Finds a free place on the floor.
namespace GarbageAssignPosition {

/// Clear of zones and of other items, as far as a bounded number of draws allows.
Engine::Vec2 GetRandomPosition(const Engine::Bounds& visualBounds,
                               std::span<const Engine::Ref<GarbageItem>> garbageItemsList);

}  // namespace GarbageAssignPosition

/// Litters one loaded room, over time and for the time that the player was away.
class GarbageHandler : public Engine::Tracked {
 public:
  static constexpr int GarbageMaxBaseLimitAllCharacters = 20;
  static constexpr float ChanceToDropGarbage = 0.5f;
  static constexpr int GenerateIntervalInMinutes = 5;
  static constexpr std::string_view PlayerPrefsKey = "LastTimeOpened";

  static Engine::Event<GarbageItem&>& OnGenerated();
  static Engine::Event<GarbageItem&>& OnCollected();
  /// 0 until set, so there is no garbage without pets.
  static int GarbageLimit();
  static void SetGarbageLimit(int limit);

  GarbageHandler(GarbageData& garbageData, Managers::RoomManager& roomManager);
  GarbageHandler(const GarbageHandler&) = delete;
  /// Its items go with it; the counter stays, for the next handler to make them anew.
  ~GarbageHandler() override;

  void RecoverGeneratedGarbageFromLastSession();
  void GenerateGarbageSinceLastActive();
  void StartGeneratingGarbageItems();

 private:
  int Count() const { return _garbageData->garbageCounter->Value(); }
  void SetCount(int count);
  bool DrawChance() const;
  Engine::Routine GenerateOverTime();
  void GenerateGarbageItem();
  void HandleCollected(GarbageItem& item);
  void HandleUnfocus();

  std::vector<Engine::Ref<GarbageItem>> _garbageItemsList;
  Engine::Ref<GarbageData> _garbageData;
  Engine::Ref<Managers::RoomManager> _roomManager;
  Engine::Ref<Managers::ManagerRunner> _managerRunner;
  Engine::RoutineHandle _coroutine;
};

}  // namespace Framework::Core
