#pragma once

#include "framework/core/drag/zone_event_data.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::Core {

/// A drop area. What is carried over it tells it so, and it passes that on: to code first, then to content.
class Zone : public Engine::Behaviour, public IBlocker {
 public:
  static void Describe(Engine::TypeBuilder<Zone>& type);

  ZoneEvent onDraggableEnter, onDraggableExit, onDraggableDrag, onDraggableStay, onDraggableDrop;
  FrameworkEvent<> draggableEnter, draggableExit, draggableDrag, draggableStay, draggableDrop;
  /// Gets the carried object before anything else hears of an enter or an exit.
  FrameworkEventTransform SendEnterExitTarget;

  /// Whether it may hide what is behind it.
  bool isBlocker = false;
  Engine::Ref<Engine::SortingGroup> sortingGroup;
  /// The object's last trigger collider, unless content names one.
  Engine::Ref<Engine::Collider> zoneCollider;
  Engine::Predicates<IBlocker&> shouldBlockInputBehind;
  Engine::Predicates<const Blockers&> canBeBlocked;

  /// -1 when it is in front of `other`, otherwise 1: a tie is "behind" both ways.
  int CompareTo(const Zone& other) const;
  void SetCollider(Engine::Ref<Engine::Collider> collider) { zoneCollider = collider; }
  /// Also disables the old one and enables the new.
  void SwapCollider(Engine::Ref<Engine::Collider> collider);

  Engine::Ref<Engine::SortingGroup> GetSortingGroup() const override { return sortingGroup; }
  Engine::Ref<Engine::Collider> GetCollider() const override { return zoneCollider; }
  bool CanBlock(IBlocker& toBlock) const override { return isBlocker && shouldBlockInputBehind.All(toBlock); }
  bool CanBeBlockedBy(const Blockers& blockers) const override { return canBeBlocked.All(blockers); }
  bool IsValidBlocker() const override { return Enabled(); }

  // For the carried object to call. They do nothing while this is disabled.
  virtual void OnDraggableEnter(const ZoneEventData& zone, const DraggableEventData& drag);
  virtual void OnDraggableExit(const ZoneEventData& zone, const DraggableEventData& drag);
  virtual void OnDraggableStay(const ZoneEventData& zone, const DraggableEventData& drag);
  virtual void OnDraggableDrag(const ZoneEventData& zone, const DraggableEventData& drag);
  virtual void OnDraggableDrop(const ZoneEventData& zone, const DraggableEventData& drag);

 protected:
  void OnLoad() override;

 private:
  void SendTarget(const DraggableEventData& drag) const;
  void Announce(const ZoneEvent& event, const FrameworkEvent<>& wired, const ZoneEventData& zone,
                const DraggableEventData& drag) const;
};

}  // namespace Framework::Core
