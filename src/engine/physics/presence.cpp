/*
 * Ties a collider to the physics world through a proxy in a query tree and, if it is solid, Box2D
 * fixtures. Update decides from the collider's state whether it takes part and with which body. A
 * transform change only sets flags; Locate later refreshes the box and proxy, and PrepareStep
 * rebuilds the fixtures if the shape really differs. For a collider without a body PrepareStep
 * works from the box that Locate stored, so Locate has to run first.
 */
#include "engine/physics/presence.h"

#include "engine/physics/physics_world.h"

namespace Engine::Detail {
namespace {

Geometry::Shape InFrame(const Geometry::Shape& shape, const Pose& frame) {
  Geometry::Shape local;
  for (const Geometry::Convex& piece : shape) {
    std::array<Vec2, Geometry::Convex::MaxCorners> corners;
    std::ranges::transform(piece.Corners(), corners.begin(), [&](Vec2 corner) { return frame.ToLocal(corner); });
    // Only the first entries of the array were filled, so the span is cut to the piece's own
    // corner count.
    local.emplace_back(std::span(corners).first(piece.Corners().size()), piece.Radius());
  }
  return local;
}

/// Loose enough that the rounding of a body's motion doesn't count as a new shape.
bool Alike(const Geometry::Convex& a, const Geometry::Convex& b) {
  constexpr float Tolerance = 0.002f;
  const auto near = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < Tolerance; };
  // Corners are compared in order: one that is 0.001 off still matches, one that is 0.003 off or a
  // different count doesn't.
  return std::abs(a.Radius() - b.Radius()) < Tolerance && std::ranges::equal(a.Corners(), b.Corners(), near);
}

}  // namespace

Presence::Presence(Collider& collider, PhysicsWorld& world, std::uint64_t id)
    : collider(collider), id(id), _world(world) {
  collider._presence = this;
  collider.GetTransform().Watch(*this);
  Invalidate();
}

Presence::~Presence() {
  // The fixtures point back here through their user data, so they must not outlive this object.
  ReleaseFixtures();
  collider.GetTransform().Unwatch(*this);
  collider._presence = nullptr;
}

Ref<Rigidbody> Presence::FindBody(const Collider& collider) {
  for (const Transform* above = &collider.GetTransform(); above; above = above->Parent()) {
    // The nearest body wins. One being destroyed is skipped, so that its colliders pass to the
    // next body above or stand alone.
    if (const Ref<Rigidbody> body = above->GetComponent<Rigidbody>(); body && !body->_destroyed) return body;
  }
  return nullptr;
}

void Presence::Update(Collider& collider) {
  const Ref<Rigidbody> body = FindBody(collider);
  if (!collider.IsActiveAndEnabled() || (body && !(body->Simulated() && body->Enabled()))) {
    if (collider._presence) Service<PhysicsWorld>().Remove(*collider._presence);
    return;
  }
  Presence& presence = collider._presence ? *collider._presence : Service<PhysicsWorld>().Add(collider);
  if (presence.body == body) return;
  // Has to come before the new body is set, because it invalidates the mass of the body that the
  // fixtures were on.
  presence.ReleaseFixtures();
  presence.body = body;
}

void Presence::SetIgnored(Collider& collider, const Collider& other, bool ignore) {
  // Dropping any earlier entry first keeps a repeated call from listing a collider twice, and
  // clears out dead references.
  std::erase_if(collider._ignored, [&](const Ref<const Collider>& entry) { return !entry || entry == &other; });
  if (ignore) collider._ignored.emplace_back(other);
  if (collider._presence) collider._presence->Refilter();
}

bool Presence::Ignores(const Collider& collider, const Collider& other) {
  return std::ranges::any_of(collider._ignored, [&](const Ref<const Collider>& entry) { return entry == &other; });
}

void Presence::Invalidate() {
  moved = _fixturesStale = true;
  // The world is told once; further changes add nothing until Locate clears the flag.
  if (!std::exchange(stale, true)) _world.NoteStale(*this);
}

void Presence::Locate(b2DynamicTree& tree) {
  const Geometry::Shape& shape = collider.WorldShape();
  stale = false;
  const Geometry::Extent extent = shape.empty() ? Geometry::Extent() : Geometry::ExtentOf(shape);
  box = {Fixtures::ToBox2D(extent.min), Fixtures::ToBox2D(extent.max)};
  if (extent.min == extent.max) {
    if (proxy != b2_nullNode) tree.DestroyProxy(std::exchange(proxy, b2_nullNode));
  } else if (proxy == b2_nullNode) {
    proxy = tree.CreateProxy(box, this);
  } else {
    tree.MoveProxy(proxy, box, {0, 0});
  }
}

void Presence::Refilter() {
  moved = true;
  for (b2Fixture* fixture : _fixtures) fixture->Refilter();
  if (!_fixtures.empty()) WakeNeighbours(*_fixtures[0]->GetBody());
}

void Presence::ReleaseFixtures() {
  for (b2Fixture* fixture : _fixtures) fixture->GetBody()->DestroyFixture(fixture);
  if (Body* host = Body::Of(body); host && !_fixtures.empty()) host->InvalidateMass();
  if (_ownSolid) _ownSolid->GetWorld()->DestroyBody(_ownSolid);
  _ownSolid = nullptr;
  _fixtures.clear();
  _localShape.clear();
  moved = _fixturesStale = true;
}

void Presence::PrepareStep(b2World& solver) {
  Body* host = Body::Of(body);
  // The flag stays set on this way out, so a collider whose body isn't in the solver yet is tried
  // again.
  if (!_fixturesStale || collider.IsTrigger() || (body && !host)) return;
  const Pose frame = host ? host->SeenPose() : Pose{Fixtures::FromBox2D(box.GetCenter())};
  Geometry::Shape local = InFrame(collider.WorldShape(), frame);
  // Corners are held relative to the body, so a body going from x 3 to x 8 keeps its fixtures,
  // while a collider shifted by 0.5 within it gets new ones.
  if (!std::ranges::equal(local, _localShape, Alike)) {
    ReleaseFixtures();
    const b2BodyDef standing;
    if (!host) _ownSolid = solver.CreateBody(&standing);
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.friction = Sane(collider.Material().friction, 0);
    definition.restitution = Sane(collider.Material().bounciness, 0);
    _localShape = std::move(local);
    _fixtures = Fixtures::Create(host ? host->Solid() : *_ownSolid, _localShape, definition);
    if (host) {
      host->InvalidateMass();
      WakeNeighbours(host->Solid());
    }
  }
  if (_ownSolid) {
    // The angle stays 0 because this frame never turns: a turned collider shows up as changed
    // local corners instead.
    _ownSolid->SetTransform(Sane(frame.position), 0);
    WakeNeighbours(*_ownSolid);
  }
  _fixturesStale = false;
}

}  // namespace Engine::Detail
