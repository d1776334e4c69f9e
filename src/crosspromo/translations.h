#pragma once

#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "services/files/file_client.h"

namespace CrossPromo {

/// One downloaded table of texts by key.
struct TranslationData {
  struct TranslationEntry {
    static void Describe(Engine::TypeBuilder<TranslationEntry>& type);
    std::string Key, Translation;
  };

  static void Describe(Engine::TypeBuilder<TranslationData>& type);

  void Add(const TranslationData& other);
  /// The first entry of that key.
  bool TryGetTranslation(std::string_view key, std::string& translation) const;

  std::vector<TranslationEntry> Entries;
};

/// The promotions' own texts, downloaded per language and laid over a default table: the asset "Translator".
class Translator : public Engine::Asset {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  static void Describe(Engine::TypeBuilder<Translator>& type);

  /// None when the key has no text. The client's failures, such as no connection, reach the caller.
  Engine::Task<std::optional<std::string>> GetTranslationAsync(Engine::SystemLanguage language, std::string key,
                                                               Engine::CancellationToken token);
  /// Whether the language's table is loaded; false, with a warning, without a connection.
  Engine::Task<bool> PreloadLanguageAsync(Engine::SystemLanguage language);
  Engine::Task<std::shared_ptr<const Table>> InitializeAsync(Engine::SystemLanguage language,
                                                             Engine::CancellationToken token);
  Engine::Task<std::shared_ptr<const Table>> GetFallbackData(Engine::CancellationToken token);

  std::string DefaultTranslationFile;
  std::vector<std::string> TranslationFolders;
  Engine::Ref<Services::ScriptableFileClient> FileClient, DevelopmentFileClient;

 private:
  Services::IFileClient* Client() const;
  /// Each folder's file of that name, in order, each laid over the table.
  Engine::Task<> LoadFiles(Table& table, std::string fileName, Engine::CancellationToken token, bool log);
  Engine::Task<std::shared_ptr<const Table>> LoadRegistered(Engine::SystemLanguage language);
  Engine::Task<std::shared_ptr<const Table>> StartLoad(Engine::SystemLanguage language);

  std::map<Engine::SystemLanguage, std::shared_ptr<const Table>> _translationDatas;
  std::map<Engine::SystemLanguage, Engine::Task<std::shared_ptr<const Table>>> _initTasks;
  std::optional<Engine::Task<std::shared_ptr<const Table>>> _getFallback;
};

/// Finds the translator: `TranslationSystem::Instance()`.
class TranslationSystem : public Engine::Tracked {
 public:
  /// Null, logged, without the asset; the next call looks again.
  static TranslationSystem* Instance();

  explicit TranslationSystem(Engine::Ref<Translator> translator) : _translator(translator) {}
  Translator& GetTranslator() const { return *_translator; }

 private:
  Engine::Ref<Translator> _translator;
};

/// Shows the translation of a key in the device's language.
class TranslatedText : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<TranslatedText>& type);

  void UpdateKey(std::string newKey);
  const std::string& Key() const { return _key; }

 private:
  void OnFirstFrame() override { UpdateKey(_key); }
  void OnDestroy() override;
  Engine::Task<> LookUp(std::string key, Engine::CancellationToken token);

  std::string _key = "translation_key";
  Engine::Ref<Engine::Text> _text;
  std::optional<Engine::CancellationSource> _tokenSource;
};

}  // namespace CrossPromo
