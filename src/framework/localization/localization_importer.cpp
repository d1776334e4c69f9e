/*
 * Merges the language files into one table from key to texts and answers lookups and searches from
 * it. Reads go through `FilledTable`, which takes the file list from the `Localization` settings
 * unless `Initialize` has given one, and imports the files while the table holds no texts. The
 * table is an engine service, so all callers share it.
 */
#include "framework/localization/localization_importer.h"

#include "engine/reflect/json.h"

#include <cctype>

namespace LanguageLocalization::Core {

void LanguageObject::Entries::Describe(Engine::TypeBuilder<Entries>& type) {
  type.Field("key", &Entries::key).Field("value", &Entries::value);
}

void LanguageObject::Describe(Engine::TypeBuilder<LanguageObject>& type) {
  type.Field("languageName", &LanguageObject::languageName).Field("entries", &LanguageObject::entries);
}

namespace LocalizationImporter {
namespace {

struct Table {
  /// Absent until first needed.
  std::optional<std::vector<LocalizationAsset>> inputFiles;
  // Being empty also means "not imported yet", which is how `Refresh` forces a new import.
  std::unordered_map<std::string, Texts> languageStrings;
};

void ImportAll(Table& table) {
  // An unreadable file counts as one of empty texts, so that the languages after it keep their positions.
  size_t unreadable = 0;
  for (const LocalizationAsset& file : *table.inputFiles) {
    if (!file.textAsset) continue;
    try {
      // Parsing finishes before the first entry is added, so a file that fails leaves no texts
      // behind.
      for (auto& [key, value] : Engine::Json::Read<LanguageObject>(file.textAsset->text).entries) {
        // A new key starts with one empty text per unreadable file so far. If the first file
        // failed, a key from the second starts as {""} and its text lands at position 1. A known
        // key ignores the count.
        table.languageStrings.try_emplace(key, unreadable).first->second.push_back(std::move(value));
      }
    } catch (const Engine::JsonError& error) {
      Engine::Log::Error("Could not read the language file {}: {}", file.textAsset->Name(), error.what());
      ++unreadable;
      // Pads the keys known so far; later ones get their padding from `unreadable`.
      for (auto& [key, texts] : table.languageStrings) texts.emplace_back();
    }
  }
}

Table& FilledTable() {
  Table& table = Engine::Service<Table>();
  if (!table.inputFiles) {
    const Engine::Ref<Localization> settings = Localization::Instance();
    if (!settings) Engine::Log::Error("Could not find a Localization Settings file in Resources.");
    // Without settings an empty list is stored, so they aren't sought here again.
    table.inputFiles = settings ? settings->InputFiles() : std::vector<LocalizationAsset>();
  }
  if (table.languageStrings.empty()) ImportAll(table);
  return table;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // `std::tolower` is undefined for negative values other than EOF, which a plain `char` may hold,
  // hence the cast.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

std::map<std::string, Texts> Search(std::string_view part, bool atStart) {
  const std::string sought = Lowered(part);
  std::map<std::string, Texts> found;
  for (const auto& entry : FilledTable().languageStrings) {
    // For "shop", "Shop_Title" gives 0 and "Open_Shop" gives 5, so only the first passes
    // `atStart`. An empty part is found at 0 in every key.
    const size_t position = Lowered(entry.first).find(sought);
    if (atStart ? position == 0 : position != std::string::npos) found.insert(entry);
  }
  return found;
}

}  // namespace

const Texts& GetLanguages(std::string_view key) {
  static const Texts none;
  const auto& languageStrings = FilledTable().languageStrings;
  const auto found = languageStrings.find(std::string(key));
  return key.empty() || found == languageStrings.end() ? none : found->second;
}

Texts GetLanguages(std::string_view key, const std::vector<Language>& supportedLanguages) {
  const Texts& all = GetLanguages(key);
  if (all.empty() || supportedLanguages.empty()) return all;
  Texts chosen;
  for (const Language language : supportedLanguages) {
    // The result follows the order of `supportedLanguages`: Korean, German takes positions 5 and
    // 1.
    const auto position = static_cast<size_t>(language);
    chosen.push_back(position < all.size() ? all[position] : "");
  }
  return chosen;
}

std::map<std::string, Texts> GetLanguagesStartsWith(std::string_view key) { return Search(key, true); }
std::map<std::string, Texts> GetLanguagesContains(std::string_view key) { return Search(key, false); }

void Initialize(std::vector<LocalizationAsset> inputFiles) {
  // Texts already imported stay in use until `Refresh`.
  Engine::Service<Table>().inputFiles = std::move(inputFiles);
}

void Refresh() {
  Engine::Log::Info("Refreshing localization...");
  Engine::Service<Table>().languageStrings.clear();
  FilledTable();
}

}  // namespace LocalizationImporter
}  // namespace LanguageLocalization::Core
