/*
 * Keeps track of the socket an object is in, looks up the object's tag entries and raises its side
 * of the socket events. The lookups share `FirstOf` and differ in what they match and whether
 * disabled entries count. Most events pass through `Announce`, which copes with listeners that
 * destroy the object or the socket. `_currentSocket` is set before the receiving event and cleared
 * after the removed one, so listeners of both can still ask where the object is.
 */
#include "framework/core/sockets/socket_handler_base.h"

#include "framework/core/sockets/socket.h"

namespace Framework::Core {
namespace {

// The result points into the list itself, so callers can change the entry, but it is valid only
// until the list is resized or reassigned. With several matches the earliest wins.
template <class F>
SocketHandlerTagData* FirstOf(std::vector<SocketHandlerTagData>& entries, F matches) {
  const auto found = std::ranges::find_if(entries, matches);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

REGISTER_TYPE(SocketHandlerBase, "Framework.Core.Sockets.SocketHandlerBase");

// `DiscardFromCurrentSocket` and `DropInFront` are pure virtual here; a pointer to a virtual
// member calls the override, so registering them on this class is enough.
void SocketHandlerBase::Describe(Engine::TypeBuilder<SocketHandlerBase>& type) {
  type.Base<Engine::Behaviour>()
      .Field("tagData", &SocketHandlerBase::tagData)
      .Field("socketEnter", &SocketHandlerBase::socketEnter)
      .Field("socketExit", &SocketHandlerBase::socketExit)
      .Field("socketReceiving", &SocketHandlerBase::socketReceiving)
      .Field("socketReceived", &SocketHandlerBase::socketReceived)
      .Field("socketRemove", &SocketHandlerBase::socketRemove)
      .Field("SendEnterExitTarget", &SocketHandlerBase::SendEnterExitTarget)
      .Field("SendReceiveRemoveTarget", &SocketHandlerBase::SendReceiveRemoveTarget)
      .Property("CurrentSocket", &SocketHandlerBase::CurrentSocket)
      .Property("InSocket", &SocketHandlerBase::InSocket)
      .Method("SetActiveTagData", &SocketHandlerBase::SetActiveTagData)
      .Method("DiscardFromCurrentSocket", &SocketHandlerBase::DiscardFromCurrentSocket)
      .Method("DropInFront", &SocketHandlerBase::DropInFront);
}

SocketHandlerTagData* SocketHandlerBase::GetTagData(const SocketTag* socketTag) {
  return FirstOf(tagData, [&](const auto& entry) { return SocketTag::Same(entry.tag, socketTag); });
}

// Disabled entries count, so a removal still finds the entry whose collider effects it must undo
// if that entry was switched off while the object sat in the socket.
SocketHandlerTagData* SocketHandlerBase::GetTagData(const Socket& socket) {
  return FirstOf(tagData, [&](const auto& entry) { return socket.HasTag(entry.tag); });
}

// A null tag finds nothing, not even an entry whose own tag is null.
SocketHandlerTagData* SocketHandlerBase::HasTag(const SocketTag* socketTag, bool includeDisabled) {
  return FirstOf(tagData, [&](const auto& entry) {
    return socketTag && SocketTag::Same(entry.tag, socketTag) && (entry.enabled || includeDisabled);
  });
}

SocketHandlerTagData* SocketHandlerBase::HasTag(std::string_view socketTagName, bool exactComparison) {
  // An empty text is contained in every name, so an inexact search would otherwise return the
  // first entry that has a tag.
  if (socketTagName.empty()) return nullptr;
  return FirstOf(tagData,
                 [&](const auto& entry) { return entry.tag && entry.tag->IsNamed(socketTagName, exactComparison); });
}

// Can pick another entry than `GetTagData` does for the same socket: with socket tags A, B and
// entries in the order B, A, this gives the entry for A, the other the one for B.
SocketHandlerTagData* SocketHandlerBase::HasTag(const SocketTags& socketTags) {
  for (const SocketTag* tag : socketTags) {
    if (SocketHandlerTagData* entry = HasTag(tag, true)) return entry;
  }
  return nullptr;
}

// The search includes disabled entries, or an entry once switched off could not be switched on
// again. Only the first match changes, and an unknown tag changes nothing.
void SocketHandlerBase::SetActiveTagData(const SocketTag* socketTag, bool active) {
  if (SocketHandlerTagData* entry = HasTag(socketTag, true)) entry->enabled = active;
}

// Tells the transform target, then the subscribers in code, then the wired event. Whether the
// objects are alive is asked anew each time, since a listener of the step before may have
// destroyed them.
template <class Event, class... Records>
void SocketHandlerBase::Announce(const FrameworkEventTransform& target, const Event& event,
                                 const FrameworkSocketDelegate& wired, Socket& socket, const Records&... records) {
  if (IsAlive() && socket.IsAlive()) target.Invoke(socket.GetTransform());
  if (IsAlive()) event.Raise(socket, records...);
  if (IsAlive() && socket.IsAlive()) wired.Invoke(socket);
}

bool SocketHandlerBase::ShouldBeReceivedBySocket(Socket& socket, const ZoneEventData* zoneData,
                                                 const DraggableEventData* drag) {
  return shouldBeReceivedBySocket.All(socket, zoneData, drag);
}

void SocketHandlerBase::ReceivingBySocket(Socket& socket, const ZoneEventData*, ReceiveData&) {
  // Set before the announcement, so that listeners already find the object in this socket.
  _currentSocket = socket;
  Announce(SendReceiveRemoveTarget, onReceivingBySocket, socketReceiving, socket);
}

void SocketHandlerBase::ReceivedBySocket(Socket& socket, const ZoneEventData*, ReceiveData&) {
  AnnounceReceived(socket);
}

void SocketHandlerBase::AnnounceReceived(Socket& socket) {
  Announce(SendReceiveRemoveTarget, onReceivedBySocket, socketReceived, socket);
}

void SocketHandlerBase::RemovedFromSocket(Socket& socket, bool) {
  Announce(SendReceiveRemoveTarget, onRemovedFromSocket, socketRemove, socket);
  // A listener may have put the object into another socket, or back into this one. The first
  // comparison protects the new socket, the second the return; only an object that is really out
  // loses its socket.
  if (_currentSocket == &socket && !socket.HasElement(this)) _currentSocket = nullptr;
}

void SocketHandlerBase::OnOverSocketEnter(Socket& socket, const ZoneEventData& zoneData,
                                          const DraggableEventData& drag) {
  Announce(SendEnterExitTarget, onOverSocketEnter, socketEnter, socket, zoneData, drag);
}

void SocketHandlerBase::OnOverSocketExit(Socket& socket, const ZoneEventData& zoneData,
                                         const DraggableEventData& drag) {
  Announce(SendEnterExitTarget, onOverSocketExit, socketExit, socket, zoneData, drag);
}

// Staying and dragging reach only subscribers in code; they have no transform target or wired
// event.
void SocketHandlerBase::OnOverSocketStay(Socket& socket, const ZoneEventData& zoneData,
                                         const DraggableEventData& drag) {
  if (IsAlive()) onOverSocketStay.Raise(socket, zoneData, drag);
}

void SocketHandlerBase::OnOverSocketDrag(Socket& socket, const ZoneEventData& zoneData,
                                         const DraggableEventData& drag) {
  onOverSocketDrag.Raise(socket, zoneData, drag);
}

}  // namespace Framework::Core
