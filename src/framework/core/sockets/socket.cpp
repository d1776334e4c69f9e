/*
 * Decides whether an object carried over a zone, or handed in by code, becomes an element of the
 * socket, and when it leaves again. Zone events pass through ForEachHandler, which wraps the drag
 * in a Hover for the handlers on the object; a drop goes on to TryToReceive, CanReceive and
 * Receive. When the snap ends, DispatchReceivedEvent announces the arrival. The TryToRemove forms
 * meet in Remove, which takes the element off the list before announcing it gone. Both directions
 * share the elements list, while draggables pairs the start of a hover with its end.
 */
#include "framework/core/sockets/socket.h"

#include "engine/core/random.h"

// Any listener may destroy the socket or the object, or move the object elsewhere. Their memory lasts to the end of the
// frame, so each step only has to ask whether it still applies.
namespace Framework::Core {

using Engine::GameObject;
using Engine::Ref;

REGISTER_TYPE(Socket, "Framework.Core.Sockets.Socket");

// A pointer to an overloaded method is ambiguous and carries no default arguments, so the
// overloaded methods are bound through lambdas that settle both.
void Socket::Describe(Engine::TypeBuilder<Socket>& type) {
  type.Base<SocketBase>()
      .Field("firstStart", &Socket::firstStart)
      .Method("TryToReceive", [](Socket& socket, GameObject& go) { return socket.TryToReceive(go); })
      .Method("TryToReceive", [](Socket& socket, Engine::Transform& t) { return socket.TryToReceive(t); })
      .Method("TryToRemove", [](Socket& socket, GameObject& go, bool drop,
                                bool supressWarnings) { return socket.TryToRemove(go, drop, supressWarnings); })
      .Method("TryToRemove",
              [](Socket& socket, RemoveItemOptions options, bool drop, bool supressErrors, bool skipChecks) {
                return socket.TryToRemove(options, drop, supressErrors, skipChecks);
              })
      .Method("TryToRemoveAll", &Socket::TryToRemoveAll)
      .Method("HoldMe", [](Socket& socket, GameObject& go) { socket.HoldMe(go); });
}

// Settles the list that content or cloning left behind before the zone can send anything.
void Socket::OnCreate() {
  const bool lostElements = std::erase(elements, nullptr) > 0;
  // Those that content lists, or that were cloned along with the socket, could otherwise never be dragged out.
  for (SocketHandlerBase* element : elements) {
    if (!element->InSocket()) element->SetCurrentSocket(this);
  }
  // One event stands for all the empty slots erased above: three lost elements still give a single
  // removal.
  if (lostElements) DispatchRemovedEvent(_currentReceivingHandlerBase);
  // Swapping the zone for itself is what subscribes the listeners. Without a zone the socket can
  // still be used from code, hence a warning and no failure.
  if (!SwapZone(zone)) Engine::Log::Warning("{} No Zone found on <b>{}</b>!", GetType().Name(), Name());
}

void Socket::OnFirstFrame() {
  // The flag is cleared before receiving starts, so a later call does nothing.
  if (!std::exchange(firstStart, false)) return;
  for (DraggableSocketHandler* handler : GetComponentsInChildren<DraggableSocketHandler>(Engine::Inactive::Include)) {
    // Only direct children count, as a handler further down may belong to a nested socket.
    // Receiving one child runs listeners that may destroy the next, hence the null test.
    if (!handler || handler->GetTransform().Parent() != &GetTransform() || HasElement(handler)) continue;
    // Muted on the socket's own settings, because Duplicate leaves the sound out of the copy made
    // for a receive.
    const float volume = std::exchange(receiveData.receiveVolume, 0);
    TryToReceive(*handler, nullptr, nullptr, ReceivingSetting::DisableTweens());
    receiveData.receiveVolume = volume;
  }
}

bool Socket::HasTag(const SocketTags& socketTags) const {
  return std::ranges::any_of(socketTags, [this](const SocketTag* tag) { return HasTag(tag); });
}

// Tags match by name, so two different tag objects with the same name count as equal.
bool Socket::HasTag(const SocketTag* socketTag) const { return socketTag && HasTag(socketTag->Name(), true); }

bool Socket::HasTag(std::string_view socketTagName, bool exactComparison) const {
  return std::ranges::any_of(tags,
                             [&](const SocketTag* tag) { return tag && tag->IsNamed(socketTagName, exactComparison); });
}

/// One handler of a carried object, during one zone event.
struct Socket::Hover {
  bool IsPresent() const { return socket.IsAlive() && handler.IsAlive(); }
  // Passes the drag records on, so the collider test in CanReceive applies here, unlike in a
  // receive from code.
  bool IsReceivable() const { return socket.CanReceive(handler, &zoneData, &drag); }

