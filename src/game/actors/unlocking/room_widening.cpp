/*
 * Widens the main room and finds or unlocks areas by position. Egg slots and flagged objects both
 * widen through ExpandRoomHorizontal, which works on the first area of the first room. The
 * UnlockRoom functions look at the current room instead, and unlock an area by setting its flag.
 */
#include "game/actors/unlocking/room_widening.h"

#include "framework/rooms/room_manager.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;
using Framework::Core::RoomArea;

void ExpandRoomBounds::ExpandRoomHorizontal(float xPositionLimit) {
  const auto rooms = FindManager<RoomManager>();
  if (!rooms) return Log::Warning("Null manager runner!");
  // The room and its area must exist: at() throws otherwise.
  rooms->Rooms().at(0)->RoomAreas().at(0)->Encapsulate(xPositionLimit);
  // Sent after the area has grown, so that listeners read the new bounds.
  rooms->RoomAreaUpdateBoundsEventInvoke();
}

REGISTER_TYPE(SavableBoolExpandRoomBounds, "SavableBoolExpandRoomBounds");

void SavableBoolExpandRoomBounds::Describe(TypeBuilder<SavableBoolExpandRoomBounds>& type) {
  using Self = SavableBoolExpandRoomBounds;
  type.Base<Behaviour>()
      .Field("_unlockSavableBoolValue", &Self::_unlockSavableBoolValue, Required)
      .Field("_offset", &Self::_offset)
      .Property("XLimit", &Self::XLimit);
}

void SavableBoolExpandRoomBounds::OnCreate() {
  // A flag that is set already needs no waiting, so the room is widened at once; otherwise that is
  // left to the change event.
  if (_unlockSavableBoolValue->Value()) return Widen();
  _unlockSavableBoolValue->ValueChanged.Subscribe(this, &SavableBoolExpandRoomBounds::Widen);
}

void SavableBoolExpandRoomBounds::Widen() {
  // At x = -6 with an offset of 1.5 the limit is -7.5; at x = 6 it is 7.5.
  _xLimit = ExpandRoomBounds::Outward(GetTransform().Position().x, _offset);
  ExpandRoomBounds::ExpandRoomHorizontal(_xLimit);
}

Ref<RoomArea> UnlockRoom::GetRoomAreaAtPosition(Vec3 position) {
  const auto rooms = FindManager<RoomManager>();
  if (!rooms || !rooms->CurrentRoom()) {
    Log::Warning("Could not find RoomManager!");
    return nullptr;
  }
  for (const Ref<RoomArea>& area : rooms->CurrentRoom()->GetRoom().RoomAreas()) {
    // With areas from 0 to 10 and 10 to 20, x = 10 lies in neither. Where areas overlap, the first
    // in the list wins.
    if (area->GetBounds().Min().x < position.x && position.x < area->GetBounds().Max().x) return area;
  }
  Log::Warning("Could not find RoomArea!");
  return nullptr;
}

Ref<RoomArea> UnlockRoom::CheckIfPositionIsInLockedRoom(Vec3 position) {
  const Ref<RoomArea> area = GetRoomAreaAtPosition(position);
  // An area without a flag counts as open.
  if (!area || !area->unlockedScriptable || area->unlockedScriptable->Value()) return nullptr;
  return area;
}

bool UnlockRoom::UnlockRoomAtPosition(Vec3 position) {
  const Ref<RoomArea> area = CheckIfPositionIsInLockedRoom(position);
  if (area) area->unlockedScriptable->SetValue(true);
  return area != nullptr;
}

}  // namespace Game
