#pragma once

#include "services/files/file_cache_service.h"
#include "services/files/file_client.h"

namespace Services {

/// What the data server publishes: where its files are, and a hash of each that changes when the file does.
struct DataHostingConfig {
  struct FileInfo {
    static void Describe(Engine::TypeBuilder<FileInfo>& type);

    std::string Key, Hash;
  };

  static void Describe(Engine::TypeBuilder<DataHostingConfig>& type);

  std::string BaseUrl;
  std::vector<FileInfo> FileInfos;
};

/// Answers each key from the disk cache, after downloading the file if the server has published another hash for it.
/// Main thread only.
class WebFileClient : public Engine::Tracked, public IFileClient {
 public:
  static constexpr std::size_t MaxDownloads = 4;

  WebFileClient(std::string configFileUrl, const std::filesystem::path& cacheDirectory, int timeoutSeconds = 30);

  std::string GetPath(const std::string& key) const { return _basePath + "/" + key; }

  InitializationState InitState() const override { return _initState; }
  Engine::Task<> InitializeAsync(bool force, Engine::CancellationToken token) override;
  Engine::Task<std::optional<std::filesystem::path>> GetFileAsync(GetFileParameters parameters,
                                                                  Engine::CancellationToken token) override;
  Engine::Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                 Engine::CancellationToken token) override;
  Engine::Task<FileState> GetFileState(std::string key, Engine::CancellationToken token) override;
  Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory,
                                                        Engine::CancellationToken token) override;
  Engine::Task<> DeleteCache() override { return _cacheService.DeleteAllCachedFiles(); }

 private:
  void SetInitState(InitializationState state);
  Engine::Task<> ReadHostingConfig();
  std::optional<std::string> PublishedHash(const std::string& key) const;
  /// False, and logged, if it failed.
  Engine::Task<bool> Download(const FileCacheService::Handle& handle, std::string hash, ProgressDelegate progress,
                              Engine::CancellationToken token);

  std::string _basePath, _configFileUrl;
  int _timeoutSeconds;
  FileCacheService _cacheService;
  /// In the server's order.
  std::vector<DataHostingConfig::FileInfo> _existingObjects;
  std::set<std::string> _downloading;
  Engine::Task<> _updateExistingTask;
  InitializationState _initState = InitializationState::NotInitialized;
};

/// A web client as content would hold one, for a data server named at launch.
Engine::Ref<ScriptableFileClient> CreateScriptableWebFileClient(std::string configFileUrl, std::string cacheSubfolder);

}  // namespace Services
