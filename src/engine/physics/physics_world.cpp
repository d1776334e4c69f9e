/*
 * Owns the Box2D world and runs the fixed physics step. A step brings shapes, bodies and joints up
 * to date from the transforms, lets the solver run, writes the poses back and then looks for the
 * overlaps that the solver doesn't report, such as triggers. Both sources of contacts report to
 * one tracker, which delivers at the end of the step. Between steps, Interpolate writes in-between
 * poses for bodies that lag behind. Presences that become stale wait in a list until a step or a
 * query locates them in the tree.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/fit.h"
#include "engine/physics/presses.h"

namespace Engine::Detail {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
/// Solid colliders count as touching within the gap that the solver leaves between them.
constexpr float TouchMargin = 2 * b2_polygonRadius;

class PhysicsSettings : public Asset {
 public:
  static void Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Base<Asset>().Field("gravity", &PhysicsSettings::gravity).Field("apart", &PhysicsSettings::apart);
  }

  void Check(Findings& findings) const override {
    // An unknown name is only reported here; the world's constructor skips it.
    for (const auto& [layer, others] : apart) {
      if (Layers::Find(layer) < 0) findings.Report("there is no layer " + layer);
    }
  }

  Vec2 gravity{0, -9.81f};
  /// For a layer, those that it passes through. That holds both ways.
  std::map<std::string, LayerMask> apart;
};

REGISTER_TYPE(PhysicsSettings, "Engine.PhysicsSettings");

int DepthOf(const Transform& transform) {
  int depth = 0;
  for (const Transform* above = transform.Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

/// For two solid colliders, which the solver pairs only if one is dynamic.
bool WantsTouch(const Presence& a, const Presence& b) {
  const auto is = [](const Presence& party, BodyType type) { return party.body && party.body->GetBodyType() == type; };
  const auto asks = [&](const Presence& party) { return is(party, BodyType::Kinematic) && party.body->AllContacts(); };
  // A kinematic body that asks for all contacts gets them against static and other kinematic
  // colliders. Against a dynamic one the answer is false, because the solver reports that pair
  // already.
  return (asks(a) || asks(b)) && !is(a, BodyType::Dynamic) && !is(b, BodyType::Dynamic);
}

Vec2 VelocityOf(const Presence& presence) { return presence.body ? presence.body->Velocity() : Vec2(); }

}  // namespace

PhysicsWorld::PhysicsWorld() : _defaultLayers(~LayerMask::Of({"Ignore Raycast"})) {
  const b2BodyDef ground;
  _ground = _solver.CreateBody(&ground);
  _solver.SetContactFilter(this);
  _solver.SetContactListener(this);
  // Each layer meets each other one until the settings, which are optional, take pairs out.
  _matrix.fill(LayerMask::All());
  if (const Ref<PhysicsSettings> settings = Assets::Load<PhysicsSettings>("Physics")) {
    SetGravity(settings->gravity);
    for (const auto& [name, others] : settings->apart) {
      const int layer = Layers::Find(name);
      // A name that isn't found gives a negative layer, which ends the loop before its first turn.
      for (int other = 0; layer >= 0 && other < Layers::Count; ++other) {
        if (others.Contains(other)) SetLayersCollide(layer, other, false);
      }
    }
  }
  Runtime::Current().On(Phase::Physics).Subscribe(this, &PhysicsWorld::Step);
  Runtime::Current().On(Phase::BeforeFrame).Subscribe(this, &PhysicsWorld::Interpolate);
  Service<Presses>();
}

// Ids only grow, so appending keeps the list sorted for the binary search in Remove. Each presence
// has its own allocation because the tree and the other lists hold its address while this list
// grows.
Presence& PhysicsWorld::Add(Collider& collider) {
  Presence& presence = *_presences.emplace_back(std::make_unique<Presence>(collider, *this, ++_lastId));
  if (UiRectOf(collider.GetGameObject())) _onUi.push_back(&presence);
  return presence;
}

// The other lists and the tree hold plain pointers to the presence, so they let go of it before
// the last line destroys it.
void PhysicsWorld::Remove(Presence& presence) {
  if (presence.stale) std::erase(_stale, &presence);
  std::erase(_onUi, &presence);
  if (presence.proxy != b2_nullNode) _tree.DestroyProxy(presence.proxy);
  const auto place = std::ranges::lower_bound(_presences, presence.id, {}, [](const auto& entry) { return entry->id; });
  _presences.erase(place);
}

// Fixtures go first, through the presences that own them. Box2D would otherwise destroy them along
// with the body and leave the presences pointing at them. The loop ends only because
// ReleaseFixtures takes at least the first one off the body.
void PhysicsWorld::Remove(Body& body) {
  while (b2Fixture* fixture = body.Solid().GetFixtureList()) Presence::Of(*fixture).ReleaseFixtures();
  _bodies.erase(std::ranges::find(_bodies, &body, &std::unique_ptr<Body>::get));
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  // Written both ways, since MayTouch reads just one row. A layer outside the matrix makes `at`
  // throw.
  for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& mask = _matrix.at(row);
    mask = collide ? mask | LayerMask::OfLayer(column) : mask & ~LayerMask::OfLayer(column);
  }
  // Box2D doesn't ask ShouldCollide again for contacts it already has, so they need refiltering.
  // Each pair affected has a party on layer `a`, so that layer is enough.
  for (const auto& presence : _presences) {
    if (presence->collider.GetGameObject().Layer() == a) presence->Refilter();
  }
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  _solver.SetGravity(Sane(gravity));
  // Sleeping bodies would otherwise stay where they rest under the old gravity.
  for (const auto& body : _bodies) body->Solid().SetAwake(true);
}

void PhysicsWorld::Step() {
  LocateStale();
  for (const auto& body : _bodies) body->ReadTransform();
  for (const auto& presence : _presences) presence->PrepareStep(_solver);
  for (const auto& body : _bodies) body->PrepareStep();
  // Joints come after fixtures and bodies, because connecting reads the bodies' poses and springs
  // are computed from their masses.
  for (Joint* joint : _joints) joint->PrepareStep();

  _solver.Step(Time::FixedDelta, VelocityIterations, PositionIterations);
  // The listener hears only of touches that begin, so those that last are reported here at each
  // step. Touches that end within the step are known from the listener alone.
  for (b2Contact* contact = _solver.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) BeginContact(contact);
  }
  for (const auto& body : _bodies) body->FinishStep();
  WriteTransforms(1);

  // The poses just written can make shapes stale, and the overlap search below needs them where
  // they are now.
  LocateStale();
  _contacts.KeepResting();
  for (const auto& presence : _presences) {
    if (presence->moved) FindOverlaps(*presence);
  }
  // Cleared in a loop of its own, because FindOverlaps also reads the flag of the other party.
  for (const auto& presence : _presences) presence->moved = false;
  _contacts.Deliver();
}

void PhysicsWorld::Interpolate() {
  if (std::ranges::none_of(_bodies, &Body::LagsBehind)) return;
  for (const auto& body : _bodies) body->ReadTransform();
  WriteTransforms(Time::FixedStepFraction());
}

void PhysicsWorld::WriteTransforms(float fraction) {
  // Parents go first, since moving one drags its children along.
  std::vector<std::pair<int, Body*>> driven;
  for (const auto& body : _bodies) {
    if (body->IsDriven() || body->LagsBehind()) driven.emplace_back(DepthOf(body->GetTransform()), body.get());
  }
  // Compares depths alone, so bodies at the same depth keep the order in which they were added.
  std::ranges::stable_sort(driven, {}, &std::pair<int, Body*>::first);
  for (const auto& [depth, body] : driven) body->WriteTransform(fraction);
}

void PhysicsWorld::LocateStale() {
  // Asked before the loop, so that a presence which this makes stale is still located in the same
  // pass.
  for (Presence* presence : _onUi) presence->collider.WorldShape();
  // Takes from the back instead of iterating, so a presence noted while another is being located
  // is handled too.
  while (!_stale.empty()) {
    Presence& presence = *_stale.back();
    _stale.pop_back();
    presence.Locate(_tree);
  }
}

void PhysicsWorld::FindOverlaps(Presence& presence) {
  if (presence.proxy == b2_nullNode) return;
  const b2Vec2 margin(TouchMargin, TouchMargin);
  // Called only for presences that moved, so the id check also drops the presence itself. If 3 and
  // 7 both moved, 7 skips 3 and 3 reports the pair, once.
  Query({presence.box.lowerBound - margin, presence.box.upperBound + margin}, [&](const Presence& other) {
    // If both have moved, the pair is the older one's to find.
    if (other.moved && other.id <= presence.id) return;
    if (!(presence.HasMovingBody() || other.HasMovingBody()) || !MayTouch(presence, other)) return;
    const Geometry::Shape& own = presence.collider.WorldShape();
    if (presence.collider.IsTrigger() || other.collider.IsTrigger()) {
      if (Geometry::Overlaps(own, other.collider.WorldShape())) {
        _contacts.Report(ContactTracker::Kind::Trigger, presence, other);
      }
    } else if (WantsTouch(presence, other)) {
      const Geometry::Gap gap = *Geometry::GapBetween(own, other.collider.WorldShape());
      if (gap.distance > TouchMargin) return;
      // Reports the middle between the nearest points: (1, 0) and (1.01, 0) give (1.005, 0). The
      // velocity is the other's relative to this one, the same order as in BeginContact.
      _contacts.Report(ContactTracker::Kind::Touch, presence, other, (gap.onA + gap.onB) / 2.0f, gap.axis,
                       VelocityOf(other) - VelocityOf(presence));
    }
  });
}

bool PhysicsWorld::MayTouch(const Presence& a, const Presence& b) const {
  // Two colliders without a body compare equal here as well, so static pairs never touch.
  return a.body != b.body &&
         CollisionMask(a.collider.GetGameObject().Layer()).Contains(b.collider.GetGameObject().Layer()) &&
         !Presence::Ignores(a.collider, b.collider);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) { return MayTouch(Presence::Of(*a), Presence::Of(*b)); }

void PhysicsWorld::BeginContact(b2Contact* contact) {
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // The middle of one or two points: (0, 0) and (2, 0) give (1, 0), while a single point is
  // averaged with itself. There must be at least one, which holds because both callers pass
  // touching contacts.
  const b2Vec2 point = 0.5f * (manifold.points[0] + manifold.points[contact->GetManifold()->pointCount - 1]);
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  _contacts.Report(ContactTracker::Kind::Solved, Presence::Of(a), Presence::Of(b), Fixtures::FromBox2D(point),
                   Fixtures::FromBox2D(manifold.normal),
                   Fixtures::FromBox2D(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity()));
}

}  // namespace Engine::Detail
