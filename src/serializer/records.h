#pragma once

#include "serializer/binary_serializer.h"
#include "serializer/slot.h"

namespace BinarySerialization {

class CircularReferenceException : public SerializationError {
 public:
  using SerializationError::SerializationError;
};

// Over the text's UTF-16 units. Stored fields are known by the first.
int32_t GetInt32Hash(std::string_view text);
int64_t GetInt64Hash(std::string_view text);

struct FieldData {
  /// The fields that the policy wants and the serializer can handle, initialized, in the order in which they are
  /// stored.
  static std::vector<FieldData> GetFields(const Engine::Type& type, BinarySerializer& serializer);
  static void OrderFields(std::vector<FieldData>& fields);

  int32_t FieldNameHash;
  std::ptrdiff_t Offset;
  DataSerializer* SerializationMethods;
  std::vector<int32_t> AlternateHashes;
};

/// The body of a record: a header with each field's hash and data type, then the values.
class FieldsSerializer {
 public:
  /// The fields must be ordered.
  FieldsSerializer(std::vector<FieldData> fields, const DataTypesDatabase& database);

  void Write(const void* record, SerializerOutput& output) const;
  /// Skips the stored values that no field takes, and leaves alone the fields that none is stored for.
  void Read(void* record, SerializerInput& input) const;

 private:
  /// `next` is where the search by name starts, and moves on.
  const FieldData* Match(int32_t hash, DataType dataType, size_t& next) const;

  std::vector<FieldData> _fields;
  const DataTypesDatabase* _database;
  std::string _headerData;
};

/// A size-prefixed record of fields, or the null marker for an empty slot.
class RecordDataSerializer : public DataSerializer {
 public:
  RecordDataSerializer(const Engine::Type& type, DataType objectDataType) : _slot(type), _dataType(objectDataType) {}

  DataType GetDataType() const override { return _dataType; }
  void Write(const void* value, SerializerOutput& output) override;
  void Read(void* value, SerializerInput& input) override;

 protected:
  const Engine::Type& Held() const { return _slot.Held(); }
  virtual std::vector<FieldData> ListFields(BinarySerializer& serializer);
  /// Whether nesting this deep in itself is taken for a cycle.
  virtual bool IsTooDeep(int depth) const;
  virtual void BeforeWrite(void* /*record*/) {}
  virtual void AfterRead(void* /*record*/) {}

 private:
  void Initialize(BinarySerializer& serializer) final;
  const FieldsSerializer& Fields() const;

  Slot _slot;
  DataType _dataType;
  std::optional<FieldsSerializer> _fields;
  /// Why there are no fields; every later use fails the same way.
  std::exception_ptr _failure;
  int _stack = 0;
};

/// Whether a type holds a record that the serializer's policy accepts.
bool IsAcceptedRecord(const BinarySerializer& serializer, const Engine::Type& type);

/// Records that may be absent.
class ClassSerializationProvider : public ISerializationProvider {
 public:
  std::shared_ptr<DataSerializer> TryGet(BinarySerializer& serializer, const Engine::Type& type) override;
};

/// Records held by value.
class StructSerializationProvider : public ISerializationProvider {
 public:
  std::shared_ptr<DataSerializer> TryGet(BinarySerializer& serializer, const Engine::Type& type) override;
};

}  // namespace BinarySerialization
