/*
 * Serves files that a hosting configuration lists by key and hash, keeping copies in a
 * `FileCacheService`. A first request fetches the configuration, then takes the key's lease,
 * compares the recorded hash with the published one and downloads only if they differ. Offline it
 * falls back on what the cache has. The list, the base address and the state are replaced together
 * by one shared read, which concurrent callers join. The scriptable client wraps all this for
 * content and creates it on first use.
 */
#include "services/files/web_file_client.h"

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "services/files/http.h"
#include "services/files/preprocess.h"

namespace Services {
namespace {

using Engine::CancellationToken;
using Engine::Task;
using FilePath = std::filesystem::path;

// 16 shifted by 20 bits is 16,777,216 bytes. The configuration is collected in memory, so its size
// needs a bound.
constexpr std::size_t MaxConfigBytes = 16 << 20;

bool IsReachable() { return Engine::Service<Engine::Device>().IsReachable(); }

Task<DataHostingConfig> FetchConfig(std::string url, int timeoutSeconds) {
  const auto body = std::make_shared<std::string>();
  Http::Request request{.url = std::move(url), .timeoutSeconds = timeoutSeconds};
  request.write = [body](std::string_view bytes) {
    // Checked after each piece, so a body without a stated length is caught too. The exception
    // ends the request.
    if (body->append(bytes).size() > MaxConfigBytes) throw Http::Error("the configuration is too large");
  };
  // No caller's token is passed on, because several callers may be waiting for the same read.
  co_await Http::GetAsync(request, {});
  co_await Engine::ResumeOnPool();
  co_return Engine::Json::Read<DataHostingConfig>(*body);
}

/// The web client as content can hold it. It touches neither disk nor network before its first use.
class ScriptableWebFileClient : public ScriptableFileClient {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableWebFileClient>& type) {
    type.Base<ScriptableFileClient>()
        .Field("_configFileUrl", &ScriptableWebFileClient::_configFileUrl, Engine::Required)
        .Field("_cacheSubfolder", &ScriptableWebFileClient::_cacheSubfolder, Engine::Required);
  }

  Task<> InitializeAsync(bool force, CancellationToken token) override {
    return Client().InitializeAsync(force, token);
  }
  Task<std::optional<FilePath>> GetFileAsync(GetFileParameters parameters, CancellationToken token) override {
    return Client().GetFileAsync(std::move(parameters), token);
  }
  Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess, CancellationToken token) override {
    return Client().ProcessFile(std::move(key), std::move(preprocess), token);
  }
  Task<FileState> GetFileState(std::string key, CancellationToken token) override {
    return Client().GetFileState(std::move(key), token);
  }
  Task<std::vector<std::string>> ListFilesAsync(std::string directory, CancellationToken token) override {
    return Client().ListFilesAsync(std::move(directory), token);
  }
  Task<> DeleteCache() override { return Client().DeleteCache(); }

  // Must come before the first use: `Client` reads both fields once, when it creates the web
  // client.
  void Configure(std::string configFileUrl, std::string cacheSubfolder) {
    _configFileUrl = std::move(configFileUrl);
    _cacheSubfolder = std::move(cacheSubfolder);
  }

 private:
  WebFileClient& Client() {
    if (!_webClient) {
      _webClient.emplace(_configFileUrl, Engine::Files::DataFolder() / _cacheSubfolder);
      _webClient->InitStateChanged.Subscribe(this, [this](InitializationState state) {
        // The state is stored before the event goes out, so a listener that asks `InitState` gets
        // the new one.
        SetInitState(state);
        SendInitStateChanged(state);
      });
    }
    return *_webClient;
  }

  std::string _configFileUrl;
  std::string _cacheSubfolder = "WebFileClient";
  std::optional<WebFileClient> _webClient;
};
REGISTER_TYPE(ScriptableWebFileClient, "ScriptableWebFileClient");

// Called while the members are initialized, so a missing argument throws before the cache service
// makes a folder.
const FilePath& RequiredFolder(const std::string& configFileUrl, const FilePath& cacheDirectory) {
  if (configFileUrl.empty()) throw Engine::ArgumentNull("configFileUrl");
  if (cacheDirectory.empty()) throw Engine::ArgumentNull("cacheDirectory");
  return cacheDirectory;
}

}  // namespace

Engine::Ref<ScriptableFileClient> CreateScriptableWebFileClient(std::string configFileUrl, std::string cacheSubfolder) {
  const Engine::Ref<ScriptableWebFileClient> client = Engine::Assets::Create<ScriptableWebFileClient>(cacheSubfolder);
  client->Configure(std::move(configFileUrl), std::move(cacheSubfolder));
  return client;
}

