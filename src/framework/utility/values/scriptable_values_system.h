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
  void Save();

  /// Finds the first value of that kind that is saved under `key`.
  bool TryGet(std::string_view key, Engine::Ref<SavableIntValue>& savableValue) const;
  bool TryGet(std::string_view key, Engine::Ref<SavableBoolValue>& savableValue) const;
  bool TryGet(std::string_view key, Engine::Ref<SavableFloatValue>& savableValue) const;
  bool TryGet(std::string_view key, Engine::Ref<SavableLongValue>& savableValue) const;

  std::string SaveIdentifier() const override { return "ScriptableSystemSaveId"; }
  std::string GetState() const override;
  void LoadState(const std::string& state) override;
  void LoadDefaultState() override {}

  void Check(Engine::Findings& findings) const override;

 private:
  std::shared_ptr<ISaveSystem> _saveSystem;
  std::vector<Engine::Ref<SavableIntValue>> _intDefinitions;
  std::vector<Engine::Ref<SavableBoolValue>> _boolDefinitions;
  std::vector<Engine::Ref<SavableFloatValue>> _floatDefinitions;
  std::vector<Engine::Ref<SavableLongValue>> _longDefinitions;
};

}  // namespace Framework
