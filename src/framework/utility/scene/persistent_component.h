#pragma once

#include "engine/engine.h"

namespace Framework {

/// For services made on first use: unless `instance` is alive, puts a new one on an object of its own that outlives
/// scenes and is never saved.
template <class T>
T& EnsurePersistent(Engine::Ref<T>& instance, const char* name) {
  if (!instance) {
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::CreatePersistent(name);
    object->SetDoNotSave(true);
    instance = object->AddComponent<T>();
  }
  return *instance;
}

}  // namespace Framework
