#pragma once

#include "framework/core/input/blocker.h"

namespace Framework::Core {

class Draggable;
class Zone;

/// One carried object's stay in one zone.
struct ZoneEventData {
  /// Without colliders it takes the zone's own; without a zone it is empty.
  static ZoneEventData CreateZoneEventData(Engine::Ref<Core::Zone> zone,
                                           std::optional<Colliders> overlappingColliders = {});

  float StayTime() const { return Engine::Time::Now() - EnterTime; }

  Engine::Ref<Core::Zone> Zone;
  float EnterTime = 0;
  Engine::Vec3 EnterDraggableWorldPosition;
  Engine::Quat EnterDraggableRotation{1, 0, 0, 0};
  /// Everything the object overlapped at its latest cast, not only this zone's colliders.
  Colliders OverlapingColliders;
};

/// Who is carried, and where the finger is.
struct DraggableEventData {
  static DraggableEventData CreateDraggableEventData(Engine::Ref<Draggable> draggable) {
    return {.draggable = draggable};
  }

  Engine::Ref<Draggable> draggable;
  Engine::Vec2 worldPointerPosition;
  Engine::Vec2 worldPointerDelta;
};

using ZoneEvent = Engine::Event<const ZoneEventData&, const DraggableEventData&>;

}  // namespace Framework::Core
