#pragma once

#include "serializer/streams.h"

#include <memory>
#include <vector>

namespace BinarySerialization {

/// Says how a stored value is skipped. The other values are given out by `DataTypesDatabase`.
enum class DataType : uint8_t { None = 0 };

class IDataTypeLogic {
 public:
  virtual ~IDataTypeLogic() = default;

  DataType Value() const { return _value; }
  /// Passes over one stored value.
  virtual void Skip(SerializerInput& input) const = 0;

 private:
  friend class DataTypesDatabase;

  DataType _value = DataType::None;
};

template <class T>
class UnmanagedDataTypeLogic : public IDataTypeLogic {
 public:
  void Skip(SerializerInput& input) const override { input.Skip(sizeof(T)); }
};

using ByteDataTypeLogic = UnmanagedDataTypeLogic<uint8_t>;
using SByteDataTypeLogic = UnmanagedDataTypeLogic<int8_t>;
using CharDataTypeLogic = UnmanagedDataTypeLogic<char16_t>;
using BooleanDataTypeLogic = UnmanagedDataTypeLogic<bool>;
using Int16DataTypeLogic = UnmanagedDataTypeLogic<int16_t>;
using Int32DataTypeLogic = UnmanagedDataTypeLogic<int32_t>;
using Int64DataTypeLogic = UnmanagedDataTypeLogic<int64_t>;
using UInt16DataTypeLogic = UnmanagedDataTypeLogic<uint16_t>;
using UInt32DataTypeLogic = UnmanagedDataTypeLogic<uint32_t>;
using UInt64DataTypeLogic = UnmanagedDataTypeLogic<uint64_t>;
using SingleDataTypeLogic = UnmanagedDataTypeLogic<float>;
using DoubleDataTypeLogic = UnmanagedDataTypeLogic<double>;

class StringDataTypeLogic : public IDataTypeLogic {
 public:
  void Skip(SerializerInput& input) const override;
};

/// Anything that starts with its length.
class RecordDataTypeLogic : public IDataTypeLogic {
 public:
  void Skip(SerializerInput& input) const override;
};

class ArrayDataTypeLogic : public RecordDataTypeLogic {};
class ObjectDataTypeLogic : public RecordDataTypeLogic {};

/// Numbers the data types in the order of their registration. It starts with the fifteen that saves depend on.
class DataTypesDatabase {
 public:
  DataTypesDatabase();

  template <class Logic>
  DataType Register() {
    return Add(std::make_unique<Logic>());
  }

  /// The first registered logic that is a `Logic`, or null.
  template <class Logic>
  const Logic* TryGet() const {
    for (const auto& entry : _dataEntries) {
      if (const auto* logic = dynamic_cast<const Logic*>(entry.get())) return logic;
    }
    return nullptr;
  }

  template <class Logic>
  DataType IdOf() const {
    const Logic* logic = TryGet<Logic>();
    return logic ? logic->Value() : DataType::None;
  }

  /// Null for an id that was never given out.
  const IDataTypeLogic* GetForType(DataType id) const;
  void SkipData(DataType id, SerializerInput& input) const;

 private:
  DataType Add(std::unique_ptr<IDataTypeLogic> logic);

  std::vector<std::unique_ptr<IDataTypeLogic>> _dataEntries;
};

}  // namespace BinarySerialization
