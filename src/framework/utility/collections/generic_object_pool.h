#pragma once

#include "engine/engine.h"

namespace Framework {

/// Scene objects or components that are handed out and given back instead of made and destroyed.
template <class T>
class GenericObjectPool {
 public:
  struct Item {
    Engine::Ref<T> object;
    bool inUse;
  };

  Engine::Event<T&> EnableObject, DisableObject;

  /// In the order they were made.
  const std::vector<Item>& PoolItems() const { return _items; }

  /// The first free object that `isOk`, if given, accepts; failing that, a new one.
  Engine::Ref<T> GetOrCreateObject(const std::function<Engine::Ref<T>()>& createInstance,
                                   const std::function<bool(T&)>& isOk = {}) {
    if (!createInstance) throw Engine::ArgumentNull("createInstance");
    DropDestroyed();
    auto item = std::find_if(_items.begin(), _items.end(),
                             [&](const Item& item) { return !item.inUse && (!isOk || isOk(*item.object)); });
    if (item == _items.end()) {
      const Engine::Ref<T> created = createInstance();
      item = _items.insert(_items.end(), {created, false});
    }
    item->inUse = true;
    const Engine::Ref<T> object = item->object;
    EnableObject.Raise(*object);
    return object;
  }

  /// False when it isn't one of the pool's.
  bool ReleaseObject(Engine::Ref<T> obj) {
    if (!obj) throw Engine::ArgumentNull("obj");
    DropDestroyed();
    if (!Find(obj)) return false;
    DisableObject.Raise(*obj);
    if (Item* item = Find(obj)) item->inUse = false;  // The handlers may have moved it.
    return true;
  }

  void ReleaseAll() {
    DropDestroyed();
    for (size_t i = 0; i < _items.size(); ++i) {
      _items[i].inUse = false;
      if (_items[i].object) DisableObject.Raise(*_items[i].object);
    }
  }

  std::vector<Engine::Ref<T>> ActiveElements() const {
    std::vector<Engine::Ref<T>> active;
    for (const Item& item : _items) {
      if (IsActive(item)) active.push_back(item.object);
    }
    return active;
  }

  bool AnyActive() const { return std::any_of(_items.begin(), _items.end(), IsActive); }
  int GetActiveElementsCount() const { return static_cast<int>(std::count_if(_items.begin(), _items.end(), IsActive)); }

 private:
  static bool IsActive(const Item& item) { return item.inUse && item.object; }

  Item* Find(Engine::Ref<T> object) {
    const auto found =
        std::find_if(_items.begin(), _items.end(), [&](const Item& item) { return item.object == object; });
    return found != _items.end() ? &*found : nullptr;
  }

  void DropDestroyed() {
    std::erase_if(_items, [](const Item& item) { return !item.object; });
  }

  std::vector<Item> _items;
};

}  // namespace Framework
