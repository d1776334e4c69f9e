#pragma once

#include "engine/engine.h"

// A behaviour derives from one of these interfaces to hear about the colliders of its object and, if the object has a
// body, about every collider attached to that. Calls come after the physics step, so a handler may do anything; they
// also reach disabled behaviours. A collider that is switched off exits at the next step, a destroyed one just goes.

namespace Engine {

class Collider;

struct Collision {
  /// The other party.
  Ref<Collider> collider;
  Ref<Collider> ownCollider;
  Vec2 point;
  /// Points away from the other collider.
  Vec2 normal;
  /// The other party's velocity less our own, as they met.
  Vec2 relativeVelocity;
};

/// Two solid colliders touch. One of them needs a dynamic body, or a kinematic one that asks for all contacts.
class ICollisionListener {
 public:
  virtual void OnCollisionEnter(const Collision&) {}
  /// At every later step, also at rest.
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 protected:
  ~ICollisionListener() = default;
};

/// Two colliders overlap and at least one is a trigger. One of them needs a dynamic or kinematic body.
class ITriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// At every later step, also at rest.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ITriggerListener() = default;
};

/// A finger comes down on a collider and is lifted, wherever that is. Of several colliders that someone listens to,
/// the one nearest to the camera gets it. UI in front makes no difference.
class IPressListener {
 public:
  virtual void OnPress() {}
  virtual void OnRelease() {}

 protected:
  ~IPressListener() = default;
};

}  // namespace Engine
