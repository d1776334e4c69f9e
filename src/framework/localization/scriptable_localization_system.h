#pragma once

#include "engine/platform/device.h"
#include "framework/utility/state/save_system.h"
#include "framework/utility/values/scriptable_value.h"

// A second, separate way to translate: string assets that follow a saved choice of language.

namespace Framework {

class ILocalizationSystem : public ISaveState {
 public:
  Engine::Event<ILocalizationSystem&> LanguageChanged;

  virtual Engine::SystemLanguage Language() const = 0;
  virtual void SetLanguage(Engine::SystemLanguage language) = 0;
  virtual const std::vector<Engine::SystemLanguage>& GetAvailableLanguages() const = 0;
};

class LocalizedScriptableString : public Utility::ScriptableStringValue {
 public:
  struct ValueEntry {
    static void Describe(Engine::TypeBuilder<ValueEntry>& type);

    Engine::SystemLanguage Language = Engine::SystemLanguage::English;
    std::string ValueToSet;
  };

  static void Describe(Engine::TypeBuilder<LocalizedScriptableString>& type);

  std::vector<ValueEntry> Translations;

  std::optional<std::string> GetTranslation(Engine::SystemLanguage language) const;
  /// Takes the default value when the system's language has no translation.
  void UpdateTranslation(const ILocalizationSystem& localizationSystem);
};

class ScriptableLocalizationSystem : public Engine::Asset, public ILocalizationSystem {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableLocalizationSystem>& type);

  /// Null when the settings are missing.
  static Engine::Ref<ScriptableLocalizationSystem> Load();

  std::vector<Engine::SystemLanguage> AvailableLanguages;
  /// Without one, nothing is saved or restored.
  std::shared_ptr<ISaveSystem> SaveSystem;

  void LoadFromSaveSystem();
  void UpdateCurrentTranslations() const;

  Engine::SystemLanguage Language() const override { return _language; }
  void SetLanguage(Engine::SystemLanguage language) override;
  const std::vector<Engine::SystemLanguage>& GetAvailableLanguages() const override { return AvailableLanguages; }

  std::string SaveIdentifier() const override { return "ScriptableLocalizationSystemSaveId"; }
  std::string GetState() const override { return Engine::EnumName(_language); }
  /// Ignores what is not the name of a language.
  void LoadState(const std::string& state) override;
  void LoadDefaultState() override { SetLanguage(Engine::SystemLanguage::Unknown); }

 private:
  void OnAfterLoad() override { UpdateCurrentTranslations(); }

  std::vector<Engine::Ref<LocalizedScriptableString>> _localizedScriptableStrings;
  Engine::SystemLanguage _language = Engine::SystemLanguage::Unknown;
};

}  // namespace Framework
