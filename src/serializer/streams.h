#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace BinarySerialization {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they are, and stored low byte first");

/// Damaged data, or a type that can't be written.
class SerializationError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Positions that one call hands to another.
enum class SizeTracker : size_t {};
enum class LateWrite : size_t {};
enum class EndObject : size_t {};

/// Encodes into memory. The owner stores `Buffer()` when it is whole, so a failure never leaves half a file.
class SerializerOutput {
 public:
  explicit SerializerOutput(size_t capacity = 8192) : _buffer(capacity, '\0') {}

  std::string_view Buffer() const { return {_buffer.data(), _position}; }
  size_t StreamPosition() const { return _position; }
  void Clear() { _position = 0; }

  template <class T>
    requires std::is_arithmetic_v<T>
  void Write(T value) {
    std::memcpy(Append(sizeof value), &value, sizeof value);
  }
  void WriteByte(uint8_t value) { Write(value); }
  void WriteInt16(int16_t value) { Write(value); }
  void WriteUInt16(uint16_t value) { Write(value); }
  void WriteInt(int32_t value) { Write(value); }
  void WriteUInt(uint32_t value) { Write(value); }
  void WriteInt64(int64_t value) { Write(value); }
  void WriteUInt64(uint64_t value) { Write(value); }
  void WriteFloat(float value) { Write(value); }
  void WriteDouble(double value) { Write(value); }
  void Write7BitEncodedInt(int32_t value);
  /// Takes UTF-8 and stores UTF-16. No string and the empty string are stored differently.
  void WriteString(std::optional<std::string_view> text);
  /// Stands in for a whole record.
  void WriteNull() { WriteInt(-1); }
  void WriteBytes(std::string_view bytes) { bytes.copy(Append(bytes.size()), bytes.size()); }

  /// What is written between these two becomes a record, which a reader can skip without understanding it.
  SizeTracker BeginSizeTrack() { return SizeTracker(BeginLateWriteInt()); }
  void WriteSizeTrack(SizeTracker tracker);

  /// Reserves an integer whose value is only known later.
  LateWrite BeginLateWriteInt();
  void EndLateWriteInt(LateWrite lateWrite, int32_t value);

 private:
  char* Append(size_t count) {
    if (count > _buffer.size() - _position) _buffer.resize(2 * (_position + count));
    _position += count;
    return _buffer.data() + _position - count;
  }

  std::string _buffer;
  size_t _position = 0;
};

/// Decodes bytes, which must outlive it. Every stored length is checked against what is left before it is used, and
/// whatever is wrong throws `SerializationError`.
class SerializerInput {
 public:
  /// Counts one level of nested records while it lives, so that damaged data can't overflow the stack.
  class Nesting {
   public:
    explicit Nesting(SerializerInput& input);
    Nesting(const Nesting&) = delete;
    ~Nesting() { --_input._depth; }

   private:
    SerializerInput& _input;
  };

  explicit SerializerInput(std::string_view bytes) : _bytes(bytes) {}
  explicit SerializerInput(std::string&&) = delete;

  /// Reads `bytes` from their start, forgetting the ones before.
  void SetStream(std::string_view bytes) {
    _bytes = bytes;
    _position = 0;
  }
  void SetStream(std::string&&) = delete;
  /// Hands back the bytes not read yet, and holds none from then on.
  std::string_view FinishRead();

  /// The whole of the bytes are held at once, so a position in them is one in the stream too.
  std::string_view Buffer() const { return _bytes; }
  size_t PositionInBuffer() const { return _position; }
  size_t StreamPosition() const { return _position; }
  size_t Remaining() const { return _bytes.size() - _position; }
  void SetPosition(size_t position);
  void Skip(int64_t count);
  /// Throws unless `count` more bytes are there, which the unchecked reads then take.
  void EnsureNext(size_t count) const;

  template <class T>
    requires std::is_arithmetic_v<T>
  T Read() {
    std::conditional_t<std::is_same_v<T, bool>, uint8_t, T> value;
    std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
    return static_cast<T>(value);
  }
  uint8_t ReadByte() { return Read<uint8_t>(); }
  int16_t ReadInt16() { return Read<int16_t>(); }
  uint16_t ReadUInt16() { return Read<uint16_t>(); }
  int32_t ReadInt() { return Read<int32_t>(); }
  uint32_t ReadUInt() { return Read<uint32_t>(); }
  int64_t ReadInt64() { return Read<int64_t>(); }
  uint64_t ReadUInt64() { return Read<uint64_t>(); }
  float ReadFloat() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  uint8_t ReadByteUnchecked() { return ReadUnchecked<uint8_t>(); }
  int32_t ReadIntUnchecked() { return ReadUnchecked<int32_t>(); }
  float ReadFloatUnchecked() { return ReadUnchecked<float>(); }
  int32_t Read7BitEncodedInt();
  std::optional<std::string> ReadString();
  /// A view of the input's own bytes.
  std::string_view ReadBytes(size_t count);
  std::vector<bool> ReadBools(size_t count);

  /// Reads the number of elements in the record that stops at `end`; each needs at least a byte of it.
  size_t ReadCount(BinarySerialization::EndObject end);

  /// Starts a record. At the null marker it returns false, and `end` is where the input now stands, so that leaving
  /// the record there goes on with what follows.
  bool BeginReadSize(BinarySerialization::EndObject& end);
  bool BeginReadSize(BinarySerialization::EndObject& end, int& length);
  /// Moves to the end of a record, however much of it was read.
  void EndObject(BinarySerialization::EndObject end) { SetPosition(static_cast<size_t>(end)); }

 private:
  template <class T>
  T ReadUnchecked() {
    T value;
    std::memcpy(&value, _bytes.data() + _position, sizeof value);
    _position += sizeof value;
    return value;
  }

  std::string_view _bytes;
  size_t _position = 0;
  int _depth = 0;
};

}  // namespace BinarySerialization
