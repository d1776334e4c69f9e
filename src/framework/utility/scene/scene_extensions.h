#pragma once

#include "framework/utility/scene/component_query.h"

/// Searches of one scene: root by root, and depth first under each. Unless they say otherwise they throw
/// `std::invalid_argument` for a scene that is gone.
namespace Framework::SceneExtensions {

inline const Engine::Scene& Valid(const Engine::Scene* scene) {
  if (!scene) throw std::invalid_argument("scene is not valid!");
  return *scene;
}

inline std::vector<Engine::Ref<Engine::GameObject>> IterateRoots(const Engine::Scene* scene) {
  return Valid(scene).Roots();
}

template <class T>
std::vector<Engine::Ref<T>> IterateComponents(const Engine::Scene* scene, bool includeInactive = false) {
  return Valid(scene).FindComponents<T>(Engine::Inactive{includeInactive});
}

template <class T>
void IterateComponents(const Engine::Scene* scene, const std::function<void(T&)>& onElement, bool includeInactive) {
  if (!onElement) throw Engine::ArgumentNull("onElement");
  for (const Engine::Ref<T>& component : IterateComponents<T>(scene, includeInactive)) {
    if (component) onElement(*component);
  }
}

/// Null, without complaint, for a scene that isn't loaded.
template <class T>
Engine::Ref<T> FindComponent(const Engine::Scene* scene, bool includeInactive = false) {
  return scene && scene->IsLoaded() ? scene->FindComponent<T>(Engine::Inactive{includeInactive}) : nullptr;
}

template <class T>
bool FindComponent(const Engine::Scene* scene, const std::type_identity_t<std::function<bool(T&)>>& filter,
                   Engine::Ref<T>& found, bool includeInactive = false) {
  if (!filter) throw Engine::ArgumentNull("filter");
  const auto all = IterateComponents<T>(scene, includeInactive);
  const auto match =
      std::find_if(all.begin(), all.end(), [&](T* component) { return component && filter(*component); });
  found = match != all.end() ? *match : nullptr;
  return found != nullptr;
}

}  // namespace Framework::SceneExtensions
