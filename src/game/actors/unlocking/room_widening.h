#pragma once

#include "framework/rooms/room.h"

namespace Game {

namespace ExpandRoomBounds {

/// Grows the main room to take in that x; it never shrinks.
void ExpandRoomHorizontal(float xPositionLimit);
/// The x that lies `offset` further from the origin.
inline float Outward(float x, float offset) { return x < 0 ? x - offset : x + offset; }

}  // namespace ExpandRoomBounds

/// Once its flag is set, widens the room to a little beyond itself.
class SavableBoolExpandRoomBounds : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SavableBoolExpandRoomBounds>& type);

  /// How far it last widened the room.
  float XLimit() const { return _xLimit; }

 private:
  void OnCreate() override;
  void Widen();

  Engine::Ref<Framework::SavableBoolValue> _unlockSavableBoolValue;
  float _offset = 0;
  float _xLimit = 0;
};

/// The current room's areas by position. Only x counts, and an edge belongs to no area.
namespace UnlockRoom {

/// Null, after a warning, if there is none.
Engine::Ref<Framework::Core::RoomArea> GetRoomAreaAtPosition(Engine::Vec3 position);
/// The area there if it is locked, else null.
Engine::Ref<Framework::Core::RoomArea> CheckIfPositionIsInLockedRoom(Engine::Vec3 position);
/// False if nothing was locked there.
bool UnlockRoomAtPosition(Engine::Vec3 position);

}  // namespace UnlockRoom

}  // namespace Game