  /// The socket's code hears first, then its content, then the handler.
  void Announce(const HoverEvent& event, const FrameworkEvent<>* wired, const FrameworkEventTransform* target,
                decltype(&SocketHandlerBase::OnOverSocketEnter) tell) const {
    if (IsPresent()) event.Raise(socket, *handler.GetComponent<SocketHandlerBase>(), zoneData, drag);
    if (IsPresent() && wired) wired->Invoke();
    if (IsPresent() && target) target->Invoke(handler.GetTransform());
    // The pointer selects one of the handler's hover callbacks, which share a signature.
    if (IsPresent()) (handler.*tell)(socket, zoneData, drag);
  }

  // These are references, so a Hover is good only during the zone event it was built in.
  Socket& socket;
  SocketHandlerBase& handler;
  const ZoneEventData& zoneData;
  const DraggableEventData& drag;
};

// Runs the action for the handler components on the carried object. They are collected up front,
// and an action may destroy one still to come, so each is tested just before its turn.
template <class F>
void Socket::ForEachHandler(const ZoneEventData& zoneData, const DraggableEventData& drag, F action) {
  if (!IsOn() || !drag.draggable) return;
  for (SocketHandlerBase* handler : drag.draggable->GetComponents<SocketHandlerBase>()) {
    if (handler) action(Hover{*this, *handler, zoneData, drag});
  }
}

bool Socket::IsHovering(const Hover& hover) const {
  return hover.drag.draggable && std::ranges::count(draggables, hover.drag.draggable) > 0;
}

// Without `wired`, code listeners and the handler hear of the start, but draggableEnter and
// SendEnterExitTarget stay quiet. Slots of destroyed draggables are cleared here, so they don't
// pile up.
void Socket::BeginHover(const Hover& hover, bool wired) {
  hover.Announce(onEnteringOverSocket, wired ? &draggableEnter : nullptr, wired ? &SendEnterExitTarget : nullptr,
                 &SocketHandlerBase::OnOverSocketEnter);
  std::erase(draggables, nullptr);
  draggables.push_back(hover.drag.draggable);
}

void Socket::EndHover(const Hover& hover) {
  // Taken off the list first, so an exit that a listener sets off during the announcement finds no
  // hover and is not announced twice.
  std::erase(draggables, hover.drag.draggable);
  hover.Announce(onExitingFromSocket, &draggableExit, &SendEnterExitTarget, &SocketHandlerBase::OnOverSocketExit);
}

void Socket::OnDraggableEnter(const ZoneEventData& zoneData, const DraggableEventData& drag) {
  // Its last exit went unheard if the socket or the zone was disabled at the time.
  std::erase(draggables, drag.draggable);
  ForEachHandler(zoneData, drag, [this](const Hover& hover) {
    if (hover.IsReceivable() && !IsHovering(hover)) BeginHover(hover, true);
  });
}

void Socket::OnDraggableExit(const ZoneEventData& zoneData, const DraggableEventData& drag) {
  ForEachHandler(zoneData, drag, [this](const Hover& hover) {
    // Does not ask whether the object is still receivable: a hover that began must get its end,
    // even if the socket has filled up since.
    if (IsHovering(hover)) EndHover(hover);
  });
}

void Socket::OnDraggableStay(const ZoneEventData& zoneData, const DraggableEventData& drag) {
  ForEachHandler(zoneData, drag, [this](const Hover& hover) {
    // Whether an object is receivable can change while it is held over the socket. If a full
    // socket gets a free place, the hover starts here; if it fills up, the hover ends here.
    if (hover.IsReceivable()) {
      if (!IsHovering(hover)) BeginHover(hover, false);
      hover.Announce(onStayingOverSocket, &draggableStay, nullptr, &SocketHandlerBase::OnOverSocketStay);
    } else if (IsHovering(hover)) {
      EndHover(hover);
    }
  });
}

void Socket::OnDraggableDrag(const ZoneEventData& zoneData, const DraggableEventData& drag) {
  ForEachHandler(zoneData, drag, [this](const Hover& hover) {
    // A drag neither starts nor ends a hover; the stay event keeps that up to date.
    if (hover.IsReceivable() && IsHovering(hover)) {
      hover.Announce(onDraggingOverSocket, &draggableDrag, nullptr, &SocketHandlerBase::OnOverSocketDrag);
    }
  });
}

void Socket::OnDraggableDrop(const ZoneEventData& zoneData, const DraggableEventData& drag) {
  bool received = false;
  // The object may carry several handlers, but the first one received settles the drop: after a
  // success, || no longer calls TryToReceive.
  ForEachHandler(zoneData, drag,
                 [&](const Hover& hover) { received = received || TryToReceive(hover.handler, &zoneData, &drag); });
}

bool Socket::CanReceive(SocketHandlerBase& handler, const ZoneEventData* zoneData, const DraggableEventData* drag,
                        const ReceivingSetting& setting) {
  if (!IsOpen() || !handler.IsAlive() || !handler.Enabled() || handler.InSocket()) return false;
  // Receiving makes the object a child of the socket, so taking in an ancestor of the socket would
  // close a loop in the hierarchy.
  if (GetTransform().IsChildOf(handler.GetTransform())) return false;
  // With a limit of 3 and 3 elements the object is refused, unless discardOldestItem is set. A
  // limit of 0 needs its own test, because IsFull is false for it.
  if (!setting.ignoreMaxLimit && (maxAcceptedItems == 0 || (IsFull() && !discardOldestItem))) return false;
  if (zoneData && !colliders.empty() &&
      SocketPositionHandler::GetEligibleColliders(*this, zoneData->OverlapingColliders).empty()) {
    return false;
  }
  // A predicate may run code that destroys the handler, so it is tested again before it has its
  // own say.
  return shouldReceiveSocketHandler.All(handler, zoneData, drag) && handler.IsAlive() &&
         handler.ShouldBeReceivedBySocket(*this, zoneData, drag);
}

bool Socket::TryToReceive(SocketHandlerBase& handler, const ZoneEventData* zoneData, const DraggableEventData* drag,
                          const ReceivingSetting& setting) {
  if (!IsOpen() || !handler.IsAlive()) return false;
  const auto announce = [&](const HandlerEvent& event, void (SocketHandlerBase::*tell)(Socket&)) {
    if (IsAlive()) event.Raise(*this, handler);
    if (handler.IsAlive()) (handler.*tell)(*this);
  };

  // Listeners may change what CanReceive looks at, for example by freeing a place, so this comes
  // before the test. The event after the try also comes for an object that CanReceive refused.
  announce(onBeforeRecevingTry, &SocketHandlerBase::OnBeforeRecevingTry);
  bool received = false;
  if (CanReceive(handler, zoneData, drag, setting)) {
    if (handler.OnlyHoverAndDontReceive(*this)) return false;
    received = Receive(handler, zoneData, setting);
  }
  announce(onAfterRecevingTry, &SocketHandlerBase::OnAfterRecevingTry);
  return received;
}

bool Socket::TryToReceive(GameObject& go, const ZoneEventData* zoneData, const DraggableEventData* drag,
                          const ReceivingSetting& setting) {
  if (const auto handler = go.GetComponent<SocketHandlerBase>()) return TryToReceive(*handler, zoneData, drag, setting);
  Engine::Log::Warning("{} TryToReceive() <b>{}</b> missing SocketHandlerBase!", GetType().Name(), go.Name());
  return false;
}

bool Socket::Receive(SocketHandlerBase& handler, const ZoneEventData* zoneData, const ReceivingSetting& setting) {
  // Until ReceivingBySocket the object must belong to no socket; after it, the object must have
  // this one as its CurrentSocket. Each question is asked again after code that may have changed
  // the answer.
  const auto isFree = [&] { return IsAlive() && handler.IsAlive() && !handler.InSocket(); };
  const auto isHere = [&] { return handler.IsAlive() && handler.CurrentSocket() == this; };

  // IsFull needs a limit above 0, so there is an element at index 0 to push out.
  if (!setting.ignoreMaxLimit && IsFull() && discardOldestItem) TryToRemove(*ElementAt(0), true);
  if (!isFree()) return false;
  // Kept for a DispatchReceivedEvent that names no handler.
  _currentReceivingHandlerBase = handler;
  if (setting.sendElementEvent) TellOthers(&SocketHandlerBase::SocketReceivingAction, handler);
  if (!isFree()) return false;

  // What listeners change in this copy doesn't stick to the socket. From a snapDuration of 0.1, an
  // override of 0.01 gives 0.01, disableTweens alone gives 0, and neither leaves 0.1.
  ReceiveData data = receiveData.Duplicate();
  if (setting.overrideTweenDuration > 0) {
    data.snapDuration = setting.overrideTweenDuration;
  } else if (setting.disableTweens) {
    data.snapDuration = 0;
  }

  handler.ReceivingBySocket(*this, zoneData, data);
  if (isHere()) onReceivingHandlerBase.Raise(*this, handler, data);
  if (isHere()) handlerReceiving.Invoke();
  if (isHere()) SendReceiveRemoveTarget.Invoke(handler.GetTransform());
  if (!isHere()) return false;

  // Empty slots go before the sorting below, which uses list positions: in A, destroyed, C, the
  // last one gets order 1 and not 2.
  std::erase(elements, nullptr);
  if (setting.addToElementList && !HasElement(&handler)) elements.emplace_back(handler);
  handler.ReceivedBySocket(*this, zoneData, data);
  if (setting.sendElementEvent && isHere()) TellOthers(&SocketHandlerBase::SocketReceivedAction, handler);

  // Read from the socket's settings, not from this receive's copy, since the sorting concerns all
  // elements.
  if (receiveData.snapAxisY == ReceiveData::SnapAxisMode::BaseInsideCollider) {
    UpdateSortingByYPosition();
  } else {
    UpdateSorting(elements);
  }
  return true;
}

void Socket::DispatchReceivedEvent(Ref<SocketHandlerBase> handler) {
  if (!handler) handler = _currentReceivingHandlerBase;
  if (!IsOpen() || !handler) return;
  // Physics stops here and not in Receive, so it waits for this announcement. DispatchRemovedEvent
  // switches it on again.
  if (disableElements) ToggleElement(*handler, false);
  onReceivedHandlerBase.Raise(*this, *handler);
  if (IsAlive()) handlerReceived.Invoke();
  // The reference is tested again, as it turns null if a listener destroyed the object.
  if (IsAlive() && handler) SendReceiveRemoveTarget.Invoke(handler->GetTransform());
}

// Walks a snapshot, because an element may remove itself or others when told. Those that have left
// the list by their turn are passed over.
void Socket::TellOthers(void (SocketHandlerBase::*action)(SocketHandlerBase&), SocketHandlerBase& handler) {
  for (SocketHandlerBase* element : Elements()) {
    if (element != &handler && HasElement(element)) (element->*action)(handler);
  }
}

// Unlike receiving, this does not ask whether the socket's object is active in the hierarchy.
bool Socket::CanRemove(SocketHandlerBase& handler) {
  return IsOn() && shouldRemoveSocketHandler.All(handler) && handler.ShouldBeRemovedFromSocket(*this);
}

bool Socket::TryToRemove(SocketHandlerBase& handler, bool drop, bool supressWarnings) {
  if (!IsOn() || !HasElement(&handler)) {
    if (!supressWarnings) {
      Engine::Log::Warning("The item you are trying to remove {} is not in the socket list!", handler.Name());
    }
    return false;
  }
  if (!CanRemove(handler)) return false;
  // Both sides have agreed, but the handler is still on the list when it hears this.
  handler.RemovingFromSocket(*this);
  Remove(handler, drop);
  return true;
}

bool Socket::TryToRemove(GameObject& go, bool drop, bool supressWarnings) {
  if (const auto handler = go.GetComponent<SocketHandlerBase>()) return TryToRemove(*handler, drop, supressWarnings);
  Engine::Log::Warning("{}TryToRemove() <b>{}</b> missing {}", GetType().Name(), go.Name(),
                       Engine::TypeOf<DraggableSocketHandler>().Name());
  return false;
}

bool Socket::TryToRemove(Draggable& draggable, bool drop, bool supressWarnings) {
  return TryToRemove(draggable.GetGameObject(), drop, supressWarnings);
}

// Picks from a shrinking snapshot. With A, B, C and Last, if C refuses, it is struck out and B is
// tried next.
Ref<SocketHandlerBase> Socket::TryToRemove(RemoveItemOptions options, bool drop, bool supressErrors, bool skipChecks) {
  SocketHandlers candidates = Elements();
  while (const Ref<SocketHandlerBase> picked = Pick(candidates, options)) {
    // Calling Remove directly also leaves out the handler's RemovingFromSocket, not just the
    // questions.
    if (skipChecks) {
      if (!IsOn()) return nullptr;
      Remove(*picked, drop);
      return picked;
    }
    if (TryToRemove(*picked, drop, supressErrors)) return picked;
    // Each round strikes out at least the one just tried, so the loop ends even if all refuse.
    std::erase_if(candidates, [&](const auto& candidate) { return !candidate || candidate == picked; });
  }
  return nullptr;
}

Ref<SocketHandlerBase> Socket::Pick(const SocketHandlers& from, RemoveItemOptions options) const {
  if (from.empty()) return nullptr;
  switch (options) {
    case RemoveItemOptions::First: return from.front();
    case RemoveItemOptions::Last: return from.back();
    case RemoveItemOptions::Random: return from[Engine::Random::Range(0, static_cast<int>(from.size()))];
  }
  // Reached only by a number outside the enum, since each case above returns.
  throw std::logic_error(GetType().Name() + "Invalid receive option: " + Engine::EnumName(options));
}

bool Socket::TryToRemoveAll(bool drop, bool supressErrors) {
  // Removing changes the list and may take further elements with it, so the loop runs over a copy
  // and checks that each is still listed.
  const SocketHandlers all = Elements();
  for (auto element = all.rbegin(); element != all.rend(); ++element) {
    if (HasElement(*element)) TryToRemove(**element, drop, supressErrors);
  }
  return Count() == 0;
}

void Socket::ForceRemoveFromElements(SocketHandlerBase& handler) { std::erase(elements, &handler); }

void Socket::Remove(SocketHandlerBase& handler, bool drop) {
  // If one of those told removes or destroys it in turn, that inner removal does the rest.
  if (const Ref<SocketHandlerBase> leaving = handler; std::ranges::count(_leaving, leaving) == 0) {
    _leaving.push_back(leaving);
    Engine::Guarded(this, [&] { TellOthers(&SocketHandlerBase::SocketRemovingAction, handler); });
    std::erase(_leaving, leaving);
  }
  if (!HasElement(&handler)) return;

  // Off the list before the removal is announced, so Count and IsFull already show listeners the
  // free place.
  ForceRemoveFromElements(handler);
  handler.RemovedFromSocket(*this, drop);
  TellOthers(&SocketHandlerBase::SocketRemovedAction, handler);
  // If the handler or a listener has put it in another socket by now, it is no longer this
  // socket's to drop.
  if (drop && handler.IsAlive() && !handler.InSocket()) handler.DropInFront(zone);
  DispatchRemovedEvent(&handler);
}

// With a null handler there is no object to report, so only handlerRemoved fires.
void Socket::DispatchRemovedEvent(SocketHandlerBase* handler) {
  if (!IsOn()) return;
  if (handler) {
    if (disableElements) ToggleElement(*handler, true);
    onRemovedHandlerBase.Raise(*this, *handler);
    if (IsAlive() && handler->IsAlive()) SendReceiveRemoveTarget.Invoke(handler->GetTransform());
  }
  if (IsAlive()) handlerRemoved.Invoke();
}

bool Socket::CanHold(GameObject& go) {
  const auto handler = go.GetComponent<SocketHandlerBase>();
  // Asks without drop records, so colliders play no part, but the limit and the predicates do.
  return handler && CanReceive(*handler);
}

bool Socket::IsHoldingMe(GameObject& go) {
  if (const auto handler = go.GetComponent<SocketHandlerBase>()) return HasElement(handler);
  Engine::Log::Warning("{}<b>{}</b> missing Socket Handler Base. Can't check IsHoldingMe().", GetType().Name(),
                       go.Name());
  return false;
}

void Socket::HoldMe(GameObject& go, const ReceivingSetting* receivingSetting) {
  // A socket that is off or inactive returns quietly, before the handler is looked for.
  if (!IsOpen()) return;
  if (const auto handler = go.GetComponent<SocketHandlerBase>()) {
    TryToReceive(*handler, nullptr, nullptr, receivingSetting ? *receivingSetting : ReceivingSetting::DisableTweens());
  } else {
    Engine::Log::Warning("{}<b>{}</b> missing Socket Handler Base. Can't HoldMe(GameObject go).", GetType().Name(),
                         go.Name());
  }
}

}  // namespace Framework::Core
