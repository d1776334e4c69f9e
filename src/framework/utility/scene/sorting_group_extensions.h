#pragma once

#include "engine/render/sorting.h"

namespace Framework {

namespace SortingGroupExtensions {

/// Sets the order from a world height, a thousand to the unit (truncated), so that what stands lower draws in front.
void SortAtHeight(Engine::SortingGroup& group, float y);
inline void SortByYPosition(Engine::SortingGroup& group, const Engine::Transform& transform, float yOffset = 0) {
  SortAtHeight(group, transform.Position().y + yOffset);
}
inline void SortByYPosition(Engine::SortingGroup& group, float yOffset = 0) {
  SortByYPosition(group, group.GetTransform(), yOffset);
}

/// True also for itself.
inline bool IsChildOf(const Engine::SortingGroup& obj, const Engine::SortingGroup& target) {
  return obj.GetTransform().IsChildOf(target.GetTransform());
}

/// Whether `a` draws in front of `b`, by order and then z, from the outermost groups inwards. Sorting layers play no
/// part. This is not a strict weak order, so don't hand it to `std::sort`.
bool IsInFront(const Engine::SortingGroup* a, const Engine::SortingGroup* b);

}  // namespace SortingGroupExtensions

/// Sorts a group by its height, once at the start or when asked.
class AutoSortByYPosition : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<AutoSortByYPosition>& type);

  void Sort(float yOffset);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::SortingGroup> _sortingGroup;
  bool _sortOnStart = true;
  float _yOffset = 0;
};

}  // namespace Framework
