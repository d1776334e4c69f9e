/*
 * Stores a list behind a size and reads it back into the list it is given. ListSerializer finds
 * the element's serializer and hands it to a ListDataSerializer, which initializes it later and
 * calls it once for each element. Slot lets the same code serve a list held by value, in an
 * optional or behind a pointer.
 */
#include "serializer/lists.h"

#include "serializer/slot.h"

namespace BinarySerialization {
namespace {

/// Lists of these always start afresh; the elements of others are filled in place where there are enough.
bool IsPlainElement(const Engine::Type& element) {
  using Engine::TypeOf;
  // Strings are matched through Slot, so an optional string is plain too, while an optional
  // int32_t is not.
  return &Slot(element).Held() == &TypeOf<std::string>() || &element == &TypeOf<bool>() ||
         &element == &TypeOf<uint8_t>() || &element == &TypeOf<int32_t>();
}

class ListDataSerializer : public DataSerializer {
 public:
  ListDataSerializer(const Engine::Type& type, DataSerializer& element, DataType arrayDataType)
      : _slot(type),
        _list(_slot.Held()),
        _element(element),
        _dataType(arrayDataType),
        _reuses(!IsPlainElement(*_list.Element())) {}

  DataType GetDataType() const override { return _dataType; }

  void Write(const void* value, SerializerOutput& output) override {
    void* list = _slot.Get(value);
    if (!list) return output.WriteNull();
    const size_t count = _list.Count(list);
    const SizeTracker size = output.BeginSizeTrack();
    output.Write7BitEncodedInt(static_cast<int32_t>(count));
    // An empty list has no data type byte, and Read expects one just when the count is above 0.
    if (count > 0) output.WriteByte(static_cast<uint8_t>(_element.GetDataType()));
    for (size_t i = 0; i < count; ++i) _element.Write(_list.At(list, i), output);
    output.WriteSizeTrack(size);
  }

  void Read(void* value, SerializerInput& input) override {
    EndObject end{};
    // A slot that can't be null takes a stored null as an empty list.
    if (!input.BeginReadSize(end)) return _slot.IsNullable() ? _slot.Reset(value) : _list.Resize(value, 0);
    const SerializerInput::Nesting nesting(input);
    const size_t count = input.ReadCount(end);
    void* list = _slot.GetOrCreate(value);
    // With 5 elements held and 3 stored, the first 3 are kept and read into; with 2 held and 3
    // stored, the list is emptied first and all 3 are new.
    if (!_reuses || _list.Count(list) < count) _list.Resize(list, 0);
    _list.Resize(list, count);
    // With another element type stored, the list still gets its count, but no element is read.
    if (count > 0 && DataType(input.ReadByte()) == _element.GetDataType()) {
      for (size_t i = 0; i < count; ++i) _element.Read(_list.At(list, i), input);
    }
    input.EndObject(end);
  }

 private:
  void Initialize(BinarySerializer& serializer) override {
    _element.RootInitialize(serializer);
    if (_element.GetDataType() == DataType::None) {
      serializer.Logger().Error("Element data type is none, something went wrong!");
    }
  }

  Slot _slot;
  const Engine::Type& _list;
  DataSerializer& _element;
  DataType _dataType;
  bool _reuses;
};

}  // namespace

std::shared_ptr<DataSerializer> ListSerializer::TryGet(BinarySerializer& serializer, const Engine::Type& type) {
  const Engine::Type& list = Slot(type).Held();
  if (list.GetKind() != Engine::Type::Kind::List) return nullptr;
  DataSerializer* element = serializer.TryGetDataSerializer(*list.Element(), false).get();
  if (!element) return nullptr;
  return std::make_shared<ListDataSerializer>(type, *element,
                                              serializer.GetDataTypesDatabase().IdOf<ArrayDataTypeLogic>());
}

}  // namespace BinarySerialization
