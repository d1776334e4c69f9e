/*
 * Finds a socket for an object dropped on the zone. The object first leaves its current socket if
 * that is one of the zone's, then the sockets are tried in the order that distributeSettings asks
 * for until one receives it. If they all refuse, nothing more happens here. The base class isn't
 * called, so its drop events aren't raised.
 */
#include "framework/core/sockets/zone_socket_distributor.h"

#include "engine/core/random.h"

namespace Framework::Core {

REGISTER_TYPE(ZoneSocketDistributor, "Framework.Core.ZoneSocketDistributor");
REGISTER_ENUM(ZoneSocketDistributor::DistributeSettings, "Framework.Core.ZoneSocketDistributor+DistributeSettings",
              Closest, FirstFree, Random);

void ZoneSocketDistributor::Describe(Engine::TypeBuilder<ZoneSocketDistributor>& type) {
  type.Base<Zone>()
      .Field("distributeSettings", &ZoneSocketDistributor::distributeSettings)
      .Field("sockets", &ZoneSocketDistributor::sockets)
      .Field("firstStart", &ZoneSocketDistributor::firstStart);
}

void ZoneSocketDistributor::OnFirstFrame() {
  // Content that sets firstStart keeps its own list; otherwise the sockets found here, inactive
  // ones included, replace it.
  if (!std::exchange(firstStart, true)) sockets = GetComponentsInChildren<Socket>(Engine::Inactive::Include);
}

void ZoneSocketDistributor::OnDraggableDrop(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (!Enabled() || !drag.draggable) return;
  const auto handler = drag.draggable->GetComponent<SocketHandlerBase>();
  if (!handler) return;

  // Removal comes before the search, so the old socket is tried like the others. The handler is
  // tested again afterwards in case the removal destroyed it.
  if (const auto current = handler->CurrentSocket(); current && std::ranges::count(sockets, current) > 0) {
    current->TryToRemove(*handler);
    if (!handler) return;
  }
  switch (distributeSettings) {
    case DistributeSettings::Random: return AddToRandomSocket(*handler, &zone, &drag);
    case DistributeSettings::FirstFree: return AddToFirstSocket(*handler, &zone, &drag);
    default: return AddToClosestSocket(*handler, &zone, &drag);
  }
}

void ZoneSocketDistributor::AddToFirstSocket(SocketHandlerBase& handler, const ZoneEventData* zone,
                                             const DraggableEventData* drag) {
  // Loops over a copy, so a listener that changes sockets during a receive can't upset the loop.
  for (Socket* socket : Sockets(sockets)) {
    if (socket && socket->CanReceive(handler, zone, drag) && socket->TryToReceive(handler, zone, drag)) return;
  }
}

void ZoneSocketDistributor::AddToRandomSocket(SocketHandlerBase& handler, const ZoneEventData* zone,
                                              const DraggableEventData* drag) {
  for (Sockets untried = sockets; !untried.empty();) {
    // Draws without replacement: a socket that refuses, or a null entry, is erased, so there are
    // at most as many rounds as entries.
    const auto drawn = untried.begin() + Engine::Random::Range(0, static_cast<int>(untried.size()));
    if (*drawn && (*drawn)->TryToReceive(handler, zone, drag)) return;
    untried.erase(drawn);
  }
}

void ZoneSocketDistributor::AddToClosestSocket(SocketHandlerBase& handler, const ZoneEventData* zone,
                                               const DraggableEventData* drag) {
  Sockets untried = sockets;
  while (const auto closest = GetClosestSocket(handler, zone, drag, untried)) {
    // Erased before the try, so a refusal moves on to the next nearest instead of finding this one
    // again.
    std::erase(untried, closest);
    if (closest->TryToReceive(handler, zone, drag)) return;
  }
}

Engine::Ref<Socket> ZoneSocketDistributor::GetClosestSocket(const Engine::Component& draggable,
                                                            const ZoneEventData* zone, const DraggableEventData* drag,
                                                            const Sockets& socketsList) {
  const auto handler = draggable.GetComponent<DraggableSocketHandler>();
  Engine::Ref<Socket> closest;
  float least = 100;
  for (Socket* socket : socketsList) {
    // An object without a DraggableSocketHandler qualifies for no socket, so the result is null.
    if (!socket || !handler || !socket->CanReceive(*handler, zone, drag)) continue;
    const float distance = glm::distance(socket->GetTransform().Position(), draggable.GetTransform().Position());
    if (distance < least) {
      least = distance;
      closest = socket;
    }
  }
  return closest;
}

}  // namespace Framework::Core
