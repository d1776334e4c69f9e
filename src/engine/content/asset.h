#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

/// Data that lives outside scenes: one shared, mutable instance per name, kept until the engine stops.
class Asset : public Object {
 public:
  static void Describe(TypeBuilder<Asset>& type);

  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 protected:
  /// After its fields are read or cloned. Assets that refer to each other may see the other half read.
  virtual void OnAfterLoad() {}
  /// When a copy is destroyed, and for all assets when the engine stops, after every scene has gone.
  virtual void OnDestroy() {}

 private:
  friend class AssetStore;

  std::string _name;
};

/// A file of the content folder as it is, named by its path there.
class TextAsset : public Asset {
 public:
  static void Describe(TypeBuilder<TextAsset>& type);

  std::string text;
};

namespace Assets {

/// Null if there is no such asset of that type.
Asset* Find(const Type& type, std::string_view name);
/// Every asset in content/settings that is a `type`, by file and then in the file's order.
std::vector<Asset*> FindAll(const Type& type);
/// Hands a new asset to the engine. It can't be found by name.
Asset& Adopt(std::unique_ptr<Asset> asset);
Asset& Clone(const Asset& asset);
Task<Ref<Asset>> FindAsync(const Type* type, std::string name);
[[gnu::cold]] void ReportMissing(const Type& type, std::string_view name);

/// Asks pictures and sounds to free what they can load again.
void ReleaseUnused();
Event<>& Releasing();

template <class T>
Ref<T> Find(std::string_view name) {
  return static_cast<T*>(Find(TypeOf<T>(), name));
}

/// As `Find`, but a missing asset is logged as an error.
template <class T>
Ref<T> Load(std::string_view name) {
  Ref<T> asset = Find<T>(name);
  if (!asset) ReportMissing(TypeOf<T>(), name);
  return asset;
}

/// As `Find`, a frame later.
template <class T>
Task<Ref<T>> LoadAsync(std::string name) {
  const Ref<Asset> asset = co_await FindAsync(&TypeOf<T>(), std::move(name));
  co_return asset.template As<T>();
}

template <class T>
std::vector<Ref<T>> All() {
  std::vector<Ref<T>> all;
  for (Asset* asset : FindAll(TypeOf<T>())) all.push_back(static_cast<T*>(asset));
  return all;
}

template <class T>
Ref<T> Create(std::string name = {}) {
  TypeOf<T>();  // So that GetType() finds a class that isn't registered.
  Asset& asset = Adopt(std::unique_ptr<Asset>(new T()));
  asset.SetName(std::move(name));
  return static_cast<T&>(asset);
}

/// A private copy of the described fields; `Destroy` it when done.
template <class T>
Ref<T> Copy(const T& asset) {
  return static_cast<T&>(Clone(asset));
}

}  // namespace Assets

}  // namespace Engine
