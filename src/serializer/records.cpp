/*
 * Writes a record as a size, a header and the values, and reads it back even when its fields have
 * changed since. Initialize lists the fields, sorted by hash, and builds a FieldsSerializer from
 * them; Write and Read then find the instance through Slot and hand it on. A stored header equal
 * to the record's own lets the values be read straight through; otherwise each entry is matched to
 * a field or skipped. Initialize must run before the first Write or Read.
 */
#include "serializer/records.h"

#include "engine/core/utf.h"

namespace BinarySerialization {
namespace {

constexpr int MaxStack = 32;
constexpr size_t HeaderEntrySize = sizeof(int32_t) + sizeof(DataType);

std::shared_ptr<DataSerializer> MakeRecordSerializer(BinarySerializer& serializer, const Engine::Type& type) {
  if (!IsAcceptedRecord(serializer, type)) return nullptr;
  return std::make_shared<RecordDataSerializer>(type, serializer.GetDataTypesDatabase().IdOf<ObjectDataTypeLogic>());
}

}  // namespace

int32_t GetInt32Hash(std::string_view text) { return static_cast<int32_t>(GetInt64Hash(text)); }

int64_t GetInt64Hash(std::string_view text) {
  uint64_t hash = 23;
  // The arithmetic is unsigned, so overflow wraps. The text "a" gives 23 * 31 + 97 = 810. Headers
  // store these hashes, so another formula would no longer match existing data.
  for (const char16_t unit : Engine::Utf::ToUtf16(text)) hash = hash * 31 + unit;
  return static_cast<int64_t>(hash);
}

std::vector<FieldData> FieldData::GetFields(const Engine::Type& type, BinarySerializer& serializer) {
  const ISerializationPolicy& policy = serializer.SerializationPolicy();
  std::vector<FieldData> fields;
  for (const Engine::Field& field : type.Fields()) {
    DataSerializer* methods =
        policy.ShouldSerialize(field) ? serializer.TryGetDataSerializer(*field.type).get() : nullptr;
    if (!methods) continue;
    fields.push_back({GetInt32Hash(field.name), field.offset, methods});
    std::ranges::transform(policy.GetAlternateNames(field), std::back_inserter(fields.back().AlternateHashes),
                           GetInt32Hash);
  }
  OrderFields(fields);
  return fields;
}

void FieldData::OrderFields(std::vector<FieldData>& fields) {
  if (fields.size() > UINT8_MAX) throw SerializationError("A record has at most 255 fields!");
  std::ranges::sort(fields, {}, &FieldData::FieldNameHash);
  // After the sort, equal hashes are neighbours. Two fields with one hash could not be told apart
  // in a stored header.
  if (std::ranges::adjacent_find(fields, {}, &FieldData::FieldNameHash) != fields.end()) {
    throw SerializationError("Field hash collision!");
  }
}

FieldsSerializer::FieldsSerializer(std::vector<FieldData> fields, const DataTypesDatabase& database)
    : _fields(std::move(fields)), _database(&database) {
  SerializerOutput header(1 + _fields.size() * HeaderEntrySize);
  header.WriteByte(static_cast<uint8_t>(_fields.size()));
  for (const FieldData& field : _fields) {
    const DataType dataType = field.SerializationMethods->GetDataType();
    // A reader without this field could not pass over its value, as SkipData throws for None.
    if (dataType == DataType::None) throw SerializationError("Data type is none!");
    header.WriteInt(field.FieldNameHash);
    header.WriteByte(static_cast<uint8_t>(dataType));
  }
  _headerData = header.Buffer();
}

void FieldsSerializer::Write(const void* record, SerializerOutput& output) const {
  output.WriteBytes(_headerData);
  for (const FieldData& field : _fields) {
    field.SerializationMethods->Write(static_cast<const std::byte*>(record) + field.Offset, output);
  }
}

void FieldsSerializer::Read(void* record, SerializerInput& input) const {
  const auto read = [&](const FieldData& field) {
    field.SerializationMethods->Read(static_cast<std::byte*>(record) + field.Offset, input);
  };
  const std::string_view entries = input.ReadBytes(input.ReadByte() * HeaderEntrySize);
  // The same fields in the same order need no matching. The count byte is cut off because it has
  // already been read from the input.
  if (entries == std::string_view(_headerData).substr(1)) {
    std::ranges::for_each(_fields, read);
    return;
  }
  size_t next = 0;
  SerializerInput header(entries);
  header.EnsureNext(entries.size());
  for (size_t entry = 0; entry < entries.size() / HeaderEntrySize; ++entry) {
    const int32_t hash = header.ReadIntUnchecked();
    const auto dataType = DataType(header.ReadByteUnchecked());
    if (const FieldData* field = Match(hash, dataType, next)) {
      read(*field);
    } else {
      // The values follow in header order, so an unwanted one must be skipped for the next to be
      // read from the right place.
      _database->SkipData(dataType, input);
    }
  }
}

const FieldData* FieldsSerializer::Match(int32_t hash, DataType dataType, size_t& next) const {
  const auto fits = [&](const FieldData& field) { return field.SerializationMethods->GetDataType() == dataType; };
  // Both sides are sorted by hash, so the search goes on after the last hit. With fields 10, 20,
  // 30 and stored 10, 15, 30, the entry 15 is missed and leaves next at 1, and 30 is then found at
  // index 2.
  const auto named = std::ranges::find(_fields.begin() + next, _fields.end(), hash, &FieldData::FieldNameHash);
  if (named != _fields.end()) {
    next = named - _fields.begin() + 1;
    if (fits(*named)) return &*named;
  }
  // Reached by an unknown hash, or by one whose field now has another type. Alternate hashes
  // follow no order, so the search covers the whole table.
  const auto renamed = std::ranges::find_if(
      _fields, [&](const FieldData& field) { return fits(field) && std::ranges::count(field.AlternateHashes, hash); });
  return renamed == _fields.end() ? nullptr : &*renamed;
}

void RecordDataSerializer::Write(const void* value, SerializerOutput& output) {
  void* record = _slot.Get(value);
  if (!record) return output.WriteNull();
  if (IsTooDeep(_stack)) throw CircularReferenceException("Circular references are not suported!");
  // Takes the level off again even when a field's Write throws.
  struct Level {
    ~Level() { --stack; }
    int& stack;
  } level{++_stack};
  // Fetched first, so that a failed initialization throws before BeforeWrite runs or a byte is
  // written.
  const FieldsSerializer& fields = Fields();
  BeforeWrite(record);
  const SizeTracker size = output.BeginSizeTrack();
  fields.Write(record, output);
  output.WriteSizeTrack(size);
}

void RecordDataSerializer::Read(void* value, SerializerInput& input) {
  EndObject end{};
  if (!input.BeginReadSize(end)) return _slot.Reset(value);
  const SerializerInput::Nesting nesting(input);
  void* record = _slot.GetOrCreate(value);
  Fields().Read(record, input);
  input.EndObject(end);
  AfterRead(record);
}

std::vector<FieldData> RecordDataSerializer::ListFields(BinarySerializer& serializer) {
  return FieldData::GetFields(Held(), serializer);
}

// The depth is the number of this serializer's writes already under way, so 32 nested ones pass
// and the 33rd throws. Records held by value are not limited here.
bool RecordDataSerializer::IsTooDeep(int depth) const { return _slot.IsNullable() && depth >= MaxStack; }

void RecordDataSerializer::Initialize(BinarySerializer& serializer) {
  try {
    _fields.emplace(ListFields(serializer), serializer.GetDataTypesDatabase());
  } catch (...) {
    _failure = std::current_exception();
    throw;
  }
}

const FieldsSerializer& RecordDataSerializer::Fields() const {
  if (_failure) std::rethrow_exception(_failure);
  return _fields.value();
}

bool IsAcceptedRecord(const BinarySerializer& serializer, const Engine::Type& type) {
  const Engine::Type& held = Slot(type).Held();
  return held.GetKind() == Engine::Type::Kind::Record && serializer.SerializationPolicy().ShouldSerialize(held);
}

std::shared_ptr<DataSerializer> ClassSerializationProvider::TryGet(BinarySerializer& serializer,
                                                                   const Engine::Type& type) {
  // The two providers divide the types by nullability, so a type is taken by at most one of them.
  return Slot(type).IsNullable() ? MakeRecordSerializer(serializer, type) : nullptr;
}

std::shared_ptr<DataSerializer> StructSerializationProvider::TryGet(BinarySerializer& serializer,
                                                                    const Engine::Type& type) {
  return Slot(type).IsNullable() ? nullptr : MakeRecordSerializer(serializer, type);
}

}  // namespace BinarySerialization
