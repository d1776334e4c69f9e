#pragma once

#include "framework/core/drag/draggable.h"
#include "framework/core/sockets/draggable_snap.h"
#include "framework/core/sockets/socket_handler_base.h"
#include "framework/core/sockets/socket_position_handler.h"

namespace Framework::Core {

/// Lets the `Draggable` on its object be dropped into sockets, snap there, and be dragged out again.
class DraggableSocketHandler : public SocketHandlerBase {
 public:
  using SnapModule = Core::SnapModule;

  static void Describe(Engine::TypeBuilder<DraggableSocketHandler>& type);

  Engine::Ref<Draggable> draggable;
  /// The socket must allow it too.
  bool allowSnapPreview = true;
  /// The object's first child is always among them.
  std::vector<SnapModule> snapModules;
  /// The preview has arrived at this anchor, or has let go of it.
  Engine::Event<Engine::Transform&> onSnappedToSocket, onUnsnappedFromSocket;
  FrameworkEvent<> snappedToSocket, unsnappedFromSocket;
  /// What leaving a socket puts back, recorded at creation. For a circle, the size's x is the radius.
  Engine::Vec2 originalDraggableColliderSize, originalDraggableColliderOffset, originalSupportColliderOffset;
  OverrideSnappingOffset overrideSnappingOffset;

  static bool HasSocketDistributor(const SocketBase& socket);
  /// Whether the preview moves along an axis that has this mode.
  static bool ShouldSnapOnEnter(ReceiveData::SnapAxisMode snapMode);
  bool ShouldTryToDoPlacement() const { return !InSocket(); }

  bool DiscardFromCurrentSocket(bool drop) override;
  void DropInFront(Engine::Ref<Zone> zone) override;

  bool OnlyHoverAndDontReceive(Socket& socket) override;
  bool ShouldBeReceivedBySocket(Socket& socket, const ZoneEventData* zoneData, const DraggableEventData* drag) override;
  void ReceivedBySocket(Socket& socket, const ZoneEventData* zoneData, ReceiveData& animationData) override;
  void RemovingFromSocket(Socket& socket) override;
  void RemovedFromSocket(Socket& socket, bool setNullParent) override;
  void OnOverSocketEnter(Socket& socket, const ZoneEventData& zoneData, const DraggableEventData& drag) override;
  void OnOverSocketExit(Socket& socket, const ZoneEventData& zoneData, const DraggableEventData& drag) override;
  void OnOverSocketStay(Socket& socket, const ZoneEventData& zoneData, const DraggableEventData& drag) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  /// A receive that has not been announced as done yet.
  struct Snap {
    Engine::Ref<Socket> socket;
    bool turnUpright;
  };

  void FindDraggable();
  void ApplyColliderEffects(const SocketHandlerTagData& data, bool undo);
  bool IsWellPlaced(const Socket& socket, const SocketHandlerTagData& data, const ZoneEventData& zoneData) const;
  bool MeetsRestrictions(const Socket& socket, const Engine::Collider& area) const;
  Engine::Vec2 PositionIn(Socket& socket, const ReceiveData& data, const ZoneEventData* zoneData) const;
  void Glide(Socket& socket, Engine::Vec2 offset, const SocketHandlerTagData& data, const ReceiveData& animationData);
  void Place(Socket& socket, Engine::Vec2 offset, const SocketHandlerTagData& data);
  void ReceivedBySocketEnd();
  void LeaveWhenDragged();
  void StartPreview(Socket& socket, const ZoneEventData& zoneData);
  void OnSnapped(const DraggableSnap::Targets& targets, Engine::Ref<Engine::Transform> anchor);
  void OnUnSnapped(const DraggableSnap::Targets& targets, Engine::Ref<Engine::Transform> anchor);

  DraggableSnap _snapper;
  std::optional<Snap> _snap;
  /// Changes with every receive and removal, so that a step can tell whether a listener has overtaken it.
  unsigned _moves = 0;
  /// No preview from the end of a snap until the object next leaves a socket's area.
  bool snapDisabled = false;
};

}  // namespace Framework::Core
