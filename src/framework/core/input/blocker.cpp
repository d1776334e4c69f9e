/*
 * Turns physics hits into the blockers they lead to, and a list of blockers into the ones a finger
 * can reach. The four casts differ only in their query and share one filter. Sorting then works on
 * such a list in three steps: order by sorting group, drop what is covered, expand the rest.
 * Covering is judged by position in the sorted list, so the order of these steps matters.
 */
#include "framework/core/input/blocker.h"

#include "engine/physics/physics.h"
#include "framework/utility/scene/physics_extensions.h"
#include "framework/utility/scene/sorting_group_extensions.h"

namespace Framework::Core::IBlockerExtensions {

using namespace Engine;

namespace {

Ref<IBlocker> BlockerOf(const Collider& collider) {
  if (const Ref<IBlocker> own = collider.GetComponent<IBlocker>()) return own;
  const Ref<Rigidbody> body = collider.AttachedRigidbody();
  return body ? body->GetComponent<IBlocker>() : nullptr;
}

BlockerCast Collect(Colliders hits) {
  if (hits.size() > MaxHits) hits.resize(MaxHits);
  BlockerCast cast;
  for (const Ref<Collider>& hit : hits) {
    // A solid collider leads to no blocker, even if its object has one.
    const Ref<IBlocker> blocker = hit->IsTrigger() ? BlockerOf(*hit) : nullptr;
    if (!blocker || !blocker->IsValidBlocker()) continue;
    // Two triggers on one body give one blocker but two colliders, so the lists must not be paired
    // by index.
    if (std::find(cast.blockers.begin(), cast.blockers.end(), blocker) == cast.blockers.end()) {
      cast.blockers.push_back(blocker);
    }
    cast.colliders.push_back(hit);
  }
  return cast;
}

/// An insertion sort, because "in front" is not a strict weak order.
void SortFrontToBack(Blockers& blockers) {
  for (std::size_t sorted = 1; sorted < blockers.size(); ++sorted) {
    const Ref<SortingGroup> group = blockers[sorted]->GetSortingGroup();
    // Searching from the front keeps a blocker without a group from standing between two that have one.
    const auto next = blockers.begin() + sorted;
    const auto place = std::find_if(blockers.begin(), next, [&](const Ref<IBlocker>& other) {
      return SortingGroupExtensions::IsInFront(group, other->GetSortingGroup());
    });
    std::rotate(place, next, next + 1);
  }
}

// The entry goes only if it agrees to be blocked by those ahead that may block it, and its
// collider lies inside theirs.
bool IsCovered(const Blockers& sorted, std::size_t index) {
  IBlocker& entry = *sorted[index];
  const Ref<Collider> collider = entry.GetCollider();
  if (!collider) return false;

  BlockerCast inFront;
  while (index-- > 0) {
    const Ref<IBlocker>& other = sorted[index];
    if (!other->CanBlock(entry) || !other->GetCollider()) continue;
    inFront.blockers.push_back(other);
    inFront.colliders.push_back(other->GetCollider());
  }
  return entry.CanBeBlockedBy(inFront.blockers) &&
         Physics2DExtensions::IsColliderAInsideColliders(*collider, inFront.colliders);
}

}  // namespace

BlockerCast PointCastForBlockers(Vec2 point, LayerMask layerMask) {
  return Collect(Physics::OverlapPoint(point, layerMask));
}

BlockerCast CircleCastForBlockers(Vec2 point, float radius, LayerMask layerMask) {
  return Collect(Physics::OverlapCircle(point, radius, layerMask));
}

BlockerCast BoxCastForBlockers(Vec2 point, Vec2 size, float angle, LayerMask layerMask) {
  return Collect(Physics::OverlapBox(point, size, angle, layerMask));
}

BlockerCast CastColliderForBlockers(const Collider* collider, LayerMask layerMask) {
  if (!collider) return {};
  Colliders hits;
  for (const CastHit& hit : collider->Cast({}, layerMask)) hits.push_back(hit.collider);
  return Collect(std::move(hits));
}

Blockers GetSortedBlockers(Blockers blockers) {
  std::erase(blockers, nullptr);
  SortFrontToBack(blockers);
  // Goes from the back, so that each entry is tested while all those ahead of it are still listed.
  // With three, it tests index 2, then 1; index 0 has nothing ahead and stays.
  for (std::size_t index = blockers.size(); index-- > 1;) {
    if (IsCovered(blockers, index)) blockers.erase(blockers.begin() + index);
  }

  Blockers expanded;
  // A cast takes at most one blocker per collider, so the others on the same object join here,
  // next to it.
  for (const Ref<IBlocker>& blocker : blockers) {
    const Ref<Component> component = blocker.As<Component>();
    const Blockers all = component ? component->GetComponents<IBlocker>() : Blockers{blocker};
    expanded.insert(expanded.end(), all.begin(), all.end());
  }
  return expanded;
}

}  // namespace Framework::Core::IBlockerExtensions
