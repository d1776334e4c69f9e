/*
 * Builds a run-time state for each listed room and moves the game from one room to the next.
 * HandleStart asks for the start room; that request and later ones go through InTurn, which queues
 * them, to Switch or Reload. Both call UnloadRoomAsync and then LoadRoomAsync, which raise the
 * events around the state's own unloading and loading and end by building a garbage handler.
 * HandleAwake has to run first, because Switch finds rooms only in the `_states` it fills.
 * Unlocking by identifier, next or all searches the current room's areas only.
 */
#include "framework/rooms/room_manager.h"

#include "engine/platform/files.h"
#include "framework/core/input/input_manager.h"
#include "framework/rooms/garbage_handler.h"
#include "framework/utility/state/service_container.h"
#include "framework/utility/values/scriptable_values_system.h"

namespace Framework::Core::Managers {

using Engine::Ref;
using Engine::Task;

namespace {

constexpr std::int64_t MinFreeMegabytes = 50;

// A null area and an area without a flag both count as locked, so a caller that wants to unlock
// something must check for the flag itself.
bool IsUnlocked(const Ref<RoomArea>& area) {
  return area && area->unlockedScriptable && area->unlockedScriptable->Value();
}

}  // namespace

REGISTER_TYPE(RoomManager, "Framework.Core.Managers.RoomManager");

// UnlockRoomArea is overloaded, so its bare address would be ambiguous; the lambda picks the
// overload that takes an identifier.
void RoomManager::Describe(Engine::TypeBuilder<RoomManager>& type) {
  type.Base<ManagerBase>()
      .Field("garbageData", &RoomManager::garbageData)
      .Field("_startRoom", &RoomManager::_startRoom)
      .Field("_rooms", &RoomManager::_rooms)
      .Method("ReloadCurrentRoom", &RoomManager::ReloadCurrentRoom)
      .Method("UnlockRoomArea", [](RoomManager& self, const std::string& area) { self.UnlockRoomArea(area); })
      .Method("UnlockAllAreasInCurrentRoom", &RoomManager::UnlockAllAreasInCurrentRoom)
      .Method("RoomAreaUpdateBoundsEventInvoke", &RoomManager::RoomAreaUpdateBoundsEventInvoke)
      .Property("UnlockedAreasCount", &RoomManager::UnlockedAreasCount);
}

// Both are defaulted here rather than in the header, because `_garbageHandler` can only be
// destroyed where GarbageHandler is a complete type.
RoomManager::RoomManager() = default;
RoomManager::~RoomManager() = default;

// The states are cleared first, so that a second awake does not take its own earlier entries for
// duplicates. A std::map never moves its elements, so references to a state hold while other rooms
// are added.
void RoomManager::HandleAwake(ManagerRunner& runner) {
  runner.FillManager(_inputManager);
  _states.clear();
  for (const Ref<Room>& room : _rooms) {
    if (!_states.try_emplace(room, *room, _roomProcesors).second) {
      throw std::invalid_argument(fmt::format("the room '{}' is listed twice", room->Name()));
    }
    for (const Ref<RoomArea>& area : room->RoomAreas()) {
      if (!area || !area->unlockedScriptable) continue;
      area->unlockedScriptable->ValueChanged.Subscribe(this, &RoomManager::RoomAreaUpdateBoundsEventInvoke);
    }
  }
}

// The task is dropped here; if the first switch fails, EndTurn still reports it.
void RoomManager::HandleStart(ManagerRunner&) { SaveUnloadAndGoToRoomAsync(_startRoom); }

bool RoomManager::GetCurrentBounds(Engine::Bounds& visualBounds, Engine::Bounds& bounds) const {
  visualBounds = bounds = {};
  return _currentRoom && _currentRoom->GetBounds(visualBounds, bounds);
}

// The lambda holds its own copy of the room, since it may run long after this call has returned,
// when earlier switches are done.
Task<> RoomManager::SaveUnloadAndGoToRoomAsync(Ref<Room> room) {
  return InTurn([this, room] { return Switch(room); });
}

// The lookup happens now, not when the turn comes, which is why an unknown name throws to the
// caller instead of ending up in the task. The first match in `_rooms` wins.
Task<> RoomManager::SaveUnloadAndGoToRoomAsync(std::string_view roomName) {
  const auto room = std::ranges::find(_rooms, roomName, &Room::Name);
  if (room == _rooms.end()) throw std::logic_error(fmt::format("Could not find room with name {}", roomName));
  return SaveUnloadAndGoToRoomAsync(*room);
}

Task<> RoomManager::SaveUnloadAndGoToRoomAsync(RoomTypes roomTypes) {
  const auto room = std::ranges::find(_rooms, roomTypes, &Room::RoomType);
  if (room == _rooms.end()) {
    throw std::logic_error(fmt::format("Could not find room of type {}", Engine::EnumName(roomTypes)));
  }
  return SaveUnloadAndGoToRoomAsync(*room);
}

Task<> RoomManager::ReloadCurrentRoom() {
  return InTurn([this] { return Reload(); });
}

// Suppose A, B and C are requested in a row. B waits for A's turn and C for B's, because each call
// leaves its own turn in `_lastTurn` and takes the one before it. The caller gets the work's task,
// with its failure, while the queue sees only the turn.
Task<> RoomManager::InTurn(std::function<Task<>()> work) {
  // Switches wait for each other. Run side by side, a switch asked for while another loads would unload that room
  // before its restore and its `RoomLoaded`, and then both would load their rooms, so that two stay loaded.
  // The turn is taken before the work starts, because a listener may ask for the next switch from inside it.
  const Engine::TaskSource<> turn;
  Task<> task = RunAfter(std::exchange(_lastTurn, turn.GetTask()), std::move(work));
  EndTurn(task, turn);
  return task;
}

Task<> RoomManager::RunAfter(Task<> previous, std::function<Task<>()> work) {
  co_await previous;
  co_await work();
}

// A failed switch must not block the queue, so an ordinary exception is reported here and the turn
// still completes. The caller can find the same exception in `work`.
Task<> RoomManager::EndTurn(Task<> work, Engine::TaskSource<> turn) {
  try {
    co_await work;
  } catch (const Engine::Cancelled&) {
    throw;
  } catch (...) {
    Engine::ReportFailure(this);
  }
  turn.Complete();
}

// A full disk is only reported and the switch goes on. Asking for the current room does nothing
// more; ReloadCurrentRoom is the way to load it again.
Task<> RoomManager::Switch(Ref<Room> room) {
  WarnIfDiskIsFull();
  if (!room) throw Engine::ArgumentNull("room");
  const auto listed = _states.find(room);
  if (listed == _states.end()) throw std::out_of_range(fmt::format("the room '{}' is not listed", room->Name()));
  const Ref<RoomStateData> next = listed->second;
  if (next == _currentRoom) co_return;

  co_await UnloadRoomAsync(_currentRoom);
  // Set between the two halves: listeners to OnRoomBeforeSave still see the old room as current,
  // those to BeforeRoomLoad already see the new one.
  _currentRoom = next;
  co_await LoadRoomAsync(next);
}

Task<> RoomManager::Reload() {
  co_await UnloadRoomAsync(_currentRoom);
  co_await LoadRoomAsync(_currentRoom);
}

// Inputs are dropped and listeners told while the scene still exists. Unused assets are released
// last, once the scene that used them is gone.
Task<> RoomManager::UnloadRoomAsync(Ref<RoomStateData> roomStateData) {
  if (!roomStateData) co_return;
  if (_inputManager) _inputManager->DropAllInputs();
  OnRoomBeforeSave.Raise(*roomStateData);
  co_await roomStateData->UnloadAsync();
  Engine::Assets::ReleaseUnused();
}

Task<> RoomManager::LoadRoomAsync(Ref<RoomStateData> roomStateData) {
  // The old handler goes before loading starts, so none is present until the new room has been
  // restored and announced.
  _garbageHandler.reset();
  BeforeRoomLoad.Raise(*roomStateData);
  co_await roomStateData->LoadAsync();
  RoomLoaded.Raise(*roomStateData);
  InitializeGarbageHandler();
}

void RoomManager::WarnIfDiskIsFull() {
  const std::int64_t available = Engine::Files::FreeDiskSpaceMegabytes();
  if (available >= MinFreeMegabytes) return;
  NoSpaceError.Raise();
  Engine::Log::Warning("{} Not enough free disk space to save! Available: {}.", GetType().Name(), available);
}

// Garbage left from the last session is recovered first, then what is due for the time away is
// added, and only then does the ongoing generation start.
void RoomManager::InitializeGarbageHandler() {
  if (!garbageData) {
    Engine::Log::Warning("{} No garbage data field set. Garbage will not be generated!", GetType().Name());
    return;
  }
  _garbageHandler = std::make_unique<GarbageHandler>(*garbageData, *this);
  _garbageHandler->RecoverGeneratedGarbageFromLastSession();
  _garbageHandler->GenerateGarbageSinceLastActive();
  _garbageHandler->StartGeneratingGarbageItems();
}

// Stops at the first match. An identifier that no area has changes nothing and logs nothing.
void RoomManager::UnlockRoomArea(std::string_view roomAreaIdentifier) {
  for (const Ref<RoomArea>& area : AreasToUnlock()) {
    if (area && area->AreaIdentifier() == roomAreaIdentifier) return UnlockRoomArea(area);
  }
}

// Saves straight after setting the flag, if the values service is there, so
// UnlockAllAreasInCurrentRoom saves once for each area it unlocks.
void RoomManager::UnlockRoomArea(Ref<RoomArea> roomArea) {
  if (!roomArea || !roomArea->unlockedScriptable) return WarnOfNullArea();
  roomArea->unlockedScriptable->SetValue(true);
  if (auto* values = ServiceContainer::Instance().GetService<ScriptableValuesSystem>()) values->Save();
}

void RoomManager::UnlockNextRoomAreaFromCurrentRoom() {
  for (const Ref<RoomArea>& area : AreasToUnlock()) {
    if (area && area->unlockedScriptable && !IsUnlocked(area)) return UnlockRoomArea(area);
  }
}

void RoomManager::UnlockAllAreasInCurrentRoom() {
  for (const Ref<RoomArea>& area : AreasToUnlock()) UnlockRoomArea(area);
}

int RoomManager::UnlockedAreasCount() const {
  return _currentRoom ? static_cast<int>(std::ranges::count_if(_currentRoom->GetRoom().RoomAreas(), IsUnlocked)) : 0;
}

// HandleAwake subscribes this to the flags of every listed room, yet the event carries the current
// room, whichever room's area has changed.
void RoomManager::RoomAreaUpdateBoundsEventInvoke() {
  if (_currentRoom) OnRoomBoundsUpdated.Raise(*_currentRoom);
}

// The span views the room's own list and copies nothing. With no room or no areas it warns and
// returns an empty span, so the callers' loops simply do not run.
std::span<const Ref<RoomArea>> RoomManager::AreasToUnlock() const {
  if (_currentRoom && !_currentRoom->GetRoom().RoomAreas().empty()) return _currentRoom->GetRoom().RoomAreas();
  WarnOfNullArea();
  return {};
}

void RoomManager::WarnOfNullArea() const {
  Engine::Log::Warning("{} Can not unlock null room area!", GetType().Name());
}

}  // namespace Framework::Core::Managers
