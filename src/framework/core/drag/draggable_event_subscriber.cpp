/*
 * Passes the events of a draggable, and of the socket handler near it, on to virtual hooks that
 * derived behaviours override. OnCreate finds both objects and subscribes to them. Some events are
 * relayed straight to a hook, and others go through an overridable Draggable_ method first. Both
 * routes end in Forward, which checks whether the component is enabled or has its one-event pass,
 * so an override of a Draggable_ method runs before that check.
 */
#include "framework/core/drag/draggable_event_subscriber.h"

#include "framework/core/sockets/socket.h"
#include "framework/core/sockets/socket_handler.h"

namespace Framework::Core {

using namespace Engine;
using Self = DraggableEventSubscriber;

REGISTER_TYPE(DraggableEventSubscriber, "Framework.Core.DraggableEventSubscriber");

void Self::Describe(TypeBuilder<Self>& type) {
  type.Base<Behaviour>()
      .Field("_owner", &Self::_owner)
      .Field("_handler", &Self::_handler)
      .Field("forceNextEvent", &Self::forceNextEvent);
}

// Looked up on first use and then kept, inactive objects included. A failed search is not
// remembered, so the next call searches again. An owner set before OnCreate is the one subscribed
// to; setting it later changes what this returns but moves no subscription.
Ref<Draggable> Self::Owner() {
  if (!_owner) _owner = GetComponentInParent<Draggable>(Inactive::Include);
  return _owner;
}

Ref<DraggableSocketHandler> Self::Handler() {
  if (!_handler) _handler = GetComponentInParent<DraggableSocketHandler>(Inactive::Include);
  return _handler;
}

template <class Hook, class... Args>
void Self::Forward(Hook hook, Args&... args) {
  // The pass is used up by the first event that gets through, even one that arrives while the
  // component is enabled. An event that is turned away leaves nothing to clear.
  if (!Enabled() && !forceNextEvent) return;
  (this->*hook)(args...);
  // Cleared after the hook, so events forwarded from inside the hook get through on the same pass.
  forceNextEvent = false;
}

template <class Event, class... Args>
void Self::Relay(Event& event, void (Self::*hook)(Args...)) {
  // Args come from the hook's signature, so reference parameters stay references and the hook sees
  // the sender's own objects. The call goes through a member pointer to a virtual method, so it
  // reaches the override.
  event.Subscribe(this, [this, hook](Args... args) { Forward(hook, args...); });
}

void Self::OnCreate() {
  if (const Ref<Draggable> owner = Owner()) {
    owner->onPointerDown.Subscribe(this, &Self::Draggable_OnPointerDown);
    owner->onPointerUp.Subscribe(this, &Self::Draggable_OnPointerUp);
    Relay(owner->onPointerTap, &Self::OnPointerTap);
    owner->onPointerHold.Subscribe(this, &Self::Draggable_OnPointerHold);
    owner->onPointerDrag.Subscribe(this, &Self::Draggable_OnPointerDrag);
    Relay(owner->onPointerMoved, &Self::OnPointerMoved);
    owner->onZoneEnter.Subscribe(this, &Self::Draggable_OnZoneEnter);
    owner->onZoneExit.Subscribe(this, &Self::Draggable_OnZoneExit);
    owner->onZoneStay.Subscribe(this, &Self::Draggable_OnZoneStay);
    owner->onZoneDrag.Subscribe(this, &Self::Draggable_OnZoneDrag);
    owner->onZoneDrop.Subscribe(this, &Self::Draggable_OnZoneDrop);
    Relay(owner->OnPlacedOnGround, &Self::OnGroundPlaced);
    Relay(owner->OnDroppedInAir, &Self::OnDroppedInAir);
    Relay(owner->OnBeginFall, &Self::OnBegunFall);
  }
  // Independent of the owner: a draggable without a socket handler still gets its pointer and zone
  // events.
  if (const Ref<DraggableSocketHandler> handler = Handler()) {
    Relay(handler->onOverSocketEnter, &Self::OnSocketEnter);
    Relay(handler->onOverSocketExit, &Self::OnSocketExit);
    Relay(handler->onReceivingBySocket, &Self::OnSocketReceiving);
    Relay(handler->onReceivedBySocket, &Self::OnSocketReceived);
    Relay(handler->onRemovedFromSocket, &Self::OnSocketRemove);
    Relay(handler->onSnappedToSocket, &Self::OnSnappedToSocket);
    Relay(handler->onBeforeRecevingTry, &Self::OnTryBeforeReceiving);
    Relay(handler->onAfterRecevingTry, &Self::OnTryAfterReceiving);
  }
}

// Called through the collision listener interface and not through a subscription, so it needs
// neither an owner nor a handler.
void Self::OnCollisionEnter(const Collision& collision) { Forward(&Self::OnGroundDropped, collision); }

void Self::Draggable_OnPointerDown(const DownInputData& data) { Forward(&Self::OnPointerDown, data); }

void Self::Draggable_OnPointerUp(const UpInputData& data) { Forward(&Self::OnPointerUp, data); }

void Self::Draggable_OnPointerHold(const HoldInputData& data) { Forward(&Self::OnPointerHold, data); }

void Self::Draggable_OnPointerDrag(const DragInputData& data) { Forward(&Self::OnPointerDrag, data); }

void Self::Draggable_OnZoneEnter(const ZoneEventData& zone, const DraggableEventData& drag) {
  Forward(&Self::OnZoneEnter, zone, drag);
}

void Self::Draggable_OnZoneExit(const ZoneEventData& zone, const DraggableEventData& drag) {
  Forward(&Self::OnZoneExit, zone, drag);
}

void Self::Draggable_OnZoneStay(const ZoneEventData& zone, const DraggableEventData& drag) {
  Forward(&Self::OnZoneStay, zone, drag);
}

void Self::Draggable_OnZoneDrag(const ZoneEventData& zone, const DraggableEventData& drag) {
  Forward(&Self::OnZoneDrag, zone, drag);
}

void Self::Draggable_OnZoneDrop(const ZoneEventData& zone, const DraggableEventData& drag) {
  Forward(&Self::OnZoneDrop, zone, drag);
}

}  // namespace Framework::Core
