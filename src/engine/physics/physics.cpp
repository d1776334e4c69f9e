/*
 * Answers overlap and cast queries and passes collision settings on to the world. A query turns
 * its arguments into convex pieces, asks the world's tree for colliders whose boxes come near,
 * drops those that the filter rejects and tests the rest against their exact shapes. The world
 * brings stale shapes up to date before it searches, so callers needn't wait for a step. Results
 * are sorted at the end, since the tree returns them in no useful order. Apart from the point
 * query, shapes must pass IsSound first, and one that fails finds nothing.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/shapes.h"

namespace Engine {
namespace {

using Detail::PhysicsWorld;
using Detail::Presence;
using Geometry::Convex;

/// No collider lies further from the origin, so no cast needs to go further than across.
constexpr float WorldLimit = 1e6f;

bool Accepts(const ContactFilter& filter, const Collider& collider) {
  return filter.layers.Contains(collider.GetGameObject().Layer()) &&
         (filter.triggers == Triggers::Include || !collider.IsTrigger());
}

// The id breaks ties in z. Ids grow as colliders are added and no two are equal, so the order is
// fully determined. The collider must have a presence, which holds for whatever a world query
// returned.
std::pair<float, std::uint64_t> OrderOf(const Collider* collider) {
  return {Detail::Sane(collider->GetTransform().Position().z), Presence::Of(collider)->id};
}

template <class Test>
std::vector<Ref<Collider>> Gather(const Geometry::Extent& extent, const ContactFilter& filter, Test test) {
  std::vector<Ref<Collider>> found;
  // The box only narrows the search; `test` decides on the exact shape.
  Service<PhysicsWorld>().Query({Detail::Sane(extent.min), Detail::Sane(extent.max)}, [&](const Presence& presence) {
    if (Accepts(filter, presence.collider) && test(presence.collider)) found.emplace_back(presence.collider);
  });
  std::ranges::sort(found, {}, OrderOf);
  return found;
}

std::vector<Ref<Collider>> Overlap(std::span<const Convex> shape, const ContactFilter& filter,
                                   const Collider* except = nullptr) {
  if (!Detail::IsSound(shape)) return {};
  return Gather(Geometry::ExtentOf(shape), filter, [&](const Collider& collider) {
    // The exception is compared by address and keeps a collider from finding itself, as its own
    // shape would overlap.
    return &collider != except && Geometry::Overlaps(shape, collider.WorldShape());
  });
}

// Builds the kind of matrix that a transform would give, turned about z and moved to the center,
// so that queries and colliders can share the shape functions below.
Mat4 Placed(Vec2 center, float degrees) {
  Mat4 matrix = glm::mat4_cast(glm::angleAxis(degrees * DegreesToRadians, Vec3(0, 0, 1)));
  matrix[3] = Vec4(center, 0, 1);
  return matrix;
}

}  // namespace

ContactFilter::ContactFilter() : layers(Physics::DefaultLayers()) {}

namespace Detail {

Convex BoxShape(const Mat4& matrix, Vec2 size, float edgeRadius) {
  const Vec2 center = matrix[3];
  // Half the box along each of the matrix's axes, so turning and scaling carry over to the
  // corners. With an identity matrix and size (4, 2) these are (2, 0) and (0, 1), and the corners
  // run from (-2, -1) through (2, -1) and (2, 1) to (-2, 1).
  const Vec2 right = matrix[0] * (size.x / 2);
  const Vec2 up = matrix[1] * (size.y / 2);
  return Convex({center - right - up, center + right - up, center + right + up, center - right + up},
                Sane(edgeRadius, 0));
}

Convex CapsuleShape(const Mat4& matrix, Vec2 size, CapsuleCollider::Direction direction) {
  const int along = direction == CapsuleCollider::Direction::Vertical ? 1 : 0;
  const Vec2 center = matrix[3];
  const Vec2 toTip = matrix[along] * (size[along] / 2);
  const float radius = glm::length(Vec2(matrix[1 - along]) * size[1 - along]) / 2;
  // The round ends are part of the length, so their centers lie one radius short of the tips. An
  // upright capsule of size (1, 3) has radius 0.5 and centers 1 above and below the middle. At
  // size (3, 1) the difference is negative, the clamp gives 0 and a circle of radius 1.5 remains.
  const Vec2 toEnd = Normalized(toTip) * std::max(glm::length(toTip) - radius, 0.0f);
  return Convex({center - toEnd, center + toEnd}, radius);
}

// Rejects shapes with no pieces, negative radii and anything out of range. NaN fails too, since
// each comparison with it is false.
bool IsSound(std::span<const Convex> shape) {
  const auto within = [](Vec2 point) { return std::abs(point.x) < WorldLimit && std::abs(point.y) < WorldLimit; };
  return !shape.empty() && std::ranges::all_of(shape, [&](const Convex& piece) {
    return piece.Radius() >= 0 && piece.Radius() < WorldLimit && std::ranges::all_of(piece.Corners(), within);
  });
}

std::vector<CastHit> CastShape(std::span<const Convex> shape, Vec2 direction, float distance,
                               const ContactFilter& filter, const Collider* cast, const Rigidbody* body) {
  std::vector<CastHit> hits;
  if (!IsSound(shape)) return hits;
  direction = Normalized(Fixtures::FromBox2D(Sane(direction)));
  // Has to be finite before the multiplication below: the default distance is infinite, and 0
  // times infinity is NaN.
  distance = Sane(distance, 0);
  const Geometry::Extent start = Geometry::ExtentOf(shape);
  const Vec2 way = direction * distance;
  // Covers the start, the end and all between. For a start from (0, 0) to (1, 1) and a way of (-3,
  // 0) it runs from (-3, 0) to (1, 1). A slanted cast's box also takes in much that lies off the
  // path, which Sweep sorts out.
  const b2AABB swept{Sane(glm::min(start.min, start.min + way)), Sane(glm::max(start.max, start.max + way))};
  Service<PhysicsWorld>().Query(swept, [&](const Presence& presence) {
    // The check for a null `body` matters: colliders without a body have a null one too and would
    // all be skipped.
    if (&presence.collider == cast || (body && presence.body == body) || !Accepts(filter, presence.collider)) return;
    if (const auto hit = Geometry::Sweep(shape, direction, distance, presence.collider.WorldShape())) {
      hits.push_back({presence.collider, hit->point, hit->normal, hit->distance});
    }
  });
  // Hits at the same distance, such as several at 0, fall back on the order that overlaps use.
  std::ranges::sort(hits, {}, [](const CastHit& hit) { return std::pair(hit.distance, OrderOf(hit.collider)); });
  return hits;
}

}  // namespace Detail

namespace Physics {

LayerMask DefaultLayers() { return Service<PhysicsWorld>().DefaultLayers(); }

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, const ContactFilter& filter) {
  // A box without size is enough to search the tree, and the collider itself settles whether the
  // point is inside.
  return Gather({point, point}, filter, [&](const Collider& collider) { return collider.OverlapPoint(point); });
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, const ContactFilter& filter) {
  // One corner with a radius is a circle. A negative radius fails IsSound, so the result is empty.
  return Overlap(std::array{Convex({center}, radius)}, filter);
}

std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float angle, const ContactFilter& filter) {
  return Overlap(std::array{Detail::BoxShape(Placed(center, angle), size)}, filter);
}

std::vector<Ref<Collider>> OverlapCollider(const Collider& collider, const ContactFilter& filter) {
  return Overlap(collider.WorldShape(), filter, &collider);
}

std::vector<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter& filter) {
  // A ray is a circle of radius 0, so it shares the order and the start rules of the other casts.
  return CircleCast(origin, 0, direction, distance, filter);
}

std::vector<CastHit> CircleCast(Vec2 center, float radius, Vec2 direction, float distance,
                                const ContactFilter& filter) {
  return Detail::CastShape(std::array{Convex({center}, radius)}, direction, distance, filter);
}

std::vector<CastHit> BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                             const ContactFilter& filter) {
  return Detail::CastShape(std::array{Detail::BoxShape(Placed(center, angle), size)}, direction, distance, filter);
}

std::vector<CastHit> CapsuleCast(Vec2 center, Vec2 size, CapsuleCollider::Direction axis, float angle, Vec2 direction,
                                 float distance, const ContactFilter& filter) {
  return Detail::CastShape(std::array{Detail::CapsuleShape(Placed(center, angle), size, axis)}, direction, distance,
                           filter);
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // Leaves early so that a pair isn't entered or taken out twice. Both sides are written below,
  // which is why asking one of them is enough.
  if (GetIgnoreCollision(a, b) == ignore) return;
  Presence::SetIgnored(a, b, ignore);
  Presence::SetIgnored(b, a, ignore);
}

bool GetIgnoreCollision(const Collider& a, const Collider& b) { return Presence::Ignores(a, b); }

LayerMask GetLayerCollisionMask(int layer) { return Service<PhysicsWorld>().CollisionMask(layer); }

void IgnoreLayerCollision(int a, int b, bool ignore) { Service<PhysicsWorld>().SetLayersCollide(a, b, !ignore); }

Vec2 Gravity() { return Service<PhysicsWorld>().Gravity(); }

void SetGravity(Vec2 gravity) { Service<PhysicsWorld>().SetGravity(gravity); }

}  // namespace Physics
}  // namespace Engine
