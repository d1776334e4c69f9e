#pragma once

#include "engine/physics/rigidbody.h"
#include "framework/core/drag/hold_game_object.h"
#include "framework/core/sockets/receive_data.h"
#include "framework/core/sockets/tags.h"
#include "framework/core/sockets/zone.h"

namespace Framework::Core {

class Socket;
class SocketHandlerBase;

using SocketHandlers = std::vector<Engine::Ref<SocketHandlerBase>>;

/// A socket's settings, events and elements. `Socket` adds the receiving and the removing.
class SocketBase : public Engine::Behaviour, public IHoldGameObject {
 public:
  /// Flags: what one of the socket's colliders must satisfy, all at once, for a drop to count.
  enum class ReceivingRestrictions {
    ItemIsInside = 1,
    PivotIsInside = 2,
    DontUseThis = 4,
    FitsInside = 8,
    FitsInsideOnX = 16,
    FitsInsideOnY = 32,
  };
  enum class RemoveItemOptions { First = 0, Last = 1, Random = 2 };
  using HandlerEvent = Engine::Event<Socket&, SocketHandlerBase&>;
  using HoverEvent = Engine::Event<Socket&, SocketHandlerBase&, const ZoneEventData&, const DraggableEventData&>;

  static void Describe(Engine::TypeBuilder<SocketBase>& type);

  HandlerEvent onBeforeRecevingTry, onAfterRecevingTry;
  /// The snap is about to start; a handler may change this receive's copy of the settings.
  Engine::Event<Socket&, SocketHandlerBase&, ReceiveData&> onReceivingHandlerBase;
  /// "Received" comes when the snap ends, so an object that leaves sooner is only ever "removed".
  HandlerEvent onReceivedHandlerBase, onRemovedHandlerBase;
  /// Only for objects that it could receive.
  HoverEvent onEnteringOverSocket, onStayingOverSocket, onDraggingOverSocket, onExitingFromSocket;
  Engine::Event<SocketBase&> OnEnabled, OnDisabled;

  FrameworkEvent<> draggableEnter, draggableExit, draggableDrag, draggableStay;
  FrameworkEvent<> handlerReceiving, handlerReceived, handlerRemoved;
  FrameworkEvent<> showContent, hideContent;
  /// These get the object's transform.
  FrameworkEventTransform SendEnterExitTarget, SendReceiveRemoveTarget, SendSnapPreviewTarget;

  /// All must agree. The records are null when code, not a finger, brings the object.
  Engine::Predicates<SocketHandlerBase&, const ZoneEventData*, const DraggableEventData*> shouldReceiveSocketHandler;
  Engine::Predicates<SocketHandlerBase&> shouldRemoveSocketHandler;

  /// The nearest at or above it, unless content names one. Change it with `SwapZone`.
  Engine::Ref<Zone> zone;
  /// If there are any, a drop counts only over one of them.
  Colliders colliders;
  /// Negative for no limit.
  int maxAcceptedItems = -1;
  /// When it is full, a newcomer pushes the oldest element out.
  bool discardOldestItem = false;
  ReceivingRestrictions receivingRestrictions{};
  bool allowSnapPreview = false;
  SocketTags tags;
  ReceiveData receiveData;

  /// A snapshot, oldest first. Destroyed objects don't count, here or below.
  SocketHandlers Elements() const;
  int Count() const;
  bool IsFull() const { return maxAcceptedItems > 0 && Count() >= maxAcceptedItems; }
  bool HasElement(const SocketHandlerBase* element) const;
  /// Null, with a warning, if there is none.
  Engine::Ref<SocketHandlerBase> ElementAt(int index) const;

  /// These switch the elements' physics, also of those that come later.
  void EnableAllElements() { SetElementsSimulated(true); }
  void DisableAllElements() { SetElementsSimulated(false); }
  void ToggleElements() { SetElementsSimulated(disableElements); }
  static void ToggleElement(SocketHandlerBase& handlerBase, bool enable);
  void ActivateAllElements(const SocketHandlers& ignore = {}) { SetElementsActive(true, ignore); }
  void DeactivateAllElements(const SocketHandlers& ignore = {}) { SetElementsActive(false, ignore); }
  /// These switch the objects of all sprites on and below it.
  void ShowSprites();
  void HideSprites();

  Engine::Ref<Zone> SwapZone(Engine::Ref<Zone> newZone);
  /// Later ones draw in front.
  static void UpdateSorting(const SocketHandlers& elementList);
  /// Lower ones draw in front.
  void UpdateSortingByYPosition();

 protected:
  void OnLoad() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnDraggableEnter(const ZoneEventData& zoneData, const DraggableEventData& drag) = 0;
  virtual void OnDraggableExit(const ZoneEventData& zoneData, const DraggableEventData& drag) = 0;
  virtual void OnDraggableStay(const ZoneEventData& zoneData, const DraggableEventData& drag) = 0;
  virtual void OnDraggableDrag(const ZoneEventData& zoneData, const DraggableEventData& drag) = 0;
  virtual void OnDraggableDrop(const ZoneEventData& zoneData, const DraggableEventData& drag) = 0;

  SocketHandlers elements;
  bool disableElements = false;

 private:
  void SetElementsSimulated(bool simulated);
  void SetElementsActive(bool active, const SocketHandlers& ignore);
  void SetSpritesActive(bool active, const FrameworkEvent<>& announcement);

  /// The bodies that disabling the socket stopped.
  std::vector<Engine::Ref<Engine::Rigidbody>> nonsimulatedElements;
};

}  // namespace Framework::Core
