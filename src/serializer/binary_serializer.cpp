/*
 * Finds the serializer for a type and runs values through it. Serialize and Populate go through
 * TryGetDataSerializer, which looks in the _methods cache, then asks the providers in order, and
 * prepares what it found. PopulateAs does this for a record behind a pointer, after settling
 * whether the data holds a null. Without a serializer, these calls return false before touching
 * the stream.
 */
#include "serializer/binary_serializer.h"

#include "serializer/custom_serializers.h"
#include "serializer/lists.h"
#include "serializer/records.h"

namespace BinarySerialization {

void DataSerializer::RootInitialize(BinarySerializer& serializer) {
  // The flag is set before Initialize runs, so a type that reaches itself while being prepared
  // returns here instead of recursing without end.
  if (std::exchange(_initialized, true)) return;
  Initialize(serializer);
  if (GetDataType() == DataType::None) {
    serializer.Logger().Error(fmt::format("Data type is none {}, something went wrong!", _name));
  }
}

BinarySerializer::BinarySerializer(std::unique_ptr<ISerializationPolicy> policy, ProviderList providers,
                                   DataTypesDatabase database, std::unique_ptr<ILogger> logger)
    : _policy(std::move(policy)),
      _providers(std::move(providers)),
      _database(std::move(database)),
      _logger(std::move(logger)) {}

bool BinarySerializer::Serialize(SerializerOutput& output, const Engine::Type& type, const void* value) {
  DataSerializer* serializer = TryGetDataSerializer(type).get();
  if (serializer) serializer->Write(value, output);
  return serializer != nullptr;
}

bool BinarySerializer::Populate(SerializerInput& input, const Engine::Type& type, void* value) {
  DataSerializer* serializer = TryGetDataSerializer(type).get();
  if (serializer) serializer->Read(value, input);
  return serializer != nullptr;
}

bool BinarySerializer::PopulateAs(SerializerInput& input, const Engine::Type& type, const Engine::Type& pointerType,
                                  void* pointer) {
  if (!type.IsA(*pointerType.Element())) {
    throw SerializationError(fmt::format("You are try to use a serializer:{}  on a non compatible type {}", type.Name(),
                                         pointerType.Element()->Name()));
  }
  // Looked up before the first read, so that a refused type leaves the stream and the pointer as
  // they were.
  if (!PreCacheType(type)) return false;
  const size_t start = input.StreamPosition();
  if (EndObject end{}; !input.BeginReadSize(end)) {
    pointerType.Reset(pointer);
    return true;
  }
  // The size was read just to tell a null from a record. Populate reads the record from its
  // beginning, size included, so a record starting at 40 is read from 40 again.
  input.SetPosition(start);
  void* held = Upcast(pointerType.Pointee(pointer), type);
  return Populate(input, type, held ? held : pointerType.Emplace(pointer, type).address);
}

std::shared_ptr<DataSerializer> BinarySerializer::TryGetDataSerializer(const Engine::Type& type, bool initialize) {
  std::shared_ptr<DataSerializer> serializer;
  if (!_methods.TryGetValue(type, serializer)) {
    serializer = AskProviders(type, {});
    // Cached before it is prepared, so that a type that holds itself finds it.
    _methods.Add(type, serializer);
  }
  // A caller that passes false may get an unprepared serializer; a later call with true prepares
  // the same cached object.
  if (serializer && initialize) serializer->RootInitialize(*this);
  return serializer;
}

std::shared_ptr<DataSerializer> BinarySerializer::TryGetNonCachedSerializationMethods(
    const Engine::Type& type, const std::function<bool(ISerializationProvider&)>& shouldUse) {
  std::shared_ptr<DataSerializer> serializer = AskProviders(type, shouldUse);
  if (serializer) serializer->RootInitialize(*this);
  return serializer;
}

std::shared_ptr<DataSerializer> BinarySerializer::AskProviders(
    const Engine::Type& type, const std::function<bool(ISerializationProvider&)>& shouldUse) {
  for (const auto& provider : _providers) {
    if (shouldUse && !shouldUse(*provider)) continue;
    if (std::shared_ptr<DataSerializer> serializer = provider->TryGet(*this, type)) {
      serializer->_name = type.Name();
      return serializer;
    }
  }
  return nullptr;
}

ProviderList GetDefaultProviders() {
  // AskProviders stops at the first provider that accepts, so a hand-written serializer bound to
  // an enumeration or a class takes precedence over the general ones.
  return MakeProviders<CustomSerializerProvider, EnumSerializer, ListSerializer, ClassSerializationProvider,
                       StructSerializationProvider>();
}

}  // namespace BinarySerialization
