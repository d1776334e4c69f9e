/*
 * Turns collider settings into world-space shapes and answers geometric questions about them.
 * WorldShape builds the shape when it is first needed and keeps it until the transform's version
 * changes or Reshape drops it; bounds, overlaps, distances and casts all go through it. Each kind
 * of collider supplies its own Build. Setters and engine hooks also tell the collider's Presence,
 * if it has one, what has changed. A collider without a size or radius takes it from Fit, and
 * StopFitting must run before one is set.
 */
#include "engine/physics/collider.h"

#include "engine/physics/fit.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shapes.h"

namespace Engine {
namespace {

using Detail::Presence;

// The 1 makes the matrix's translation count, as a point needs.
Vec2 Apply(const Mat4& matrix, Vec2 point) { return matrix * Vec4(point, 0, 1); }

}  // namespace

REGISTER_TYPE(PhysicsMaterial, "Engine.PhysicsMaterial");
REGISTER_TYPE(Collider, "Engine.Collider");
REGISTER_TYPE(BoxCollider, "Engine.BoxCollider");
REGISTER_TYPE(CircleCollider, "Engine.CircleCollider");
REGISTER_TYPE(CapsuleCollider, "Engine.CapsuleCollider");
REGISTER_ENUM(CapsuleCollider::Direction, "Engine.CapsuleCollider+Direction", Vertical, Horizontal);
REGISTER_TYPE(PolygonCollider, "Engine.PolygonCollider");
REGISTER_TYPE(EdgeCollider, "Engine.EdgeCollider");

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
  type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
  // Early, so that game code finds colliders from its own first hooks.
  type.Base<Behaviour>()
      .Priority(-900)
      .Field("isTrigger", &Collider::_isTrigger)
      .Field("offset", &Collider::_offset)
      .Field("material", &Collider::_material)
      .Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger)
      .Property("bounds", &Collider::GetBounds);
}

void Collider::SetIsTrigger(bool isTrigger) {
  // Only a real change releases the fixtures; setting the same value again costs nothing.
  if (std::exchange(_isTrigger, isTrigger) != isTrigger && _presence) _presence->ReleaseFixtures();
}

// Its own offset comes first, then the centre of the fitted rectangle, then the transform's
// origin.
Vec2 Collider::Offset() const { return _offset ? *_offset : IsFitted() ? Fit().Center() : Vec2(); }

void Collider::SetOffset(Vec2 offset) {
  _offset = offset;
  Reshape();
}

PhysicsMaterial Collider::Material() const {
  const Ref<Rigidbody> body = AttachedRigidbody();
  return _material ? *_material : body && body->Material() ? *body->Material() : PhysicsMaterial();
}

void Collider::SetMaterial(std::optional<PhysicsMaterial> material) {
  _material = material;
  // The outline is unaffected, so the cached shape is kept and only the fixtures go.
  if (_presence) _presence->ReleaseFixtures();
}

// Without a presence the body is looked up on each call, so this also answers for a disabled
// collider.
Ref<Rigidbody> Collider::AttachedRigidbody() const { return _presence ? _presence->body : Presence::FindBody(*this); }

Bounds Collider::GetBounds() const {
  const Vec3 position = GetTransform().Position();
  // This call also brings `_shape` up to date for the lines below. With no shape, the bounds are a
  // point at the transform's position.
  if (WorldShape().empty()) return {position, {}};
  const Geometry::Extent extent = Geometry::ExtentOf(_shape);
  return Bounds::FromMinMax(ToVec3(extent.min, position.z), ToVec3(extent.max, position.z));
}

const Geometry::Shape& Collider::WorldShape() const {
  // This must precede the version check, since a UI rectangle can change without a new version; a
  // change clears `_shapeVersion`.
  if (_followsUi) FollowUi();
  if (_shapeVersion == GetTransform().Version()) return _shape;
  const Vec2 offset = Offset();
  Mat4 matrix = GetTransform().Matrix();
  // Moves the origin to the shape's centre, so Build can work around zero. At position (3, 0) with
  // scale 2, an offset of (1, 0) puts the centre at (5, 0).
  matrix[3] = matrix * Vec4(offset, 0, 1);
  _shape.clear();
  Build(matrix, _shape);
  if (!Detail::IsSound(_shape)) _shape.clear();
  // Recorded even when the shape was dropped as unsound, so it isn't rebuilt on every call.
  _shapeVersion = GetTransform().Version();
  return _shape;
}

bool Collider::OverlapPoint(Vec2 point) const { return Geometry::Contains(WorldShape(), point); }

bool Collider::Overlaps(const Collider& other) const { return Geometry::Overlaps(WorldShape(), other.WorldShape()); }

Vec2 Collider::ClosestPoint(Vec2 point) const {
  const auto gap = Geometry::GapBetween(WorldShape(), std::array{Geometry::Convex({point})});
  // With no gap outside the shape, or no shape at all, the point itself comes back.
  return gap && gap->distance > 0 ? gap->onA : point;
}

Separation Collider::Distance(const Collider& other) const {
  const auto gap = Geometry::GapBetween(WorldShape(), other.WorldShape());
  // A negative distance turns the axis round, so that the normal still runs from `pointA` to
  // `pointB` during an overlap.
  return gap ? Separation{gap->onA, gap->onB, gap->axis * Sign(gap->distance), gap->distance} : Separation();
}

std::vector<CastHit> Collider::Cast(Vec2 direction, const ContactFilter& filter, float distance,
                                    Siblings siblings) const {
  const Ref<Rigidbody> skipped = siblings == Siblings::Skip ? AttachedRigidbody() : nullptr;
  return Detail::CastShape(WorldShape(), direction, distance, filter, this, skipped);
}

