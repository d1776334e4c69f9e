/*
 * Turns events of a draggable into Execute and Revert, according to `triggerType`. Zone and socket
 * events go through `Trigger`, which can turn them down; pointer events act directly, without
 * tags, conditions or `SendDynamicTarget`. `isActivated` is set when a down, enter, snap or
 * receive takes effect, and the events that end such contact clear it whatever the trigger type
 * is.
 */
#include "framework/behaviours/actions/draggable_action_base.h"

#include "framework/core/sockets/socket.h"

namespace Framework::DraggableActions {

using namespace Core;
using namespace Engine;
using enum DraggableActionBase::TriggerType;

REGISTER_TYPE(DraggableActionBase, "Framework.DraggableActions.DraggableActionBase");
REGISTER_ENUM(DraggableActionBase::TriggerType, "Framework.DraggableActions.DraggableActionBase+TriggerType",
              PointerDownUp, TapToggle, SimpleTap, ZoneEnterExit, SocketEnterExit, SocketSnapUnsnap,
              SocketReceiveRemove);

void DraggableActionBase::Describe(TypeBuilder<DraggableActionBase>& type) {
  type.Base<DraggableEventSubscriber>()
      .Field("_target", &DraggableActionBase::_target)
      .Field("triggerType", &DraggableActionBase::triggerType)
      .Field("triggeringSocketTags", &DraggableActionBase::triggeringSocketTags)
      .Field("isOn", &DraggableActionBase::isOn)
      .Field("isActivated", &DraggableActionBase::isActivated)
      .Field("updateOnStart", &DraggableActionBase::updateOnStart)
      .Field("rawConditions", &DraggableActionBase::rawConditions)
      .Field("SendDynamicTarget", &DraggableActionBase::SendDynamicTarget)
      .Property("Target", &DraggableActionBase::Target, &DraggableActionBase::SetTarget)
      .Method("Execute", &DraggableActionBase::Execute)
      .Method("Revert", &DraggableActionBase::Revert);
}

Ref<Transform> DraggableActionBase::Target() {
  if (_target) return _target;
  Transform& own = GetTransform();
  const bool hasVisualRoot = Owner() && &Owner()->GetTransform() == &own && own.ChildCount() > 0;
  // The choice is kept, so children added or reordered later don't change it.
  return _target = hasVisualRoot ? own.Child(0) : own;
}

void DraggableActionBase::Release() {
  if (Enabled()) isActivated = false;
}

void DraggableActionBase::Trigger(bool on, Component& cause, const Socket* socket) {
  // Tags are tested on a `Socket` alone: zones, other kinds of socket and anchors without one
  // arrive as null and pass.
  if (socket && !triggeringSocketTags.empty() && !socket->HasTag(triggeringSocketTags)) return;
  // Reverting is checked too. If the conditions fail on the way out, the effect and `isOn` stay as
  // they are, though `Release` has already cleared `isActivated`.
  if (!rawConditions.Check(Owner() ? &Owner()->GetGameObject() : nullptr, cause.GetGameObject())) return;
  if (on) isActivated = true;
  SendDynamicTarget.Invoke(cause.GetTransform());
  on ? Execute() : Revert();
}

void DraggableActionBase::OnPointerDown(const DownInputData&) {
  if (!Is(PointerDownUp)) return;
  isActivated = true;
  Execute();
}

void DraggableActionBase::OnPointerUp(const UpInputData&) {
  Release();
  if (Is(PointerDownUp)) Revert();
}

void DraggableActionBase::OnPointerTap(const UpInputData&) {
  Release();
  if (Is(TapToggle)) {
    // Follows the state, so after an Execute from elsewhere the next tap reverts.
    isOn ? Revert() : Execute();
  } else if (Is(SimpleTap)) {
    Execute();
    // Cleared without Revert: the effect stays, and the action counts as off again after the tap.
    isOn = false;
  }
}

void DraggableActionBase::OnZoneEnter(const ZoneEventData& zone, const DraggableEventData&) {
  if (Is(ZoneEnterExit) && zone.Zone) Trigger(true, *zone.Zone, nullptr);
}

void DraggableActionBase::OnZoneExit(const ZoneEventData& zone, const DraggableEventData&) {
  Release();
  if (Is(ZoneEnterExit) && zone.Zone) Trigger(false, *zone.Zone, nullptr);
}

void DraggableActionBase::OnSocketEnter(SocketBase& socket, const ZoneEventData&, const DraggableEventData&) {
  if (Is(SocketEnterExit)) Trigger(true, socket, dynamic_cast<Socket*>(&socket));
}

void DraggableActionBase::OnSocketExit(SocketBase& socket, const ZoneEventData&, const DraggableEventData&) {
  Release();
  // Leaving the socket is also what undoes a snap; there is no separate unsnap event here.
  if (Is(SocketEnterExit) || Is(SocketSnapUnsnap)) Trigger(false, socket, dynamic_cast<Socket*>(&socket));
}

void DraggableActionBase::OnSnappedToSocket(Transform& anchor) {
  // The anchor's own object is searched for the socket.
  if (Is(SocketSnapUnsnap)) Trigger(true, anchor, anchor.GetComponent<Socket>().Get());
}

void DraggableActionBase::OnSocketReceived(Socket& socket) {
  if (Is(SocketReceiveRemove)) Trigger(true, socket, &socket);
}

void DraggableActionBase::OnSocketRemove(Socket& socket) {
  // Comes before the trigger, so Revert already sees `isActivated` cleared.
  Release();
  if (Is(SocketReceiveRemove)) Trigger(false, socket, &socket);
}

}  // namespace Framework::DraggableActions
