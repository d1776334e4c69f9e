#include "framework/rooms/room_state_data.h"

namespace Framework::Core {

using Engine::Bounds;
using Engine::Vec3;

bool RoomStateData::GetBounds(Bounds& visualBounds, Bounds& bounds) const {
  visualBounds = bounds = {};
  const Room& room = *_room;
  if (room.RoomAreas().empty()) return false;

  const Engine::Ref<RoomArea> main = room.RoomAreas().front();
  float lowest = 0, highest = 0;
  for (const Engine::Ref<RoomArea>& area : room.RoomAreas()) {
    if (area == main) continue;
    lowest = std::min(lowest, area->GetBounds().Min().x);
    highest = std::max(highest, area->GetBounds().Max().x);
  }
  Vec3 min = main->GetBounds().Min(), max = main->GetBounds().Max();
  min.x = std::max(min.x, lowest);
  max.x = std::min(max.x, highest);
  visualBounds = Bounds::FromMinMax(min, max);

  const float floor = room.VisibleOffsetFloor(), ceiling = room.VisibleOffsetCeiling();
  bounds = {visualBounds.center + Vec3(0, (floor - ceiling) / 2, 0),
            visualBounds.size - Vec3(room.VisibleOffsetWall(), floor + ceiling, 0)};
  return true;
}

bool RoomStateData::TryGetLoadedScene(Engine::Ref<Engine::Scene>& scene) const {
  scene = CheckAssigned() ? _room->StaticHierarchy().Find() : nullptr;
  return scene && scene->IsLoaded();
}

Engine::Task<> RoomStateData::LoadAsync() {
  if (!CheckAssigned()) co_return;
  if (Engine::Ref<Engine::Scene> stale; TryGetLoadedScene(stale)) {
    co_await Engine::Scenes::UnloadAsync(stale);
    co_await Engine::NextFrame();
  }
  // A restore that fails part way leaves a room that is neither the one saved nor a new one, and its objects can't
  // be told apart, so the next try (the save's previous copy, or else none) gets the scene as content has it. Each
  // try sets a damaged file aside, so it ends by the third load.
  constexpr int MaxLoads = 3;
  for (int load = 1;; ++load) {
    co_await Engine::Scenes::LoadAsync(_room->StaticHierarchy().GetSceneName());
    co_await Engine::NextFrame();
    bool fresh = false;
    for (const auto& processor : Processors(_processors)) {
      if (!processor) continue;
      processor->ProcessLoad(*this, _room->StaticHierarchy().Find());
      fresh = fresh || (processor && processor->WantsFreshScene());
    }
    if (!fresh || load == MaxLoads) co_return;
    co_await Engine::Scenes::UnloadAsync(_room->StaticHierarchy().Find());
    co_await Engine::NextFrame();
  }
}

Engine::Task<> RoomStateData::UnloadAsync() {
  Engine::Ref<Engine::Scene> scene;
  if (!TryGetLoadedScene(scene)) co_return;
  for (const auto& processor : Processors(_processors)) {
    if (processor) processor->ProcessUnload(*this, scene);
  }
  co_await Engine::Scenes::UnloadAsync(scene);
}

bool RoomStateData::CheckAssigned() const {
  if (_room->StaticHierarchy().IsAssigned()) return true;
  Engine::Log::Error("StaticHierarchy is not assigned!");
  return false;
}

}  // namespace Framework::Core