bool Collider::IsTouching(const Collider& other) const {
  // A collider that takes no part in the world touches nothing, even if the shapes overlap.
  return _presence && other._presence &&
         Service<Detail::PhysicsWorld>().Contacts().AreTouching(*_presence, *other._presence);
}

Rect Collider::Fit() const {
  if (_followsUi || !_fit) FollowUi();
  // A picture's rectangle is kept once found, so showing another picture later doesn't resize the
  // collider. While none is found, each call looks again.
  if (!_fit) _fit = Detail::PictureRectOf(GetGameObject());
  return _fit.value_or(Rect{-0.5f, -0.5f, 1, 1});
}

void Collider::FollowUi() const {
  const std::optional<Rect> rect = IsFitted() ? Detail::UiRectOf(GetGameObject()) : std::nullopt;
  _followsUi = rect.has_value();
  // Stopping at an unchanged rectangle matters, because this runs on every WorldShape call while a
  // UI is followed.
  if (!rect || rect == _fit) return;
  _fit = rect;
  Reshape();
}

void Collider::Reshape() const {
  // An empty version equals no transform version, so the next WorldShape call rebuilds.
  _shapeVersion.reset();
  if (_presence) _presence->Invalidate();
}

void Collider::StopFitting() {
  // Once a size is set the fitted centre no longer counts. Storing it first keeps a collider
  // fitted around (0, 0.5) there instead of letting it jump to the origin.
  if (IsFitted()) _offset = Offset();
  Reshape();
}

void Collider::OnEnable() { Presence::Update(*this); }

void Collider::OnDisable() {
  if (_presence) Service<Detail::PhysicsWorld>().Remove(*_presence);
}

// Under a new parent, the nearest rigidbody may be another one.
void Collider::OnParentChanged() { Presence::Update(*this); }

void Collider::OnLayerChanged() {
  if (_presence) _presence->Refilter();
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::_size).Field("edgeRadius", &BoxCollider::_edgeRadius);
}

void BoxCollider::SetSize(Vec2 size) {
  StopFitting();
  _size = size;
}

void BoxCollider::SetEdgeRadius(float radius) {
  _edgeRadius = radius;
  Reshape();
}

void BoxCollider::Build(const Mat4& matrix, Geometry::Shape& shape) const {
  shape.push_back(Detail::BoxShape(matrix, Size(), _edgeRadius));
}

void CircleCollider::Describe(TypeBuilder<CircleCollider>& type) {
  type.Base<Collider>().Field("radius", &CircleCollider::_radius);
}

// A fitted rectangle of 2 by 1 gives a radius of 1.
float CircleCollider::Radius() const { return _radius ? *_radius : std::max(Fit().width, Fit().height) / 2; }

void CircleCollider::SetRadius(float radius) {
  StopFitting();
  _radius = radius;
}

void CircleCollider::Build(const Mat4& matrix, Geometry::Shape& shape) const {
  // The longer of the two scaled axes sets the scale: radius 0.5 under a scale of (2, 3) becomes
  // 1.5, still round.
  const float scale = std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
  shape.push_back(Geometry::Convex({Vec2(matrix[3])}, std::abs(Radius()) * scale));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Base<Collider>().Field("size", &CapsuleCollider::_size).Field("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetSize(Vec2 size) {
  StopFitting();
  _size = size;
}

void CapsuleCollider::SetDirection(Direction direction) {
  _direction = direction;
  Reshape();
}

void CapsuleCollider::Build(const Mat4& matrix, Geometry::Shape& shape) const {
  shape.push_back(Detail::CapsuleShape(matrix, Size(), _direction));
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& type) {
  type.Base<Collider>().Field("points", &PolygonCollider::_points);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  // Build decomposes again only when the pieces are empty, so old ones would outlive the new
  // points.
  _pieces.clear();
  Reshape();
}

void PolygonCollider::Check(Findings& findings) const {
  // A polygon without points isn't reported; one whose points yield no pieces is.
  if (!_points.empty() && Geometry::Decompose(_points).empty()) findings.Report("the polygon encloses nothing");
}

void PolygonCollider::Build(const Mat4& matrix, Geometry::Shape& shape) const {
  // The pieces are in local space, so a moving polygon needs only new corners, not a new
  // decomposition.
  if (_pieces.empty()) _pieces = Geometry::Decompose(_points);
  // Copied on purpose: the corners are changed in place, and the cached pieces must stay local.
  for (std::vector<Vec2> corners : _pieces) {
    for (Vec2& corner : corners) corner = Apply(matrix, corner);
    shape.emplace_back(corners);
  }
}

void EdgeCollider::Describe(TypeBuilder<EdgeCollider>& type) {
  type.Base<Collider>().Field("points", &EdgeCollider::_points).Field("edgeRadius", &EdgeCollider::_edgeRadius);
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  Reshape();
}

void EdgeCollider::SetEdgeRadius(float radius) {
  _edgeRadius = radius;
  Reshape();
}

void EdgeCollider::Check(Findings& findings) const {
  if (_points.size() < 2) findings.Report("an edge needs two points");
}

void EdgeCollider::Build(const Mat4& matrix, Geometry::Shape& shape) const {
  // Each neighbouring pair makes one piece, so four points give three and a single point none.
  for (size_t i = 1; i < _points.size(); ++i) {
    // The radius is in world units and so isn't scaled; Sane turns a negative one or NaN into 0.
    shape.push_back(
        Geometry::Convex({Apply(matrix, _points[i - 1]), Apply(matrix, _points[i])}, Detail::Sane(_edgeRadius, 0)));
  }
}

}  // namespace Engine
