/*
 * Maps file keys to paths below one content folder and hands out those paths directly, with no
 * download or cache in between. Lookups and processing go through the same path check, so a
 * refused key looks like a missing file. Listing uses that check for the directory and then walks
 * the folder on a pooled thread.
 */
#include "services/files/file_client.h"
#include "services/files/preprocess.h"

namespace Services {

REGISTER_ENUM(InitializationState, "InitializationState", NotInitialized, NoInternet, Initializing, Initialized,
              Failed);
REGISTER_ENUM(FileState, "FileState", None, Ready, Downloading, RequireUpdate);

namespace {

namespace fs = std::filesystem;
using Engine::CancellationToken;
using Engine::Task;

// Keys are relative to `base`, not to the listed folder, so they can be passed back to the client.
// With base "/c/data" and folder "/c/data/a", the file "/c/data/a/b.json" gives "a/b.json".
Task<std::vector<std::string>> ListBelow(fs::path folder, fs::path base, CancellationToken token) {
  co_await Engine::ResumeOnPool();
  token.ThrowIfCancelled();
  std::vector<std::string> keys;
  // The iterator would throw on a missing folder. The empty path that stands for a refused
  // directory ends here too.
  if (!fs::is_directory(folder)) co_return keys;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) keys.push_back(entry.path().lexically_relative(base).generic_string());
  }
  // Directory iteration has no defined order.
  std::ranges::sort(keys);
  co_return keys;
}

/// Serves files straight from a folder, for development. A key that would leave the folder is logged and names nothing.
class DirectoryFileClient : public ScriptableFileClient {
 public:
  static void Describe(Engine::TypeBuilder<DirectoryFileClient>& type) {
    type.Base<ScriptableFileClient>().Field("_basePath", &DirectoryFileClient::_basePath, Engine::Required);
  }

  Task<> InitializeAsync(bool, CancellationToken token) override { co_await Engine::Milliseconds(1000, token); }

  Task<std::optional<fs::path>> GetFileAsync(GetFileParameters parameters, CancellationToken) override {
    co_return FileOf(parameters.Key);
  }

  Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess, CancellationToken token) override {
    const std::optional<fs::path> file = FileOf(key);
    if (file) co_await PreprocessInPlace(*file, std::move(preprocess), token);
    co_return file.has_value();
  }

  Task<FileState> GetFileState(std::string, CancellationToken) override { co_return FileState::Ready; }

  Task<std::vector<std::string>> ListFilesAsync(std::string directory, CancellationToken token) override {
    return ListBelow(PathOf(directory).value_or(fs::path()), Base(), token);
  }

  Task<> DeleteCache() override { return {}; }

 private:
  /// A relative folder lies in the content.
  fs::path Base() const { return Engine::Content::Folder() / _basePath; }

  // The key is normalized before the test, so dots in the middle count: "a/../b" becomes "b",
  // while "a/../../b" becomes "../b" and is refused. A leading slash is dropped.
  std::optional<fs::path> PathOf(const std::string& key) const {
    const fs::path inside = fs::path(key).relative_path().lexically_normal();
    if (key.find('\0') == key.npos && (inside.empty() || *inside.begin() != "..")) return Base() / inside;
    Engine::Log::Error("{} refuses the key {}, which leaves its folder", GetType().Name(), key);
    return std::nullopt;
  }

  // With an error code, a path that can't be examined counts as no file instead of throwing.
  std::optional<fs::path> FileOf(const std::string& key) const {
    const std::optional<fs::path> path = PathOf(key);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored) ? path : std::nullopt;
  }

  std::string _basePath;
};
REGISTER_TYPE(DirectoryFileClient, "DirectoryFileClient");

}  // namespace
}  // namespace Services
