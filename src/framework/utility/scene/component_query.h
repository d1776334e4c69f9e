/*
 * Gathers the components of one type from an object, its children or its parents into a rented
 * list that can be indexed or looped over. All searches end in Insert, which appends; the Search
 * methods clear the list first. The query functions at the end wrap this for a SceneObject. The
 * destructor hands the list back to the pool, so iterators into the results mustn't outlive the
 * query.
 */
#pragma once

#include "engine/engine.h"
#include "framework/utility/collections/object_list_pool.h"

namespace Framework {

/// The results of component searches, in a list borrowed from a pool so that per-frame code allocates nothing. Being a
/// snapshot, it may be walked while objects come and go.
template <class T>
class ComponentsIterator {
 public:
  ComponentsIterator() : _list(Pool().Rent()) {}
  /// `recursive` goes beyond the object itself: downwards, or upwards with `reverse`.
  ComponentsIterator(const Engine::GameObject* gameObject, bool recursive, bool includeInactive, bool reverse)
      : ComponentsIterator() {
    // The delegated constructor has finished by now, so if Insert throws, the destructor still
    // runs and returns the list.
    Insert(gameObject, recursive, includeInactive, reverse);
  }
  // Copying is barred because each rented list has one owner that returns it once. This leaves no
  // move constructor either.
  ComponentsIterator(const ComponentsIterator&) = delete;
  ComponentsIterator& operator=(const ComponentsIterator&) = delete;
  ~ComponentsIterator() {
    // While the runtime is stopping, the pool isn't looked up and the list is simply freed.
    if (!Engine::Runtime::Current().IsStopping()) Pool().Return(std::move(_list));
  }

  // These replace the results.
  void SearchOnGameObject(const Engine::GameObject* gameObject, bool includeInactive = false) {
    Clear();
    Insert(gameObject, false, includeInactive, false);
  }
  void SearchInGameObjectChildren(const Engine::GameObject* gameObject, bool includeInactive = false) {
    Clear();
    Insert(gameObject, true, includeInactive, false);
  }
  void SearchInGameObjectParent(const Engine::GameObject* gameObject, bool includeInactive = false) {
    Clear();
    Insert(gameObject, true, includeInactive, true);
  }

  // These add to them.
  void Insert(const Engine::GameObject* gameObject, bool recursive, bool includeInactive, bool reverse) {
    using enum Engine::Detail::Reach;
    if (!gameObject) throw Engine::ArgumentNull("gameObject");
    // `reverse` matters only when `recursive` is set.
    Engine::Detail::Visit(*gameObject,
                          !recursive ? Self
                          : reverse  ? Parents
                                     : Children,
                          Engine::Inactive{includeInactive}, &Engine::Detail::KeepAll<T>, &_list);
  }
  void Insert(const Engine::Component* component, bool recursive, bool includeInactive, bool reverse) {
    if (!component) throw Engine::ArgumentNull("component");
    Insert(&component->GetGameObject(), recursive, includeInactive, reverse);
  }

  void Clear() { _list.clear(); }
  int GetCount() const { return static_cast<int>(_list.size()); }
  // Throws std::out_of_range for an index past the end, and for a negative one, which turns into a
  // huge unsigned value.
  Engine::Ref<T> operator[](int index) const { return _list.at(index); }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 private:
  static auto& Pool() { return Engine::Service<ObjectListPool<Engine::Ref<T>>>(); }

  std::vector<Engine::Ref<T>> _list;
};

template <class T>
using GetComponentQuery = ComponentsIterator<T>;

/// An argument that takes a game object, or a component for the object that it is on.
class SceneObject {
 public:
  SceneObject(const Engine::GameObject& object) : _object(object.GetGameObject()) {}
  SceneObject(const Engine::Component& component) : _object(component.GetGameObject()) {}

  Engine::GameObject& operator*() const { return _object; }
  Engine::GameObject* operator->() const { return &_object; }

 private:
  // Not owned, so a SceneObject mustn't be kept longer than the object it refers to.
  Engine::GameObject& _object;
};

template <class T>
GetComponentQuery<T> GetComponentsQuery(SceneObject on, bool includeInactive = false) {
  // The braces build the result in the caller's storage, which a type without copy or move needs.
  return {&*on, false, includeInactive, false};
}

template <class T>
GetComponentQuery<T> ComponentsInChildrenQuery(SceneObject from, bool includeInactive = false) {
  return {&*from, true, includeInactive, false};
}

template <class T>
GetComponentQuery<T> ComponentsInParentQuery(SceneObject from, bool includeInactive = false) {
  return {&*from, true, includeInactive, true};
}

template <class T>
void SetComponentsInChildrenEnabledState(SceneObject from, bool enabled, bool includeInactive = false) {
  for (const Engine::Ref<T>& component : ComponentsInChildrenQuery<T>(from, includeInactive)) {
    // An entry can be null if its component was destroyed after the search.
    if (component) component->SetEnabled(enabled);
  }
}

}  // namespace Framework
