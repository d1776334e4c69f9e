#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/core/drag/draggable_base.h"

namespace Framework::Core {

class CameraEdgeMover;
class DraggableFallCollidersModule;
class DraggableLockToCursorModule;
class DraggablePlacementFallModule;
class DraggableRespawnModule;

/// On a collider's object: lets a draggable bounce off it without taking that for a landing.
class IDraggableFilterCollision2D {
 public:
  virtual bool ShouldIgnoreCollision(Draggable& draggable, const Engine::Collision& collision) = 0;

 protected:
  ~IDraggableFilterCollision2D() = default;
};

/// A world object that a finger can tap, carry, throw, and drop into zones or onto floors and shelves.
class Draggable : public DraggableBase, public Engine::ICollisionListener {
 public:
  using Callback = std::function<void()>;

  static constexpr float minDropSoundVolume = 0.15f;
  static constexpr float respawnScaleDuration = 0.5f;

  static void Describe(Engine::TypeBuilder<Draggable>& type);

  Draggable();
  ~Draggable() override;

  void PointerDown(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerHold(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerUp(Engine::Vec2 worldPosition, int pointerID, int pointerIndex, bool discarded) override;
  /// Takes the grip and takes the body out of the simulation.
  void PointerMoved(Engine::Vec2 worldPosition, int pointerID, int pointerIndex);
  /// Starts the carry if it hasn't started.
  void PointerDrag(Engine::Vec2 worldPosition, int pointerID, int pointerIndex, Engine::Vec2 delta);
  void EndInputCoolingDown() { tapCoolingDown = false; }

  void BeginFall(const Colliders& collidersToIgnore = {}) override;
  void EndFall();
  /// Makes the body kinematic and stops it.
  void StandStill();
  /// Whether a socket is on its object or above it.
  bool IsInsideSocket() const;
  /// A negative volume goes by the height of the fall. `clip` replaces its own sound; `force` overrides the muting.
  void PlayDropSound(Engine::Ref<Engine::Transform> droppedOn, float volume = -1,
                     Engine::Ref<Engine::AudioClip> clip = {}, bool force = false);
  /// The floors to fall through so as to land on the lowest one within the zone.
  Colliders GetCollidersToIgnore(Zone& zone, float distance, std::string_view layerName) const;

  /// Unless it is for ever, this only lets go of it: listeners of `onDestroyed` take it away.
  void DestroyMe(bool forever = false, bool scaleDown = true, bool deactivate = true);
  /// Without `force`, only while it is respawning already.
  void TryToRespawn(bool force = false);
  DraggableRespawnModule& RespawnModule();

  /// Fits the draggable collider to the sprites, and hangs the support collider at its bottom.
  void CalculateColliders(bool draggable = true, bool support = true);
  void RefreshColliders();

  // Local tweens, each replacing the last of its kind. Without a curve they ease in and out.
  Engine::Tween TransformOffset(Engine::Vec2 offset, float duration, float delay = 0,
                                const std::optional<Engine::Curve>& curve = {}, Callback onComplete = {});
  Engine::Tween TransformRotate(float angle, float duration, float delay = 0,
                                const std::optional<Engine::Curve>& curve = {}, Callback onComplete = {});
  Engine::Tween TransformScale(float scale, float duration, float delay = 0,
                               const std::optional<Engine::Curve>& curve = {}, Callback onComplete = {});
  Engine::Tween TransformScale(Engine::Vec3 scale, float duration, float delay = 0,
                               const std::optional<Engine::Curve>& curve = {}, Callback onComplete = {});
  void CancelReceivingTransforms();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void RoomManager_OnRoomBeforeSave();

 private:
  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;
  bool IsFilteredOut(const Engine::Collision& collision);
  void PlayOwnDropSound(float volume, Engine::Ref<Engine::AudioClip> clip);

  bool TakesInput() const { return IsAlive() && Enabled(); }
  void FollowTo(Engine::Vec2 target);
  void StartCarry(Engine::Vec2 worldPosition, int pointerID, int pointerIndex, Engine::Vec2 delta);
  void Tap(Engine::Vec2 worldPosition, int pointerIndex);
  void Drop(Engine::Vec2 worldPosition, bool discarded);

  void FitSupportCollider();

  void HandleRespawnInCurrentParent();
  void HandleRespawnElsewhere();
  void EnableAfterRespawn();

  DraggableFallCollidersModule& FallCollidersModule();

  /// Hangs the support collider at the bottom of the draggable collider on creation, whatever the picture's pivot.
  bool _fitSupportCollider = false;

  Engine::Tween offsetTweener, rotateTweener, scaleTweener;
  Engine::Ref<Engine::Camera> _cachedMainCamera;
  std::unique_ptr<CameraEdgeMover> _cameraEdgeMover;
  std::unique_ptr<DraggableLockToCursorModule> lockToCursorModule;
  std::unique_ptr<DraggablePlacementFallModule> placementFallModule;
  /// Null until the first fall, and until the first respawn.
  std::unique_ptr<DraggableFallCollidersModule> fallCollidersModule;
  std::unique_ptr<DraggableRespawnModule> respawnModule;
};

}  // namespace Framework::Core
