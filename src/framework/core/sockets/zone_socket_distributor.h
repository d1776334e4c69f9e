#pragma once

#include "framework/core/sockets/socket.h"

namespace Framework::Core {

/// A zone that hands a dropped object to one of the sockets on or below it, in place of announcing the drop.
class ZoneSocketDistributor : public Zone {
 public:
  enum class DistributeSettings { Closest = 0, FirstFree = 1, Random = 2 };
  using Sockets = std::vector<Engine::Ref<Socket>>;

  static void Describe(Engine::TypeBuilder<ZoneSocketDistributor>& type);

  DistributeSettings distributeSettings = DistributeSettings::Closest;
  /// Collected on the first frame.
  Sockets sockets;

  void OnDraggableDrop(const ZoneEventData& zone, const DraggableEventData& drag) override;
  void AddToFirstSocket(SocketHandlerBase& handler, const ZoneEventData* zone, const DraggableEventData* drag);
  void AddToRandomSocket(SocketHandlerBase& handler, const ZoneEventData* zone, const DraggableEventData* drag);
  void AddToClosestSocket(SocketHandlerBase& handler, const ZoneEventData* zone, const DraggableEventData* drag);
  /// The nearest that would take the object; of equals, the earlier. Null if none is within 100 units.
  static Engine::Ref<Socket> GetClosestSocket(const Engine::Component& draggable, const ZoneEventData* zone,
                                              const DraggableEventData* drag, const Sockets& socketsList);

 private:
  void OnFirstFrame() override;

  bool firstStart = false;
};

}  // namespace Framework::Core
