#pragma once

#include "framework/core/drag/draggable.h"

namespace Framework::Core {

class DraggableSocketHandler;
class Socket;
class SocketBase;

/// The base of behaviours that react to a draggable on their object or above it: override the hooks you need. They are
/// called only while the component is enabled.
class DraggableEventSubscriber : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  static void Describe(Engine::TypeBuilder<DraggableEventSubscriber>& type);

  /// Lets one event through even while disabled.
  bool forceNextEvent = false;

  /// These are null if there is none.
  Engine::Ref<Draggable> Owner();
  Engine::Ref<DraggableSocketHandler> Handler();
  void SetOwner(Engine::Ref<Draggable> owner) { _owner = owner; }
  void SetHandler(Engine::Ref<DraggableSocketHandler> handler) { _handler = handler; }

 protected:
  /// Subscribes, so an override must call it.
  void OnCreate() override;

  // These call the hooks below. Override one to hear its event also while disabled.
  virtual void Draggable_OnPointerDown(const DownInputData& data);
  virtual void Draggable_OnPointerUp(const UpInputData& data);
  virtual void Draggable_OnPointerHold(const HoldInputData& data);
  virtual void Draggable_OnPointerDrag(const DragInputData& data);
  virtual void Draggable_OnZoneEnter(const ZoneEventData& zone, const DraggableEventData& drag);
  virtual void Draggable_OnZoneExit(const ZoneEventData& zone, const DraggableEventData& drag);
  virtual void Draggable_OnZoneStay(const ZoneEventData& zone, const DraggableEventData& drag);
  virtual void Draggable_OnZoneDrag(const ZoneEventData& zone, const DraggableEventData& drag);
  virtual void Draggable_OnZoneDrop(const ZoneEventData& zone, const DraggableEventData& drag);

  virtual void OnPointerDown(const DownInputData&) {}
  virtual void OnPointerUp(const UpInputData&) {}
  virtual void OnPointerTap(const UpInputData&) {}
  virtual void OnPointerHold(const HoldInputData&) {}
  virtual void OnPointerDrag(const DragInputData&) {}
  virtual void OnPointerMoved(const DragInputData&) {}
  virtual void OnZoneEnter(const ZoneEventData&, const DraggableEventData&) {}
  virtual void OnZoneExit(const ZoneEventData&, const DraggableEventData&) {}
  virtual void OnZoneStay(const ZoneEventData&, const DraggableEventData&) {}
  virtual void OnZoneDrag(const ZoneEventData&, const DraggableEventData&) {}
  virtual void OnZoneDrop(const ZoneEventData&, const DraggableEventData&) {}
  virtual void OnSocketEnter(SocketBase&, const ZoneEventData&, const DraggableEventData&) {}
  virtual void OnSocketExit(SocketBase&, const ZoneEventData&, const DraggableEventData&) {}
  virtual void OnSocketReceiving(Socket&) {}
  virtual void OnSocketReceived(Socket&) {}
  virtual void OnSocketRemove(Socket&) {}
  virtual void OnSnappedToSocket(Engine::Transform& /*anchor*/) {}
  virtual void OnTryBeforeReceiving(Socket&) {}
  virtual void OnTryAfterReceiving(Socket&) {}
  /// Any collision of this component's own object.
  virtual void OnGroundDropped(const Engine::Collision&) {}
  virtual void OnGroundPlaced(PlacementCollider&) {}
  virtual void OnDroppedInAir() {}
  virtual void OnBegunFall() {}

  void OnCollisionEnter(const Engine::Collision& collision) override;

 private:
  template <class Hook, class... Args>
  void Forward(Hook hook, Args&... args);
  template <class Event, class... Args>
  void Relay(Event& event, void (DraggableEventSubscriber::*hook)(Args...));

  Engine::Ref<Draggable> _owner;
  Engine::Ref<DraggableSocketHandler> _handler;
};

}  // namespace Framework::Core
