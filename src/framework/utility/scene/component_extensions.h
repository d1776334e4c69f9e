#pragma once

#include "framework/utility/scene/component_query.h"

/// Shorthands that take a component or a game object alike. Bounds are in object_bounds.h.
namespace Framework::ComponentExtensions {

// These fill `reference` and say whether there was anything to fill it with; an empty list counts.

template <class T>
bool GetComponent(SceneObject on, Engine::Ref<T>& reference) {
  return (reference = on->GetComponent<T>()) != nullptr;
}
template <class T>
bool GetComponentInChildren(SceneObject from, Engine::Ref<T>& reference, bool includeInactive = false) {
  return (reference = from->GetComponentInChildren<T>(Engine::Inactive{includeInactive})) != nullptr;
}
template <class T>
bool GetComponentInParent(SceneObject from, Engine::Ref<T>& reference) {
  return (reference = from->GetComponentInParent<T>()) != nullptr;
}
template <class T>
bool GetComponents(SceneObject on, std::vector<Engine::Ref<T>>& reference) {
  reference = on->GetComponents<T>();
  return true;
}
template <class T>
bool GetComponentsInChildren(SceneObject from, std::vector<Engine::Ref<T>>& reference, bool includeInactive = false) {
  reference = from->GetComponentsInChildren<T>(Engine::Inactive{includeInactive});
  return true;
}
template <class T>
bool GetComponentsInParent(SceneObject from, std::vector<Engine::Ref<T>>& reference) {
  reference = from->GetComponentsInParent<T>();
  return true;
}

// Predicates take a `T&`.

template <class T, class Predicate>
Engine::Ref<T> FirstAccepted(const GetComponentQuery<T>& query, Predicate isOk) {
  const auto found =
      std::find_if(query.begin(), query.end(), [&](T* component) { return component && isOk(*component); });
  return found != query.end() ? *found : nullptr;
}

template <class T, class Predicate>
Engine::Ref<T> GetComponentWhere(SceneObject on, Predicate shouldAccept) {
  return FirstAccepted(GetComponentsQuery<T>(on, true), shouldAccept);
}

/// Leaves `reference` as it was when none is accepted.
template <class T, class Predicate>
bool GetComponentWhere(SceneObject on, Engine::Ref<T>& reference, Predicate shouldAccept) {
  const Engine::Ref<T> found = GetComponentWhere<T>(on, shouldAccept);
  if (found) reference = found;
  return found != nullptr;
}

/// Inactive objects included.
template <class T, class Predicate>
Engine::Ref<T> GetFirstComponentInParent(SceneObject from, Predicate isOk) {
  return FirstAccepted(ComponentsInParentQuery<T>(from, true), isOk);
}

/// Inactive objects included.
template <class T>
std::vector<Engine::Ref<T>> FindAllComponentsOfTypeRecursive(SceneObject from,
                                                             const std::function<bool(T&)>& isOk = {}) {
  auto all = from->GetComponentsInChildren<T>(Engine::Inactive::Include);
  if (isOk) std::erase_if(all, [&](T* component) { return !component || !isOk(*component); });
  return all;
}

template <class T>
void ComponentSetActive(SceneObject on, bool enabled) {
  if (const Engine::Ref<T> component = on->GetComponent<T>()) component->SetEnabled(enabled);
}

template <class T, class Predicate>
void ComponentsSetActive(SceneObject on, bool enabled, Predicate shouldSet) {
  for (const Engine::Ref<T>& component : GetComponentsQuery<T>(on, true)) {
    if (component && shouldSet(*component)) component->SetEnabled(enabled);
  }
}

/// The transform is 0; a destroyed component is -1.
int IndexOnGameObject(const Engine::Component& component);

inline bool IsOnPrefab(const Engine::Component& component) { return component.GetGameObject().IsTemplate(); }
inline bool IsPrefab(const Engine::GameObject& object) { return object.IsTemplate(); }

// Rotations are degrees about z.

inline float GetXPosition(SceneObject object) { return object->GetTransform().Position().x; }
inline float GetYPosition(SceneObject object) { return object->GetTransform().Position().y; }
inline float GetZPosition(SceneObject object) { return object->GetTransform().Position().z; }
inline float GetRotation(SceneObject object) { return object->GetTransform().Angle(); }
void SetXPosition(SceneObject object, float value);
void SetYPosition(SceneObject object, float value);
void SetZPosition(SceneObject object, float value);
inline void SetRotation(SceneObject object, float value) { object->GetTransform().SetAngle(value); }
void SetPositionAndRotation(SceneObject object, Engine::Vec3 position, float rotation);

inline float GetLocalXPosition(SceneObject object) { return object->GetTransform().LocalPosition().x; }
inline float GetLocalYPosition(SceneObject object) { return object->GetTransform().LocalPosition().y; }
inline float GetLocalZPosition(SceneObject object) { return object->GetTransform().LocalPosition().z; }
inline float GetLocalRotation(SceneObject object) { return object->GetTransform().LocalAngle(); }
void SetLocalXPosition(SceneObject object, float value);
void SetLocalYPosition(SceneObject object, float value);
void SetLocalZPosition(SceneObject object, float value);
inline void SetLocalRotation(SceneObject object, float value) { object->GetTransform().SetLocalAngle(value); }
void SetLocalPositionAndRotation(SceneObject object, Engine::Vec3 position, float rotation);

inline void SetLocalScale(SceneObject object, float uniformScale) {
  object->GetTransform().SetLocalScale(uniformScale);
}
inline void SetLocalScale(SceneObject object, Engine::Vec3 scale) { object->GetTransform().SetLocalScale(scale); }
/// Sets z to 1.
inline void SetLocalScale(SceneObject object, Engine::Vec2 scale) { SetLocalScale(object, Engine::ToVec3(scale, 1)); }

/// True also for itself.
inline bool IsChildOf(SceneObject object, SceneObject target) {
  return object->GetTransform().IsChildOf(target->GetTransform());
}

inline void SetNullParent(SceneObject object) { object->GetTransform().SetParent(nullptr); }

/// `parent` points to a component or a game object, or is null to detach. The world pose is kept.
template <class Pointer>
void SetParent(SceneObject object, const Pointer& parent) {
  object->GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr);
}

/// `object` points to a component or a game object, or is null.
template <class Pointer>
bool HasParent(const Pointer& object) {
  return object && object->GetTransform().Parent();
}

/// The sorting order of something that stands at world height `y`: the higher, the further back.
int GetOrderByY(float y);

}  // namespace Framework::ComponentExtensions

namespace Framework {
namespace GameObjectExtensions = ComponentExtensions;
}
