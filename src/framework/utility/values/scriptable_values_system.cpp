#include "framework/utility/values/scriptable_values_system.h"

#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "framework/utility/state/service_container.h"

#include <fmt/ranges.h>
#include <set>

namespace Framework {
namespace {

template <class Savable>
using Definitions = std::vector<Engine::Ref<Savable>>;

/// A list that the text lacks stays absent, which tells a record of another form from one with nothing in it.
template <class T>
using List = std::optional<std::deque<T>>;
using Keys = List<std::optional<std::string>>;
/// A value that is null, or of another kind, reads as none: it is damaged.
template <class T>
using Values = List<std::optional<T>>;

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
  Values<int> IntValues;
  Values<bool> BoolValues;
  Values<float> FloatValues;
  Values<int64_t> LongValues;
};

template <class Savable>
bool Find(const Definitions<Savable>& definitions, std::string_view key, Engine::Ref<Savable>& found) {
  const auto match = std::find_if(definitions.begin(), definitions.end(),
                                  [key](const auto& definition) { return definition && definition->JsonKey() == key; });
  found = match != definitions.end() ? *match : nullptr;
  return found != nullptr;
}

template <class Savable, class T>
void Collect(const Definitions<Savable>& definitions, Keys& keys, Values<T>& values) {
  keys.emplace();
  values.emplace();
  for (const auto& definition : definitions) {
    if (!definition) continue;
    keys->push_back(definition->JsonKey());
    values->push_back(definition->SavedValue());
  }
}

/// What one kind's lists hold for the definitions of this build.
template <class T>
struct Reading {
  /// In the lists' order; a key that two definitions share is there as often as it was saved, the last counting.
  std::vector<std::pair<std::string, T>> sound;
  /// Keys whose values can't be told, and why.
  std::vector<std::string> damaged, reasons;
  /// The keys of this build's values that the lists lack, although every save writes them all.
  std::vector<std::string> missing;
  /// Whether the lists differ in length, which leaves none of their values told.
  bool shifted = false;

