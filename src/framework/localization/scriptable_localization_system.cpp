/*
 * Keeps string assets in step with a language that is chosen and saved separately from
 * `Localization`. Changes go through `SetLanguage`, also when a saved or default state is loaded:
 * it stores the language, has each string pull its translation, tells the listeners and saves.
 */
#include "framework/localization/scriptable_localization_system.h"

#include "framework/utility/types/enum_helpers.h"

namespace Framework {

REGISTER_TYPE(LocalizedScriptableString, "LocalizedScriptableString");
REGISTER_TYPE(ScriptableLocalizationSystem, "ScriptableLocalizationSystem");

void LocalizedScriptableString::ValueEntry::Describe(Engine::TypeBuilder<ValueEntry>& type) {
  type.Field("Language", &ValueEntry::Language).Field("ValueToSet", &ValueEntry::ValueToSet);
}

void LocalizedScriptableString::Describe(Engine::TypeBuilder<LocalizedScriptableString>& type) {
  type.Base<Utility::ScriptableStringValue>().Field("Translations", &LocalizedScriptableString::Translations);
}

// The first entry for a language wins. An empty translation is still a translation:
// `UpdateTranslation` then sets the empty string, not the default.
std::optional<std::string> LocalizedScriptableString::GetTranslation(Engine::SystemLanguage language) const {
  for (const ValueEntry& entry : Translations) {
    if (entry.Language == language) return entry.ValueToSet;
  }
  return std::nullopt;
}

void LocalizedScriptableString::UpdateTranslation(const ILocalizationSystem& localizationSystem) {
  SetValue(GetTranslation(localizationSystem.Language()).value_or(DefaultValue()));
}

void ScriptableLocalizationSystem::Describe(Engine::TypeBuilder<ScriptableLocalizationSystem>& type) {
  type.Base<Engine::Asset>()
      .Field("_localizedScriptableStrings", &ScriptableLocalizationSystem::_localizedScriptableStrings)
      .Field("AvailableLanguages", &ScriptableLocalizationSystem::AvailableLanguages)
      .Property("Language", &ScriptableLocalizationSystem::Language, &ScriptableLocalizationSystem::SetLanguage);
}

Engine::Ref<ScriptableLocalizationSystem> ScriptableLocalizationSystem::Load() {
  return Engine::Assets::Find<ScriptableLocalizationSystem>("ScriptableLocalizationSystem");
}

void ScriptableLocalizationSystem::LoadFromSaveSystem() {
  if (SaveSystem) SaveSystem->LoadState(*this);
}

// Also runs after the asset loads, because `SetLanguage` does nothing for a language that is
// already current. Empty slots in the list are skipped.
void ScriptableLocalizationSystem::UpdateCurrentTranslations() const {
  for (const auto& text : _localizedScriptableStrings) {
    if (text) text->UpdateTranslation(*this);
  }
}

void ScriptableLocalizationSystem::SetLanguage(Engine::SystemLanguage language) {
  // The new language must be stored first, since the strings read it back through `Language` and
  // the save through `GetState`.
  if (std::exchange(_language, language) == language) return;
  UpdateCurrentTranslations();
  // Comes after the strings are updated, so listeners already read the new values.
  LanguageChanged.Raise(*this);
  if (SaveSystem) SaveSystem->SaveState(*this);
}

void ScriptableLocalizationSystem::LoadState(const std::string& state) {
  // A restored language that differs from the current one takes the whole path of `SetLanguage`,
  // saving included.
  if (Engine::SystemLanguage language{}; EnumHelpers<Engine::SystemLanguage>::TryParse(state, language))
    SetLanguage(language);
}

}  // namespace Framework
