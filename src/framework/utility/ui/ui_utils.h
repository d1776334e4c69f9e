#pragma once

#include "engine/engine.h"

namespace Engine {
class ScrollView;
}

/// "Layouts" here are rows and columns; inactive objects count too.
namespace Framework::UiUtils {

/// From the object upwards, at once.
void RebuildParentLayoutGroups(const Engine::GameObject& gameObject);
void SetChildLayoutsEnabled(const Engine::GameObject& gameObject, bool enabled);
void SetChildContentFittersEnabled(const Engine::GameObject& gameObject, bool enabled);

/// Lays the object and what is below it out once, and then freezes that layout.
void UpdateAndDisableLayoutComponentsThisFrame(Engine::GameObject& gameObject, bool rebuildLayoutParents = false);

/// Scrolls once the content has had a frame to take its size: 0 is the bottom and 1 the top.
void VerticalScrollNextFrame(Engine::Ref<Engine::ScrollView> scrollRect, float value);

}  // namespace Framework::UiUtils

/// The last children of an element of the interface.
namespace Framework::UiElementsExtensions {

/// Finds the last child that has a `T`.
template <class T>
bool GetLast(const Engine::Transform& element, Engine::Ref<T>& last) {
  last = nullptr;
  for (int i = element.ChildCount() - 1; i >= 0 && !last; --i) last = element.Child(i).GetComponent<T>();
  return last != nullptr;
}

/// As `GetLast`, and detaches it.
template <class T>
bool RemoveLast(Engine::Transform& element, Engine::Ref<T>& last) {
  if (GetLast(element, last)) last->GetTransform().SetParent(nullptr);
  return last != nullptr;
}

inline bool HaveChildrens(const Engine::Transform& element) { return element.ChildCount() > 0; }

}  // namespace Framework::UiElementsExtensions
