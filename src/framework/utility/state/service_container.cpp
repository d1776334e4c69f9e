#include "framework/utility/state/service_container.h"

namespace Framework {

std::vector<ServiceContainer::Entry> ServiceContainer::GetServices() const {
  const std::lock_guard lock(_serviceMapLock);
  std::vector<Entry> services;
  for (const auto& [type, entry] : _serviceMap) {
    if (entry.IsAlive()) services.push_back(entry);
  }
  return services;
}

// A service that is replaced or removed is let go only once the map is whole again, in case its destructor comes back.

void ServiceContainer::Add(std::type_index type, Entry entry) {
  const std::lock_guard lock(_serviceMapLock);
  std::swap(_serviceMap[type], entry);
}

void ServiceContainer::Remove(std::type_index type, const void* implementation) {
  const std::lock_guard lock(_serviceMapLock);
  if (Find(type) == implementation) _serviceMap.extract(type);
}

void* ServiceContainer::Find(std::type_index type) const {
  const std::lock_guard lock(_serviceMapLock);
  const auto found = _serviceMap.find(type);
  return found != _serviceMap.end() && found->second.IsAlive() ? found->second.instance.get() : nullptr;
}

}  // namespace Framework
