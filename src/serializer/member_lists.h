#pragma once

#include "serializer/custom_serializers.h"
#include "serializer/records.h"

namespace BinarySerialization {

/// Collects the members of a hand-listed record, each under an id of its author's choice. A member that can't be found
/// or stored is logged and left out.
class MemberAdder {
 public:
  MemberAdder(BinarySerializer& serializer, const Engine::Type& owner) : _serializer(serializer), _owner(owner) {}

  /// `writer` is given the address of the whole record.
  void Add(int32_t hash, std::unique_ptr<DataSerializer> writer);
  /// A described field, whatever the policy says of it.
  bool AddField(int32_t hash, std::string_view fieldName);
  /// The field `_value` of the property `Value`.
  bool AddBackingField(int32_t hash, std::string_view propertyName);

  /// By ascending id.
  const std::vector<FieldData>& GetMembers() const { return _members; }
  BinarySerializer& Serializer() const { return _serializer; }

 protected:
  using Getter = std::function<void(const void* owner, void* value)>;
  using Setter = std::function<void(void* owner, void* value)>;

  struct ArrayAccess {
    std::function<int(const void* owner)> getLength;
    std::function<void(const void* owner, int index, void* element)> getElement;
    std::function<void(void* owner, int length)> setLength;
    std::function<void(void* owner, int index, void* element)> setElement;
  };

  bool AddAccessors(int32_t hash, const Engine::Type& type, Setter set, Getter get);
  bool AddArray(int32_t hash, const Engine::Type& element, ArrayAccess access);
  void AddProperty(int32_t hash, std::string_view name, const Engine::Type& type);

 private:
  class AccessorWriter;
  class FieldArrayWriter;

  void Insert(const FieldData& member);
  bool AddStored(int32_t hash, const Engine::Field& field);
  DataSerializer* Require(const Engine::Type& type, std::string_view role);
  /// Returns false.
  bool Complain(std::string_view missing);

  BinarySerializer& _serializer;
  const Engine::Type& _owner;
  std::vector<FieldData> _members;
  std::vector<std::unique_ptr<DataSerializer>> _writers;
};

template <class T>
class ClassMemberAdder : public MemberAdder {
 public:
  explicit ClassMemberAdder(BinarySerializer& serializer) : MemberAdder(serializer, Engine::TypeOf<T>()) {}

  using MemberAdder::AddField;

  template <class V>
  bool AddField(int32_t hash, std::function<void(T&, V)> set, std::function<V(const T&)> get) {
    if (!set || !get) throw Engine::ArgumentNull(set ? "get" : "set");
    return AddAccessors(
        hash, Engine::TypeOf<V>(), [set](void* owner, void* value) { set(As<T>(owner), std::move(As<V>(value))); },
        [get](const void* owner, void* value) { As<V>(value) = get(As<T>(owner)); });
  }

  /// A described property with a setter.
  template <class V>
  void AddProperty(int32_t hash, std::string_view name) {
    MemberAdder::AddProperty(hash, name, Engine::TypeOf<V>());
  }

  /// A length of -1 stands for no array.
  template <class E>
  bool AddArrayField(int32_t hash, std::function<int(const T&)> getLength, std::function<E(const T&, int)> getElement,
                     std::function<void(T&, int)> setLength, std::function<void(T&, int, E)> setElement) {
    if (!getLength || !getElement) throw Engine::ArgumentNull("get");
    if (!setLength || !setElement) throw Engine::ArgumentNull("set");
    return AddArray(hash, Engine::TypeOf<E>(),
                    {[=](const void* owner) { return getLength(As<T>(owner)); },
                     [=](const void* owner, int i, void* element) { As<E>(element) = getElement(As<T>(owner), i); },
                     [=](void* owner, int length) { setLength(As<T>(owner), length); },
                     [=](void* owner, int i, void* element) { setElement(As<T>(owner), i, As<E>(element)); }});
  }

 private:
  template <class U>
  static U& As(void* address) {
    return *static_cast<U*>(address);
  }
  template <class U>
  static const U& As(const void* address) {
    return *static_cast<const U*>(address);
  }
};

/// Stores a `T` as a record of the members that `LocalInit` lists. Bind it to `Holder`: `T` itself, or an optional or
/// a shared pointer to one.
template <class T, class Holder = T>
class CustomClassSerializer : public CustomDataSerializer {
 public:
  bool TryInitialize(BinarySerializer& serializer) override {
    _record.emplace(*this, serializer.GetDataTypesDatabase().IdOf<ObjectDataTypeLogic>());
    return GetDataType() != DataType::None;
  }
  DataType GetDataType() const override { return _record->GetDataType(); }
  void Write(const void* value, SerializerOutput& output) override { _record->Write(value, output); }
  void Read(void* value, SerializerInput& input) override { _record->Read(value, input); }

 protected:
  virtual void LocalInit(ClassMemberAdder<T>& adder) = 0;

 private:
  class Record : public RecordDataSerializer {
   public:
    Record(CustomClassSerializer& author, DataType dataType)
        : RecordDataSerializer(Engine::TypeOf<Holder>(), dataType), _author(author) {}

   private:
    std::vector<FieldData> ListFields(BinarySerializer& serializer) override {
      _author.LocalInit(_adder.emplace(serializer));
      for (const FieldData& member : _adder->GetMembers()) member.SerializationMethods->RootInitialize(serializer);
      return _adder->GetMembers();
    }
    bool IsTooDeep(int) const override { return false; }

    CustomClassSerializer& _author;
    /// Owns the members' writers.
    std::optional<ClassMemberAdder<T>> _adder;
  };

  void Initialize(BinarySerializer& serializer) final { _record->RootInitialize(serializer); }

  std::optional<Record> _record;
};

}  // namespace BinarySerialization