void DataHostingConfig::FileInfo::Describe(Engine::TypeBuilder<FileInfo>& type) {
  type.Field("Key", &FileInfo::Key).Field("Hash", &FileInfo::Hash);
}

void DataHostingConfig::Describe(Engine::TypeBuilder<DataHostingConfig>& type) {
  type.Field("BaseUrl", &DataHostingConfig::BaseUrl).Field("FileInfos", &DataHostingConfig::FileInfos);
}

// The check reads the member because the parameter has been moved from, so `_configFileUrl` must
// be initialized before `_cacheService`.
WebFileClient::WebFileClient(std::string configFileUrl, const FilePath& cacheDirectory, int timeoutSeconds)
    : _configFileUrl(std::move(configFileUrl)),
      _timeoutSeconds(timeoutSeconds),
      _cacheService(RequiredFolder(_configFileUrl, cacheDirectory)) {}

void WebFileClient::SetInitState(InitializationState state) {
  // Listeners hear of changes only; setting the same state again is silent.
  if (std::exchange(_initState, state) != state) InitStateChanged.Raise(state);
}

// Callers that arrive during a read join it, also with `force`. A failed read doesn't throw: it
// leaves the state `Failed`, so a caller must check the state, and the next call tries again.
Task<> WebFileClient::InitializeAsync(bool force, CancellationToken) {
  if (_initState == InitializationState::Initialized && !force) co_return;
  if (!IsReachable()) {
    SetInitState(InitializationState::NoInternet);
    throw InternetNotReachableException();
  }
  if (_updateExistingTask.IsDone()) _updateExistingTask = ReadHostingConfig();
  co_await Task<>(_updateExistingTask);
}

Task<> WebFileClient::ReadHostingConfig() {
  _existingObjects.clear();
  SetInitState(InitializationState::Initializing);
  try {
    const DataHostingConfig config = co_await FetchConfig(_configFileUrl, _timeoutSeconds);
    // The views point into `config`, which isn't changed and outlives them.
    std::set<std::string_view> keys;
    for (const DataHostingConfig::FileInfo& info : config.FileInfos) {
      // Two entries for one key could carry different hashes, so such a configuration is refused.
      if (!keys.insert(info.Key).second) throw std::invalid_argument("the key " + info.Key + " is listed twice");
      _existingObjects.push_back(info);
    }
    _basePath = config.BaseUrl;
    // Last, because a listener may ask for files as soon as it hears of this state.
    SetInitState(InitializationState::Initialized);
  } catch (const Engine::Cancelled&) {
    // A cancellation is no fault of the configuration, so it isn't logged or counted as `Failed`.
    throw;
  } catch (const std::exception& error) {
    SetInitState(InitializationState::Failed);
    Engine::Log::Error("Failed to get hosting config{}", error.what());
  }
}

std::optional<std::string> WebFileClient::PublishedHash(const std::string& key) const {
  const auto found = std::ranges::find(_existingObjects, key, &DataHostingConfig::FileInfo::Key);
  return found != _existingObjects.end() ? std::optional(found->Hash) : std::nullopt;
}

// Offline and without a list, whatever copy the cache has is served unchecked. With a list, a copy
// is served at once only if its hash matches; otherwise the file is downloaded, or the call throws
// if offline.
Task<std::optional<FilePath>> WebFileClient::GetFileAsync(GetFileParameters parameters, CancellationToken token) {
  const std::string& key = parameters.Key;
  const bool reachable = IsReachable();
  const bool cacheOnly = !reachable && _initState != InitializationState::Initialized;
  if (!cacheOnly) co_await InitializeAsync(false, token);
  // Held to the end, preprocessing included. A second request for the key waits here, then finds
  // the finished copy and needs no download of its own.
  const FileCacheService::Handle handle = co_await _cacheService.GetHandleAsync(key, token);
  std::optional<FileCacheService::FileInfo> cached = _cacheService.GetFileInfo(handle);
  if (cacheOnly) co_return cached ? cached->path : throw InternetNotReachableException();

  if (const std::optional<std::string> published = PublishedHash(key)) {
    // The hash is the one recorded with the download, not computed from the file, so preprocessing
    // that changes the bytes doesn't cause another download.
    if (cached && cached->hash == *published) co_return cached->path;
    if (!reachable) throw InternetNotReachableException();
    const bool downloaded = co_await Download(handle, *published, parameters.ProgressCallback, token);
    // A caller that cancelled gets the cancellation, not the older copy that a failed download
    // falls back on.
    token.ThrowIfCancelled();
    // The copy from before has been through the preprocess already.
    if (!downloaded) co_return cached ? std::optional(cached->path) : std::nullopt;
    // Asked for again because the new copy has a new random name; the earlier path is that of the
    // replaced file.
    cached = _cacheService.GetFileInfo(handle);
    if (!cached) Engine::Log::Error("Just downloaded {} but file does not exist!", key);
  } else {
    Engine::Log::Warning("{} does not exist in {} dictionary! Init state is {} dictionary size is {}", key,
                         "_existingObjects", Engine::EnumName(_initState), _existingObjects.size());
  }
  if (!cached) co_return std::nullopt;
  if (parameters.Preprocess) co_await PreprocessInPlace(cached->path, parameters.Preprocess, token);
  co_return cached->path;
}

