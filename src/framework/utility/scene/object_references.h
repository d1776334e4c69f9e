#pragma once

#include "engine/engine.h"

namespace Framework {

/// Names an asset without loading it. This base has nowhere to load from, and always gives null.
class WeakObjectReference {
 public:
  static void Describe(Engine::TypeBuilder<WeakObjectReference>& type);

  virtual ~WeakObjectReference() = default;

  bool IsValid() const { return !_guid.empty(); }
  const std::string& Guid() const { return _guid; }
  int64_t LocalId() const { return _localId; }
  int64_t PrefabId() const { return _prefabId; }
  int TypeId() const { return _typeId; }
  const std::string& ObjectName() const { return _objectName; }
  const std::string& AssemblyQualifiedTypeName() const { return _assemblyQualifiedTypeName; }
  /// Null when it names no known type.
  const Engine::Type* GetType() const;

  /// Null when there is no such asset, or it is not a `T`.
  template <class T>
  Engine::Ref<T> Load() const {
    return LoadAs(Engine::TypeOf<T>()).template As<T>();
  }

  Engine::Ref<Engine::Object> LoadObject() const {
    return LoadAs(GetType() ? *GetType() : Engine::TypeOf<Engine::Asset>());
  }

  template <class T>
  Engine::Task<Engine::Ref<T>> LoadAsync(Engine::CancellationToken token = {}) const {
    const Engine::Ref<Engine::Object> object = co_await LoadAsyncAs(&Engine::TypeOf<T>(), token);
    co_return object.As<T>();
  }

 protected:
  virtual Engine::Ref<Engine::Object> LoadAs(const Engine::Type&) const { return nullptr; }
  virtual Engine::Task<Engine::Ref<Engine::Object>> LoadAsyncAs(const Engine::Type*, Engine::CancellationToken) const {
    co_return nullptr;
  }

  std::string _guid;

 private:
  int64_t _localId = 0;
  int64_t _prefabId = 0;
  int _typeId = 0;
  std::string _objectName;
  std::string _assemblyQualifiedTypeName;
};

/// Names an asset, or a template as "templates/coin". Content may give just that name.
class ResourcesObject : public WeakObjectReference {
 public:
  static constexpr std::string_view MoveInResourcesTag = "MoveInResources";

  static void Describe(Engine::TypeBuilder<ResourcesObject>& type);

  explicit ResourcesObject(std::string path = {}) { _guid = std::move(path); }

 private:
  Engine::Ref<Engine::Object> LoadAs(const Engine::Type& type) const override;
  Engine::Task<Engine::Ref<Engine::Object>> LoadAsyncAs(const Engine::Type* type,
                                                        Engine::CancellationToken token) const override;
};

/// Where an object is kept, and what it is called.
class ObjectPath {
 public:
  static void Describe(Engine::TypeBuilder<ObjectPath>& type);

  const std::string& Path() const { return _objectPath; }
  const std::string& Name() const { return _objectName; }
  bool IsAssigned() const { return !_objectPath.empty(); }

 private:
  std::string _objectPath;
  std::string _objectName;
};

}  // namespace Framework
