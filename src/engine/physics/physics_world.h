#pragma once

#include "engine/physics/contact_tracker.h"
#include "engine/physics/joints.h"

namespace Engine::Detail {

/// The run's physics. Queries and triggers work on shapes derived from transforms, kept in a tree of their own and
/// updated on demand; Box2D sees only solid colliders, and only at a step.
class PhysicsWorld final : public Tracked, private b2ContactFilter, private b2ContactListener {
 public:
  PhysicsWorld();

  Presence& Add(Collider& collider);
  void Remove(Presence& presence);
  void NoteStale(Presence& presence) { _stale.push_back(&presence); }
  void Add(Rigidbody& rigidbody) { _bodies.push_back(std::make_unique<Body>(rigidbody, _solver)); }
  void Remove(Body& body);
  void Add(Joint& joint) { _joints.push_back(&joint); }
  void Remove(Joint& joint) { std::erase(_joints, &joint); }

  /// Calls `visit(Presence&)`, which must run no game code, for the colliders whose boxes meet `box`.
  template <class Visit>
  void Query(const b2AABB& box, Visit visit) {
    struct Callback {
      bool QueryCallback(int proxy) {
        Presence& presence = *static_cast<Presence*>(tree.GetUserData(proxy));
        if (b2TestOverlap(box, presence.box)) visit(presence);
        return true;
      }
      const b2DynamicTree& tree;
      const b2AABB& box;
      Visit& visit;
    } callback{_tree, box, visit};
    LocateStale();
    _tree.Query(&callback, box);
  }

  LayerMask DefaultLayers() const { return _defaultLayers; }
  LayerMask CollisionMask(int layer) const { return _matrix.at(layer); }
  void SetLayersCollide(int a, int b, bool collide);
  Vec2 Gravity() const { return Fixtures::FromBox2D(_solver.GetGravity()); }
  void SetGravity(Vec2 gravity);
  /// What joints without a connected body hold on to.
  b2Body& Ground() const { return *_ground; }
  const ContactTracker& Contacts() const { return _contacts; }

 private:
  void Step();
  void Interpolate();
  void WriteTransforms(float fraction);
  void LocateStale();
  void FindOverlaps(Presence& presence);
  bool MayTouch(const Presence& a, const Presence& b) const;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;

  b2World _solver{{0, 0}};
  b2Body* _ground;
  b2DynamicTree _tree;
  std::array<LayerMask, Layers::Count> _matrix;
  LayerMask _defaultLayers;
  std::vector<std::unique_ptr<Body>> _bodies;
  /// By ascending id.
  std::vector<std::unique_ptr<Presence>> _presences;
  std::vector<Presence*> _stale;
  /// Those that may follow a UI rectangle.
  std::vector<Presence*> _onUi;
  std::vector<Joint*> _joints;
  ContactTracker _contacts;
  std::uint64_t _lastId = 0;
};

}  // namespace Engine::Detail
