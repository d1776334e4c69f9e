#pragma once

#include "engine/engine.h"

namespace Engine {
enum class SystemLanguage;
}

namespace LanguageLocalization::Core {

// clang-format off
/// A language's number is also the position of its file in the settings.
enum class Language {
  English, German, Spanish, Russian, Japanese, Korean, SimplifiedChinese, TraditionalChinese, Arabic, Danish, Dutch,
  Finnish, French, Hebrew, Indonesian, Italian, Norwegian, Portuguese, Romanian, Swedish, Turkish
};
// clang-format on

/// Something that shows a text, and must do so again when the language changes.
class ILocalize {
 public:
  virtual ~ILocalize() = default;
  virtual void OnLocalize() = 0;
};

/// One language file. Content may give just its path.
struct LocalizationAsset {
  /// Not consulted: every file is JSON.
  enum class Format { Json = 0, Cvs = 1 };

  static void Describe(Engine::TypeBuilder<LocalizationAsset>& type);

  Engine::Ref<Engine::TextAsset> textAsset;
  Format format = Format::Json;
};

/// The settings that choose the language, and the lookup of every text that a player reads.
class Localization : public Engine::Asset {
 public:
  static constexpr std::string_view KeyNotFound = "[{0}]";

  static void Describe(Engine::TypeBuilder<Localization>& type);

  /// The first use loads the settings and selects the device's language. Null, and logged, when they are missing.
  static Engine::Ref<Localization> Instance();
  static void SetInstance(Engine::Ref<Localization> instance) { _instance = instance; }

  /// Ready to show, so Arabic and Hebrew are in display order. An unknown key comes back in square brackets, and an
  /// empty entry falls back with a warning.
  static std::string GetLocalizedText(std::string_view key);
  /// The price, a blank and the text.
  static std::string GetLocalizedInGameCurrency(int price, std::string_view key);
  static bool KeyExist(std::string_view key);
  static bool SupportRTL(Language language) { return language == Language::Arabic || language == Language::Hebrew; }

  /// For the `Check` of anything that holds a key: reports one that is given but unknown.
  static void CheckKey(std::string_view key, Engine::Findings& findings);

  /// Raised when the language changes.
  Engine::WiredEvent<> Localize;

  Language SelectedLanguage() const { return _selectedLanguage; }
  /// An unsupported one is logged and ignored.
  void SelectLanguage(Language selected);
  /// The selected language, for a device language that isn't among ours.
  Language ConvertSystemLanguage(Engine::SystemLanguage selected) const;
  const std::vector<LocalizationAsset>& InputFiles() const { return _inputFiles; }

  /// Calls `OnLocalize` now and at every change, until `localize` is removed or destroyed. It must be `Tracked`.
  void AddOnLocalizeEvent(Engine::Ref<ILocalize> localize);
  void RemoveOnLocalizeEvent(Engine::Ref<ILocalize> localize);
  void InvokeOnLocalize() const { Localize.Raise(); }

  void Check(Engine::Findings& findings) const override;

 private:
  static std::string Lookup(std::string_view key, const std::string& prefix);

  static inline Engine::Ref<Localization> _instance;
  /// Empty means all.
  std::vector<Language> _supportedLanguages;
  Language _selectedLanguage = Language::English;
  Language _fallbackLanguage = Language::English;
  std::vector<LocalizationAsset> _inputFiles;
};

}  // namespace LanguageLocalization::Core
