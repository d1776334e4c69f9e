#pragma once

#include <initializer_list>
#include <string>

namespace Services {

/// A bundle file of those entries: names and bodies, in turn.
inline std::string BundleBytes(std::initializer_list<std::string> namesAndBodies) {
  std::string bytes = "VBUNDLE1";
  for (const std::string& field : namesAndBodies) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(field.size() >> shift);
    bytes += field;
  }
  return bytes;
}

}  // namespace Services
