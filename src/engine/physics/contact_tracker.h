#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/presence.h"

namespace Engine::Detail {

/// Collects the pairs that touch in a step, and tells listeners how they differ from those of the step before.
class ContactTracker {
 public:
  enum class Kind {
    Solved,   // a collision that the solver reported
    Touch,    // a collision without a dynamic body
    Trigger,  // these two are found by geometry, and only when a party has moved
  };

  /// `normal` points from `a` to `b`. Only the first report of a pair in a step counts.
  void Report(Kind kind, const Presence& a, const Presence& b, Vec2 point = {}, Vec2 normal = {},
              Vec2 velocityOfBFromA = {});
  /// Reports again the pairs found by geometry of which neither party has moved.
  void KeepResting();
  void Deliver();
  bool AreTouching(const Presence& a, const Presence& b) const;

 private:
  enum class Moment { Enter, Stay, Exit };

  struct Pair {
    /// The presences' ids, the lower one first.
    std::tuple<std::uint64_t, std::uint64_t, bool> Key() const { return {idA, idB, kind == Kind::Trigger}; }

    std::uint64_t idA, idB;
    Kind kind;
    /// As `idA` sees it.
    Collision collision;
  };

  void Tell(const Pair& pair, Moment moment);
  void Tell(GameObject& audience, Kind kind, Moment moment, const Collision& collision);
  bool Listens(Behaviour& behaviour);

  /// Sorted by key.
  std::vector<Pair> _pairs;
  std::vector<Pair> _reported;
  /// Most pairs concern nobody, and finding that out by casts at every step is slow.
  std::unordered_map<const std::type_info*, bool> _listens;
};

}  // namespace Engine::Detail
