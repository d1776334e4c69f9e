/*
 * Builds the record of one stay in a zone; enter time and pose keep their defaults, and a collider
 * list given empty stays empty.
 */
#include "framework/core/drag/zone_event_data.h"

#include "framework/core/sockets/zone.h"

namespace Framework::Core {

ZoneEventData ZoneEventData::CreateZoneEventData(Engine::Ref<Core::Zone> zone,
                                                 std::optional<Colliders> overlappingColliders) {
  if (!zone) return {};
  return {.Zone = zone,
          .OverlapingColliders = std::move(overlappingColliders).value_or(Colliders{zone->GetCollider()})};
}

}  // namespace Framework::Core
