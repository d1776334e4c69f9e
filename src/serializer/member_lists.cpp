/*
 * Builds the sorted member table of a hand-listed record. Require finds the serializer for a
 * member's type, and Insert puts the entry in its place by id. A stored field is entered with its
 * own offset, so its value is read and written in place; accessors, arrays and properties get a
 * writer that works on the whole record through callbacks. CustomClassSerializer calls
 * RootInitialize on the listed members before it uses the table.
 */
#include "serializer/member_lists.h"

namespace BinarySerialization {

/// Passes a value between the record and its serializer through a temporary.
class MemberAdder::AccessorWriter : public DataSerializer {
 public:
  AccessorWriter(const Engine::Type& type, DataSerializer& inner, Setter set, Getter get)
      : _type(type), _inner(inner), _set(std::move(set)), _get(std::move(get)) {}

  DataType GetDataType() const override { return _inner.GetDataType(); }

  void Write(const void* owner, SerializerOutput& output) override {
    const std::shared_ptr<void> value = _type.New();
    _get(owner, value.get());
    _inner.Write(value.get(), output);
  }

  void Read(void* owner, SerializerInput& input) override {
    // The value is new each time, so the inner serializer doesn't see what the owner holds now,
    // and the setter runs only once the read has succeeded.
    const std::shared_ptr<void> value = _type.New();
    _inner.Read(value.get(), input);
    _set(owner, value.get());
  }

 private:
  void Initialize(BinarySerializer& serializer) override { _inner.RootInitialize(serializer); }

  const Engine::Type& _type;
  DataSerializer& _inner;
  Setter _set;
  Getter _get;
};

/// Unlike a list, it stores the element's data type before the count, and also when there are no elements.
class MemberAdder::FieldArrayWriter : public DataSerializer {
 public:
  FieldArrayWriter(const Engine::Type& elementType, DataSerializer& element, ArrayAccess access, DataType dataType)
      : _elementType(elementType), _element(element), _access(std::move(access)), _dataType(dataType) {}

  DataType GetDataType() const override { return _dataType; }

  void Write(const void* owner, SerializerOutput& output) override {
    const int length = _access.getLength(owner);
    if (length < 0) return output.WriteNull();
    const SizeTracker size = output.BeginSizeTrack();
    output.WriteByte(static_cast<uint8_t>(_element.GetDataType()));
    output.Write7BitEncodedInt(length);
    const std::shared_ptr<void> element = _elementType.New();
    for (int i = 0; i < length; ++i) {
      _access.getElement(owner, i, element.get());
      _element.Write(element.get(), output);
    }
    output.WriteSizeTrack(size);
  }

  void Read(void* owner, SerializerInput& input) override {
    EndObject end{};
    if (!input.BeginReadSize(end)) return _access.setLength(owner, -1);
    // If the stored elements are of another type, the array still gets its length, but no element
    // is set.
    const bool fits = DataType(input.ReadByte()) == _element.GetDataType();
    const int length = static_cast<int>(input.ReadCount(end));
    _access.setLength(owner, length);
    for (int i = 0; fits && i < length; ++i) {
      // Each element needs a new temporary: a shared pointer left from the one before would be
      // read into again, and both elements would then share one object.
      const std::shared_ptr<void> element = _elementType.New();
      _element.Read(element.get(), input);
      _access.setElement(owner, i, element.get());
    }
    input.EndObject(end);
  }

 private:
  void Initialize(BinarySerializer& serializer) override { _element.RootInitialize(serializer); }

