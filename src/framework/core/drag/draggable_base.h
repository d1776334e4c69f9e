#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/drag/zone_event_data.h"
#include "framework/core/input/pointer_input.h"
#include "framework/core/sound/default_drop_sounds.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::Core {

class KeyTag;
class PlacementCollider;

/// What everything that can be carried has: its settings, its events, and the zones that it is in.
///
/// A finger's down puts it in hand, and the first real movement starts the carry. The order of events is:
///   down      zone enters, exits and stays; down
///   hold      zone enters, exits, and stays each with its drag; moved (once a carry); drag; hold
///   drop      each zone's exit and drop; up; then placed on ground, or dropped in air and begin fall
///   tap       tap; up
///   landing   end fall; fell down
class DraggableBase : public Engine::Behaviour, public IInput, public IBlocker {
 public:
  using ZoneCast = std::function<BlockerCast(Engine::Vec2 worldPosition, int pointerID, int pointerIndex, bool isDrag,
                                             Engine::Vec2 delta, Engine::LayerMask layerMask)>;
  /// Shared, so that an entry outlasts a handler that changes the list.
  using Zones = std::vector<std::shared_ptr<ZoneEventData>>;

  static constexpr float TapBias = Core::TapBias;

  static void Describe(Engine::TypeBuilder<DraggableBase>& type);

  /// The zone hears first, except of a drop.
  ZoneEvent onZoneEnter, onZoneExit, onZoneDrag, onZoneStay, onZoneDrop;
  Engine::Event<const DownInputData&> onPointerDown;
  Engine::Event<const UpInputData&> onPointerUp, onPointerTap;
  Engine::Event<const HoldInputData&> onPointerHold;
  /// A drag is a hold in which the finger moved; "moved" comes only with the first of a carry.
  Engine::Event<const DragInputData&> onPointerDrag, onPointerMoved;
  Engine::Event<Draggable&> onDestroyed, onBeforeRespawned, onRespawned;
  /// Handlers set the extra sorting order while it is carried, so the last one counts.
  Engine::Event<int&> bonusOrderWhenHeld;
  Engine::Event<PlacementCollider&> OnPlacedOnGround;
  Engine::Event<const Engine::Collision&, DraggableBase&> OnFellDown;
  Engine::Event<DraggableBase&> OnDroppedInAir, OnBeginFall, OnEndFall;
  /// Replaces the search for zones while it is set.
  ZoneCast zoneCastOverride;
  /// Each comes just before its counterpart above.
  FrameworkEvent<> pointerDown, pointerUp, pointerTap;

  // All of a list must agree. The first three get the finger's position and index, and the third `discarded`.
  Engine::Predicates<Engine::Vec2, int> shouldIgnoreBackground, shouldFollowPointer;
  Engine::Predicates<Engine::Vec2, int, bool> shouldTryToDoPlacement;
  Engine::Predicates<IBlocker&> shouldBlockInputBehind;
  Engine::Predicates<const Blockers&> canBeBlocked;
  Engine::Predicates<> shouldUpdateSortingOrderInHand;

  /// A trigger: what fingers hit and what finds zones.
  Engine::Ref<Engine::Collider> draggableCollider;
  /// Solid: the small foot that it stands on.
  Engine::Ref<Engine::Collider> supportCollider;
  Engine::Ref<Engine::Rigidbody> draggableRigidbody2D;
  Engine::Ref<Engine::SortingGroup> sortingGroup;

  /// Lifts it clear of the finger, in world units on a screen two inches high.
  float xOffsetInHand = 0, yOffsetInHand = 0;
  DefaultDropSounds dropSound = DefaultDropSounds::Default;
  float dropSoundPitch = 1;
  Engine::Ref<Engine::AudioClip> customDropSound;
  float respawnInterval = 30;
  /// It stays wherever it is let go.
  bool ignoreGravity = false;
  /// Seconds after a tap in which no other is announced.
  float inputCoolDown = 0.2f;
  bool destroyForever = false, destroyOnlyIfActive = false;
  float gravityScale = 2;
  bool kinematicWhenDown = true;
  bool resetScaleAndRotationOnDrag = true;
  /// False while it answers taps but mustn't be picked up.
  bool canBeCarried = true;
  float resetScaleAndRotationDuration = 0.1f;
  Engine::Ref<KeyTag> keyTag;
  /// Set to begin with, so that a room doesn't clatter as it loads.
  bool muteNextDropsound = true;
  /// Makes the next release a drop.
  bool skipNextTap = false;

  bool IsInHand() const { return isInHand; }
  /// Stays true after a carry, until the next down.
  bool WasDragged() const { return wasDragged; }
  bool IsRespawning() const { return isRespawning; }
  void SetIsRespawning(bool respawning) { isRespawning = respawning; }
  bool DestroyOnlyIfActive() const { return destroyOnlyIfActive; }
  void SetDestroyOnlyIfActive(bool only) { destroyOnlyIfActive = only; }
  /// What the support collider passes through until the fall ends.
  Colliders& IgnoredColliders() { return ignoredColliders; }
  float OffsetAnimationProgress() const { return offsetAnimationProgress; }
  void SetOffsetAnimationProgress(float progress) { offsetAnimationProgress = progress; }
  Engine::Vec2 PointerDownOffset() const { return pointerDownOffset; }
  void SetPointerDownOffset(Engine::Vec2 offset) { pointerDownOffset = offset; }
  Engine::Vec2 PointerHoldOffset() const { return pointerHoldOffset; }
  void SetPointerHoldOffset(Engine::Vec2 offset) { pointerHoldOffset = offset; }
  /// The finger's recent movement, in world units a frame.
  Engine::Vec2 SmoothedDelta() const { return smoothedDelta; }
  void SetSmoothedDelta(Engine::Vec2 delta) { smoothedDelta = delta; }
  float CameraMovementTriggerOffset() const { return cameraMovementTriggerOffset; }
  /// The world y of the support collider's bottom.
  float GetLowestPoint() const;

