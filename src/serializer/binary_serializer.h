#pragma once

#include "engine/engine.h"
#include "serializer/data_types.h"
#include "serializer/streams.h"
#include "serializer/type_dictionary.h"

/// Writes described types as self-describing records that survive added, removed and renamed fields.
///
/// Numbers, enumerations, strings, dates, lists and described records can be written. A string, a list or a record
/// that may be absent is held in a `std::optional`, or a record in a `std::shared_ptr`; the bytes are the same.
namespace BinarySerialization {

class BinarySerializer;

/// Writes and reads the values of one type, given their addresses.
class DataSerializer {
 public:
  virtual ~DataSerializer() = default;

  virtual DataType GetDataType() const = 0;
  virtual void Write(const void* value, SerializerOutput& output) = 0;
  virtual void Read(void* value, SerializerInput& input) = 0;
  /// Runs `Initialize` the first time only.
  void RootInitialize(BinarySerializer& serializer);

 protected:
  virtual void Initialize(BinarySerializer&) {}

 private:
  friend class BinarySerializer;

  std::string _name;
  bool _initialized = false;
};

/// A serializer of `T`'s values, for code that knows the type and stores such values itself.
template <class T>
class TypedDataSerializer {
 public:
  TypedDataSerializer() = default;
  explicit TypedDataSerializer(DataSerializer* methods) : _methods(methods) {}

  explicit operator bool() const { return _methods != nullptr; }
  DataSerializer& Methods() const { return *_methods; }

  void Serialize(const T& item, SerializerOutput& output) const { _methods->Write(&item, output); }
  /// Into a default value.
  T Deserialize(SerializerInput& input) const {
    T item{};
    Deserialize(item, input);
    return item;
  }
  /// Fills `item` in place.
  void Deserialize(T& item, SerializerInput& input) const { _methods->Read(&item, input); }

 private:
  DataSerializer* _methods = nullptr;
};

/// Trusts that `dataSerializer` handles values of `T`.
template <class T>
TypedDataSerializer<T> GetTyped(DataSerializer* dataSerializer) {
  return TypedDataSerializer<T>(dataSerializer);
}

class ISerializationProvider {
 public:
  virtual ~ISerializationProvider() = default;

  /// Null refuses the type. Several types may share one serializer.
  virtual std::shared_ptr<DataSerializer> TryGet(BinarySerializer& serializer, const Engine::Type& type) = 0;
};

class ISerializationPolicy {
 public:
  virtual ~ISerializationPolicy() = default;

  virtual bool ShouldSerialize(const Engine::Type& type) const = 0;
  virtual bool ShouldSerialize(const Engine::Field& field) const = 0;
  /// The names under which old data may hold the field.
  virtual std::vector<std::string_view> GetAlternateNames(const Engine::Field& field) const = 0;
};

class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void Error(std::string_view error) = 0;
};

using ProviderList = std::vector<std::unique_ptr<ISerializationProvider>>;

/// Asks its providers, in order, how to handle each type, and remembers the answer. An operation on a type that none
/// accepts returns false and touches nothing; any other failure throws `SerializationError`.
class BinarySerializer {
 public:
  BinarySerializer(std::unique_ptr<ISerializationPolicy> policy, ProviderList providers, DataTypesDatabase database,
                   std::unique_ptr<ILogger> logger);
  BinarySerializer(const BinarySerializer&) = delete;

  template <class T>
  bool Serialize(SerializerOutput& output, const T& value) {
    return Serialize(output, Engine::TypeOf<T>(), &value);
  }
  bool Serialize(SerializerOutput& output, const Engine::Type& type, const void* value);

  /// Fills `result` in place: fields that the data lacks keep their values.
  template <class T>
  bool TryPopulateObject(SerializerInput& input, T& result) {
    return Populate(input, Engine::TypeOf<T>(), &result);
  }
  /// Reads a record of `type`, which is `T` or derives from it, and makes one unless `result` holds such a record.
  template <class T>
  bool TryPopulateObject(SerializerInput& input, const Engine::Type& type, std::shared_ptr<T>& result) {
    return PopulateAs(input, type, Engine::TypeOf<std::shared_ptr<T>>(), &result);
  }
  bool Populate(SerializerInput& input, const Engine::Type& type, void* value);

  /// Reads into a default value.
  template <class T>
  bool TryDeserialize(SerializerInput& input, T& result) {
    result = T();
    return TryPopulateObject(input, result);
  }

  /// Null if no provider accepts the type. Providers ask without initializing, so that a type may contain itself.
  std::shared_ptr<DataSerializer> TryGetDataSerializer(const Engine::Type& type, bool initialize = true);
  std::shared_ptr<DataSerializer> TryGetNonCachedSerializationMethods(
      const Engine::Type& type, const std::function<bool(ISerializationProvider&)>& shouldUse = {});
  bool PreCacheType(const Engine::Type& type) { return TryGetDataSerializer(type) != nullptr; }

  template <class Provider>
  Provider* TryGetProvider() const {
    for (const auto& provider : _providers) {
      if (auto* match = dynamic_cast<Provider*>(provider.get())) return match;
    }
    return nullptr;
  }

  const ProviderList& Providers() const { return _providers; }
  ISerializationPolicy& SerializationPolicy() const { return *_policy; }
  DataTypesDatabase& GetDataTypesDatabase() { return _database; }
  ILogger& Logger() const { return *_logger; }
  void SetLogger(std::unique_ptr<ILogger> logger) { _logger = std::move(logger); }

 private:
  std::shared_ptr<DataSerializer> AskProviders(const Engine::Type& type,
                                               const std::function<bool(ISerializationProvider&)>& shouldUse);
  bool PopulateAs(SerializerInput& input, const Engine::Type& type, const Engine::Type& pointerType, void* pointer);

  std::unique_ptr<ISerializationPolicy> _policy;
  ProviderList _providers;
  DataTypesDatabase _database;
  std::unique_ptr<ILogger> _logger;
  /// Refusals are kept too, as nulls. Large enough from the start that the game's types never make it grow.
  TypeDictionary<std::shared_ptr<DataSerializer>> _methods{1024};
};

template <class... Providers>
ProviderList MakeProviders() {
  ProviderList providers;
  (providers.push_back(std::make_unique<Providers>()), ...);
  return providers;
}

/// Hand-written serializers, enumerations, lists, classes, structs.
ProviderList GetDefaultProviders();

}  // namespace BinarySerialization
