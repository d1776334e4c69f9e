#pragma once

#include "framework/core/sockets/socket_base.h"

namespace Framework::Core {

/// The part of an object that lets it sit in a socket: which ones it fits, where it is, and its side of the events.
class SocketHandlerBase : public Engine::Behaviour {
 public:
  using FrameworkSocketDelegate = FrameworkEvent<Engine::Ref<Socket>>;
  using HoverEvent = Engine::Event<Socket&, const ZoneEventData&, const DraggableEventData&>;

  static void Describe(Engine::TypeBuilder<SocketHandlerBase>& type);

  /// All must agree. The records are null when code, not a finger, brings the object.
  Engine::Predicates<Socket&, const ZoneEventData*, const DraggableEventData*> shouldBeReceivedBySocket;
  Engine::Predicates<Socket&> shouldBeRemovedFromSocket;
  /// In order of priority.
  std::vector<SocketHandlerTagData> tagData;

  /// Another object is coming to this one's socket, or leaving it.
  Engine::Event<SocketHandlerBase&> onSocketRemovingAction, onSocketReceivingAction, onSocketRemovedAction,
      onSocketReceivedAction;
  /// `CurrentSocket` is set from "receiving" until after "removed".
  Engine::Event<Socket&> onBeforeRecevingTry, onAfterRecevingTry, onReceivingBySocket, onReceivedBySocket,
      onRemovedFromSocket;
  HoverEvent onOverSocketEnter, onOverSocketExit, onOverSocketStay, onOverSocketDrag;
  FrameworkSocketDelegate socketEnter, socketExit, socketReceiving, socketReceived, socketRemove;
  /// These get the socket's transform.
  FrameworkEventTransform SendEnterExitTarget, SendReceiveRemoveTarget;

  Engine::Ref<Socket> CurrentSocket() const { return _currentSocket; }
  void SetCurrentSocket(Engine::Ref<Socket> socket) { _currentSocket = socket; }
  bool InSocket() const { return _currentSocket != nullptr; }

  // These give the first matching entry of `tagData`, or null. Only the one that says so skips disabled entries.
  SocketHandlerTagData* GetTagData(const SocketTag* socketTag);
  SocketHandlerTagData* GetTagData(const Socket& socket);
  SocketHandlerTagData* HasTag(const SocketTag* socketTag, bool includeDisabled = false);
  /// Unless exact, the text is looked for in the lower-cased names.
  SocketHandlerTagData* HasTag(std::string_view socketTagName, bool exactComparison);
  /// Here the order of `socketTags` decides.
  SocketHandlerTagData* HasTag(const SocketTags& socketTags);
  void SetActiveTagData(const SocketTag* socketTag, bool active);

  /// True if it is in no socket, or has left it.
  virtual bool DiscardFromCurrentSocket(bool drop) = 0;
  /// Falls to the floor in front of the zone; without one, straight down.
  virtual void DropInFront(Engine::Ref<Zone> zone) = 0;

  // For sockets to call.
  virtual bool OnlyHoverAndDontReceive(Socket&) { return false; }
  virtual bool ShouldBeReceivedBySocket(Socket& socket, const ZoneEventData* zoneData, const DraggableEventData* drag);
  virtual bool ShouldBeRemovedFromSocket(Socket& socket) { return shouldBeRemovedFromSocket.All(socket); }
  void OnBeforeRecevingTry(Socket& socket) { onBeforeRecevingTry.Raise(socket); }
  void OnAfterRecevingTry(Socket& socket) { onAfterRecevingTry.Raise(socket); }
  virtual void ReceivingBySocket(Socket& socket, const ZoneEventData* zoneData, ReceiveData& animationData);
  virtual void ReceivedBySocket(Socket& socket, const ZoneEventData* zoneData, ReceiveData& animationData);
  virtual void RemovingFromSocket(Socket&) {}
  virtual void RemovedFromSocket(Socket& socket, bool setNullParent);
  virtual void SocketReceivingAction(SocketHandlerBase& other) { onSocketReceivingAction.Raise(other); }
  virtual void SocketReceivedAction(SocketHandlerBase& other) { onSocketReceivedAction.Raise(other); }
  virtual void SocketRemovingAction(SocketHandlerBase& other) { onSocketRemovingAction.Raise(other); }
  virtual void SocketRemovedAction(SocketHandlerBase& other) { onSocketRemovedAction.Raise(other); }
  virtual void OnOverSocketEnter(Socket& socket, const ZoneEventData& zoneData, const DraggableEventData& drag);
  virtual void OnOverSocketExit(Socket& socket, const ZoneEventData& zoneData, const DraggableEventData& drag);
  virtual void OnOverSocketStay(Socket& socket, const ZoneEventData& zoneData, const DraggableEventData& drag);
  virtual void OnOverSocketDrag(Socket& socket, const ZoneEventData& zoneData, const DraggableEventData& drag);

 protected:
  void AnnounceReceived(Socket& socket);

 private:
  template <class Event, class... Records>
  void Announce(const FrameworkEventTransform& target, const Event& event, const FrameworkSocketDelegate& wired,
                Socket& socket, const Records&... records);

  Engine::Ref<Socket> _currentSocket;
};

}  // namespace Framework::Core
