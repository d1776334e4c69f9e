/*
 * Derives sorting orders from height and decides which of two groups is drawn in front. IsInFront
 * settles nesting first, then lists each group's ancestors with Chain and compares them with
 * CompareNearness from the outermost inwards. AutoSortByYPosition applies the height rule to its
 * own group.
 */
#include "framework/utility/scene/sorting_group_extensions.h"

#include "framework/utility/scene/component_query.h"

namespace Framework {

using Engine::SortingGroup;

namespace {

/// Greater is nearer the viewer.
std::partial_ordering CompareNearness(const SortingGroup& a, const SortingGroup& b) {
  if (a.SortingOrder() != b.SortingOrder()) return a.SortingOrder() <=> b.SortingOrder();
  // The operands are swapped because a smaller z is nearer: z 2 against z 5 compares 5 with 2, so
  // `a` is greater.
  return b.GetTransform().Position().z <=> a.GetTransform().Position().z;
}

/// The groups from `group` outwards, as they nest in the drawing order: a top-level group is the outermost.
std::vector<const SortingGroup*> Chain(const SortingGroup& group) {
  std::vector<const SortingGroup*> chain;
  for (const Engine::Ref<SortingGroup>& each : ComponentsInParentQuery<SortingGroup>(group)) {
    chain.push_back(&*each);
    // Groups further out than a top-level one have no say in its order.
    if (each->IsTopLevel()) break;
  }
  return chain;
}

}  // namespace

void SortingGroupExtensions::SortAtHeight(SortingGroup& group, float y) {
  // Height 1.5 gives -1500 and -0.25 gives 250, so the lower one is in front.
  group.SetSortingOrder(Engine::ToInt(y * -1000));
}

bool SortingGroupExtensions::IsInFront(const SortingGroup* a, const SortingGroup* b) {
  // Must precede the next test: a group counts as its own child, and so is not in front of itself.
  if (!a || !b || IsChildOf(*b, *a)) return false;
  if (IsChildOf(*a, *b)) return true;

  const std::vector<const SortingGroup*> chainA = Chain(*a), chainB = Chain(*b);
  // The outermost group is last.
  int i = static_cast<int>(chainA.size()) - 1, j = static_cast<int>(chainB.size()) - 1;
  for (; i >= 0 && j >= 0; --i, --j) {
    const std::partial_ordering nearness = CompareNearness(*chainA[i], *chainB[j]);
    // The first pair that differs decides. Ties go one level further in, as do unordered results
    // from a NaN z.
    if (nearness > 0 || nearness < 0) return nearness > 0;
  }
  // `a` is nested deeper, so its next group is compared with `b` itself, and a tie goes to `a`. In
  // the case below a tie means not in front.
  if (i >= 0) return CompareNearness(*chainA[i], *b) >= 0;
  return CompareNearness(*a, j >= 0 ? *chainB[j] : *b) > 0;
}

REGISTER_TYPE(AutoSortByYPosition, "AutoSortByYPosition");

void AutoSortByYPosition::Describe(Engine::TypeBuilder<AutoSortByYPosition>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_sortingGroup", &AutoSortByYPosition::_sortingGroup, Engine::FromSelf)
      .Field("_sortOnStart", &AutoSortByYPosition::_sortOnStart)
      .Field("_yOffset", &AutoSortByYPosition::_yOffset)
      .Method("Sort", &AutoSortByYPosition::Sort);
}

void AutoSortByYPosition::OnFirstFrame() {
  if (_sortOnStart) Sort(_yOffset);
}

// Uses the offset it is given; `_yOffset` serves just the sort at the start. Without a group it
// does nothing.
void AutoSortByYPosition::Sort(float yOffset) {
  if (_sortingGroup) SortingGroupExtensions::SortByYPosition(*_sortingGroup, yOffset);
}

}  // namespace Framework
