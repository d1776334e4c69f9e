#pragma once

#include "framework/localization/localization.h"

namespace LanguageLocalization::Core {

/// The content of one language file.
struct LanguageObject {
  struct Entries {
    static void Describe(Engine::TypeBuilder<Entries>& type);

    std::string key;
    std::string value;
  };

  static void Describe(Engine::TypeBuilder<LanguageObject>& type);

  std::string languageName;
  std::vector<Entries> entries;
};

/// The table from each key to its texts, in the order of the language files. The files are read at the first lookup.
namespace LocalizationImporter {

using Texts = std::vector<std::string>;

/// Empty for an unknown key. Valid until `Refresh`.
const Texts& GetLanguages(std::string_view key);
/// Only the texts of these languages, if any are given; an empty one where the key has none.
Texts GetLanguages(std::string_view key, const std::vector<Language>& supportedLanguages);

// Case is ignored.
std::map<std::string, Texts> GetLanguagesStartsWith(std::string_view key);
std::map<std::string, Texts> GetLanguagesContains(std::string_view key);

/// Replaces the list of files, without reading them.
void Initialize(std::vector<LocalizationAsset> inputFiles);
void Refresh();

}  // namespace LocalizationImporter
}  // namespace LanguageLocalization::Core