  Engine::Ref<Engine::Collider> GetSupportCollider() const { return supportCollider; }
  Engine::Ref<Engine::Rigidbody> GetRigidbody() const { return draggableRigidbody2D; }
  void SetCollider(Engine::Ref<Engine::Collider> collider) { draggableCollider = collider; }
  /// Also disables the old one and enables the new.
  void SwapCollider(Engine::Ref<Engine::Collider> collider);
  void ShowSprites();
  void HideSprites();

  bool ShouldIgnoreBackground(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  Engine::Ref<Engine::SortingGroup> GetSortingGroup() const override { return sortingGroup; }
  Engine::Ref<Engine::Collider> GetCollider() const override { return draggableCollider; }
  bool CanBlock(IBlocker& toBlock) const override { return shouldBlockInputBehind.All(toBlock); }
  bool CanBeBlockedBy(const Blockers& blockers) const override { return canBeBlocked.All(blockers); }
  bool IsValidBlocker() const override { return Enabled(); }

  virtual void BeginFall(const Colliders& collidersToIgnore = {}) = 0;

  // These only raise the events.
  virtual void OnPointerDown(Engine::Vec2 worldPosition, int pointerIndex);
  virtual void OnPointerUp(Engine::Vec2 worldPosition, int pointerIndex, bool isTap, bool discarded);
  virtual void OnPointerHold(Engine::Vec2 worldPosition, int pointerIndex);
  virtual void OnPointerMoved(Engine::Vec2 worldPosition, int pointerIndex, Engine::Vec2 delta);
  virtual void OnPointerDrag(Engine::Vec2 worldPosition, int pointerIndex, Engine::Vec2 delta);
  virtual void OnPointerTap(Engine::Vec2 worldPosition, int pointerIndex);
  virtual void DispatchPlacedOnGround(PlacementCollider& placement) { OnPlacedOnGround.Raise(placement); }
  virtual void DispatchBeginFall() { OnBeginFall.Raise(*this); }
  virtual void DispatchOnEndFall() { OnEndFall.Raise(*this); }
  virtual void DispatchOnDroppedInAir() { OnDroppedInAir.Raise(*this); }
  virtual void DispatchFellDown(const Engine::Collision& collision) { OnFellDown.Raise(collision, *this); }
  virtual void DispatchOnDestroyed(Draggable& draggable) { onDestroyed.Raise(draggable); }
  virtual void DispatchOnBeforeRespawned(Draggable& draggable) { onBeforeRespawned.Raise(draggable); }
  virtual void DispatchOnRespawned(Draggable& draggable) { onRespawned.Raise(draggable); }
  virtual int BonusOrderWhenHeld();

  /// Compares the zones under it with those it was in, and announces enters, exits, stays and drags.
  void SendZoneEvents(Engine::Vec2 worldPosition, int pointerID, int pointerIndex, bool isDrag, Engine::Vec2 delta,
                      Draggable& draggable);
  BlockerCast GetBlockersUnderMe(Engine::Vec2 worldPosition, int pointerID, int pointerIndex, bool isDrag,
                                 Engine::Vec2 delta);
  /// -1 if it is not in that zone.
  int GetIndexInLastZones(const Zone& zone) const;
  void OnZoneEnter(const ZoneEventData& zone, const DraggableEventData& drag);
  void OnZoneExit(const ZoneEventData& zone, const DraggableEventData& drag);
  void OnZoneStay(const ZoneEventData& zone, const DraggableEventData& drag);
  void OnZoneDrag(const ZoneEventData& zone, const DraggableEventData& drag);
  void OnZoneDrop(const ZoneEventData& zone, const DraggableEventData& drag);
  /// A single exchange pass that brings the zone drawn in front first: the order settles over the frames of a hold,
  /// and a drop goes to the zones in that order.
  virtual void SortZonesBySortingOrder(Zones& entries);

 protected:
  void OnLoad() override;

  Engine::Vec2 lastPointerPosition;
  bool isInHand = false, wasDragged = false, tapCoolingDown = false, isRespawning = false;
  double pointerDownTime = 0;
  Engine::Vec2 smoothedDelta;
  Colliders ignoredColliders;
  Zones zones;
  Engine::Vec2 pointerDownOffset, pointerHoldOffset;
  float offsetAnimationProgress = 0;
  float startFallPosition = 0;
  float cameraMovementTriggerOffset = 0;

 private:
  bool CanAnnounce(const ZoneEventData& zone) const;
  Engine::LayerMask ZoneLayers();

  std::optional<Engine::LayerMask> layerMask;
};

}  // namespace Framework::Core
