/*
 * Decides which engine types and fields take part in a scene save and assembles the serializer
 * that uses those decisions. The policy answers for types and fields, while the provider here
 * supplies a data serializer for records with hooks, which runs them around the ordinary record
 * work.
 */
#include "framework/save/serialization_policy.h"

#include "serializer/custom_serializers.h"
#include "serializer/lists.h"
#include "serializer/records.h"

namespace Framework::Core::Managers::SaveSystem {
namespace {

using namespace BinarySerialization;

class CallbackDataSerializer : public RecordDataSerializer {
 public:
  using RecordDataSerializer::RecordDataSerializer;

 private:
  // Either hook may be absent, here and after reading, because the provider takes a record that
  // has just one of them.
  void BeforeWrite(void* record) override {
    if (const auto hook = Held().Ops().beforeSerialize) hook(record);
  }
  void AfterRead(void* record) override {
    if (const auto hook = Held().Ops().afterDeserialize) hook(record);
  }
};

}  // namespace

bool EngineSerializationPolicy::ShouldSerialize(const Engine::Type& type) const {
  using enum Engine::Type::Kind;
  switch (type.GetKind()) {
    case Bool:
    case Integer:
    case Float:
    case Char:
    case String:
    case Enum: return true;
    case Optional:
    // Wrappers are judged by what they hold, at any depth: an optional pointer to an Integer
    // unwraps twice and passes.
    case Pointer: return ShouldSerialize(*type.Element());
    case Record:
      // A record without a name passes only if it has fields. One unsupported template argument
      // rules out the whole record.
      return !type.IsAbstract() && !(type.Name().empty() && type.Fields().empty()) &&
             std::ranges::all_of(type.TemplateArguments(), [&](const auto* part) { return ShouldSerialize(*part); });
    default: return false;
  }
}

bool EngineSerializationPolicy::ShouldSerialize(const Engine::Field& field) const {
  // The mark is tested first, so the callback can drop further fields but can't bring back a
  // marked one.
  return !(field.marks & Engine::NotSerialized) && (!ShouldSerializeField || ShouldSerializeField(field));
}

std::vector<std::string_view> EngineSerializationPolicy::GetAlternateNames(const Engine::Field& field) const {
  return field.formerNames;
}

std::shared_ptr<DataSerializer> CallbackClassSerializationProvider::TryGet(BinarySerializer& serializer,
                                                                           const Engine::Type& type) {
  const Engine::Type::Operations& operations = Slot(type).Held().Ops();
  if (!(operations.beforeSerialize || operations.afterDeserialize) || !IsAcceptedRecord(serializer, type))
    return nullptr;
  return std::make_shared<CallbackDataSerializer>(type, serializer.GetDataTypesDatabase().IdOf<ObjectDataTypeLogic>());
}

BinarySerializer CreateSceneSerializer() {
  // The policy's callback stays unset here, so for scene saves the mark alone filters fields.
  return {std::make_unique<EngineSerializationPolicy>(),
          MakeProviders<CustomSerializerProvider, EnumSerializer, CallbackClassSerializationProvider,
                        ClassSerializationProvider, StructSerializationProvider, ListSerializer>(),
          DataTypesDatabase(), std::make_unique<EngineLogger>()};
}

}  // namespace Framework::Core::Managers::SaveSystem
