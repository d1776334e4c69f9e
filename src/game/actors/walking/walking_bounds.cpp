#include "game/actors/walking/walking_bounds.h"

#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_manager.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;

REGISTER_TYPE(WalkingBounds, "WalkingBounds");

void WalkingBounds::Describe(TypeBuilder<WalkingBounds>& type) {
  // Narrowed before the pets pick their first walk.
  type.Base<Behaviour>()
      .Priority(-1)
      .Field("_walkingAreaBounds", &WalkingBounds::_walkingAreaBounds)
      .Field("_boundsOffset", &WalkingBounds::_boundsOffset)
      .Property("MaxX", [](WalkingBounds& bounds) { return bounds.WalkBounds().Max().x; });
}

void WalkingBounds::OnFirstFrame() {
  const auto rooms = FindManager<RoomManager>();
  if (!rooms) return Log::Warning("{} No room manager found!", GetType().ShortName());
  rooms->OnRoomBoundsUpdated.Subscribe(this, &WalkingBounds::UpdateBounds);
  UpdateBounds();
}

void WalkingBounds::UpdateBounds() {
  const auto rooms = FindManager<RoomManager>();
  Bounds room, usable;
  if (!rooms || !rooms->GetCurrentBounds(room, usable)) return;
  // Cut from the whole box each time rather than from the last cut: the town widens as pets and gifts arrive, and an
  // area that only ever shrank would keep the pets out of what was opened.
  const Vec3 min = _walkingAreaBounds.Min(), max = _walkingAreaBounds.Max();
  _narrowed = Bounds::FromMinMax({std::max(min.x, room.Min().x + _boundsOffset), min.y, 0},
                                 {std::min(max.x, room.Max().x - _boundsOffset), max.y, 0});
}

}  // namespace Game
