#pragma once

#include "engine/engine.h"

namespace Services {

enum class InitializationState { NotInitialized, NoInternet, Initializing, Initialized, Failed };

/// `RequireUpdate`: there is a local copy, but the server's differs.
enum class FileState { None, Ready, Downloading, RequireUpdate };

/// Bytes received so far, and bytes expected.
using ProgressDelegate = std::function<void(std::uint64_t progress, std::uint64_t total)>;
/// Yields the processed file: the same path if it worked in place, else a new file that replaces the cached one.
using PreprocessDelegate =
    std::function<Engine::Task<std::filesystem::path>(std::filesystem::path file, Engine::CancellationToken token)>;

struct GetFileParameters {
  explicit GetFileParameters(std::string key) : Key(std::move(key)) {}

  std::string Key;
  ProgressDelegate ProgressCallback;
  PreprocessDelegate Preprocess;
};

/// A file is needed that can't be had offline.
struct InternetNotReachableException : std::runtime_error {
  explicit InternetNotReachableException(const std::string& message = "the internet is not reachable")
      : std::runtime_error(message) {}
};

/// Data files by key, a relative path such as "CrossPromo/config.json".
class IFileClient {
 public:
  virtual ~IFileClient() = default;

  Engine::Event<InitializationState> InitStateChanged;

  virtual InitializationState InitState() const = 0;
  virtual Engine::Task<> InitializeAsync(bool force, Engine::CancellationToken token) = 0;
  /// The path of an up-to-date local copy, if there is such a file.
  virtual Engine::Task<std::optional<std::filesystem::path>> GetFileAsync(GetFileParameters parameters,
                                                                          Engine::CancellationToken token) = 0;
  /// Whether there was a local copy to process.
  virtual Engine::Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                         Engine::CancellationToken token) = 0;
  virtual Engine::Task<FileState> GetFileState(std::string key, Engine::CancellationToken token) = 0;
  /// The keys below `directory`, at any depth.
  virtual Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory,
                                                                Engine::CancellationToken token) = 0;
  virtual Engine::Task<> DeleteCache() = 0;
};

/// A client that content can point at without knowing its kind.
class ScriptableFileClient : public Engine::Asset, public IFileClient {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableFileClient>& type) { type.Base<Engine::Asset>(); }

  InitializationState InitState() const override { return _initState; }

 protected:
  void SetInitState(InitializationState state) { _initState = state; }
  void SendInitStateChanged(InitializationState state) const { InitStateChanged.Raise(state); }

 private:
  InitializationState _initState = InitializationState::NotInitialized;
};

}  // namespace Services
