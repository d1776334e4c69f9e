/*
 * Encodes values into a growing memory buffer and decodes them again from a borrowed view of
 * bytes. A record is framed by a four-byte length: the writer reserves it, appends the contents
 * and fills it in afterwards, while the reader turns it into an absolute end position to which the
 * caller later moves. ReadBytes checks the bounds before it advances, so a checked read that fails
 * leaves the position where it was.
 */
#include "serializer/streams.h"

#include "engine/core/utf.h"

#include <algorithm>

namespace BinarySerialization {
namespace {

constexpr int MaxNesting = 512;

[[noreturn]] void FailPastEnd() { throw SerializationError("Trying to read pass the stream!"); }

// The sign is tested before the cast, because -1 as a size_t would be the largest length there is.
size_t NotNegative(int64_t length) {
  if (length < 0) throw SerializationError("Negative length " + std::to_string(length) + " in the stream!");
  return static_cast<size_t>(length);
}

}  // namespace

void SerializerOutput::Write7BitEncodedInt(int32_t value) {
  auto rest = static_cast<uint32_t>(value);
  // Seven bits go out at a time, lowest first, and the high bit says that more follow: 300 becomes
  // AC 02. Being unsigned, a negative value takes five bytes.
  for (; rest >= 0x80; rest >>= 7) WriteByte(static_cast<uint8_t>(rest | 0x80));
  WriteByte(static_cast<uint8_t>(rest));
}

void SerializerOutput::WriteString(std::optional<std::string_view> text) {
  if (!text) return WriteByte(0);
  const std::u16string units = Engine::Utf::ToUtf16(*text);
  // The prefix is the number of UTF-16 units plus one, which leaves 0 for no string: an empty text
  // stores 1, and "ab" stores 3 and then four bytes.
  Write7BitEncodedInt(static_cast<int32_t>(units.size() + 1));
  WriteBytes({reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)});
}

void SerializerOutput::WriteSizeTrack(SizeTracker tracker) {
  // The tracker is the position just after the reserved integer, so the length leaves out its own
  // four bytes. Reserved at 10, the tracker is 14, and ending at 20 stores 6.
  EndLateWriteInt(LateWrite(tracker), static_cast<int32_t>(_position - static_cast<size_t>(tracker)));
}

LateWrite SerializerOutput::BeginLateWriteInt() {
  WriteInt(0);
  return LateWrite(_position);
}

void SerializerOutput::EndLateWriteInt(LateWrite lateWrite, int32_t value) {
  // Reached by offset, since appending in the meantime may have moved the buffer.
  std::memcpy(&_buffer[static_cast<size_t>(lateWrite) - sizeof value], &value, sizeof value);
}

SerializerInput::Nesting::Nesting(SerializerInput& input) : _input(input) {
  // Tested before counting: a constructor that throws gets no destructor call, so the level would
  // never be given back.
  if (_input._depth == MaxNesting) throw SerializationError("Records are nested too deeply!");
  ++_input._depth;
}

void SerializerInput::SetPosition(size_t position) {
  if (position > _bytes.size()) FailPastEnd();
  _position = position;
}

std::string_view SerializerInput::FinishRead() {
  const std::string_view rest = _bytes.substr(_position);
  SetStream(std::string_view());
  return rest;
}

void SerializerInput::EnsureNext(size_t count) const {
  if (count > Remaining()) FailPastEnd();
}

void SerializerInput::Skip(int64_t count) {
  if (count < 0) throw SerializationError("Skip needs to be positive!");
  ReadBytes(static_cast<size_t>(count));
}

int32_t SerializerInput::Read7BitEncodedInt() {
  uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const uint32_t byte = ReadByte();
    // The fifth byte is shifted by 28, so only its low four bits fit. If it still announces more,
    // the loop ends and the number is rejected.
    value |= (byte & 0x7F) << shift;
    if (byte < 0x80) return static_cast<int32_t>(value);
  }
  throw SerializationError("WTF");
}

std::optional<std::string> SerializerInput::ReadString() {
  const size_t prefix = NotNegative(Read7BitEncodedInt());
  if (prefix == 0) return std::nullopt;
  // The bytes are claimed before the string is allocated, so a damaged prefix fails here instead
  // of asking for huge memory.
  const std::string_view bytes = ReadBytes((prefix - 1) * sizeof(char16_t));
  std::u16string units(prefix - 1, u'\0');
  std::memcpy(units.data(), bytes.data(), bytes.size());
  return Engine::Utf::ToUtf8(units);
}

std::string_view SerializerInput::ReadBytes(size_t count) {
  EnsureNext(count);
  _position += count;
  return {_bytes.data() + _position - count, count};
}

std::vector<bool> SerializerInput::ReadBools(size_t count) {
  const std::string_view bytes = ReadBytes(count);
  return std::vector<bool>(bytes.begin(), bytes.end());
}

size_t SerializerInput::ReadCount(BinarySerialization::EndObject end) {
  const size_t count = NotNegative(Read7BitEncodedInt());
  // With the position at 12 and the end at 20, a count of 8 passes and 9 throws.
  if (_position + count > static_cast<size_t>(end)) FailPastEnd();
  return count;
}

bool SerializerInput::BeginReadSize(BinarySerialization::EndObject& end) {
  int length = 0;
  return BeginReadSize(end, length);
}

bool SerializerInput::BeginReadSize(BinarySerialization::EndObject& end, int& length) {
  length = ReadInt();
  // Of the negative lengths only -1 is accepted, as the null marker; -2 throws.
  const size_t size = length == -1 ? 0 : NotNegative(length);
  EnsureNext(size);
  // A null record ends right after its marker, not at the stream's start: every caller leaves a record at its end,
  // and from there it would read the file again from its first byte.
  end = BinarySerialization::EndObject(_position + size);
  return length != -1;
}

}  // namespace BinarySerialization
