#pragma once

#include "framework/core/sockets/socket_base.h"
#include "framework/core/sockets/socket_handler.h"

namespace Framework::Core {

/// A place that takes objects dropped on its zone, or put there by code, and makes them its children. Those that
/// content puts directly below it are received on its first frame. docs/sockets.md has the order of events.
class Socket : public SocketBase {
 public:
  static void Describe(Engine::TypeBuilder<Socket>& type);

  bool HasTag(const SocketTags& socketTags) const;
  bool HasTag(const SocketTag* socketTag) const;
  /// Unless exact, the text is looked for in the lower-cased names.
  bool HasTag(std::string_view socketTagName, bool exactComparison) const;

  /// Without the records of a drop, nothing is asked about where the object is.
  bool CanReceive(SocketHandlerBase& handler, const ZoneEventData* zoneData = nullptr,
                  const DraggableEventData* drag = nullptr, const ReceivingSetting& setting = {});
  bool TryToReceive(SocketHandlerBase& handler, const ZoneEventData* zoneData = nullptr,
                    const DraggableEventData* drag = nullptr, const ReceivingSetting& setting = {});
  bool TryToReceive(Engine::GameObject& go, const ZoneEventData* zoneData = nullptr,
                    const DraggableEventData* drag = nullptr, const ReceivingSetting& setting = {});
  bool TryToReceive(Engine::Transform& t) { return TryToReceive(t.GetGameObject()); }
  /// For the handler, when its snap ends. Null means the one that came last.
  void DispatchReceivedEvent(Engine::Ref<SocketHandlerBase> handler = nullptr);

  bool CanRemove(SocketHandlerBase& handler);
  /// With `drop` the object falls in front of the zone; without, it stays a child of the socket.
  bool TryToRemove(SocketHandlerBase& handler, bool drop = false, bool supressWarnings = false);
  bool TryToRemove(Engine::GameObject& go, bool drop = false, bool supressWarnings = false);
  bool TryToRemove(Draggable& draggable, bool drop = false, bool supressWarnings = false);
  /// Passes over those that refuse, unless `skipChecks`. Returns the one removed, or null.
  Engine::Ref<SocketHandlerBase> TryToRemove(RemoveItemOptions options, bool drop = false, bool supressErrors = false,
                                             bool skipChecks = false);
  /// Newest first. Returns whether it is empty now.
  bool TryToRemoveAll(bool drop = false, bool supressErrors = false);
  /// Only takes it off the list: nobody is told, and it keeps its `CurrentSocket`.
  void ForceRemoveFromElements(SocketHandlerBase& handler);

  bool CanHold(Engine::GameObject& go) override;
  bool IsHoldingMe(Engine::GameObject& go) override;
  /// Without a setting there is no tween.
  void HoldMe(Engine::GameObject& go, const ReceivingSetting* receivingSetting = nullptr) override;
  void HoldMe(Engine::GameObject& go, const ReceivingSetting& receivingSetting) { HoldMe(go, &receivingSetting); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  struct Hover;

  void OnDraggableEnter(const ZoneEventData& zoneData, const DraggableEventData& drag) override;
  void OnDraggableExit(const ZoneEventData& zoneData, const DraggableEventData& drag) override;
  void OnDraggableStay(const ZoneEventData& zoneData, const DraggableEventData& drag) override;
  void OnDraggableDrag(const ZoneEventData& zoneData, const DraggableEventData& drag) override;
  void OnDraggableDrop(const ZoneEventData& zoneData, const DraggableEventData& drag) override;
  template <class F>
  void ForEachHandler(const ZoneEventData& zoneData, const DraggableEventData& drag, F action);
  bool IsHovering(const Hover& hover) const;
  void BeginHover(const Hover& hover, bool wired);
  void EndHover(const Hover& hover);

  bool IsOn() const { return IsAlive() && Enabled(); }
  bool IsOpen() const { return IsOn() && GetGameObject().ActiveInHierarchy(); }
  bool Receive(SocketHandlerBase& handler, const ZoneEventData* zoneData, const ReceivingSetting& setting);
  void Remove(SocketHandlerBase& handler, bool drop);
  void DispatchRemovedEvent(SocketHandlerBase* handler);
  void TellOthers(void (SocketHandlerBase::*action)(SocketHandlerBase&), SocketHandlerBase& handler);
  Engine::Ref<SocketHandlerBase> Pick(const SocketHandlers& from, RemoveItemOptions options) const;

  Engine::Ref<SocketHandlerBase> _currentReceivingHandlerBase;
  bool firstStart = true;
  /// The carried objects that hover over it and could be received.
  std::vector<Engine::Ref<Draggable>> draggables;
  /// Those whose removal the other elements are just being told of.
  SocketHandlers _leaving;
};

}  // namespace Framework::Core
