#pragma once

#include "serializer/binary_serializer.h"

namespace BinarySerialization {

/// Vectors and deques of anything that has a serializer. Both are stored alike: a count, a data type, the elements.
class ListSerializer : public ISerializationProvider {
 public:
  std::shared_ptr<DataSerializer> TryGet(BinarySerializer& serializer, const Engine::Type& type) override;
};

}  // namespace BinarySerialization
