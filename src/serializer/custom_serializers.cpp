/*
 * Supplies the serializers for numbers, strings, dates and enumerations. CustomSerializerProvider
 * maps each bound type to a factory; its TryGet makes a serializer and accepts the type if
 * TryInitialize succeeds. Dates and enumerations write no bytes themselves but borrow the
 * serializer that BinarySerializer keeps for the integer behind them.
 */
#include "serializer/custom_serializers.h"

#include "engine/core/date_time.h"

namespace BinarySerialization {
namespace {

template <class Logic>
class SerializerOf : public CustomDataSerializer {
 public:
  bool TryInitialize(BinarySerializer& serializer) override {
    // The id is settled here rather than in Initialize, so a type the database doesn't know is
    // refused while other providers can still be asked.
    _dataType = serializer.GetDataTypesDatabase().IdOf<Logic>();
    return _dataType != DataType::None;
  }
  DataType GetDataType() const override { return _dataType; }

 private:
  DataType _dataType = DataType::None;
};

/// Copies bytes, because it also serves enumerations.
template <class T>
class NumberSerializer : public SerializerOf<UnmanagedDataTypeLogic<T>> {
 public:
  void Write(const void* value, SerializerOutput& output) override {
    output.WriteBytes({static_cast<const char*>(value), sizeof(T)});
  }
  void Read(void* value, SerializerInput& input) override {
    // The address may hold an enumeration whose underlying type is T, so the bytes are copied in
    // rather than assigned through a T pointer.
    const T number = input.Read<T>();
    std::memcpy(value, &number, sizeof number);
  }
};

/// A plain string reads a missing one as empty.
template <class Text>
class StringSerializer : public SerializerOf<StringDataTypeLogic> {
 public:
  void Write(const void* value, SerializerOutput& output) override {
    output.WriteString(*static_cast<const Text*>(value));
  }
  void Read(void* value, SerializerInput& input) override {
    std::optional<std::string> text = input.ReadString();
    *static_cast<Text*>(value) = text ? Text(std::move(*text)) : Text();
  }
};

class DateTimeSerializer : public SurrogateSerializerBase<Engine::DateTime, int64_t> {
  int64_t CopyToSurrogate(const Engine::DateTime& from) const override { return from.ToBinary(); }

  Engine::DateTime CopyFromSurrogate(const int64_t& from) const override {
    try {
      return Engine::DateTime::FromBinary(from);
    } catch (const std::out_of_range&) {
      // Turned into the serializer's own error, so that a bad date fails like other bad data.
      throw SerializationError(fmt::format("{} is not a date!", from));
    }
  }
};

}  // namespace

template <class... Numbers>
void CustomSerializerProvider::BindNumbers() {
  (Bind<Numbers, NumberSerializer<Numbers>>(), ...);
}

CustomSerializerProvider::CustomSerializerProvider() {
  BindNumbers<bool, uint8_t, int8_t, char16_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float,
              double>();
  Bind<std::string, StringSerializer<std::string>>();
  Bind<std::optional<std::string>, StringSerializer<std::optional<std::string>>>();
  Bind<Engine::DateTime, DateTimeSerializer>();
}

void CustomSerializerProvider::Bind(const Engine::Type& type, Factory factory) {
  // The key is the address of the type's descriptor. On a duplicate, emplace keeps the first
  // factory and the call throws.
  if (!_map.emplace(&type, factory).second) throw std::invalid_argument(type.Name() + " has a serializer already");
}

std::shared_ptr<DataSerializer> CustomSerializerProvider::TryGet(BinarySerializer& serializer,
                                                                 const Engine::Type& type) {
  const auto entry = _map.find(&type);
  if (entry == _map.end()) return nullptr;
  std::shared_ptr<CustomDataSerializer> custom = entry->second();
  return custom->TryInitialize(serializer) ? custom : nullptr;
}

std::shared_ptr<DataSerializer> EnumSerializer::TryGet(BinarySerializer& serializer, const Engine::Type& type) {
  if (type.GetKind() != Engine::Type::Kind::Enum) return nullptr;
  // Asked for without initializing; the outer TryGetDataSerializer prepares it after caching. An
  // enumeration over uint8_t thus shares the cached uint8_t serializer, and a value of 3 is
  // written as the single byte 3.
  return serializer.TryGetDataSerializer(*type.Element(), false);
}

}  // namespace BinarySerialization
