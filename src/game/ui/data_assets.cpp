/*
 * Registers small data types with the engine and ties their members to serialized field names. It
 * also picks random entries from a string list.
 */
#include "game/ui/data_assets.h"

#include "engine/core/random.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(SettingsAssetWithID, "SettingsAssetWithID");
REGISTER_TYPE(ScriptableWithID, "ScriptableWithID");
REGISTER_TYPE(StringListScriptable, "StringListScriptable");
REGISTER_TYPE(StateDataStructClass, "StateDataStructClass");

void SettingsAssetWithID::Describe(TypeBuilder<SettingsAssetWithID>& type) {
  // The quoted name is separate from the member's, so renaming one doesn't rename the other.
  type.Base<Asset>().Field("_GUID", &SettingsAssetWithID::_guid);
}

void ScriptableWithID::Describe(TypeBuilder<ScriptableWithID>& type) {
  type.Base<Asset>().Field("ID", &ScriptableWithID::ID);
}

void StringListScriptable::Describe(TypeBuilder<StringListScriptable>& type) {
  type.Base<Asset>().Field("ListOfStrings", &StringListScriptable::ListOfStrings, Required);
}

const std::string& StringListScriptable::GetRandomString() const {
  // Three strings give the bounds 0 and 3. The checked `at` is what turns an empty list into an
  // exception.
  return ListOfStrings.at(Random::Range(0, static_cast<int>(ListOfStrings.size())));
}

void StateDataStructClass::Describe(TypeBuilder<StateDataStructClass>& type) {
  type.Field("active", &StateDataStructClass::active).Field("orderInList", &StateDataStructClass::orderInList);
}

}  // namespace Game