  const Engine::Type& _elementType;
  DataSerializer& _element;
  ArrayAccess _access;
  DataType _dataType;
};

void MemberAdder::Add(int32_t hash, std::unique_ptr<DataSerializer> writer) {
  // The offset is 0, so the writer gets the record's own address. Insert goes first: if it throws,
  // the writer is destroyed with no entry pointing to it.
  Insert({hash, 0, writer.get()});
  _writers.push_back(std::move(writer));
}

bool MemberAdder::AddField(int32_t hash, std::string_view fieldName) {
  const Engine::Field* field = _owner.FindField(fieldName);
  return field ? AddStored(hash, *field) : Complain(fmt::format("field {}", fieldName));
}

bool MemberAdder::AddBackingField(int32_t hash, std::string_view propertyName) {
  std::string name = fmt::format("_{}", propertyName);
  // Only the first letter changes, so MaxCount gives _maxCount; an empty name leaves just the
  // underscore. The cast keeps a negative char out of tolower, where it would be undefined
  // behavior.
  if (name.size() > 1) name[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[1])));
  const Engine::Field* field = _owner.FindField(name);
  return field ? AddStored(hash, *field) : Complain(fmt::format("backing field for property {}", propertyName));
}

bool MemberAdder::AddAccessors(int32_t hash, const Engine::Type& type, Setter set, Getter get) {
  DataSerializer* inner = Require(type, "field");
  if (inner) Add(hash, std::make_unique<AccessorWriter>(type, *inner, std::move(set), std::move(get)));
  return inner != nullptr;
}

bool MemberAdder::AddArray(int32_t hash, const Engine::Type& element, ArrayAccess access) {
  DataSerializer* inner = Require(element, "element");
  const DataType dataType = _serializer.GetDataTypesDatabase().IdOf<ArrayDataTypeLogic>();
  if (inner) Add(hash, std::make_unique<FieldArrayWriter>(element, *inner, std::move(access), dataType));
  return inner != nullptr;
}

void MemberAdder::AddProperty(int32_t hash, std::string_view name, const Engine::Type& type) {
  const Engine::Property* property = _owner.FindProperty(name);
  const Engine::Method* setter = _owner.FindMethod(fmt::format("set_{}", name), std::array{&type});
  // Types are compared by address, so the getter must return exactly this type, and the setter is
  // looked up by the same one.
  if (!property || property->getter.result != &type || !setter) {
    Complain(fmt::format("property {} of type {}", name, type.Name()));
    return;
  }
  // The two callbacks refer to the property, the setter and the type without owning them, so these
  // must outlive the member.
  const auto set = [setter, &type](void* owner, void* value) {
    const std::shared_ptr<void> box = type.New();
    type.Ops().assign(box.get(), value);
    setter->Call(owner, std::array{Engine::Value::OfBox(type, box)});
  };
  const auto get = [property, &type](const void* owner, void* value) {
    type.Ops().assign(value, property->getter.Call(const_cast<void*>(owner), {}).Address());
  };
  AddAccessors(hash, type, set, get);
}

void MemberAdder::Insert(const FieldData& member) {
  // The header counts fields in one byte, so 255 is the limit.
  if (_members.size() == UINT8_MAX) throw SerializationError("To many fields!");
  // Members may be listed in any order, but FieldsSerializer needs ascending ids. With 5 and 9
  // present, 7 goes in before 9, and a second 9 finds the first and throws.
  const auto place = std::ranges::lower_bound(_members, member.FieldNameHash, {}, &FieldData::FieldNameHash);
  if (place != _members.end() && place->FieldNameHash == member.FieldNameHash) {
    throw SerializationError("Hash already added!");
  }
  _members.insert(place, member);
}

bool MemberAdder::AddStored(int32_t hash, const Engine::Field& field) {
  DataSerializer* inner = Require(*field.type, "field");
  if (inner) Insert({hash, field.offset, inner});
  return inner != nullptr;
}

DataSerializer* MemberAdder::Require(const Engine::Type& type, std::string_view role) {
  DataSerializer* serializer = _serializer.TryGetDataSerializer(type, false).get();
  if (!serializer) Complain(fmt::format("serialization methods for {} of type {}", role, type.Name()));
  return serializer;
}

bool MemberAdder::Complain(std::string_view missing) {
  _serializer.Logger().Error(fmt::format("{} custom serializer, cannot get {}", _owner.Name(), missing));
  return false;
}

}  // namespace BinarySerialization
