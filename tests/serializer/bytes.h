#pragma once

#include "serializer/streams.h"

#include <gmock/gmock.h>
#include <sstream>

namespace BinarySerialization {

/// The bytes of a listing such as "0A 00 | FF", in which bars only guide the eye.
inline std::string Bytes(const std::string& listing) {
  std::string bytes;
  std::istringstream words(listing);
  for (std::string word; words >> word;) {
    if (word != "|") bytes += static_cast<char>(std::stoi(word, nullptr, 16));
  }
  return bytes;
}

inline auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<SerializationError>(testing::HasSubstr(text));
}

}  // namespace BinarySerialization