// Returns false after a logged failure and throws only on cancellation. The handle is taken by
// reference, so the caller must keep its lease until this ends.
Task<bool> WebFileClient::Download(const FileCacheService::Handle& handle, std::string hash, ProgressDelegate progress,
                                   CancellationToken token) {
  while (_downloading.size() >= MaxDownloads) co_await Engine::Milliseconds(200, token);
  const std::string& key = handle.Key();
  const Http::Request request{GetPath(key), nullptr, std::move(progress), _timeoutSeconds};
  // The stream exists only once the cache has created the file, so each call completes a copy of
  // the request with a writer for it.
  const FileCacheService::Writer writer = [request, token](std::shared_ptr<std::ostream> file) {
    Http::Request streamed = request;
    streamed.write = [file](std::string_view bytes) {
      // Throwing ends the request at once instead of receiving the rest for nothing.
      if (!file->write(bytes.data(), std::ssize(bytes))) throw Engine::IoError("Could not write a downloaded file");
    };
    return Http::GetAsync(std::move(streamed), token);
  };

  // Nothing suspends between the wait above and this line, so two waiting downloads can't both
  // take the last place. The lease keeps a key from being in the set twice.
  _downloading.insert(key);
  bool downloaded = false;
  try {
    co_await _cacheService.AddFileAsync(handle, writer, std::move(hash));
    downloaded = true;
  } catch (const Engine::Cancelled&) {
    _downloading.erase(key);
    throw;
  } catch (const std::exception& error) {
    Engine::Log::Error("{}", error.what());
  }
  _downloading.erase(key);
  co_return downloaded;
}

// Works on the cached copy alone and downloads nothing. The lease keeps the file from being
// replaced meanwhile.
Task<bool> WebFileClient::ProcessFile(std::string key, PreprocessDelegate preprocess, CancellationToken token) {
  const FileCacheService::Handle handle = co_await _cacheService.GetHandleAsync(std::move(key), token);
  const auto cached = _cacheService.GetFileInfo(handle);
  if (cached) co_await PreprocessInPlace(cached->path, std::move(preprocess), token);
  co_return cached.has_value();
}

Task<FileState> WebFileClient::GetFileState(std::string key, CancellationToken token) {
  // Asked before taking the lease, which the download holds: waiting for it would delay the answer
  // until the download is over.
  if (_downloading.contains(key)) co_return FileState::Downloading;
  const FileCacheService::Handle handle = co_await _cacheService.GetHandleAsync(key, token);
  const auto cached = _cacheService.GetFileInfo(handle);
  if (!cached) co_return FileState::None;
  while (!_updateExistingTask.IsDone()) co_await Engine::NextFrame(token);
  // The list is empty while the configuration is being read, hence the wait above. A recorded "a1"
  // against a published "b2" gives `RequireUpdate`; a key that isn't listed is compared with its
  // own hash and counts as `Ready`.
  co_return PublishedHash(key).value_or(cached->hash) == cached->hash ? FileState::Ready : FileState::RequireUpdate;
}

Task<std::vector<std::string>> WebFileClient::ListFilesAsync(std::string directory, CancellationToken token) {
  const std::function isInside = [directory](const std::string& key) { return key.starts_with(directory); };
  if (_initState != InitializationState::Initialized) {
    // Without a list, the cached keys are all that can be named offline.
    if (!IsReachable()) co_return co_await _cacheService.GetLocalKeys(isInside, token);
    co_await InitializeAsync(false, token);
    // `InitializeAsync` ignores its token, so a cancellation during it is noticed here.
    token.ThrowIfCancelled();
  }
  std::vector<std::string> keys;
  for (const DataHostingConfig::FileInfo& info : _existingObjects) {
    if (isInside(info.Key)) keys.push_back(info.Key);
  }
  co_return keys;
}

}  // namespace Services
