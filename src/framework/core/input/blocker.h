#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sorting.h"

namespace Framework::Core {

class IBlocker;

using Blockers = std::vector<Engine::Ref<IBlocker>>;
using Colliders = std::vector<Engine::Ref<Engine::Collider>>;

/// Takes part in the front-to-back hit test, through a trigger collider on its object or attached to its body.
class IBlocker {
 public:
  /// The only key of the order. May be null.
  virtual Engine::Ref<Engine::SortingGroup> GetSortingGroup() const = 0;
  /// For covering tests. May be null.
  virtual Engine::Ref<Engine::Collider> GetCollider() const = 0;
  /// Whether this, when in front, may hide `toBlock`.
  virtual bool CanBlock(IBlocker& toBlock) const = 0;
  virtual bool CanBeBlockedBy(const Blockers& blockers) const = 0;
  /// Casts skip it while this is false.
  virtual bool IsValidBlocker() const = 0;

 protected:
  ~IBlocker() = default;
};

/// Both lists are in hit order.
struct BlockerCast {
  /// Each only once.
  Blockers blockers;
  /// Every collider that led to one of them.
  Colliders colliders;
};

/// Hits of one physics query beyond this many are lost.
inline constexpr std::size_t MaxHits = 64;

namespace IBlockerExtensions {

BlockerCast PointCastForBlockers(Engine::Vec2 point, Engine::LayerMask layerMask);
BlockerCast CircleCastForBlockers(Engine::Vec2 point, float radius, Engine::LayerMask layerMask);
BlockerCast BoxCastForBlockers(Engine::Vec2 point, Engine::Vec2 size, float angle, Engine::LayerMask layerMask);
/// Null finds nothing.
BlockerCast CastColliderForBlockers(const Engine::Collider* collider, Engine::LayerMask layerMask);

/// Front to back, without those that are covered, and each standing for all the blockers of its object.
Blockers GetSortedBlockers(Blockers blockers);

template <class T>
std::vector<Engine::Ref<T>> GetSortedBlockers(Blockers blockers) {
  std::vector<Engine::Ref<T>> sorted;
  for (const Engine::Ref<IBlocker>& blocker : GetSortedBlockers(std::move(blockers))) {
    if (const Engine::Ref<T> match = blocker.As<T>()) sorted.push_back(match);
  }
  return sorted;
}

}  // namespace IBlockerExtensions
}  // namespace Framework::Core
