#pragma once

#include "engine/engine.h"
#include "framework/utility/state/save_system.h"

#include <typeindex>

namespace Framework {

/// The long-lived services, one for each type. A service is found only by the type it was registered under. Any thread
/// may use the container, which doesn't guard the services themselves.
class ServiceContainer {
 public:
  struct Entry {
    /// Owns a plain service, and merely points at an engine object.
    std::shared_ptr<void> instance;
    std::optional<Engine::Ref<Engine::Tracked>> engineObject;
    /// The same service, if it is one.
    ISaveState* saveState = nullptr;

    bool IsAlive() const { return instance && (!engineObject || *engineObject); }
  };

  static ServiceContainer& Instance() { return Engine::Service<ServiceContainer>(); }

  /// Both replace an earlier registration of `T`.
  template <class T>
  void AddService(std::type_identity_t<std::shared_ptr<T>> implementation) {
    Add(typeid(T), {implementation, std::nullopt, AsSaveState(implementation.get())});
  }
  template <class T>
  void AddService(std::type_identity_t<Engine::Ref<T>> implementation) {
    const std::shared_ptr<void> unowned(std::shared_ptr<void>(), implementation.Get());
    Add(typeid(T), {unowned, implementation.Identity(), AsSaveState(implementation.Get())});
  }

  /// Null when none is registered, or it was destroyed.
  template <class T>
  T* GetService() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  template <class T>
  bool FillService(T*& result) const {
    return (result = GetService<T>()) != nullptr;
  }

  /// Does nothing unless `implementation` is the one registered.
  template <class T>
  void RemoveService(const std::type_identity_t<T>* implementation) {
    Remove(typeid(T), implementation);
  }

  /// A snapshot, in no particular order.
  std::vector<Entry> GetServices() const;

 private:
  template <class T>
  static ISaveState* AsSaveState(T* service) {
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<ISaveState*>(service);
    return nullptr;
  }

  void Add(std::type_index type, Entry entry);
  void* Find(std::type_index type) const;
  void Remove(std::type_index type, const void* implementation);

  std::map<std::type_index, Entry> _serviceMap;
  mutable std::recursive_mutex _serviceMapLock;
};

}  // namespace Framework
