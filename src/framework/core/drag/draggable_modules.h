#pragma once

#include "framework/core/drag/draggable.h"

// The four concerns that a draggable hands over. A module lives as long as its draggable.

namespace Framework::Core {

class DraggableModuleBase : public Engine::Tracked {
 public:
  explicit DraggableModuleBase(Draggable& owner) : draggable(owner) {}

 protected:
  Draggable& draggable;
};

/// Where a carried object goes.
class DraggableLockToCursorModule : public DraggableModuleBase {
 public:
  using DraggableModuleBase::DraggableModuleBase;

  void HandlePositionLockPointerDown(Engine::Vec2 worldPosition);
  /// Nothing while it shouldn't follow the finger.
  std::optional<Engine::Vec2> HandlePositionLockPointerHold(Engine::Vec2 worldPosition, int pointerIndex);
  void HandlePositionLocPointerkUp();
};

/// What a falling object lands on. The draggable must have a body and a support collider.
class DraggableFallCollidersModule : public DraggableModuleBase {
 public:
  using DraggableModuleBase::DraggableModuleBase;

  /// Chooses the landing, and lets the support collider pass through whatever won't hold it.
  void DetermineFallCollider(const Colliders& collidersToIgnore);
  void PlaceOnTopOfCollider(PlacementCollider& placementCollider, float boxCastSize);
  void SetYPositionOnCollider(const Engine::Collision& collision);

 private:
  void PassThrough(Engine::Collider& collider);
  Engine::Ref<PlacementCollider> GetPlacementColliderToFallOn(Engine::Vec2 direction);
  Engine::Ref<PlacementCollider> MoveOntoLowestPlacement();
  void SetFallCollider();
  void Join(PlacementCollider& landing);
};

/// Whether a released object rests where it is or falls.
class DraggablePlacementFallModule : public DraggableModuleBase {
 public:
  using DraggableModuleBase::DraggableModuleBase;

  /// The draggable must have a body.
  void TryToPlace(Engine::Vec2 worldPosition, int pointerID, int pointerIndex, bool isTap);
  void SetInitialPlacement();

 private:
  Engine::Ref<PlacementCollider> FloorAreaUnderFoot() const;
  void RestOn(PlacementCollider& floor, bool isTap);
  void Fall(Engine::Ref<Draggable> over);
  void AddForce();
};

/// Takes an object out of its socket to wait for a free place. It never finds one by itself: whoever does raises one of
/// the events, and the draggable reappears.
class DraggableRespawnModule : public DraggableModuleBase {
 public:
  using DraggableModuleBase::DraggableModuleBase;

  Engine::Event<> OnRespawnInCurrentParent, OnRespawnInOriginalParent, OnRespawnInAlternateParent;

  /// Without `force` it first waits for the draggable's respawn interval.
  void StartRespawnProcess(bool force);
  void StopRespawnProcess();

 private:
  void TryToRespawn();
  void CancelWait();
};

}  // namespace Framework::Core
