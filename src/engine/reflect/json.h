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
/// With `whole`, a key of the record's own fields that is absent, or null where its field can't be, throws too.
void Read(std::string_view text, const Type& type, void* value, bool whole = false);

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

/// As `ReadInto`, for a saved record that can't lack any of its own fields: one whose key is absent, or null where the
/// field can't be, throws. The records inside it may still lack keys.
template <class T>
void ReadWhole(std::string_view text, T& value) {
  Read(text, TypeOf<T>(), &value, true);
}

template <class T>
T Read(std::string_view text) {
  T value{};
  ReadInto(text, value);
  return value;
}

}  // namespace Json
}  // namespace Engine
