/*
 * Downloads tables of texts per language, lays each over a shared default table, and puts the text
 * for a key on screen. A changed key goes from `TranslatedText` through
 * `TranslationSystem::Instance()` to the translator, which answers from a finished table, joins a
 * running load, or starts one. Finished tables stay in `_translationDatas`, while `_initTasks`
 * holds a language only during its load. Shared loads get an empty token, so a caller who cancels
 * gives up only its own request.
 */
#include "crosspromo/translations.h"

#include "engine/text/right_to_left.h"
#include "services/build_kind.h"
#include "services/files/load_json.h"

namespace CrossPromo {

using Engine::Task;
using Table = Translator::Table;

void TranslationData::TranslationEntry::Describe(Engine::TypeBuilder<TranslationEntry>& type) {
  type.Field("Key", &TranslationEntry::Key).Field("Translation", &TranslationEntry::Translation);
}

void TranslationData::Describe(Engine::TypeBuilder<TranslationData>& type) {
  type.Field("Entries", &TranslationData::Entries);
}

// Duplicates are kept. `TryGetTranslation` stops at the first match, so for a key in both tables
// the text already here wins.
void TranslationData::Add(const TranslationData& other) {
  Entries.insert(Entries.end(), other.Entries.begin(), other.Entries.end());
}

bool TranslationData::TryGetTranslation(std::string_view key, std::string& translation) const {
  for (const TranslationEntry& entry : Entries) {
    if (entry.Key == key) {
      translation = entry.Translation;
      return true;
    }
  }
  return false;
}

void Translator::Describe(Engine::TypeBuilder<Translator>& type) {
  type.Base<Engine::Asset>()
      .Field("DefaultTranslationFile", &Translator::DefaultTranslationFile)
      .Field("TranslationFolders", &Translator::TranslationFolders)
      .Field("FileClient", &Translator::FileClient)
      .Field("DevelopmentFileClient", &Translator::DevelopmentFileClient);
}
REGISTER_TYPE(Translator, "CrossPromo.Translator");

Services::IFileClient* Translator::Client() const {
  Services::IFileClient* client = Services::IsDevelopmentBuild ? DevelopmentFileClient.Get() : FileClient.Get();
  if (!client) throw Engine::ArgumentNull("FileClient");
  return client;
}

namespace {

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

// The table is held by reference across the awaits, so the caller has to keep it alive until this
// task ends.
Task<> Translator::LoadFiles(Table& table, std::string fileName, Engine::CancellationToken token, bool log) {
  // The loop runs over a copy, because `TranslationFolders` is public and could change while a
  // file is awaited, which would break the iteration.
  for (const std::string& folder : std::vector(TranslationFolders)) {
    const std::string key = Trimmed(folder) + "/" + fileName;
    const auto loaded = co_await Services::LoadObjectFromJsonAsync<TranslationData>(Client(), key, token);
    if (!loaded) continue;
    for (const TranslationData::TranslationEntry& entry : loaded->Entries) {
      if (log) Engine::Log::Info("{}: {}", entry.Key, entry.Translation);
      // Overwrites, so the last folder wins, and within one file the last entry of a key.
      table[entry.Key] = entry.Translation;
    }
  }
}

Task<std::shared_ptr<const Table>> Translator::GetFallbackData(Engine::CancellationToken token) {
  auto table = std::make_shared<Table>();
  co_await LoadFiles(*table, DefaultTranslationFile, token, false);
  co_return table;
}

Task<std::shared_ptr<const Table>> Translator::InitializeAsync(Engine::SystemLanguage language,
                                                               Engine::CancellationToken token) {
  // One default table serves every language. A failed attempt is not kept: the next load starts it
  // again.
  if (!_getFallback || _getFallback->HasFailed()) _getFallback = GetFallbackData({});
  const std::shared_ptr<const Table> fallback = co_await Task(*_getFallback);
  // The default table is shared, so the language is laid over a copy. With defaults a=1, b=2 and a
  // file that has only b=3, the result is a=1, b=3.
  auto table = std::make_shared<Table>(*fallback);
  co_await LoadFiles(*table, Engine::EnumName(language) + ".json", token, true);
  co_return table;
}

Task<std::shared_ptr<const Table>> Translator::LoadRegistered(Engine::SystemLanguage language) {
  try {
    const std::shared_ptr<const Table> table = co_await InitializeAsync(language, {});
    // Stored before the running load is forgotten, so a request finds one or the other. If nothing
    // had to be waited for, `StartLoad` has not registered the load yet and erasing does nothing.
    _translationDatas[language] = table;
    _initTasks.erase(language);
    co_return table;
  } catch (...) {
    // A failed load left in the map would hand its old failure to later requests.
    _initTasks.erase(language);
    throw;
  }
}

Task<std::shared_ptr<const Table>> Translator::StartLoad(Engine::SystemLanguage language) {
  Task<std::shared_ptr<const Table>> load = LoadRegistered(language);
  // Registered while it runs, so that everyone who asks meanwhile shares this one load; one that ended at once, as
  // offline, is not, so that the next request tries again.
  if (!load.IsDone()) _initTasks.emplace(language, load);
  return load;
}

Task<std::optional<std::string>> Translator::GetTranslationAsync(Engine::SystemLanguage language, std::string key,
                                                                 Engine::CancellationToken token) {
  std::shared_ptr<const Table> table;
  if (const auto stored = _translationDatas.find(language); stored != _translationDatas.end()) {
    table = stored->second;
  } else if (const auto running = _initTasks.find(language); running != _initTasks.end()) {
    // Awaits a copy of the task, because `LoadRegistered` erases the map's entry while this
    // request is still waiting.
    table = co_await Task(running->second);
  } else {
    table = co_await StartLoad(language);
  }
  // The load doesn't know this token. A cancelled request still waits for the load to end, then
  // throws here, and the table stays for others.
  token.ThrowIfCancelled();
  const auto found = table->find(key);
  if (found == table->end()) co_return std::nullopt;
  co_return found->second;
}

Task<bool> Translator::PreloadLanguageAsync(Engine::SystemLanguage language) {
  if (_translationDatas.contains(language)) co_return true;
  // Awaited inside the `try`, so a missing connection is caught for a joined load as well as for a
  // new one. Other failures reach the caller.
  try {
    if (const auto running = _initTasks.find(language); running != _initTasks.end()) {
      co_return co_await Task(running->second) != nullptr;
    }
    co_return co_await StartLoad(language) != nullptr;
  } catch (const Services::InternetNotReachableException&) {
    Engine::Log::Warning("Could not fetch translations for {} because there is no connection!",
                         Engine::EnumName(language));
  }
  // Nothing was loaded, so the answer is no: a caller told yes would count on texts that aren't there.
  co_return false;
}

TranslationSystem* TranslationSystem::Instance() {
  if (auto* system = Engine::Runtime::Current().Find<TranslationSystem>()) return system;
  const auto translator = Engine::Assets::Load<Translator>("Translator");
  if (!translator) {
    Engine::Log::Error("Could not find a scriptable of type translator with name Translator in Resources");
    return nullptr;
  }
  return &Engine::Runtime::Current().Provide(std::make_unique<TranslationSystem>(translator));
}

void TranslatedText::Describe(Engine::TypeBuilder<TranslatedText>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_key", &TranslatedText::_key)
      .Field("_text", &TranslatedText::_text, Engine::FromSelf)
      .Method("UpdateKey", &TranslatedText::UpdateKey)
      .Property("Key", &TranslatedText::Key);
}
REGISTER_TYPE(TranslatedText, "CrossPromo.TranslatedText");

// Blanks the text at once and looks the new key up in the background; an empty key just leaves it
// blank.
void TranslatedText::UpdateKey(std::string newKey) {
  _key = newKey;
  if (_text) _text->SetText("");
  // The earlier lookup is cancelled first: it could otherwise end last and show the old key's text.
  if (_tokenSource) _tokenSource->Cancel();
  _tokenSource.reset();
  if (newKey.empty()) return;
  // `LookUp` uses the instance without a check, so a missing one has to stop here.
  if (!TranslationSystem::Instance()) {
    Engine::Log::Error("No translation system!");
    return;
  }
  _tokenSource.emplace();
  LookUp(std::move(newKey), _tokenSource->Token());
}

Task<> TranslatedText::LookUp(std::string key, Engine::CancellationToken token) {
  try {
    const std::optional<std::string> text = co_await TranslationSystem::Instance()->GetTranslator().GetTranslationAsync(
        Engine::Service<Engine::Device>().Language(), key, token);
    // A new key or `OnDestroy` may have cancelled during the wait, and then `_text` must not be
    // touched. A key without a translation shows as empty.
    token.ThrowIfCancelled();
    // Right-to-left texts are shaped for display, as every text of the game is.
    if (_text) _text->SetText(Engine::ShapeRightToLeft(text.value_or("")));
  } catch (const Engine::Cancelled&) {
  } catch (const Services::InternetNotReachableException&) {
    // Offline the text stays empty; that is no fault of the game's.
  }
}

void TranslatedText::OnDestroy() {
  if (_tokenSource) _tokenSource->Cancel();
}

}  // namespace CrossPromo
