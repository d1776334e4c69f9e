/*
 * Numbers the logics by their place in one vector, in the order they are registered, so that
 * SkipData can turn a stored id back into the logic that moves the input past a value of that
 * type.
 */
#include "serializer/data_types.h"

namespace BinarySerialization {

void StringDataTypeLogic::Skip(SerializerInput& input) const {
  // A prefix of 0 has nothing after it; otherwise it is the count of two-byte units plus one, so 4
  // skips 6 bytes and 1 skips none.
  if (const int64_t prefix = input.Read7BitEncodedInt(); prefix != 0) input.Skip(2 * (prefix - 1));
}

void RecordDataTypeLogic::Skip(SerializerInput& input) const {
  if (const int32_t length = input.ReadInt(); length != -1) input.Skip(length);
}

DataTypesDatabase::DataTypesDatabase() {
  // This order is part of the save format.
  Register<ByteDataTypeLogic>();
  Register<SByteDataTypeLogic>();
  Register<CharDataTypeLogic>();
  Register<BooleanDataTypeLogic>();
  Register<Int16DataTypeLogic>();
  Register<Int32DataTypeLogic>();
  Register<Int64DataTypeLogic>();
  Register<UInt16DataTypeLogic>();
  Register<UInt32DataTypeLogic>();
  Register<UInt64DataTypeLogic>();
  Register<SingleDataTypeLogic>();
  Register<DoubleDataTypeLogic>();
  Register<StringDataTypeLogic>();
  Register<ArrayDataTypeLogic>();
  Register<ObjectDataTypeLogic>();
}

const IDataTypeLogic* DataTypesDatabase::GetForType(DataType id) const {
  const auto number = static_cast<size_t>(id);
  // Ids start at 1 because 0 is None: id 1 is entry 0, and None yields null.
  return number >= 1 && number <= _dataEntries.size() ? _dataEntries[number - 1].get() : nullptr;
}

void DataTypesDatabase::SkipData(DataType id, SerializerInput& input) const {
  const IDataTypeLogic* logic = GetForType(id);
  if (!logic) {
    throw SerializationError("Unknown data type " +
                             (id == DataType::None ? "None" : std::to_string(static_cast<int>(id))));
  }
  logic->Skip(input);
}

DataType DataTypesDatabase::Add(std::unique_ptr<IDataTypeLogic> logic) {
  // An id has to fit in one byte, so 255 is the last one.
  if (_dataEntries.size() == UINT8_MAX) throw SerializationError("To many data types!");
  logic->_value = static_cast<DataType>(_dataEntries.size() + 1);
  return _dataEntries.emplace_back(std::move(logic))->Value();
}

}  // namespace BinarySerialization
