#pragma once

#include "framework/rooms/room.h"

namespace Framework::Core {

class RoomStateData;

class IRoomProcessor {
 public:
  /// A frame after the room's scene has loaded. `scene` is null if the room's path names no loaded scene.
  virtual void ProcessLoad(RoomStateData& stateData, Engine::Ref<Engine::Scene> scene) = 0;
  /// Before the scene unloads.
  virtual void ProcessUnload(RoomStateData& stateData, Engine::Ref<Engine::Scene> scene) = 0;
  /// Whether the last `ProcessLoad` left the scene changed in part, so that the room must load it afresh, unsaved,
  /// and process it again.
  virtual bool WantsFreshScene() const { return false; }

 protected:
  ~IRoomProcessor() = default;
};

/// A room at run time. It lives as long as the room manager.
class RoomStateData : public Engine::Tracked {
 public:
  using Processors = std::vector<Engine::Ref<IRoomProcessor>>;

  /// `processors` must outlive it; later additions count.
  RoomStateData(Room& room, const Processors& processors) : _room(room), _processors(processors) {}

  Room& GetRoom() const { return *_room; }
  /// The camera stays inside `visualBounds` and carried things inside `bounds`. False, and zeros, without areas.
  bool GetBounds(Engine::Bounds& visualBounds, Engine::Bounds& bounds) const;
  bool TryGetLoadedScene(Engine::Ref<Engine::Scene>& scene) const;

  /// A scene that is loaded already is unloaded first, unsaved. So is one that a processor wants afresh.
  Engine::Task<> LoadAsync();
  Engine::Task<> UnloadAsync();

 private:
  bool CheckAssigned() const;

  Engine::Ref<Room> _room;
  const Processors& _processors;
};

}  // namespace Framework::Core
