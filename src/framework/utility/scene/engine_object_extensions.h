#pragma once

#include "engine/engine.h"

namespace Framework {

/// The second half of `BeginInstantiate`.
class [[nodiscard]] InstantiateCommand {
 public:
  InstantiateCommand() = default;
  InstantiateCommand(Engine::GameObject& prefab, Engine::GameObject& instance) : _prefab(prefab), _instance(instance) {}

  /// Puts the template back as it was and lets the copy start.
  void Finish() const;

 private:
  Engine::Ref<Engine::GameObject> _prefab, _instance;
};

namespace EngineObjectExtensions {

/// Gives the copy to use in place of an asset, or null to go on sharing it.
using CloneDelegate = std::function<Engine::Ref<Engine::Asset>(Engine::Asset& source)>;

/// What a deep copy has done so far.
struct RemapTable {
  /// Every object met, with its copy, or null if it stays.
  std::unordered_map<const Engine::Object*, Engine::Ref<Engine::Asset>> met;
  /// In the order they were made.
  std::vector<Engine::Ref<Engine::Asset>> copies;
};

/// The fields of the most derived type first.
std::vector<const Engine::Field*> GetAllFields(const Engine::Type& type);

/// Points the asset references in `object`, and in all that it reaches, at copies. Each asset is copied at most once.
void CloneScriptableSubAssets(RemapTable& remap, Engine::Object& object, const CloneDelegate& clone);

/// Copies an asset together with those it refers to. `instances` gets every copy, the root's first.
template <class T>
Engine::Ref<T> DeepCloneScriptableObject(const T& asset, std::vector<Engine::Ref<Engine::Asset>>& instances,
                                         const CloneDelegate& clone) {
  const Engine::Ref<T> copy = Engine::Assets::Copy(asset);
  RemapTable remap{{{&asset, copy}}, {copy}};
  CloneScriptableSubAssets(remap, *copy, clone);
  instances = std::move(remap.copies);
  return copy;
}

/// Instantiates a template, or the object of a template's component, but holds its hooks back until `Finish`, so that
/// the caller can set the copy up first.
template <class T>
InstantiateCommand BeginInstantiate(Engine::Ref<T> prefab, Engine::Ref<T>& instance,
                                    Engine::Transform* parent = nullptr) {
  if (!prefab) throw Engine::ArgumentNull("prefab");
  Engine::GameObject& original = prefab->GetGameObject();
  const bool wasActive = original.ActiveSelf();
  original.SetActive(false);
  instance = Engine::Instantiate(*prefab, parent);
  return wasActive ? InstantiateCommand(original, instance->GetGameObject()) : InstantiateCommand();
}

}  // namespace EngineObjectExtensions
}  // namespace Framework
