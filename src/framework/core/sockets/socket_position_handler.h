#pragma once

#include "framework/core/sockets/socket_base.h"

namespace Framework::Core {

/// Gets the computed snap position and returns the one to use.
using OverrideSnappingOffset = std::function<Engine::Vec2(Socket& socket, Engine::Vec2 position)>;

namespace SocketPositionHandler {

/// Where the object's pivot belongs, in world units from `data.snapTransform`, which must exist.
Engine::Vec2 CalculateDraggablePositionInSocket(const Draggable& draggable, const ReceiveData& data,
                                                const OverrideSnappingOffset& overrideSnappingOffset,
                                                const Engine::Collider* receivingCollider, Socket* socket);

/// The first of the socket's colliders that the object overlaps, or else the zone's. Without zone data, its first.
Engine::Ref<Engine::Collider> GetReceivingCollider(const SocketBase& socket, const ZoneEventData* zoneData);

/// Those of the socket's colliders that are overlapped; if it lists none, its zone's collider stands in for them.
Colliders GetEligibleColliders(const SocketBase& socket, const Colliders& overlappingColliders);

}  // namespace SocketPositionHandler
}  // namespace Framework::Core
