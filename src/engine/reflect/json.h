#pragma once

#include "engine/reflect/type_builder.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// The text is not JSON, or not of the expected form. The message says where.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Described records as JSON objects, keyed by field name in the order described. Enumerations are numbers; an empty
/// `optional` or `shared_ptr` is null; references and `NotSerialized` fields are left out. Any thread may call these.
namespace Json {

std::string Write(const Type& type, const void* value);
/// With `whole`, a key of the record's own fields that is absent, or null anywhere where its value can't be, throws
/// too. With `tolerant`, a value of another kind than an `optional` can hold empties it, as null does, rather than
/// throwing.
void Read(std::string_view text, const Type& type, void* value, bool whole = false, bool tolerant = false);

/// Compact, with numbers that read back exactly.
template <class T>
std::string Write(const T& value) {
  return Write(TypeOf<T>(), &value);
}

/// Unknown keys are ignored. A field whose key is absent keeps its value, as does one that can't be null when its key
/// is. Throws `JsonError`, and may have filled some fields by then.
template <class T>
void ReadInto(std::string_view text, T& value) {
  Read(text, TypeOf<T>(), &value);
}

/// As `ReadInto`, for a saved record that can't lack any of its own fields: one whose key is absent throws, and so does
/// null wherever a value can't be null. The records inside it may still lack keys.
template <class T>
void ReadWhole(std::string_view text, T& value) {
  Read(text, TypeOf<T>(), &value, true);
}

/// As `ReadInto`, for a saved record that tells its damaged values apart: where an `optional` stands, null or a value
/// of another kind leaves it empty, and the rest is read.
template <class T>
void ReadTolerant(std::string_view text, T& value) {
  Read(text, TypeOf<T>(), &value, false, true);
}

template <class T>
T Read(std::string_view text) {
  T value{};
  ReadInto(text, value);
  return value;
}

}  // namespace Json
}  // namespace Engine
