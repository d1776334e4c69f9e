#include "framework/utility/values/scriptable_values_system.h"

#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "framework/utility/state/service_container.h"

#include <fmt/ranges.h>

namespace Framework {
namespace {

template <class Savable>
using Definitions = std::vector<Engine::Ref<Savable>>;

/// A list that the text lacks stays absent, which tells a record of another form from one with nothing in it.
template <class T>
using List = std::optional<std::deque<T>>;
using Keys = List<std::optional<std::string>>;

struct StateData {
  static void Describe(Engine::TypeBuilder<StateData>& type) {
    type.Field("IntKeys", &StateData::IntKeys)
        .Field("IntValues", &StateData::IntValues)
        .Field("BoolKeys", &StateData::BoolKeys)
        .Field("BoolValues", &StateData::BoolValues)
        .Field("FloatKeys", &StateData::FloatKeys)
        .Field("FloatValues", &StateData::FloatValues)
        .Field("LongKeys", &StateData::LongKeys)
        .Field("LongValues", &StateData::LongValues);
  }

  Keys IntKeys, BoolKeys, FloatKeys, LongKeys;
  List<int> IntValues;
  List<bool> BoolValues;
  List<float> FloatValues;
  List<int64_t> LongValues;
};

template <class Savable>
bool Find(const Definitions<Savable>& definitions, std::string_view key, Engine::Ref<Savable>& found) {
  const auto match = std::find_if(definitions.begin(), definitions.end(),
                                  [key](const auto& definition) { return definition && definition->JsonKey() == key; });
  found = match != definitions.end() ? *match : nullptr;
  return found != nullptr;
}

template <class Savable, class T>
void Collect(const Definitions<Savable>& definitions, Keys& keys, List<T>& values) {
  keys.emplace();
  values.emplace();
  for (const auto& definition : definitions) {
    if (!definition) continue;
    keys->push_back(definition->JsonKey());
    values->push_back(definition->Value());
  }
}

template <class T>
bool IsWhole(const Keys& keys, const List<T>& values) {
  return keys ? values && values->size() >= keys->size() : !values;
}

/// Restores what the lists hold, but for each value that its definition can't hold, which keeps its loaded value and
/// goes to `damaged`.
template <class Savable, class T>
void Restore(const Definitions<Savable>& definitions, const Keys& keys, const List<T>& values, std::string_view kind,
             std::vector<std::string>& damaged, std::vector<std::string>& reasons) {
  for (size_t i = 0; keys && i < keys->size(); ++i) {
    const std::optional<std::string>& key = (*keys)[i];
    Engine::Ref<Savable> definition;
    if (!key) {
      Engine::Log::Warning("ScriptableValuesSystem Null {} key on #{}", kind, i);
    } else if (!Find(definitions, *key, definition)) {
      continue;  // a value that this build no longer has
    } else if (definition->CanHold((*values)[i])) {
      definition->SetValueWithoutNotifyChange((*values)[i]);
    } else {
      reasons.push_back(fmt::format("{} can't be {}", *key, (*values)[i]));
      damaged.push_back(*key);
    }
  }
}

/// Gives each damaged value of this kind what the older lists hold for it, where it can hold that; the rest keep their
/// loaded values, as though they had not been saved.
template <class Savable, class T>
void Mend(const Definitions<Savable>& definitions, const Keys& keys, const List<T>& values,
          const std::vector<std::string>& damaged) {
  for (const std::string& key : damaged) {
    Engine::Ref<Savable> definition;
    if (!Find(definitions, key, definition)) continue;
    std::optional<T> older;
    for (size_t i = 0; keys && values && i < keys->size() && i < values->size(); ++i) {
      if ((*keys)[i] == key && definition->CanHold((*values)[i])) older = (*values)[i];
    }
    if (older) {
      definition->SetValueWithoutNotifyChange(*older);
      Engine::Log::Warning("ScriptableValuesSystem {} is {} again, as saved before", key, *older);
    } else {
      Engine::Log::Warning("ScriptableValuesSystem {} starts again at {}", key, definition->Value());
    }
  }
}

template <class Savable>
void CheckKeys(const Definitions<Savable>& definitions, Engine::Findings& findings) {
  for (const auto& definition : definitions) {
    if (Engine::Ref<Savable> first;
        definition && Find(definitions, definition->JsonKey(), first) && first != definition) {
      findings.Report(
          fmt::format("{} and {} are both saved as \"{}\"", first->Name(), definition->Name(), first->JsonKey()));
    }
  }
}

StateData Parse(const std::string& state) {
  StateData data;
  try {
    Engine::Json::ReadInto(state, data);
  } catch (const Engine::JsonError& error) {
    throw DamagedStateError(error.what());
  }
  if (!data.IntKeys && !data.BoolKeys && !data.FloatKeys && !data.LongKeys) throw DamagedStateError("it has no keys");
  if (!IsWhole(data.IntKeys, data.IntValues) || !IsWhole(data.BoolKeys, data.BoolValues) ||
      !IsWhole(data.FloatKeys, data.FloatValues) || !IsWhole(data.LongKeys, data.LongValues)) {
    throw DamagedStateError("its keys and values don't match");
  }
  return data;
}

}  // namespace

REGISTER_TYPE(ScriptableValuesSystem, "ScriptableValuesSystem");

void ScriptableValuesSystem::Describe(Engine::TypeBuilder<ScriptableValuesSystem>& type) {
  type.Base<Engine::Asset>()
      .Field("_intDefinitions", &ScriptableValuesSystem::_intDefinitions)
      .Field("_boolDefinitions", &ScriptableValuesSystem::_boolDefinitions)
      .Field("_floatDefinitions", &ScriptableValuesSystem::_floatDefinitions)
      .Field("_longDefinitions", &ScriptableValuesSystem::_longDefinitions)
      .Method("Save", &ScriptableValuesSystem::Save);
}

Engine::Ref<ScriptableValuesSystem> ScriptableValuesSystem::Load() {
  return Engine::Assets::Find<ScriptableValuesSystem>("ScriptableValuesSystem");
}

void ScriptableValuesSystem::LoadFromSaveSystem() {
  if (_saveSystem) _saveSystem->LoadState(*this);
}

void ScriptableValuesSystem::Save() {
  if (!_saveSystem) throw Engine::NullReference();
  if (_holds > 0) {
    _savesHeld = true;
    return;
  }
  _saveSystem->SaveState(*this);
}

ValuesSavedLast::ValuesSavedLast() : _system(ServiceContainer::Instance().GetService<ScriptableValuesSystem>()) {
  if (_system) ++_system->_holds;
}

ValuesSavedLast::~ValuesSavedLast() {
  if (!_system || --_system->_holds > 0 || !std::exchange(_system->_savesHeld, false)) return;
  try {
    _system->Save();
  } catch (const std::exception& error) {  // a destructor may end an unwinding, and must not throw into it
    Engine::Log::Error("{} Could not save the values: {}", "ScriptableValuesSystem", error.what());
  }
}

bool ScriptableValuesSystem::TryGet(std::string_view key, Engine::Ref<SavableIntValue>& savableValue) const {
  return Find(_intDefinitions, key, savableValue);
}
bool ScriptableValuesSystem::TryGet(std::string_view key, Engine::Ref<SavableBoolValue>& savableValue) const {
  return Find(_boolDefinitions, key, savableValue);
}
bool ScriptableValuesSystem::TryGet(std::string_view key, Engine::Ref<SavableFloatValue>& savableValue) const {
  return Find(_floatDefinitions, key, savableValue);
}
bool ScriptableValuesSystem::TryGet(std::string_view key, Engine::Ref<SavableLongValue>& savableValue) const {
  return Find(_longDefinitions, key, savableValue);
}

std::string ScriptableValuesSystem::GetState() const {
  StateData data;
  Collect(_intDefinitions, data.IntKeys, data.IntValues);
  Collect(_boolDefinitions, data.BoolKeys, data.BoolValues);
  Collect(_floatDefinitions, data.FloatKeys, data.FloatValues);
  Collect(_longDefinitions, data.LongKeys, data.LongValues);
  return Engine::Json::Write(data);
}

void ScriptableValuesSystem::LoadState(const std::string& state) {
  const StateData data = Parse(state);
  _damaged = {};
  std::vector<std::string> reasons;
  Restore(_intDefinitions, data.IntKeys, data.IntValues, "int", _damaged.ints, reasons);
  Restore(_boolDefinitions, data.BoolKeys, data.BoolValues, "bool", _damaged.bools, reasons);
  Restore(_floatDefinitions, data.FloatKeys, data.FloatValues, "float", _damaged.floats, reasons);
  Restore(_longDefinitions, data.LongKeys, data.LongValues, "long key", _damaged.longs, reasons);
  // A value out of its range costs that value alone, not the coins and pets beside it.
  if (!reasons.empty()) throw Engine::Files::DamagedValues(fmt::format("{}", fmt::join(reasons, ", ")));
}

void ScriptableValuesSystem::MendState(const std::optional<std::string>& older) {
  StateData data;
  try {
    if (older) data = Parse(*older);
  } catch (const DamagedStateError&) {
    data = {};
  }
  Mend(_intDefinitions, data.IntKeys, data.IntValues, _damaged.ints);
  Mend(_boolDefinitions, data.BoolKeys, data.BoolValues, _damaged.bools);
  Mend(_floatDefinitions, data.FloatKeys, data.FloatValues, _damaged.floats);
  Mend(_longDefinitions, data.LongKeys, data.LongValues, _damaged.longs);
  _damaged = {};
}

void ScriptableValuesSystem::Check(Engine::Findings& findings) const {
  CheckKeys(_intDefinitions, findings);
  CheckKeys(_boolDefinitions, findings);
  CheckKeys(_floatDefinitions, findings);
  CheckKeys(_longDefinitions, findings);
}

}  // namespace Framework