  std::optional<T> SoundValueOf(std::string_view key) const {
    std::optional<T> value;
    for (const auto& [saved, each] : sound) {
      if (saved == key) value = each;
    }
    return value;
  }
};

template <class Savable, class T>
Reading<T> Read(const Definitions<Savable>& definitions, const Keys& keys, const Values<T>& values,
                std::string_view kind, bool warn) {
  Reading<T> reading;
  const auto damage = [&](const std::string& key, std::string reason) {
    if (!reason.empty()) reading.reasons.push_back(std::move(reason));
    if (std::ranges::count(reading.damaged, key) == 0) reading.damaged.push_back(key);
  };
  const size_t keyCount = keys ? keys->size() : 0, valueCount = values ? values->size() : 0;
  // Keys and values pair up by their places: with one more of either, each value may be another key's.
  const bool shifted = reading.shifted = keyCount != valueCount;
  if (shifted) reading.reasons.push_back(fmt::format("its {} {} keys have {} values", keyCount, kind, valueCount));
  std::set<std::string> saved;
  for (size_t i = 0; i < keyCount; ++i) {
    const std::optional<std::string>& key = (*keys)[i];
    Engine::Ref<Savable> definition;
    if (!key) {
      if (warn)
        Engine::Log::Warning("ScriptableValuesSystem Null {} key on #{}", kind == "long" ? "long key" : kind, i);
      continue;
    }
    saved.insert(*key);
    if (!Find(definitions, *key, definition)) continue;  // a value that this build no longer has
    const auto sharing =
        std::ranges::count_if(definitions, [&](const auto& each) { return each && each->JsonKey() == *key; });
    const auto times = std::ranges::count(*keys, key);
    const std::optional<T>& value = shifted ? std::nullopt : (*values)[i];
    if (shifted) {
      damage(*key, "");
    } else if (times > sharing) {
      // Only values that share a key are saved under it more than once.
      damage(*key, fmt::format("{} is saved {} times", *key, times));
    } else if (!value) {
      damage(*key, fmt::format("{} holds no {} value", *key, kind));
    } else if (!definition->CanHold(*value)) {
      damage(*key, fmt::format("{} can't be {}", *key, *value));
    } else {
      reading.sound.emplace_back(*key, *value);
    }
  }
  std::erase_if(reading.sound, [&](const auto& each) { return std::ranges::count(reading.damaged, each.first) > 0; });
  for (const auto& definition : definitions) {
    if (definition && !saved.contains(definition->JsonKey()) &&
        std::ranges::count(reading.missing, definition->JsonKey()) == 0) {
      reading.missing.push_back(definition->JsonKey());
    }
  }
  return reading;
}

/// Restores what the lists hold soundly; what they can't tell, or lack, keeps its loaded value and goes to `damage`,
/// and why to `reasons`.
template <class Savable, class T>
void Restore(const Definitions<Savable>& definitions, const Keys& keys, const Values<T>& values, std::string_view kind,
             ScriptableValuesSystem::Damage& damage, std::vector<std::string>& reasons) {
  Reading<T> reading = Read(definitions, keys, values, kind, true);
  for (const auto& [key, value] : reading.sound) {
    Engine::Ref<Savable> definition;
    if (Find(definitions, key, definition)) definition->SetValueWithoutNotifyChange(value);
  }
  damage = {std::move(reading.damaged), std::move(reading.missing), reading.shifted};
  reasons.insert(reasons.end(), reading.reasons.begin(), reading.reasons.end());
}

/// Gives each damaged value of this kind, and each missing one, what the older lists hold soundly for it; the rest keep
/// their loaded values, as though they had not been saved. Returns whether the older lists held a missing one.
template <class Savable, class T>
bool Mend(const Definitions<Savable>& definitions, const Keys& keys, const Values<T>& values, std::string_view kind,
          const ScriptableValuesSystem::Damage& damage) {
  const Reading<T> older = Read(definitions, keys, values, kind, false);
  int taken = 0;
  for (const std::string& key : damage.damaged) {
    Engine::Ref<Savable> definition;
    if (!Find(definitions, key, definition)) continue;
    if (const std::optional<T> value = older.SoundValueOf(key)) {
      definition->SetValueWithoutNotifyChange(*value);
      // Of lists that can't be told apart, every value is taken: one line says it.
      if (!damage.shifted) Engine::Log::Warning("ScriptableValuesSystem {} is {} again, as saved before", key, *value);
      ++taken;
    } else {
      Engine::Log::Warning("ScriptableValuesSystem {} starts again at {}", key, definition->Value());
    }
  }
  if (damage.shifted && taken > 0) {
    Engine::Log::Warning("ScriptableValuesSystem {} {} values are again as saved before", taken, kind);
  }
  bool found = false;
  for (const std::string& key : damage.missing) {
    Engine::Ref<Savable> definition;
    const std::optional<T> value = older.SoundValueOf(key);
    if (!value || !Find(definitions, key, definition)) continue;
    definition->SetValueWithoutNotifyChange(*value);
    Engine::Log::Warning("ScriptableValuesSystem {} was missing, and is {} again, as saved before", key, *value);
    found = true;
  }
  return found;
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
    Engine::Json::ReadTolerant(state, data);
  } catch (const Engine::JsonError& error) {
    throw DamagedStateError(error.what());
  }
  if (!data.IntKeys && !data.BoolKeys && !data.FloatKeys && !data.LongKeys) throw DamagedStateError("it has no keys");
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
  std::vector<std::string> reasons;
  Restore(_intDefinitions, data.IntKeys, data.IntValues, "int", _found.ints, reasons);
  Restore(_boolDefinitions, data.BoolKeys, data.BoolValues, "bool", _found.bools, reasons);
  Restore(_floatDefinitions, data.FloatKeys, data.FloatValues, "float", _found.floats, reasons);
  Restore(_longDefinitions, data.LongKeys, data.LongValues, "long", _found.longs, reasons);
  // A damaged value costs that value alone, not the coins and pets beside it.
  if (!reasons.empty()) throw Engine::Files::DamagedValues(fmt::format("{}", fmt::join(reasons, ", ")));
  // A value that this build added is missing from every older save too; one that a damaged save lost is in its copy.
  for (const Damage* kind : {&_found.ints, &_found.bools, &_found.floats, &_found.longs}) {
    if (!kind->missing.empty()) throw Engine::Files::MissingValues("it lacks some values");
  }
}

bool ScriptableValuesSystem::MendState(const std::optional<std::string>& older) {
  StateData data;
  try {
    if (older) data = Parse(*older);
  } catch (const DamagedStateError&) {
    data = {};
  }
  bool found = Mend(_intDefinitions, data.IntKeys, data.IntValues, "int", _found.ints);
  found |= Mend(_boolDefinitions, data.BoolKeys, data.BoolValues, "bool", _found.bools);
  found |= Mend(_floatDefinitions, data.FloatKeys, data.FloatValues, "float", _found.floats);
  found |= Mend(_longDefinitions, data.LongKeys, data.LongValues, "long", _found.longs);
  _found = {};
  return found;
}

void ScriptableValuesSystem::Check(Engine::Findings& findings) const {
  CheckKeys(_intDefinitions, findings);
  CheckKeys(_boolDefinitions, findings);
  CheckKeys(_floatDefinitions, findings);
  CheckKeys(_longDefinitions, findings);
}

}  // namespace Framework
