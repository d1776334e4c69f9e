#pragma once

#include "serializer/binary_serializer.h"

namespace Framework::Core::Managers::SaveSystem {

/// Saves the records that are described or registered, with every field that isn't marked `NotSerialized`.
class EngineSerializationPolicy : public BinarySerialization::ISerializationPolicy {
 public:
  bool ShouldSerialize(const Engine::Type& type) const override;
  bool ShouldSerialize(const Engine::Field& field) const override;
  std::vector<std::string_view> GetAlternateNames(const Engine::Field& field) const override;

  /// When set, it has the last word on each field.
  std::function<bool(const Engine::Field&)> ShouldSerializeField;
};

/// Serves the records that have an `OnBeforeSerialize()` or an `OnAfterDeserialize()`, and calls them.
class CallbackClassSerializationProvider : public BinarySerialization::ISerializationProvider {
 public:
  std::shared_ptr<BinarySerialization::DataSerializer> TryGet(BinarySerialization::BinarySerializer& serializer,
                                                              const Engine::Type& type) override;
};

class EngineLogger : public BinarySerialization::ILogger {
 public:
  void Error(std::string_view error) override { Engine::Log::Error("{}", error); }
};

/// The serializer of the scene save file.
BinarySerialization::BinarySerializer CreateSceneSerializer();

}  // namespace Framework::Core::Managers::SaveSystem
