#pragma once

#include "engine/physics/body.h"

namespace Engine::Detail {

class PhysicsWorld;

/// A collider that takes part in the world: its place in the query tree and, if it is solid, its fixtures.
class Presence final : public TransformWatcher {
 public:
  Presence(Collider& collider, PhysicsWorld& world, std::uint64_t id);
  ~Presence();
  Presence(const Presence&) = delete;

  static Presence* Of(const Collider* collider) { return collider ? collider->_presence : nullptr; }
  static Presence& Of(b2Fixture& fixture) { return *reinterpret_cast<Presence*>(fixture.GetUserData().pointer); }
  static Ref<Rigidbody> FindBody(const Collider& collider);
  /// Brings a collider into the world, takes it out or attaches it to another body, as its state now demands.
  static void Update(Collider& collider);
  static void SetIgnored(Collider& collider, const Collider& other, bool ignore);
  static bool Ignores(const Collider& collider, const Collider& other);

  /// Puts it in the tree where it now is.
  void Locate(b2DynamicTree& tree);
  /// Its pose or shape has changed.
  void Invalidate();
  /// What it may touch has changed.
  void Refilter();
  void ReleaseFixtures();
  void PrepareStep(b2World& solver);
  bool HasMovingBody() const { return body && body->GetBodyType() != BodyType::Static; }

  Collider& collider;
  /// Counts up, so a collider that is enabled again meets everything anew.
  const std::uint64_t id;
  Ref<Rigidbody> body;
  /// None while it has no shape.
  int proxy = b2_nullNode;
  b2AABB box{};
  bool stale = false;
  /// Its overlaps have to be looked for again.
  bool moved = true;

 private:
  void OnTransformChanged() override { Invalidate(); }

  PhysicsWorld& _world;
  /// Holds the fixtures of a collider that has no body.
  b2Body* _ownSolid = nullptr;
  std::vector<b2Fixture*> _fixtures;
  /// What the fixtures were made of, in their body's frame.
  Geometry::Shape _localShape;
  bool _fixturesStale = true;
};

}  // namespace Engine::Detail
