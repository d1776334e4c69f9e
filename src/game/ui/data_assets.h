/*
 * Declares small data holders that the engine fills through their `Describe` methods: assets with
 * an id or a list of strings, and a plain struct with a flag and an order.
 */
#pragma once

#include "engine/engine.h"

namespace Game {

/// An asset whose id goes into save keys.
class SettingsAssetWithID : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<SettingsAssetWithID>& type);

  const std::string& GUID() const { return _guid; }
  // Checks the length alone: any 32 characters pass, and an empty id does not.
  bool ValidGuid() const { return _guid.size() == 32; }

 private:
  std::string _guid;
};

class ScriptableWithID : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableWithID>& type);

  std::string ID;
};

class StringListScriptable : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<StringListScriptable>& type);

  std::vector<std::string> ListOfStrings;

  /// Throws `std::out_of_range` if the list is empty.
  const std::string& GetRandomString() const;
};

struct StateDataStructClass {
  static void Describe(Engine::TypeBuilder<StateDataStructClass>& type);

  bool active = false;
  float orderInList = 0;
};

}  // namespace Game
