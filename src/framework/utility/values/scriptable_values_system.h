#pragma once

#include "framework/utility/state/save_system.h"
#include "framework/utility/values/savable_value.h"

namespace Framework {

/// The settings that list the savable values, and save and restore them as one state. Start-up gives it a save system,
/// restores it and registers it in the `ServiceContainer`.
class ScriptableValuesSystem : public Engine::Asset, public ISaveState {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableValuesSystem>& type);

  /// Null when the settings are missing.
  static Engine::Ref<ScriptableValuesSystem> Load();

  const std::shared_ptr<ISaveSystem>& SaveSystem() const { return _saveSystem; }
  void SetSaveSystem(std::shared_ptr<ISaveSystem> saveSystem) { _saveSystem = std::move(saveSystem); }

  void LoadFromSaveSystem();
  /// Saves every value now, unless a `ValuesSavedLast` lives: then they are saved when the last one ends.
  void Save();

  /// Finds the first value of that kind that is saved under `key`.
  bool TryGet(std::string_view key, Engine::Ref<SavableIntValue>& savableValue) const;
  bool TryGet(std::string_view key, Engine::Ref<SavableBoolValue>& savableValue) const;
  bool TryGet(std::string_view key, Engine::Ref<SavableFloatValue>& savableValue) const;
  bool TryGet(std::string_view key, Engine::Ref<SavableLongValue>& savableValue) const;

  std::string SaveIdentifier() const override { return "ScriptableSystemSaveId"; }
  std::string GetState() const override;
  /// A value that can't be told (one its definition can't hold, null or of another kind, saved more often than its
  /// key's definitions, or among lists of keys and values of different lengths) is damage of that value alone: the
  /// others are restored, and `MendState` gives it what the older state holds soundly for it, or else its loaded value.
  /// So it does to a value that every save writes and this state lacks, where the older state holds it.
  void LoadState(const std::string& state) override;
  bool MendState(const std::optional<std::string>& older) override;
  void LoadDefaultState() override {}

  void Check(Engine::Findings& findings) const override;

  /// Of one kind of values, those that a state couldn't tell, those it lacked, and whether its lists differed in
  /// length, which leaves none of them told.
  struct Damage {
    std::vector<std::string> damaged, missing;
    bool shifted = false;
  };

 private:
  friend class ValuesSavedLast;

  std::shared_ptr<ISaveSystem> _saveSystem;
  int _holds = 0;
  bool _savesHeld = false;
  /// The keys whose saved values the last `LoadState` found damaged, or missing, by kind, until they are mended.
  struct {
    Damage ints, bools, floats, longs;
  } _found;
  std::vector<Engine::Ref<SavableIntValue>> _intDefinitions;
  std::vector<Engine::Ref<SavableBoolValue>> _boolDefinitions;
  std::vector<Engine::Ref<SavableFloatValue>> _floatDefinitions;
  std::vector<Engine::Ref<SavableLongValue>> _longDefinitions;
};

/// For an action that saves another file as well as values: while one lives, the values are saved only when the last
/// one ends, once, so that the other file, saved meanwhile, reaches the disk first. Saves are written in the order
/// asked, so an action that puts what the player gains in the other file and what it costs in the values can't be cut
/// by a kill with the price paid and nothing got for it. Main thread only.
class [[nodiscard]] ValuesSavedLast {
 public:
  ValuesSavedLast();
  ~ValuesSavedLast();
  ValuesSavedLast(const ValuesSavedLast&) = delete;
  ValuesSavedLast& operator=(const ValuesSavedLast&) = delete;

 private:
  Engine::Ref<ScriptableValuesSystem> _system;
};

}  // namespace Framework
