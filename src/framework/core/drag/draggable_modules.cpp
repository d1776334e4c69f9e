/*
 * Carries out what a draggable does while it is held, released, falling or waiting to respawn.
 * During a hold the cursor module turns the finger's position into the object's. On release the
 * placement module either rests the object on a floor area or makes its body dynamic and starts a
 * fall through the draggable, which calls back into the fall module to choose a landing. The
 * modules keep no state of their own: offsets, ignored colliders and flags live on the draggable,
 * so they depend on being called in that order.
 */
#include "framework/core/drag/draggable_modules.h"

#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "framework/core/drag/collider_material.h"
#include "framework/core/drag/placement_collider.h"
#include "framework/core/sockets/socket_handler.h"
#include "framework/core/sockets/zone.h"
#include "framework/utility/scene/object_bounds.h"
#include "framework/utility/types/layer_mask_names.h"

namespace Framework::Core {

using namespace Engine;

namespace {

constexpr Vec2 Up(0, 1), Down(0, -1);
/// Further than any room reaches.
constexpr float FarAway = 9999;
// The lift grows from 0 to 1 at this rate, so it takes a tenth of a second.
constexpr float LiftsPerSecond = 10;
constexpr float MaxLift = 100;
/// From the finger's movement in a frame to a speed.
constexpr float ThrowStrength = 150;
constexpr float MaxThrowSpeed = 12;
constexpr float PlacedMaterialVolume = 0.3f, PlacedVolume = 0.2f;
// The same key starts and cancels the delayed call.
constexpr std::string_view RespawnWait = "TryToRespawnAfterInterval";

/// Against the layers that the collider's own layer meets.
std::vector<CastHit> CastSupport(const Collider& support, Vec2 direction, Triggers triggers) {
  auto hits = support.Cast(direction, {Physics::GetLayerCollisionMask(support.GetGameObject().Layer()), triggers});
  if (hits.size() > MaxHits) hits.resize(MaxHits);
  return hits;
}

// Looks for the placement's event collider itself, so a hit on another collider of the same object
// doesn't count. Empty when the cast missed it.
std::optional<float> DistanceTo(PlacementCollider& placement, const std::vector<CastHit>& hits) {
  for (const CastHit& hit : hits) {
    if (hit.collider == placement.EventCollider()) return hit.distance;
  }
  return std::nullopt;
}

/// Runs `measure` with the object moved up by `rise`, and puts it back exactly.
template <class F>
auto MeasureFrom(Transform& transform, float rise, F measure) {
  const Vec3 home = transform.LocalPosition();
  transform.Translate({0, rise, 0});
  const auto result = measure();
  // Restored from the saved value, because floats near 9999 lie about 0.001 apart and moving back
  // by the opposite amount could leave the object slightly off.
  transform.SetLocalPosition(home);
  return result;
}

}  // namespace

void DraggableLockToCursorModule::HandlePositionLockPointerDown(Vec2 worldPosition) {
  // From the finger to the object's origin, added back on each hold so that the object doesn't
  // jump. An object at (3, 2) gripped at (2, 2) gives (1, 0).
  draggable.SetPointerDownOffset(Vec2(draggable.GetTransform().Position()) - worldPosition);

  Vec2 lift(0, 0);
  if (draggable.yOffsetInHand != 0) {
    const int excluded = Layers::Find(LayerMaskNames::L_OBJECT_WITH_SELF);
    const Bounds bounds = ComponentExtensions::GetPhysicsBounds(
        draggable, [&](Collider& collider) { return collider.GetGameObject().Layer() != excluded; });
    // Raises the object until its bottom is level with the finger: a finger at 5 and a bottom at 4
    // give a lift of 1.
    lift.y = std::min(std::abs(worldPosition.y - bounds.Min().y), MaxLift);
  }
  const float screenInches = Service<Screen>().Size().y / Service<Device>().Dpi();
  // The set offset shrinks as the screen gets taller: on 4 inches it is multiplied by 0.5, on 10
  // inches by 0.2.
  draggable.SetPointerHoldOffset(lift + Vec2(draggable.xOffsetInHand, draggable.yOffsetInHand) * 2.0f / screenInches);
}

std::optional<Vec2> DraggableLockToCursorModule::HandlePositionLockPointerHold(Vec2 worldPosition, int pointerIndex) {
  if (!draggable.WasDragged() || !draggable.shouldFollowPointer.All(worldPosition, pointerIndex)) {
    // Starting again from 0 makes the lift grow smoothly when the object next follows.
    draggable.SetOffsetAnimationProgress(0);
    return std::nullopt;
  }
  const Vec2 gripped = worldPosition + draggable.PointerDownOffset();
  if (draggable.xOffsetInHand == 0 && draggable.yOffsetInHand == 0) return gripped;

  const float progress = draggable.OffsetAnimationProgress();
  if (progress < 1) draggable.SetOffsetAnimationProgress(std::min(progress + Time::Delta() * LiftsPerSecond, 1.0f));
  // Uses the progress from before this frame's step, so the first frame shows no lift.
  return gripped + draggable.PointerHoldOffset() * progress;
}

void DraggableLockToCursorModule::HandlePositionLocPointerkUp() {
  // The hold offset may stay, since the next pointer down sets it anew.
  draggable.SetOffsetAnimationProgress(0);
  draggable.SetPointerDownOffset({});
}

void DraggableFallCollidersModule::DetermineFallCollider(const Colliders& collidersToIgnore) {
  draggable.GetRigidbody()->SetBodyType(BodyType::Dynamic);
  // These must be passed through before the landing is chosen, because the search rejects
  // colliders that are already ignored.
  for (const Ref<Collider>& collider : collidersToIgnore) {
    if (collider) PassThrough(*collider);
  }
  SetFallCollider();
}

void DraggableFallCollidersModule::PassThrough(Collider& collider) {
  Physics::IgnoreCollision(*draggable.supportCollider, collider);
  // Remembered so that EndFall can turn the collision on again.
  draggable.IgnoredColliders().push_back(collider);
}

Ref<PlacementCollider> DraggableFallCollidersModule::GetPlacementColliderToFallOn(Vec2 direction) {
  Collider& support = *draggable.supportCollider;
  Ref<PlacementCollider> candidate;
  // Doesn't stop at the first match: whatever can't hold the object is passed through, also beyond
  // the landing. With a shelf that can't hold it, then a table and a floor that can, the shelf is
  // ignored and the table returned.
  for (const CastHit& hit : CastSupport(support, direction, Triggers::Skip)) {
    const Ref<PlacementCollider> placement = hit.collider->GetComponent<PlacementCollider>();
    if (!placement || !placement->CanHoldCollider(support)) {
      PassThrough(*hit.collider);
    } else if (!candidate && !Physics::GetIgnoreCollision(support, *hit.collider)) {
      candidate = placement;
    }
  }
  return candidate;
}

/// Rescues an object that has nothing under it, or is below the bottom of the room.
Ref<PlacementCollider> DraggableFallCollidersModule::MoveOntoLowestPlacement() {
  Transform& transform = draggable.GetTransform();
  // Looking up from far below, the first placement met that can hold the object is the lowest.
  const Ref<PlacementCollider> lowest =
      MeasureFrom(transform, -FarAway, [&] { return GetPlacementColliderToFallOn(Up); });
  if (!lowest) return nullptr;

  // If the placement is below the object, it moves down by the cast distance until they touch. If
  // the cast misses, it is set down from above instead.
  if (const auto distance = DistanceTo(*lowest, CastSupport(*draggable.supportCollider, Down, Triggers::Skip))) {
    transform.Translate({0, -*distance, 0});
  } else {
    PlaceOnTopOfCollider(*lowest, 0.5f);
  }
  return lowest;
}

void DraggableFallCollidersModule::SetFallCollider() {
  Ref<PlacementCollider> landing = GetPlacementColliderToFallOn(Down);
  // Height 0 counts as the bottom of the room. If the rescue finds nothing, a landing found before
  // is kept.
  if (!landing || draggable.GetLowestPoint() <= 0) {
    if (const Ref<PlacementCollider> lowest = MoveOntoLowestPlacement()) landing = lowest;
  }

  if (!landing) {
    Log::Info("<b>Framework.Core.DraggableFallCollidersModule no bottom collider for {}</b>", draggable.Name());
  } else if (!draggable.GetTransform().IsChildOf(landing->GetTransform())) {
    Join(*landing);
  }
  // Takes back the dynamic type set at the start of the fall for a body that is asleep.
  if (draggable.GetRigidbody()->IsSleeping()) draggable.GetRigidbody()->SetBodyType(BodyType::Kinematic);
}

/// Makes it a child of its landing already, drawn in front of what lies there.
void DraggableFallCollidersModule::Join(PlacementCollider& landing) {
  draggable.GetTransform().SetParent(landing.GetTransform());
  // Still -1 if no child has an order of 0 or more, and the draggable then keeps its own.
  int highest = -1;
  for (const Transform* child : landing.GetTransform().ChildSpan()) {
    if (const auto group = child->GetComponent<SortingGroup>()) highest = std::max(highest, group->SortingOrder());
  }
  if (highest >= 0 && draggable.sortingGroup) draggable.sortingGroup->SetSortingOrder(highest);
}

void DraggableFallCollidersModule::PlaceOnTopOfCollider(PlacementCollider& placementCollider, float boxCastSize) {
  const Vec2 above(draggable.GetTransform().Position().x, draggable.GetLowestPoint() + FarAway);
  // The distance is how far the box's centre travels, so the object ends half a box above the
  // surface. With its lowest point at 1, a top at 3 and a box of 0.5, the cast starts at 10000 and
  // travels 9996.75; the object rises by 2.25 and its lowest point is at 3.25. Without a hit it
  // stays where it is.
  if (const auto distance = DistanceTo(placementCollider, Physics::BoxCast(above, Vec2(boxCastSize), 0, Down))) {
    draggable.GetTransform().Translate({0, FarAway - *distance, 0});
  }
}

void DraggableFallCollidersModule::SetYPositionOnCollider(const Collision& collision) {
  Transform& transform = draggable.GetTransform();
  // Two draggables that meet both land, and the second must not take its own child for a parent.
  if (collision.collider->GetTransform().IsChildOf(transform)) return;
  transform.SetParent(collision.collider->GetTransform());

  // A collider's bounds include its edge radius.
  const float top = collision.collider->GetBounds().Max().y;
  const Vec3 position = transform.Position();
  // Keeps the height of the origin above the lowest point. An origin at 2.4 with a lowest point at
  // 2 goes to 2.3 on a top at 1.9.
  transform.SetPosition(Vec3(position.x, top + position.y - draggable.GetLowestPoint(), 0));
}

void DraggablePlacementFallModule::TryToPlace(Vec2 worldPosition, int pointerID, int pointerIndex, bool isTap) {
  const Ref<PlacementCollider> floor = FloorAreaUnderFoot();
  auto below = IBlockerExtensions::GetSortedBlockers<Draggable>(
      draggable.GetBlockersUnderMe(worldPosition, pointerID, pointerIndex, false, {}).blockers);
  // Things that lie on the object move with it and must not count as being under it.
  std::erase_if(below, [&](Draggable* other) { return other->GetTransform().IsChildOf(draggable.GetTransform()); });

  if (below.empty() && floor) {
    RestOn(*floor, isTap);
  } else {
    Fall(below.empty() ? nullptr : below.front());
  }
}

Ref<PlacementCollider> DraggablePlacementFallModule::FloorAreaUnderFoot() const {
  if (!draggable.supportCollider) return nullptr;
  // No direction, so this asks what the support collider touches where it is. Only triggers count
  // as floor areas; solid placements are reached by falling.
  for (const CastHit& hit : CastSupport(*draggable.supportCollider, {}, Triggers::Include)) {
    const Ref<PlacementCollider> floor = hit.collider->GetComponent<PlacementCollider>();
    if (hit.collider->IsTrigger() && floor && floor->CanHoldCollider(*draggable.supportCollider)) return floor;
  }
  return nullptr;
}

void DraggablePlacementFallModule::RestOn(PlacementCollider& floor, bool isTap) {
  draggable.StandStill();
  draggable.GetTransform().SetParent(floor.GetTransform());
  if (const auto material = floor.GetComponent<ColliderMaterialEntity>()) {
    material->TriggerPlaced(draggable.GetTransform(), draggable, PlacedMaterialVolume);
  }
  // A tap skips the drop sound, though the material is still told of the placement.
  if (!isTap) draggable.PlayDropSound(floor.GetTransform(), PlacedVolume);
  draggable.DispatchPlacedOnGround(floor);
}

void DraggablePlacementFallModule::Fall(Ref<Draggable> over) {
  Rigidbody& body = *draggable.GetRigidbody();
  body.SetBodyType(BodyType::Dynamic);
  body.SetInterpolate(true);
  // Needed before AddForce, which leaves the velocity alone when there was no flick.
  body.SetVelocity({});
  AddForce();
  draggable.DispatchOnDroppedInAir();

  // Over a zone the object falls past the upper floors within 10 units; over another draggable it
  // falls through that one's collider rather than landing on it.
  if (!over) {
    draggable.BeginFall();
  } else if (const Ref<Zone> zone = over->GetComponent<Zone>()) {
    draggable.BeginFall(draggable.GetCollidersToIgnore(*zone, 10, LayerMaskNames::L_FLOOR));
  } else if (over->draggableCollider) {
    draggable.BeginFall({over->draggableCollider});
  }
}

void DraggablePlacementFallModule::AddForce() {
  const float flick = glm::length(draggable.SmoothedDelta());
  // Also keeps a zero vector from being normalized.
  if (flick < 0.001f) return;
  // A flick of 0.02 gives a speed of 3; from 0.08 on it is held at 12.
  const float speed = std::min(flick * ThrowStrength, MaxThrowSpeed);
  draggable.GetRigidbody()->SetVelocity(Normalized(draggable.SmoothedDelta()) * speed);
  draggable.SetSmoothedDelta({});
}

void DraggablePlacementFallModule::SetInitialPlacement() {
  const Ref<Rigidbody> body = draggable.GetRigidbody();
  if (!body) return;
  // In a socket the body must not fall. With any other parent it is left as it is, and without one
  // it drops to find its landing.
  if (draggable.IsInsideSocket()) {
    body->SetBodyType(BodyType::Kinematic);
  } else if (!draggable.GetTransform().Parent() && !draggable.ignoreGravity) {
    body->SetBodyType(BodyType::Dynamic);
    body->SetSimulated(true);
    draggable.BeginFall();
  }
}

void DraggableRespawnModule::StartRespawnProcess(bool force) {
  if (force) return TryToRespawn();
  // A delayed call, unlike a routine, goes on while the object is hidden.
  draggable.CallLater(RespawnWait, draggable.respawnInterval, [this] { TryToRespawn(); });
}

void DraggableRespawnModule::StopRespawnProcess() {
  draggable.SetIsRespawning(false);
  CancelWait();
}

void DraggableRespawnModule::TryToRespawn() {
  // The delayed call may come after the draggable has gone.
  if (!draggable.IsAlive()) return;
  Log::Info("Framework.Core.DraggableRespawnModule## Try to respawn: {}", draggable.Name());
  // Set before the object leaves its socket, so that whatever reacts to that already sees it
  // respawning. It also keeps a room save from dropping it.
  draggable.SetIsRespawning(true);
  if (const auto handler = draggable.GetComponent<DraggableSocketHandler>()) handler->DiscardFromCurrentSocket(false);
  // A forced respawn may overtake a delayed one, which would otherwise run as well.
  CancelWait();
  Log::Info("Can't respawn in original or in respawn parents so we need to wait until a socket is free {}",
            draggable.Name());
}

void DraggableRespawnModule::CancelWait() { draggable.CancelCalls(RespawnWait); }

}  // namespace Framework::Core
