#pragma once

#include <ostream>

#include "engine/engine.h"

namespace Services {

/// Downloaded files under random names, with an index of each one's key and published hash. Use it from the main
/// thread; it reads and writes the index on the pool.
class FileCacheService : public Engine::Tracked {
 public:
  struct CacheEntry {
    static void Describe(Engine::TypeBuilder<CacheEntry>& type);

    /// `FileBytes` as a UUID whose first three groups are little-endian.
    std::string FileName() const;

    std::string Key, Hash;
    std::vector<std::uint8_t> FileBytes;
  };

  struct FileInfo {
    std::filesystem::path path;
    std::string hash;
  };

  /// The exclusive lease on one key, until it is released or destroyed.
  class Handle {
   public:
    Handle(FileCacheService& cache, std::string key) : _cache(cache), _key(std::move(key)) {}
    Handle(Handle&& other) noexcept : _cache(std::exchange(other._cache, nullptr)), _key(std::move(other._key)) {}
    ~Handle() { Release(); }

    const std::string& Key() const { return _key; }
    void Release();

   private:
    Engine::Ref<FileCacheService> _cache;
    std::string _key;
  };

  using Writer = std::function<Engine::Task<>(std::shared_ptr<std::ostream> file)>;

  explicit FileCacheService(const std::filesystem::path& folder);
  /// Saves what the automatic save hasn't yet.
  ~FileCacheService() override;

  Engine::Task<Handle> GetHandleAsync(std::string key, Engine::CancellationToken token);
  std::optional<FileInfo> GetFileInfo(const Handle& handle) const;
  /// The key keeps its old file until the new one is complete, and if `writeData` fails or writes nothing.
  Engine::Task<> AddFileAsync(const Handle& handle, Writer writeData, std::string hash);
  void RemoveFile(const Handle& handle);
  Engine::Task<std::vector<std::string>> GetLocalKeys(std::function<bool(const std::string&)> isValid,
                                                      Engine::CancellationToken token);
  Engine::Task<> DeleteAllCachedFiles();

 private:
  Engine::Task<> ReadIndex();
  Engine::Wait IndexRead(Engine::CancellationToken token) const;
  Engine::Task<> SaveAutomatically();
  Engine::Task<> Save();
  std::string IndexText() const;
  std::filesystem::path PathOf(const CacheEntry& entry) const { return _cacheDirectory / entry.FileName(); }

  std::filesystem::path _cacheDirectory, _cacheFilePath;
  std::map<std::string, CacheEntry> _entries;
  std::set<std::string> _handles;
  /// Replaced files that the index on disk still names.
  std::vector<std::filesystem::path> _replaced;
  bool _requiresSave = false;
  Engine::Task<> _readCacheFileTask, _saveTask;
};

}  // namespace Services
