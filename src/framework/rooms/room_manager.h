#pragma once

#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_state_data.h"

namespace Framework::Core {
class GarbageData;
class GarbageHandler;
}  // namespace Framework::Core

namespace Framework::Core::Managers {

class InputManager;

/// Owns the rooms and switches between them: the current one is saved and unloaded, the next loaded and restored.
/// Switches and reloads run one after another, in the order asked for.
class RoomManager : public ManagerBase {
 public:
  using RoomStateDelegate = Engine::Event<RoomStateData&>;

  static void Describe(Engine::TypeBuilder<RoomManager>& type);

  RoomManager();
  ~RoomManager() override;

  /// `RoomLoaded` comes after the restore, a frame later than the first-frame hooks of the room's objects.
  RoomStateDelegate BeforeRoomLoad, RoomLoaded, OnRoomBeforeSave;
  /// Not raised before there is a current room.
  RoomStateDelegate OnRoomBoundsUpdated;
  Engine::Event<> NoSpaceError;

  Engine::Ref<GarbageData> garbageData;

  int Order() const override { return ManagerOrder::ROOM_MANAGER; }
  void HandleAwake(ManagerRunner& runner) override;
  void HandleStart(ManagerRunner& runner) override;

  const std::vector<Engine::Ref<Room>>& Rooms() const { return _rooms; }
  Engine::Ref<Room> StartRoom() const { return _startRoom; }
  /// The room that is loaded or being loaded; null before the first switch.
  Engine::Ref<RoomStateData> CurrentRoom() const { return _currentRoom; }
  /// False, and zeros, if there is no current room or it has no areas.
  bool GetCurrentBounds(Engine::Bounds& visualBounds, Engine::Bounds& bounds) const;

  /// A failure is logged, and also kept in the task.
  Engine::Task<> SaveUnloadAndGoToRoomAsync(Engine::Ref<Room> room);
  /// By asset name, and by type. These throw at once if there is no such room.
  Engine::Task<> SaveUnloadAndGoToRoomAsync(std::string_view roomName);
  Engine::Task<> SaveUnloadAndGoToRoomAsync(RoomTypes roomTypes);
  Engine::Task<> ReloadCurrentRoom();
  /// The first half of a switch. Does nothing for null.
  Engine::Task<> UnloadRoomAsync(Engine::Ref<RoomStateData> roomStateData);
  void RegisterRoomProcessor(IRoomProcessor& roomProcessor) { _roomProcesors.emplace_back(roomProcessor); }

  void UnlockRoomArea(std::string_view roomAreaIdentifier);
  void UnlockRoomArea(Engine::Ref<RoomArea> roomArea);
  /// The first that has a flag and is locked.
  void UnlockNextRoomAreaFromCurrentRoom();
  void UnlockAllAreasInCurrentRoom();
  int UnlockedAreasCount() const;
  void RoomAreaUpdateBoundsEventInvoke();

  /// Replaces the previous room's handler.
  void InitializeGarbageHandler();

 private:
  Engine::Task<> InTurn(std::function<Engine::Task<>()> work);
  Engine::Task<> RunAfter(Engine::Task<> previous, std::function<Engine::Task<>()> work);
  Engine::Task<> EndTurn(Engine::Task<> work, Engine::TaskSource<> turn);
  Engine::Task<> Switch(Engine::Ref<Room> room);
  Engine::Task<> Reload();
  Engine::Task<> LoadRoomAsync(Engine::Ref<RoomStateData> roomStateData);
  void WarnIfDiskIsFull();
  void WarnOfNullArea() const;
  std::span<const Engine::Ref<RoomArea>> AreasToUnlock() const;

  Engine::Ref<RoomStateData> _currentRoom;
  Engine::Ref<Room> _startRoom;
  std::vector<Engine::Ref<Room>> _rooms;
  RoomStateData::Processors _roomProcesors;
  std::map<const Room*, RoomStateData> _states;
  Engine::Ref<InputManager> _inputManager;
  std::unique_ptr<GarbageHandler> _garbageHandler;
  /// Ends, without ever failing, when the switch asked for last has.
  Engine::Task<> _lastTurn;
};

}  // namespace Framework::Core::Managers
