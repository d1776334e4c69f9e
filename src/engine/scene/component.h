#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

class Component;
class GameObject;
class Transform;

/// Whether a search also looks at objects that are inactive in the hierarchy.
enum class Inactive : bool { Skip, Include };

namespace Detail {

enum class Reach { Self, Children, Parents };

/// Called for each component in turn; returns true to end the search.
using Visitor = bool (*)(Component& component, void* state);

bool Visit(const GameObject& from, Reach reach, Inactive inactive, Visitor visitor, void* state);

template <class T>
bool KeepFirst(Component& component, void* found) {
  return (*static_cast<Ref<T>*>(found) = dynamic_cast<T*>(&component)) != nullptr;
}

template <class T>
bool KeepAll(Component& component, void* found) {
  if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(found)->emplace_back(match);
  return false;
}

/// The searches of game objects and components. `T` is a class or an interface. They start with the object's own
/// components, which count even if it is inactive, go depth first or upwards, and return snapshots.
template <class Self>
class Searches {
 public:
  template <class T>
  Ref<T> GetComponent() const {
    return Search<Ref<T>>(Reach::Self, Inactive::Include, &KeepFirst<T>);
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return Search<Ref<T>>(Reach::Children, inactive, &KeepFirst<T>);
  }
  template <class T>
  Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
    return Search<Ref<T>>(Reach::Parents, inactive, &KeepFirst<T>);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Search<std::vector<Ref<T>>>(Reach::Self, Inactive::Include, &KeepAll<T>);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return Search<std::vector<Ref<T>>>(Reach::Children, inactive, &KeepAll<T>);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
    return Search<std::vector<Ref<T>>>(Reach::Parents, inactive, &KeepAll<T>);
  }

 private:
  template <class Found>
  Found Search(Reach reach, Inactive inactive, Visitor visitor) const {
    Found found;
    Visit(static_cast<const Self*>(this)->GetGameObject(), reach, inactive, visitor, &found);
    return found;
  }
};

}  // namespace Detail

/// A part of a game object: its `Transform`, or a `Behaviour`.
class Component : public Object, public Detail::Searches<Component> {
 public:
  static void Describe(TypeBuilder<Component>& type);

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const { return *_transform; }
  const std::string& Name() const final;
  std::string Path() const final;

 private:
  friend class GameObject;

  GameObject* _gameObject = nullptr;
  Transform* _transform = nullptr;
};

}  // namespace Engine
