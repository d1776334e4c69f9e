/*
 * Finds the text of a key in the selected language and tells listeners when that language changes.
 * Lookups go through `Instance`, which loads the settings on first use, then fetch the key's texts
 * from `LocalizationImporter` and pick one by the language's number. `SelectLanguage` stores the
 * choice, sets the fonts and raises `Localize`, to which `AddOnLocalizeEvent` binds the objects
 * that show texts. `Check` reads the language files itself, apart from the importer's table, and
 * reports whatever would put their texts out of step.
 */
#include "framework/localization/localization.h"

#include "engine/platform/device.h"
#include "engine/reflect/json.h"
#include "engine/text/fonts.h"
#include "engine/text/right_to_left.h"
#include "framework/localization/localization_importer.h"
#include "framework/utility/types/enum_helpers.h"

namespace LanguageLocalization::Core {
namespace {

// Null when the list is too short for the language: German has number 1, so it needs at least two
// texts. The pointer leads into `texts` and lasts no longer than that list's content.
const std::string* EntryOf(const std::vector<std::string>& texts, Language language) {
  const auto position = static_cast<size_t>(language);
  return position < texts.size() ? &texts[position] : nullptr;
}

/// These languages share characters but write some of them differently. The fonts start as simplified Chinese.
std::string FontLanguage(Language language) {
  switch (language) {
    case Language::Japanese: return "ja";
    case Language::Korean: return "ko";
    case Language::TraditionalChinese: return "zh-Hant";
    default: return "";
  }
}

}  // namespace

// A language's name is compared with a file's `languageName` in `Check` and with the device
// language's name in `ConvertSystemLanguage`, so renaming one affects both matches.
REGISTER_ENUM(Language, "LanguageLocalization.Core.Language", English, German, Spanish, Russian, Japanese, Korean,
              SimplifiedChinese, TraditionalChinese, Arabic, Danish, Dutch, Finnish, French, Hebrew, Indonesian,
              Italian, Norwegian, Portuguese, Romanian, Swedish, Turkish);
REGISTER_ENUM(LocalizationAsset::Format, "LanguageLocalization.Core.LocalizationAssetFormat", Json, Cvs);
REGISTER_TYPE(LocalizationAsset, "LanguageLocalization.Core.LocalizationAsset");
REGISTER_TYPE(Localization, "LanguageLocalization.Core.Localization");

void LocalizationAsset::Describe(Engine::TypeBuilder<LocalizationAsset>& type) {
  type.Field("_textAsset", &LocalizationAsset::textAsset)
      .Field("_format", &LocalizationAsset::format)
      .Parse([](LocalizationAsset& file, const Engine::Node& node, Engine::ContentReader& reader) {
        // A map names its fields. Anything else is read as the text asset itself, and `format`
        // keeps the value it had.
        if (node.IsMap()) {
          reader.ReadFields(node, file);
        } else {
          reader.Read(node, file.textAsset);
        }
      });
}

void Localization::Describe(Engine::TypeBuilder<Localization>& type) {
  type.Base<Engine::Asset>()
      .Field("_supportedLanguages", &Localization::_supportedLanguages)
      .Field("_selectedLanguage", &Localization::_selectedLanguage)
      .Field("_fallbackLanguage", &Localization::_fallbackLanguage)
      .Field("_inputFiles", &Localization::_inputFiles)
      .Field("Localize", &Localization::Localize)
      .Method("SelectLanguage", &Localization::SelectLanguage)
      .Method("InvokeOnLocalize", &Localization::InvokeOnLocalize);
}

Engine::Ref<Localization> Localization::Instance() {
  if (_instance) return _instance;
  _instance = Engine::Assets::Find<Localization>("Localization");
  if (_instance) {
    // `_instance` must be set before this call: a change of language raises `Localize`, and a
    // handler that looks up a text comes back to `Instance`.
    _instance->SelectLanguage(_instance->ConvertSystemLanguage(Engine::Service<Engine::Device>().Language()));
  } else {
    // `_instance` stays null, so every later call searches and logs again.
    Engine::Log::Error("Could not load Localization Settings from Resources");
  }
  return _instance;
}

std::string Localization::GetLocalizedText(std::string_view key) { return Lookup(key, ""); }

std::string Localization::GetLocalizedInGameCurrency(int price, std::string_view key) {
  // The price goes in as a prefix, so that `Lookup` can shape price and text together for
  // right-to-left languages. A price of 250 and the text "Gems" give "250 Gems".
  return Lookup(key, std::to_string(price) + ' ');
}

std::string Localization::Lookup(std::string_view key, const std::string& prefix) {
  const Localization* settings = Instance();
  const std::vector<std::string>& texts = LocalizationImporter::GetLanguages(key);
  const std::string* text = settings ? EntryOf(texts, settings->_selectedLanguage) : nullptr;
  if (text && !text->empty()) {
    return SupportRTL(settings->_selectedLanguage) ? Engine::ShapeRightToLeft(prefix + *text) : prefix + *text;
  }

  // The fallback is tried only when the selected language has an entry and that entry is empty.
  // Without an entry, the key "play" comes back as "[play]", and the prefix is dropped.
  const std::string* fallback = text ? EntryOf(texts, settings->_fallbackLanguage) : nullptr;
  if (!fallback) return fmt::format(KeyNotFound, key);
  Engine::Log::Warning("Could not find key {} for current language {}. Falling back to {} with {}", key,
                       Engine::EnumName(settings->_selectedLanguage), Engine::EnumName(settings->_fallbackLanguage),
                       *fallback);
  return prefix + *fallback;
}

// Tests for an entry at the selected language's position, not for its content, so an empty text
// counts as existing.
bool Localization::KeyExist(std::string_view key) {
  const Localization* settings = Instance();
  return settings && EntryOf(LocalizationImporter::GetLanguages(key), settings->_selectedLanguage);
}

void Localization::CheckKey(std::string_view key, Engine::Findings& findings) {
  if (!key.empty() && !KeyExist(key))
    findings.Report(fmt::format("there is no text \"{}\"; see scripts/add-text", key));
}

void Localization::SelectLanguage(Language selected) {
  const auto& supported = _supportedLanguages;
  if (!supported.empty() && std::find(supported.begin(), supported.end(), selected) == supported.end()) {
    Engine::Log::Warning("{} is not a supported language.", Engine::EnumName(selected));
  } else if (std::exchange(_selectedLanguage, selected) != selected) {
    // Comes before the event, because the listeners show their texts anew and should find the
    // fonts already switched.
    Engine::Service<Engine::Fonts>().SetLanguage(FontLanguage(selected));
    InvokeOnLocalize();
  }
}

Language Localization::ConvertSystemLanguage(Engine::SystemLanguage selected) const {
  // The two enums order these words differently, so matching by name would miss both kinds of
  // Chinese. The other languages are matched by name below.
  if (selected == Engine::SystemLanguage::ChineseSimplified) return Language::SimplifiedChinese;
  if (selected == Engine::SystemLanguage::ChineseTraditional) return Language::TraditionalChinese;
  Language namesake{};
  return Framework::EnumHelpers<Language>::TryParse(Engine::EnumName(selected), namesake) ? namesake
                                                                                          : _selectedLanguage;
}

void Localization::AddOnLocalizeEvent(Engine::Ref<ILocalize> localize) {
  if (!localize) throw Engine::ArgumentNull("localize");
  // Drops an earlier subscription of the same object, so that adding it twice still gives one call
  // per change.
  RemoveOnLocalizeEvent(localize);
  Localize.Subscribe(localize.Identity(), [localize] { localize->OnLocalize(); });
  localize->OnLocalize();
}

void Localization::RemoveOnLocalizeEvent(Engine::Ref<ILocalize> localize) {
  if (localize) Localize.UnsubscribeAll(localize.Identity());
}

// A key's texts are told apart by position alone, so one missing or repeated entry shifts every later language.
void Localization::Check(Engine::Findings& findings) const {
  std::map<std::string, std::map<std::string, int>> countsByFile;
  std::set<std::string> allKeys;
  for (size_t position = 0; position < _inputFiles.size(); ++position) {
    const Engine::TextAsset* file = _inputFiles[position].textAsset;
    if (!file) continue;
    try {
      const auto language = Engine::Json::Read<LanguageObject>(file->text);
      // The position decides which language is expected: the second file, at position 1, must call
      // itself "German".
      const auto expected = static_cast<Language>(position);
      if (language.languageName != Engine::EnumName(expected)) {
        findings.Report(fmt::format("{} is listed where {} belongs", file->Name(), Engine::EnumName(expected)));
      }
      // Made even for a file without entries, so that the second pass reports every key it lacks.
      // A file that can't be parsed doesn't get this far and yields just its parse error.
      auto& counts = countsByFile[file->Name()];
      for (const auto& [key, value] : language.entries) {
        allKeys.insert(key);
        // Comparing with exactly 2 reports a key once per file, even if it occurs three times.
        if (++counts[key] == 2) findings.Report(fmt::format("{} repeats the key \"{}\"", file->Name(), key));
        // Every language is translated: a child who cannot read the fallback yet would meet it on the screen.
        if (value.empty()) {
          const char* why = expected == _fallbackLanguage ? " to fall back to" : "";
          findings.Report(fmt::format("{} has no text for \"{}\"{}", file->Name(), key, why));
        }
      }
    } catch (const Engine::JsonError& error) {
      findings.Report(fmt::format("{}: {}", file->Name(), error.what()));
    }
  }

  // Needs a second pass, since `allKeys` is complete only after the last file: a key may first
  // turn up there.
  for (const auto& [name, counts] : countsByFile) {
    for (const std::string& key : allKeys) {
      if (!counts.contains(key)) findings.Report(fmt::format("{} lacks the key \"{}\"", name, key));
    }
  }
}

}  // namespace LanguageLocalization::Core
