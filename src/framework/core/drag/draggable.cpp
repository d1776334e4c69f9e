// A draggable's life and its time under a finger. What happens once it is let go is in draggable_falling.cpp.
#include "framework/core/drag/draggable.h"

#include "engine/tween/tweens.h"
#include "framework/core/drag/camera_edge_mover.h"
#include "framework/core/drag/covered_edges.h"
#include "framework/core/drag/draggable_modules.h"
#include "framework/core/input/collider_fitting.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/input/sorting_layer_extensions.h"
#include "framework/rooms/room_manager.h"
#include "framework/utility/scene/object_bounds.h"

namespace Framework::Core {

using namespace Engine;
using namespace Managers;

REGISTER_TYPE(Draggable, "Framework.Core.Draggable");

namespace {

/// World units that a finger must move for a drag.
constexpr float DragThreshold = 0.02f;
// Base of the drawing order in hand. The pointer index is added, so with equal bonuses a second
// finger's thing at 32001 lies over the first at 32000.
constexpr int OrderInHand = 32000;
constexpr float ScaleResetOnDrop = 0.1f;
constexpr Vec2 SupportSize(0.05f, 0.1f);

/// The part of `step` along `axis` that leaves the collider's box inside the room.
float StepInside(const Bounds& room, const Collider* collider, int axis, float step) {
  if (!collider) return step;
  const Bounds box = collider->GetBounds();
  // With a box ending at 4.8, a step of 0.5 and a room ending at 5, the overshoot is 0.3 and the
  // step shrinks to 0.2. A box already outside is pushed back even for a step of 0.
  const float overshoot = box.Max()[axis] + step - room.Max()[axis];
  const float shortfall = room.Min()[axis] - (box.Min()[axis] + step);
  return step - std::max(overshoot, 0.0f) + std::max(shortfall, 0.0f);
}

// Puts a tween into one of the slots for offset, rotation and scale. The slot's old tween is
// killed first, so that the two don't pull at the same property.
Tween Replace(Tween& slot, Tween next, float delay, const std::optional<Curve>& curve, Draggable::Callback onComplete) {
  slot.Kill();
  slot = next.SetDelay(delay).SetEase(curve.value_or(Curve::EaseInOut(0, 0, 1, 1)));
  if (onComplete) slot.OnComplete(std::move(onComplete));
  return slot;
}

}  // namespace

// Tap passes EndInputCoolingDown to CancelCalls and CallLater as a string, so the name has to stay
// the same in both places. The lambdas give BeginFall and DestroyMe a form without arguments.
void Draggable::Describe(TypeBuilder<Draggable>& type) {
  type.Base<DraggableBase>()
      .Field("_fitSupportCollider", &Draggable::_fitSupportCollider)
      .Method("BeginFall", [](Draggable& self) { self.BeginFall(); })
      .Method("EndFall", &Draggable::EndFall)
      .Method("DestroyMe", &Draggable::DestroyMe)
      .Method("DestroyMe", [](Draggable& self) { self.DestroyMe(); })
      .Method("TryToRespawn", &Draggable::TryToRespawn)
      .Method("CalculateColliders", &Draggable::CalculateColliders)
      .Method("RefreshColliders", &Draggable::RefreshColliders)
      .Method("CancelReceivingTransforms", &Draggable::CancelReceivingTransforms)
      .Method("EndInputCoolingDown", &Draggable::EndInputCoolingDown);
}

// These modules are made at once and used without null checks. The respawn module is made on
// demand in RespawnModule, so it may be null elsewhere.
Draggable::Draggable()
    : _cameraEdgeMover(std::make_unique<CameraEdgeMover>()),
      lockToCursorModule(std::make_unique<DraggableLockToCursorModule>(*this)),
      placementFallModule(std::make_unique<DraggablePlacementFallModule>(*this)) {}

// Defaulted here because the owning pointers need the complete module types to delete them.
Draggable::~Draggable() = default;

void Draggable::OnCreate() {
  if (_fitSupportCollider) FitSupportCollider();
}

void Draggable::OnFirstFrame() {
  _cachedMainCamera = Camera::Main();
  if (const Ref<RoomManager> rooms = FindManager<RoomManager>()) {
    rooms->OnRoomBeforeSave.Subscribe(this, &Draggable::RoomManager_OnRoomBeforeSave);
  }
  if (draggableRigidbody2D) {
    draggableRigidbody2D->SetFreezeRotation(true);
    draggableRigidbody2D->SetGravityScale(gravityScale);
  }
  placementFallModule->SetInitialPlacement();
}

void Draggable::OnDisable() { EndFall(); }

void Draggable::OnDestroy() {
  if (respawnModule) respawnModule->StopRespawnProcess();
  // A running respawn tween would otherwise go on writing to this transform and call back into
  // this object.
  Tweens::Kill(GetTransform());
}

// Starts a hold and resets what PointerUp judges the release by: the wasDragged flag and the time
// of the press.
void Draggable::PointerDown(Vec2 worldPosition, int pointerID, int pointerIndex) {
  if (!TakesInput()) return;
  lastPointerPosition = worldPosition;
  isInHand = true;
  wasDragged = false;
  pointerDownTime = Time::PreciseNow();
  SendZoneEvents(worldPosition, pointerID, pointerIndex, false, {}, *this);
  OnPointerDown(worldPosition, pointerIndex);
  // The hook or a zone may have destroyed the object.
  if (IsAlive()) cameraMovementTriggerOffset = ComponentExtensions::GetPhysicsBounds(*this).Extents().x;
}

// Moves the thing first, then reports the finger's movement, and slides the view last, so that the
// edge mover measures the new position.
void Draggable::PointerHold(Vec2 worldPosition, int pointerID, int pointerIndex) {
  if (!TakesInput() || !canBeCarried) return;
  if (const auto target = lockToCursorModule->HandlePositionLockPointerHold(worldPosition, pointerIndex))
    FollowTo(*target);

  const Vec2 delta = worldPosition - lastPointerPosition;
  // Averages the movement: 0.4 followed by 0.2 gives 0.3. From a near standstill the new value is
  // taken whole, so the first movement isn't halved.
  smoothedDelta = glm::dot(smoothedDelta, smoothedDelta) < 1e-10f ? delta : Lerp(smoothedDelta, delta, 0.5f);
  // lastPointerPosition moves on only past the threshold, so slow movement adds up: two frames of
  // 0.015 give 0.03 and count as a drag.
  if (glm::length(delta) > DragThreshold) {
    SendZoneEvents(worldPosition, pointerID, pointerIndex, true, delta, *this);
    PointerDrag(worldPosition, pointerID, pointerIndex, delta);
    lastPointerPosition = worldPosition;
  } else {
    SendZoneEvents(worldPosition, pointerID, pointerIndex, false, {}, *this);
  }

  if (wasDragged && shouldUpdateSortingOrderInHand.All() && sortingGroup) {
    sortingGroup->SetSortingOrder(OrderInHand + pointerIndex + BonusOrderWhenHeld());
  }
  OnPointerHold(worldPosition, pointerIndex);

  if (!_cachedMainCamera || !draggableCollider) return;
  const Transform& view = _cachedMainCamera->GetTransform();
  const Vec3 before = view.Position();
  _cameraEdgeMover->Follow(draggableCollider->GetBounds(), *_cachedMainCamera);
  // It stays under the finger while the view slides.
  if (view.Position() != before) GetTransform().Translate(view.Position() - before);
}

// Moves towards the target as far as the room and then the view allow. Sideways the support
// collider is tested against the room, so the body may hang over its side; vertically the
// draggable collider is. Without a room only the view's limits apply.
void Draggable::FollowTo(Vec2 target) {
  if (!_cachedMainCamera) return;
  const Ref<RoomManager> rooms = FindManager<RoomManager>();
  if (Bounds visual, usable; rooms && rooms->GetCurrentBounds(visual, usable)) {
    const Vec2 position = GetTransform().Position();
    target.x = position.x + StepInside(usable, supportCollider, 0, target.x - position.x);
    target.y = position.y + StepInside(usable, draggableCollider, 1, target.y - position.y);
  }
  const Bounds view = ComponentExtensions::CalculateCameraBounds(*_cachedMainCamera);
  const float halfWidth = draggableCollider ? draggableCollider->GetBounds().Extents().x : 0;
  // Kept clear of the buttons at the screen's edges too, where it is level with them, so that nothing carried goes
  // under them.
  const Vec2 covered =
      draggableCollider ? Service<CoveredEdges>().InWorld(*_cachedMainCamera, draggableCollider->GetBounds()) : Vec2(0);
  // With a view from -8 to 8, a half width of 1 and a covered strip of 1.5 on the left, x is held
  // between -5.5 and 7. The view doesn't limit y.
  GetTransform().SetPosition(
      Vec3(Clamp(target.x, view.Min().x + covered.x + halfWidth, view.Max().x - covered.y - halfWidth), target.y, 0));
}

void Draggable::PointerDrag(Vec2 worldPosition, int pointerID, int pointerIndex, Vec2 delta) {
  if (!TakesInput() || !canBeCarried) return;
  // Happens once in a hold, since StartCarry sets wasDragged and PointerDown clears it.
  if (!wasDragged && !Approximately(glm::length(delta), 0)) StartCarry(worldPosition, pointerID, pointerIndex, delta);
  OnPointerDrag(worldPosition, pointerIndex, delta);
}

// Frees the thing from its parent and from physics for the carry. wasDragged is set last, so the
// OnPointerMoved hook still finds it false.
void Draggable::StartCarry(Vec2 worldPosition, int pointerID, int pointerIndex, Vec2 delta) {
  PointerMoved(worldPosition, pointerID, pointerIndex);
  GetTransform().SetParent(nullptr);
  if (shouldUpdateSortingOrderInHand.All() && sortingGroup) {
    SortingLayerExtensions::SetDraggableSortingLayer(*sortingGroup);
  }
  if (resetScaleAndRotationOnDrag) {
    Tweens::Rotate(GetTransform(), {}, resetScaleAndRotationDuration);
    Tweens::Scale(GetTransform(), 1.0f, resetScaleAndRotationDuration);
  }
  OnPointerMoved(worldPosition, pointerIndex, delta);
  wasDragged = true;
}

// Hands the grab point to the cursor lock and stops physics. With simulation off the body doesn't
// work against the finger, and with the velocity cleared no old speed is left when Drop turns
// simulation on.
void Draggable::PointerMoved(Vec2 worldPosition, int, int) {
  if (!TakesInput()) return;
  lockToCursorModule->HandlePositionLockPointerDown(worldPosition);
  if (!draggableRigidbody2D) return;
  draggableRigidbody2D->SetBodyType(BodyType::Kinematic);
  draggableRigidbody2D->SetVelocity({});
  draggableRigidbody2D->SetSimulated(false);
}

void Draggable::PointerUp(Vec2 worldPosition, int pointerID, int pointerIndex, bool discarded) {
  if (!TakesInput()) return;
  // Counting the release as a drag rules out the tap and sends it through Drop.
  if (std::exchange(skipNextTap, false)) wasDragged = true;
  // A still hold longer than TapBias is neither a tap nor a drop, but may lead to a placement.
  // During the cooldown Tap isn't run, though isTap stays true and still prevents a placement.
  const bool isTap = !wasDragged && Time::PreciseNow() - pointerDownTime < TapBias;
  if (isTap && !tapCoolingDown) Tap(worldPosition, pointerIndex);
  if (wasDragged) Drop(worldPosition, discarded);

  OnPointerUp(worldPosition, pointerIndex, isTap, discarded);
  // Cleared after OnPointerUp, so that the hook still finds the thing in hand.
  isInHand = false;
  if (shouldTryToDoPlacement.All(worldPosition, pointerIndex, discarded) && IsAlive() && draggableRigidbody2D &&
      !isTap && !ignoreGravity) {
    placementFallModule->TryToPlace(worldPosition, pointerID, pointerIndex, false);
  }
}

void Draggable::Tap(Vec2 worldPosition, int pointerIndex) {
  pointerTap.Invoke();
  tapCoolingDown = true;
  // No earlier pending call may end this cooldown too soon.
  CancelCalls("EndInputCoolingDown");
  CallLater("EndInputCoolingDown", inputCoolDown);
  OnPointerTap(worldPosition, pointerIndex);
}

void Draggable::Drop(Vec2 worldPosition, bool discarded) {
  if (draggableRigidbody2D) draggableRigidbody2D->SetSimulated(true);
  if (sortingGroup) SortingLayerExtensions::SetInteractiveSortingLayer(*sortingGroup);
  lockToCursorModule->HandlePositionLocPointerkUp();
  if (resetScaleAndRotationOnDrag) TransformScale(1.0f, ScaleResetOnDrop, 0, Curve(Ease::OutQuad));

  const DraggableEventData drag{this, worldPosition, {}};
  // Works on a copy, because a zone's handler may change the set during the loop. A zone gets its
  // exit before the drop, and a discarded release brings only exits.
  for (const auto& entry : Zones(zones)) {
    OnZoneExit(*entry, drag);
    if (!discarded) OnZoneDrop(*entry, drag);
  }
  zones.clear();
}

// Either destroys the object for good or only takes it from the input manager and ends its fall.
// OnDestroyed is dispatched in both cases, so it doesn't prove that the object is gone. The early
// returns dispatch nothing.
void Draggable::DestroyMe(bool forever, bool, bool) {
  if (destroyOnlyIfActive && !GetGameObject().ActiveInHierarchy()) return;
  if (destroyForever || forever) {
    Destroy(GetGameObject());
  } else {
    const Ref<ManagerRunner> runner = ManagerRunner::FindManagerRunner();
    if (!runner) return;
    const Ref<InputManager> input = runner->GetManager<InputManager>();
    if (!input) {
      return Log::Error("{} could not find input manager. Find a framework dev! Obj: {}", GetType().Name(), Name());
    }
    input->DropIInput(*this);
    EndFall();
  }
  DispatchOnDestroyed(*this);
}

// Made on first use, with the handlers subscribed in the same step, so that each is subscribed
// just once.
DraggableRespawnModule& Draggable::RespawnModule() {
  if (!respawnModule) {
    respawnModule = std::make_unique<DraggableRespawnModule>(*this);
    respawnModule->OnRespawnInCurrentParent.Subscribe(this, &Draggable::HandleRespawnInCurrentParent);
    respawnModule->OnRespawnInOriginalParent.Subscribe(this, &Draggable::HandleRespawnElsewhere);
    respawnModule->OnRespawnInAlternateParent.Subscribe(this, &Draggable::HandleRespawnElsewhere);
  }
  return *respawnModule;
}

// Without force this only carries on a respawn that has already begun.
void Draggable::TryToRespawn(bool force) {
  if (!isRespawning && !force) return;
  RespawnModule().StartRespawnProcess(force);
  isRespawning = true;
}

void Draggable::HandleRespawnInCurrentParent() {
  EnableAfterRespawn();
  placementFallModule->SetInitialPlacement();
  DispatchOnRespawned(*this);
  isRespawning = false;
}

void Draggable::HandleRespawnElsewhere() {
  placementFallModule->SetInitialPlacement();
  EnableAfterRespawn();
}

// Called from handlers of the respawn module's events, so the module exists here. The object is
// made active before it is scaled, and simulation is switched on and the colliders refreshed once
// the scale tween completes.
void Draggable::EnableAfterRespawn() {
  respawnModule->StopRespawnProcess();
  SetEnabled(true);
  GetGameObject().SetActive(true);
  DispatchOnBeforeRespawned(*this);

  const Ref<Transform> visual = GetTransform().ChildCount() > 0 ? &GetTransform().Child(0) : nullptr;
  if (visual) visual->GetGameObject().SetActive(true);
  Tweens::Scale(GetTransform(), 1.0f, respawnScaleDuration).OnComplete(this, [this] {
    if (draggableRigidbody2D) draggableRigidbody2D->SetSimulated(true);
    RefreshColliders();
    DispatchOnRespawned(*this);
  });
  if (visual) Tweens::Scale(*visual, 1.0f, respawnScaleDuration);
}

// The draggable collider goes first, because the foot is placed by its size.
void Draggable::CalculateColliders(bool draggable, bool support) {
  if (draggable) FitToSprites(draggableCollider, *this);
  if (support) FitSupportCollider();
}

void Draggable::FitSupportCollider() {
  if (!supportCollider || !draggableCollider) return;
  const Ref<BoxCollider> foot = supportCollider.As<BoxCollider>();
  if (!foot) return Log::Error("Only Boxcollider2D is supported as SupportCollider for Draggables.");

  float halfHeight = -1;
  if (const auto box = draggableCollider.As<BoxCollider>()) halfHeight = box->Size().y / 2;
  if (const auto circle = draggableCollider.As<CircleCollider>()) halfHeight = circle->Radius();
  foot->SetSize(SupportSize);
  // Puts the foot's lower edge level with the collider's: a box 2 high at offset 0 gives 1 - 0.05,
  // so the foot sits at -0.95 and spans -1 to -0.9.
  foot->SetOffset(draggableCollider->Offset() - Vec2(0, halfHeight - SupportSize.y / 2));
}

// Switches each collider off and on, so that physics takes it up anew. Both end up enabled, even
// one that was disabled before.
void Draggable::RefreshColliders() {
  for (const Ref<Collider>& collider : {draggableCollider, supportCollider}) {
    if (!collider) continue;
    collider->SetEnabled(false);
    collider->SetEnabled(true);
  }
}

Tween Draggable::TransformOffset(Vec2 offset, float duration, float delay, const std::optional<Curve>& curve,
                                 Callback onComplete) {
  const Tween move = Tweens::LocalMove(GetTransform(), ToVec3(offset), duration);
  return Replace(offsetTweener, move, delay, curve, std::move(onComplete));
}

Tween Draggable::TransformRotate(float angle, float duration, float delay, const std::optional<Curve>& curve,
                                 Callback onComplete) {
  const Tween turn = Tweens::LocalRotate(GetTransform(), {0, 0, angle}, duration);
  return Replace(rotateTweener, turn, delay, curve, std::move(onComplete));
}

Tween Draggable::TransformScale(float scale, float duration, float delay, const std::optional<Curve>& curve,
                                Callback onComplete) {
  return TransformScale(Vec3(scale), duration, delay, curve, std::move(onComplete));
}

Tween Draggable::TransformScale(Vec3 scale, float duration, float delay, const std::optional<Curve>& curve,
                                Callback onComplete) {
  // Depth stays at 1, so a uniform 2 becomes (2, 2, 1).
  const Tween resize = Tweens::Scale(GetTransform(), Vec3(scale.x, scale.y, 1), duration);
  return Replace(scaleTweener, resize, delay, curve, std::move(onComplete));
}

void Draggable::CancelReceivingTransforms() {
  // Reaches only the tweens in the slots; those that StartCarry and EnableAfterRespawn start
  // directly go on.
  for (const Tween& tween : {offsetTweener, rotateTweener, scaleTweener}) tween.Kill();
}

}  // namespace Framework::Core
