#pragma once

#include "serializer/binary_serializer.h"

namespace BinarySerialization {

/// A serializer written by hand for one type; `CustomSerializerProvider::Bind` puts it to use.
class CustomDataSerializer : public DataSerializer {
 public:
  /// False passes the type on to the next provider.
  virtual bool TryInitialize(BinarySerializer&) { return true; }
};

/// Stores a `T` as a value of another type.
template <class T, class Surrogate>
class SurrogateSerializerBase : public CustomDataSerializer {
 public:
  bool TryInitialize(BinarySerializer& serializer) override {
    _surrogate = GetTyped<Surrogate>(serializer.TryGetDataSerializer(Engine::TypeOf<Surrogate>(), false).get());
    if (!_surrogate) {
      serializer.Logger().Error("Could not get serialization data for " + Engine::TypeOf<Surrogate>().Name());
    }
    return static_cast<bool>(_surrogate);
  }

  DataType GetDataType() const override { return _surrogate.Methods().GetDataType(); }

  void Write(const void* value, SerializerOutput& output) override {
    _surrogate.Serialize(CopyToSurrogate(*static_cast<const T*>(value)), output);
  }

  void Read(void* value, SerializerInput& input) override {
    *static_cast<T*>(value) = CopyFromSurrogate(_surrogate.Deserialize(input));
  }

 protected:
  virtual Surrogate CopyToSurrogate(const T& from) const = 0;
  virtual T CopyFromSurrogate(const Surrogate& from) const = 0;

 private:
  void Initialize(BinarySerializer& serializer) override { _surrogate.Methods().RootInitialize(serializer); }

  TypedDataSerializer<Surrogate> _surrogate;
};

/// Bound to a type, it makes every attempt to store that type fail.
class NotImplementedCustomSerializer : public CustomDataSerializer {
 public:
  DataType GetDataType() const override { return DataType::None; }
  void Write(const void*, SerializerOutput&) override { throw SerializationError("Not implemented"); }
  void Read(void*, SerializerInput&) override { throw SerializationError("Not implemented"); }
};

/// Starts out knowing numbers, strings and dates.
class CustomSerializerProvider : public ISerializationProvider {
 public:
  CustomSerializerProvider();

  /// Throws if `T` is bound already. A serializer that has met `T` keeps the answer it had.
  template <class T, std::derived_from<CustomDataSerializer> Serializer>
  void Bind() {
    Bind(Engine::TypeOf<T>(), []() -> std::shared_ptr<CustomDataSerializer> { return std::make_shared<Serializer>(); });
  }

  std::shared_ptr<DataSerializer> TryGet(BinarySerializer& serializer, const Engine::Type& type) override;

 private:
  using Factory = std::shared_ptr<CustomDataSerializer> (*)();

  void Bind(const Engine::Type& type, Factory factory);
  template <class... Numbers>
  void BindNumbers();

  std::unordered_map<const Engine::Type*, Factory> _map;
};

/// An enumeration is stored as its underlying integer.
class EnumSerializer : public ISerializationProvider {
 public:
  std::shared_ptr<DataSerializer> TryGet(BinarySerializer& serializer, const Engine::Type& type) override;
};

}  // namespace BinarySerialization
