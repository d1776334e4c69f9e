#pragma once

#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/core/drag/draggable_event_subscriber.h"
#include "framework/core/sockets/tags.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::DraggableActions {

/// An effect that is executed and reverted by what happens to the draggable on its object or above it.
class DraggableActionBase : public Core::DraggableEventSubscriber {
 public:
  enum class TriggerType {
    PointerDownUp = 0,
    TapToggle = 10,
    SimpleTap = 15,
    ZoneEnterExit = 20,
    SocketEnterExit = 30,
    SocketSnapUnsnap = 35,
    SocketReceiveRemove = 40
  };

  static void Describe(Engine::TypeBuilder<DraggableActionBase>& type);

  TriggerType triggerType = TriggerType::PointerDownUp;
  /// Empty for any socket.
  Core::SocketTags triggeringSocketTags;
  bool isOn = false, isActivated = false;
  /// Only sounds heed it.
  bool updateOnStart = true;
  /// The draggable is their source; the zone, socket or anchor their target.
  RawConditions::Block rawConditions;
  /// With that zone, socket or anchor, before the effect runs.
  FrameworkEventTransform SendDynamicTarget;

  /// Unless set: the draggable's first child when this is beside the draggable, or else its own transform.
  Engine::Ref<Engine::Transform> Target();
  void SetTarget(Engine::Ref<Engine::Transform> target) { _target = target; }
  void SetIsOn(bool on) { isOn = on; }
  virtual void Execute() { isOn = true; }
  virtual void Revert() { isOn = false; }

 protected:
  void ApplyState() { isOn ? Execute() : Revert(); }

 private:
  void OnPointerDown(const Core::DownInputData&) override;
  void OnPointerUp(const Core::UpInputData&) override;
  void OnPointerTap(const Core::UpInputData&) override;
  void OnZoneEnter(const Core::ZoneEventData& zone, const Core::DraggableEventData&) override;
  void OnZoneExit(const Core::ZoneEventData& zone, const Core::DraggableEventData&) override;
  void OnSocketEnter(Core::SocketBase& socket, const Core::ZoneEventData&, const Core::DraggableEventData&) override;
  void OnSocketExit(Core::SocketBase& socket, const Core::ZoneEventData&, const Core::DraggableEventData&) override;
  void OnSocketReceived(Core::Socket& socket) override;
  void OnSocketRemove(Core::Socket& socket) override;
  void OnSnappedToSocket(Engine::Transform& anchor) override;
  bool Is(TriggerType type) const { return Enabled() && triggerType == type; }
  void Release();
  void Trigger(bool on, Engine::Component& cause, const Core::Socket* socket);

  Engine::Ref<Engine::Transform> _target;
};

}  // namespace Framework::DraggableActions
