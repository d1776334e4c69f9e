#pragma once

#include "framework/save/serialization_policy.h"

namespace Framework::Core::Managers::SaveSystem {

/// Turns a scene's savable objects into the bytes of the scene save file, and restores a fresh scene from them.
/// Restoring makes no objects: it matches them by id, re-parents them and fills their state.
class SceneSaveSystem {
 public:
  std::string Save(const Engine::Scene& scene);
  /// Throws `SerializationError` for damaged bytes, and `ContentError` if the scene repeats an id; a fault of a
  /// behaviour passes as it is. Bytes that aren't whole entries filling the file, or hold none of a room that has
  /// savable objects, change nothing of the scene; whatever was restored before a later failure stays, and then
  /// `changed`, if given, is set.
  void Load(std::string_view bytes, Engine::Scene& scene, bool* changed = nullptr);

 private:
  void Restore(std::string_view bytes, const Engine::Scene& scene, bool& changed);

  BinarySerialization::BinarySerializer _binarySerializer = CreateSceneSerializer();
};

}  // namespace Framework::Core::Managers::SaveSystem
