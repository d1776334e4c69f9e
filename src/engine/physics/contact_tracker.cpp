/*
 * Turns the contacts found in a physics step into enter, stay and exit calls on the behaviours
 * concerned. Report and KeepResting collect pairs in _reported; Deliver then makes that list the
 * new _pairs and compares it with the previous one. KeepResting reads _pairs as the last delivery
 * left it, so it has to run before Deliver. Both lists hold a pair once per key, seen from the
 * party with the lower id, and Tell derives the other party's view.
 */
#include "engine/physics/contact_tracker.h"

namespace Engine::Detail {
namespace {

// The point is the same for both, but the normal and the velocity depend on who looks and change
// sign.
Collision FromOtherSide(const Collision& seen) {
  return {seen.ownCollider, seen.collider, seen.point, -seen.normal, -seen.relativeVelocity};
}

// Comparing the id rules out a collider whose presence is no longer the one that was stored.
bool Rests(const Collider* collider, std::uint64_t id) {
  const Presence* presence = Presence::Of(collider);
  return presence && presence->id == id && !presence->moved;
}

}  // namespace

void ContactTracker::Report(Kind kind, const Presence& a, const Presence& b, Vec2 point, Vec2 normal,
                            Vec2 velocityOfBFromA) {
  const Collision collision{b.collider, a.collider, point, -normal, velocityOfBFromA};
  // With ids 7 for `a` and 3 for `b`, the pair is stored as 3, 7 and the collision is turned round
  // to be seen by 3.
  _reported.push_back(a.id < b.id ? Pair{a.id, b.id, kind, collision}
                                  : Pair{b.id, a.id, kind, FromOtherSide(collision)});
}

void ContactTracker::KeepResting() {
  for (const Pair& pair : _pairs) {
    // The solver has to report its own pairs anew; carried over, they would never exit.
    if (pair.kind == Kind::Solved) continue;
    if (Rests(pair.collision.ownCollider, pair.idA) && Rests(pair.collision.collider, pair.idB)) {
      _reported.push_back(pair);
    }
  }
}

void ContactTracker::Deliver() {
  // A stable sort leaves equal keys in the order of their reports, so `unique` keeps the first.
  // Solved and Touch share a key, while a trigger pair has its own.
  std::ranges::stable_sort(_reported, {}, &Pair::Key);
  _reported.erase(std::ranges::unique(_reported, {}, &Pair::Key).begin(), _reported.end());
  // Both lists are settled before a handler runs: AreTouching already answers for the new step,
  // and _reported is empty for the next.
  const std::vector<Pair> before = std::exchange(_pairs, std::exchange(_reported, {}));
  for (const Pair& pair : before) {
    if (!std::ranges::binary_search(_pairs, pair.Key(), {}, &Pair::Key)) Tell(pair, Moment::Exit);
  }
  for (const Pair& pair : _pairs) {
    Tell(pair, std::ranges::binary_search(before, pair.Key(), {}, &Pair::Key) ? Moment::Stay : Moment::Enter);
  }
}

bool ContactTracker::AreTouching(const Presence& a, const Presence& b) const {
  return std::ranges::any_of(
      _pairs, [&](const Pair& pair) { return pair.idA == std::min(a.id, b.id) && pair.idB == std::max(a.id, b.id); });
}

void ContactTracker::Tell(const Pair& pair, Moment moment) {
  // An earlier handler may have taken a party out of the world, as when two things reach one pickup in one step.
  if (moment != Moment::Exit && !(Presence::Of(pair.collision.ownCollider) && Presence::Of(pair.collision.collider))) {
    return;
  }
  for (const Collision& side : {pair.collision, FromOtherSide(pair.collision)}) {
    // Without this collider the other side has nobody to name either, so nothing is left to tell.
    if (!side.ownCollider) return;
    GameObject& object = side.ownCollider->GetGameObject();
    const Ref<Rigidbody> body = side.ownCollider->AttachedRigidbody();
    Tell(object, pair.kind, moment, side);
    // A body on the collider's own object would make the same listeners hear the call twice.
    if (body && &body->GetGameObject() != &object) Tell(body->GetGameObject(), pair.kind, moment, side);
  }
}

void ContactTracker::Tell(GameObject& audience, Kind kind, Moment moment, const Collision& collision) {
  // Collected first, because a handler may change the object's behaviours. The loop below checks
  // again before each call, as an earlier handler may have ended any of the parties.
  std::vector<Ref<Behaviour>> listeners;
  for (Behaviour* behaviour : audience.Behaviours()) {
    if (Listens(*behaviour)) listeners.emplace_back(behaviour);
  }
  for (const Ref<Behaviour>& listener : listeners) {
    if (!listener || !audience.ActiveInHierarchy() || !collision.collider || !collision.ownCollider) continue;
    Guarded(listener, [&] {
      if (kind == Kind::Trigger) {
        // Indexed by Moment, so the order has to stay Enter, Stay, Exit.
        static constexpr std::array Calls{&ITriggerListener::OnTriggerEnter, &ITriggerListener::OnTriggerStay,
                                          &ITriggerListener::OnTriggerExit};
        auto* target = dynamic_cast<ITriggerListener*>(listener.Get());
        if (target) (target->*Calls[static_cast<size_t>(moment)])(*collision.collider);
      } else {
        static constexpr std::array Calls{&ICollisionListener::OnCollisionEnter, &ICollisionListener::OnCollisionStay,
                                          &ICollisionListener::OnCollisionExit};
        auto* target = dynamic_cast<ICollisionListener*>(listener.Get());
        if (target) (target->*Calls[static_cast<size_t>(moment)])(collision);
      }
    });
  }
}

bool ContactTracker::Listens(Behaviour& behaviour) {
  // `typeid` gives the dynamic type, so the casts run once for a class and later behaviours of it
  // reuse the answer.
  const auto [entry, isNew] = _listens.try_emplace(&typeid(behaviour));
  if (isNew)
    entry->second = dynamic_cast<ITriggerListener*>(&behaviour) || dynamic_cast<ICollisionListener*>(&behaviour);
  return entry->second;
}

}  // namespace Engine::Detail
