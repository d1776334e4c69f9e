/*
 * Carries a draggable object into a socket, out of it again, and through the preview shown while
 * it hovers. `ReceivedBySocket` freezes the body, applies the matching tag entry's effects and
 * hands over to `Glide` or `Place`; both finish in `ReceivedBySocketEnd`, which plays the sound
 * and announces the receive. `_snap` holds a receive that is still open, and `_moves` tells late
 * callbacks and interrupted steps that they are out of date. The preview runs apart from this:
 * entering a socket locks `_snapper`, staying updates it, and leaving unlocks it. `FindDraggable`
 * must record the original collider values before `ApplyColliderEffects` first changes them.
 */
#include "framework/core/sockets/socket_handler.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "framework/core/drag/collider_material.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/core/sockets/zone_socket_distributor.h"
#include "framework/rooms/room_manager.h"
#include "framework/utility/scene/object_bounds.h"
#include "framework/utility/scene/physics_extensions.h"

namespace Framework::Core {
namespace {

using Engine::Ref;
using Engine::Transform;
using Engine::Vec2;

// The first is for straightening an object once its receive has ended, the second for
// straightening it after it is dragged out.
constexpr float TurnUprightSeconds = 0.2f, TurnBackInHandSeconds = 0.1f;
constexpr float PlacedVolume = 0.3f;
/// How far below the object floors are looked for when it is dropped in front of a zone.
constexpr float FloorSearchDistance = 5;

}  // namespace

REGISTER_TYPE(DraggableSocketHandler, "Framework.Core.Sockets.DraggableSocketHandler");

void DraggableSocketHandler::Describe(Engine::TypeBuilder<DraggableSocketHandler>& type) {
  using Self = DraggableSocketHandler;
  type.Base<SocketHandlerBase>()
      .Field("draggable", &Self::draggable, Engine::FromSelf)
      .Field("allowSnapPreview", &Self::allowSnapPreview)
      .Field("snapModules", &Self::snapModules)
      .Field("snappedToSocket", &Self::snappedToSocket)
      .Field("unsnappedFromSocket", &Self::unsnappedFromSocket)
      .Field("originalDraggableColliderSize", &Self::originalDraggableColliderSize)
      .Field("originalDraggableColliderOffset", &Self::originalDraggableColliderOffset)
      .Field("originalSupportColliderOffset", &Self::originalSupportColliderOffset)
      .Field("_snapper", &Self::_snapper);
}

// The collider values are recorded here, before a socket can change them. The first child joins
// `snapModules` unless an entry for it is already there, so it is not moved twice by the preview;
// an object without children keeps its modules as they were set.
void DraggableSocketHandler::OnCreate() {
  FindDraggable();
  if (draggable) {
    draggable->onPointerDrag.Subscribe(this, &DraggableSocketHandler::LeaveWhenDragged);
    draggable->shouldTryToDoPlacement.Subscribe(this, &DraggableSocketHandler::ShouldTryToDoPlacement);
    draggable->onDestroyed.Subscribe(this, [this] { DiscardFromCurrentSocket(false); });
    // A socket that was disabled or destroyed under the object never says that it has left.
    draggable->onPointerUp.Subscribe(this, [this] { _snapper.Unlock(); });
  }
  _snapper.OnLockEnd.Subscribe(this, &DraggableSocketHandler::OnSnapped);
  _snapper.OnUnlock.Subscribe(this, &DraggableSocketHandler::OnUnSnapped);

  if (GetTransform().ChildCount() == 0) return;
  const Ref<Transform> visual = GetTransform().Child(0);
  if (std::ranges::count(snapModules, visual, &SnapModule::transform) == 0) snapModules.push_back({visual});
}

// Ends an open receive before a room is saved, so the current socket is set and the received
// events are out by then. With no receive open, `ReceivedBySocketEnd` returns at once. Without a
// runner or a room manager there is nothing to subscribe to.
void DraggableSocketHandler::OnFirstFrame() {
  const auto runner = Managers::ManagerRunner::FindManagerRunner(GetGameObject().GetScene(), true);
  if (const auto rooms = runner ? runner->GetManager<Managers::RoomManager>() : nullptr) {
    rooms->OnRoomBeforeSave.Subscribe(this, &DraggableSocketHandler::ReceivedBySocketEnd);
  }
}

// Leaves the socket without dropping, since the object is going away. The tweens are killed
// because `ReceivedBySocketEnd` may have left a rotation running on this transform.
void DraggableSocketHandler::OnDestroy() {
  DiscardFromCurrentSocket(false);
  Engine::Tweens::Kill(GetTransform());
}

// May be called again at any time: `ReceivedBySocket` does so to pick up a draggable that was
// missing at creation. A recorded size stops a second recording, which could otherwise take a
// socket's altered collider for the original. A circle of radius 0.5 is stored as (0.5, 0), and as
// 0.5 is not below 0.01 the next call returns early.
void DraggableSocketHandler::FindDraggable() {
  if (!draggable) draggable = GetComponent<Draggable>();
  if (!draggable || !draggable->draggableCollider || originalDraggableColliderSize.x >= 0.01f) return;

  const auto collider = draggable->draggableCollider;
  if (const auto circle = collider.As<Engine::CircleCollider>()) {
    originalDraggableColliderSize = {circle->Radius(), 0};
  } else if (const auto box = collider.As<Engine::BoxCollider>()) {
    originalDraggableColliderSize = box->Size();
  } else {
    Engine::Log::Error("{} {} needs a box or a circle as its draggable collider", GetType().Name(), Path());
  }
  originalDraggableColliderOffset = collider->Offset();
  if (draggable->supportCollider) originalSupportColliderOffset = draggable->supportCollider->Offset();
}

// Sets the collider values the entry asks for, or with `undo` puts back the recorded ones. Both
// directions touch only values for which the entry has an effect. With a ColliderSize of (0.3, 0)
// on a circle whose recorded radius is 0.5, applying sets 0.3 and undoing sets 0.5; without that
// effect the radius is left alone both times.
void DraggableSocketHandler::ApplyColliderEffects(const SocketHandlerTagData& data, bool undo) {
  if (!draggable) return;
  // Gives the value to set, or nothing if the entry lacks the effect.
  const auto valueOf = [&](ReceiveEffect effect, Vec2 original) {
    const std::optional<Vec2> value = data.GetEffectValue(effect);
    return value && undo ? original : value;
  };
  const auto collider = draggable->draggableCollider, support = draggable->supportCollider;
  if (const auto size = valueOf(ReceiveEffect::ColliderSize, originalDraggableColliderSize)) {
    if (const auto circle = collider.As<Engine::CircleCollider>()) circle->SetRadius(size->x);
    if (const auto box = collider.As<Engine::BoxCollider>()) box->SetSize(*size);
  }
  if (const auto offset = valueOf(ReceiveEffect::ColliderOffset, originalDraggableColliderOffset); offset && collider) {
    collider->SetOffset(*offset);
  }
  if (const auto offset = valueOf(ReceiveEffect::SupportOffset, originalSupportColliderOffset); offset && support) {
    support->SetOffset(*offset);
  }
}

bool DraggableSocketHandler::OnlyHoverAndDontReceive(Socket& socket) {
  const SocketHandlerTagData* data = HasTag(socket.tags);
  return data && data->hoverOnly;
}

// Runs the checks from the tag match to the placement, and asks the subscribed predicates of the
// base last, so they hear only of sockets that passed everything else.
bool DraggableSocketHandler::ShouldBeReceivedBySocket(Socket& socket, const ZoneEventData* zoneData,
                                                      const DraggableEventData* drag) {
  if (std::ranges::none_of(tagData, [&](const auto& entry) { return entry.enabled && socket.HasTag(entry.tag); })) {
    return false;
  }
  // Cannot be null: the test above found an entry whose tag the socket has, and `GetTagData` looks
  // for the same match without regard to `enabled`.
  const SocketHandlerTagData& data = *GetTagData(socket);
  // Decides by how full the socket is. A value of 1 accepts only a full socket, 0 only one that is
  // not full, and exactly 0.5 accepts both. Without the effect this step refuses nothing.
  if (const auto wantsFull = data.GetEffectValue(ReceiveEffect::IgnoreDetection)) {
    if (socket.IsFull() ? wantsFull->x < 0.5f : wantsFull->x > 0.5f) return false;
  }
  // Without zone data no finger position is involved, so the placement is not checked.
  if (zoneData && !IsWellPlaced(socket, data, *zoneData)) return false;
  return SocketHandlerBase::ShouldBeReceivedBySocket(socket, zoneData, drag);
}

// One eligible collider that meets the restrictions is enough; if none is eligible the object is
// refused. A detection circle, if the entry has one and the socket has a snap transform, must then
// overlap an eligible collider too, though not necessarily the same one.
bool DraggableSocketHandler::IsWellPlaced(const Socket& socket, const SocketHandlerTagData& data,
                                          const ZoneEventData& zoneData) const {
  const Colliders eligible = SocketPositionHandler::GetEligibleColliders(socket, zoneData.OverlapingColliders);
  if (std::ranges::none_of(eligible, [&](const auto& area) { return MeetsRestrictions(socket, *area); })) return false;

  const auto diameter = data.GetEffectValue(ReceiveEffect::DetectionRadius);
  if (!diameter || !socket.receiveData.snapTransform) return true;
  const Vec2 center =
      Vec2(GetTransform().Position()) + data.GetEffectValue(ReceiveEffect::DetectionOffset).value_or(Vec2());
  // The effect's x is used as a diameter: a value of 2 searches within 1 of the center.
  return std::ranges::find_first_of(eligible, Engine::Physics::OverlapCircle(center, diameter->x / 2)) !=
         eligible.end();
}

// Tests one area against the socket's flags, all of which must hold. The pivot test needs only the
// transform, while the others need the draggable's own collider and fail without it.
bool DraggableSocketHandler::MeetsRestrictions(const Socket& socket, const Engine::Collider& area) const {
  using enum SocketBase::ReceivingRestrictions;
  const auto asks = [&](SocketBase::ReceivingRestrictions flag) {
    return (static_cast<int>(socket.receivingRestrictions) & static_cast<int>(flag)) != 0;
  };
  if (asks(PivotIsInside) && !area.OverlapPoint(GetTransform().Position())) return false;

  const bool onX = asks(FitsInside) || asks(FitsInsideOnX), onY = asks(FitsInside) || asks(FitsInsideOnY);
  if (!asks(ItemIsInside) && !onX && !onY) return true;
  const Engine::Collider* own = draggable ? draggable->draggableCollider.Get() : nullptr;
  if (!own || (asks(ItemIsInside) && !Physics2DExtensions::IsInsideCollider(*own, area))) return false;
  // Fitting compares the sizes of the bounds, not their positions, and an equal size fits. An
  // object 2 wide and 1 high that must fit on both axes is refused by an area 1.5 wide and 3 high,
  // because 2 > 1.5.
  const Vec2 size = ComponentExtensions::GetPhysicsBounds(*own).size, room = area.GetBounds().size;
  return !(onX && size.x > room.x) && !(onY && size.y > room.y);
}

Vec2 DraggableSocketHandler::PositionIn(Socket& socket, const ReceiveData& data, const ZoneEventData* zoneData) const {
  if (!draggable) return {};
  return SocketPositionHandler::CalculateDraggablePositionInSocket(
      *draggable, data, overrideSnappingOffset, SocketPositionHandler::GetReceivingCollider(socket, zoneData), &socket);
}

// Does not call the base version, which would announce the receive at once; `ReceivedBySocketEnd`
// announces it when the object has arrived.
void DraggableSocketHandler::ReceivedBySocket(Socket& socket, const ZoneEventData* zoneData,
                                              ReceiveData& animationData) {
  if (!Enabled()) return;
  FindDraggable();
  // Reset before the position is worked out, so a scale left from the hand or an earlier socket
  // does not carry over. A Scale effect is applied later, by `Glide` or `Place`.
  GetTransform().SetLocalScale(1.0f);
  if (const auto body = draggable ? draggable->draggableRigidbody2D : nullptr) {
    // A kinematic body is not pulled by gravity but still moves with its velocity, so both
    // velocities have to be cleared for it to stay put.
    body->SetBodyType(Engine::BodyType::Kinematic);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
  const SocketHandlerTagData* entry = GetTagData(socket);
  if (!entry) return;
  // Copied, because the pointer leads into `tagData` and would dangle if a listener changed that
  // list during the steps below.
  const SocketHandlerTagData data = *entry;

  // From here on, callbacks of earlier receives count as out of date, and `_snap` marks this one
  // as open. Both are set before `Glide` or `Place`, since `Place` ends the receive before it
  // returns.
  ++_moves;
  _snap = Snap{socket, animationData.snapRotation};
  // Comes before `PositionIn`, so that the position is worked out with the colliders the object
  // has inside the socket.
  ApplyColliderEffects(data, false);
  Vec2 offset = data.GetEffectValue(ReceiveEffect::Offset).value_or(Vec2());
  if (animationData.snapTransform) {
    // The caller's record gets the snap position alone, while the object goes to the sum. An
    // Offset effect of (0, 0.5) and a snap position of (1, 0.25) store (1, 0.25) but move the
    // object to (1, 0.75).
    animationData.snapOffset = PositionIn(socket, animationData, zoneData);
    offset += animationData.snapOffset;
  }

  if (animationData.snapDuration > 0 && animationData.snapTransform && draggable) {
    Glide(socket, offset, data, animationData);
  } else {
    Place(socket, offset, data);
  }
  // Comes right after a glide has started, not when it arrives. `Place` has already raised the
  // received events, whose listeners may have destroyed the object, hence the check.
  if (const auto material = socket.GetComponent<ColliderMaterialEntity>(); material && IsAlive()) {
    material->TriggerPlaced(GetTransform(), draggable, PlacedVolume);
  }
}

// Eases the object into place. The entry's ReceiveDuration replaces the socket's duration, but
// only here: with a snap duration of 0.3 and an effect of 0.5 the glide takes 0.5 seconds, while a
// snap duration of 0 leads to `Place` whatever the effect says.
void DraggableSocketHandler::Glide(Socket& socket, Vec2 offset, const SocketHandlerTagData& data,
                                   const ReceiveData& animationData) {
  const float seconds =
      data.GetEffectValue(ReceiveEffect::ReceiveDuration).value_or(Vec2(animationData.snapDuration)).x;
  const Engine::Curve& curve = animationData.easeCurve;
  // The callback may come after the object is gone or has moved on. If the glide began with
  // `_moves` at 4 and a removal made it 5, the captured 4 no longer matches and nothing is
  // announced.
  draggable->TransformOffset(offset, seconds, 0, curve, [self = Ref(this), move = _moves] {
    if (self && self->_moves == move) self->ReceivedBySocketEnd();
  });
  if (const auto angle = data.GetEffectValue(ReceiveEffect::Rotation)) {
    draggable->TransformRotate(angle->x, seconds, 0, curve);
  }
  if (const auto scale = data.GetEffectValue(ReceiveEffect::Scale)) {
    draggable->TransformScale(Engine::ToVec3(*scale, 1), seconds, 0, curve);
  }
  // Nothing follows the change of parent, so `_moves` need not be compared again as in `Place`.
  GetTransform().SetParent(socket.GetTransform());
}

// Puts the object in place at once and ends the receive in the same call.
void DraggableSocketHandler::Place(Socket& socket, Vec2 offset, const SocketHandlerTagData& data) {
  Transform& transform = GetTransform();
  const unsigned move = _moves;
  transform.SetParent(socket.GetTransform());
  // If the change of parent led to a removal or another receive, the remaining steps would shift
  // an object that now belongs elsewhere.
  if (_moves != move) return;
  transform.SetLocalPosition(Engine::ToVec3(offset));
  if (const auto angle = data.GetEffectValue(ReceiveEffect::Rotation)) transform.SetAngle(angle->x);
  if (const auto scale = data.GetEffectValue(ReceiveEffect::Scale)) {
    // A drop has just started easing the scale back to 1.
    if (draggable) draggable->CancelReceivingTransforms();
    transform.SetLocalScale(Engine::ToVec3(*scale, 1));
  }
  ReceivedBySocketEnd();
}

// Closes the open receive once, whoever comes first: a glide's callback, `Place` or a room about
// to be saved. `_snap` is emptied before anything else, so a later or nested call finds nothing to
// do. If the socket was destroyed in the meantime, the receive is dropped unannounced.
void DraggableSocketHandler::ReceivedBySocketEnd() {
  const std::optional<Snap> snap = std::exchange(_snap, std::nullopt);
  if (!snap || !snap->socket || !IsAlive()) return;
  Socket& socket = *snap->socket;

  snapDisabled = true;
  if (draggable) {
    const ReceiveData& own = socket.receiveData;
    draggable->PlayDropSound(socket.GetTransform(), own.receiveVolume, own.receiveSound, own.receiveSound != nullptr);
  }
  if (snap->turnUpright) Engine::Tweens::LocalRotate(GetTransform(), Engine::Vec3(0), TurnUprightSeconds);

  // Listeners of `AnnounceReceived` may take the object out again; the comparison below notices
  // this by the changed count.
  const unsigned move = _moves;
  SetCurrentSocket(socket);
  AnnounceReceived(socket);
  // Told "received" after "removed", a station would count itself as taken for good.
  if (IsAlive() && _moves == move) socket.DispatchReceivedEvent(this);
}

void DraggableSocketHandler::RemovingFromSocket(Socket&) {
  if (draggable) draggable->CancelReceivingTransforms();
}

void DraggableSocketHandler::RemovedFromSocket(Socket& socket, bool setNullParent) {
  // Turns a running glide's callback stale, and tells `Place` or `ReceivedBySocketEnd` to stop if
  // a listener of theirs caused this removal.
  ++_moves;
  // A removal that skips the checks has not stopped the snap.
  if (std::exchange(_snap, std::nullopt)) RemovingFromSocket(socket);
  if (setNullParent) GetTransform().SetParent(nullptr);
  // The colliders are put back before the base announces the removal, so listeners find the object
  // with its original values.
  if (const SocketHandlerTagData* data = GetTagData(socket)) ApplyColliderEffects(*data, true);
  SocketHandlerBase::RemovedFromSocket(socket, setNullParent);
}

// The socket may refuse, and then the object stays as it is. `InSocket` is asked again after the
// removal because a listener may have put the object into another socket, where it must not be
// turned back.
void DraggableSocketHandler::LeaveWhenDragged() {
  if (InSocket() && CurrentSocket()->TryToRemove(*this) && draggable && !InSocket()) {
    draggable->TransformRotate(0, TurnBackInHandSeconds);
  }
}

// False means that the socket kept the object.
bool DraggableSocketHandler::DiscardFromCurrentSocket(bool drop) {
  const Ref<Socket> socket = CurrentSocket();
  if (!socket) return true;
  // Fetched before the removal, whose listeners might destroy the socket; the drop still needs the
  // zone afterwards.
  const Ref<Zone> zone = socket->zone;
  if (!socket->TryToRemove(*this, false, true)) return false;
  // Skipped if a listener destroyed the object or placed it in another socket.
  if (drop && IsAlive() && !InSocket()) DropInFront(zone);
  return true;
}

// Running eases are cancelled first, as they would go on changing the angle and scale set here.
// The zone serves to find which colliders the fall ignores; without a zone none are.
void DraggableSocketHandler::DropInFront(Ref<Zone> zone) {
  if (!draggable) return;
  draggable->CancelReceivingTransforms();
  GetTransform().SetAngle(0);
  GetTransform().SetLocalScale(1.0f);
  draggable->BeginFall(zone ? draggable->GetCollidersToIgnore(*zone, FloorSearchDistance, "FLOOR") : Colliders());
}

bool DraggableSocketHandler::HasSocketDistributor(const SocketBase& socket) {
  return socket.zone && socket.zone->GetComponent<ZoneSocketDistributor>();
}

// An axis with one of these modes stays out of the preview, but the other axis can still snap:
// None on x and a snapping mode on y gives a preview that moves along y only.
bool DraggableSocketHandler::ShouldSnapOnEnter(ReceiveData::SnapAxisMode snapMode) {
  using enum ReceiveData::SnapAxisMode;
  return snapMode != None && snapMode != InsideCollider && snapMode != BaseInsideCollider;
}

void DraggableSocketHandler::OnOverSocketEnter(Socket& socket, const ZoneEventData& zoneData,
                                               const DraggableEventData& drag) {
  if (!snapDisabled && !HasSocketDistributor(socket)) StartPreview(socket, zoneData);
  SocketHandlerBase::OnOverSocketEnter(socket, zoneData, drag);
}

// A SnapOverride effect does two things: it allows the preview even where the object or the socket
// has it switched off, and it supplies the position. Otherwise both must allow it, and the
// position comes from `PositionIn`, as it does for a real receive.
void DraggableSocketHandler::StartPreview(Socket& socket, const ZoneEventData& zoneData) {
  const SocketHandlerTagData* data = GetTagData(socket);
  if (!data) return;
  const auto overridden = data->GetEffectValue(ReceiveEffect::SnapOverride);
  if (!overridden && !(allowSnapPreview && socket.allowSnapPreview)) return;

  const ReceiveData& settings = socket.receiveData;
  _snapper.snapX = ShouldSnapOnEnter(settings.snapAxisX);
  _snapper.snapY = ShouldSnapOnEnter(settings.snapAxisY);
  if (!(_snapper.snapX || _snapper.snapY) || !settings.snapTransform) return;
  if (data->GetEffectValue(ReceiveEffect::InstantSnap)) _snapper.nextSnapIsInstant = true;
  const Vec2 position = overridden ? *overridden : PositionIn(socket, settings, &zoneData);
  // The axes and the instant flag have to be set on the snapper before it locks. The position is
  // passed negated: (1, 0.5) becomes (-1, -0.5).
  _snapper.Lock(snapModules, *settings.snapTransform, std::nullopt, -position);
}

void DraggableSocketHandler::OnOverSocketStay(Socket& socket, const ZoneEventData& zoneData,
                                              const DraggableEventData& drag) {
  // The preview advances with these calls, before the listeners are told.
  _snapper.Update();
  SocketHandlerBase::OnOverSocketStay(socket, zoneData, drag);
}

void DraggableSocketHandler::OnOverSocketExit(Socket& socket, const ZoneEventData& zoneData,
                                              const DraggableEventData& drag) {
  snapDisabled = false;
  _snapper.Unlock();
  SocketHandlerBase::OnOverSocketExit(socket, zoneData, drag);
}

// Each step checks again that the object and the anchor still exist, as the listeners before it
// may have destroyed them. The socket hears of the preview only if it sits on the same object as
// the anchor.
void DraggableSocketHandler::OnSnapped(const DraggableSnap::Targets&, Ref<Transform> anchor) {
  snappedToSocket.Invoke();
  if (IsAlive() && anchor) onSnappedToSocket.Raise(*anchor);
  if (!IsAlive() || !anchor) return;
  if (const auto socket = anchor->GetComponent<Socket>()) socket->SendSnapPreviewTarget.Invoke(GetTransform());
}

void DraggableSocketHandler::OnUnSnapped(const DraggableSnap::Targets&, Ref<Transform> anchor) {
  unsnappedFromSocket.Invoke();
  if (IsAlive() && anchor) onUnsnappedFromSocket.Raise(*anchor);
}

}  // namespace Framework::Core
