/*
 * Keeps downloaded files in one folder and maps each key to its file through an index held in
 * memory and saved as JSON. A caller first takes the lease on a key, then looks up, adds or
 * removes its file with that handle. Changes only mark the index as dirty, and a loop writes it
 * about once a second. A replaced file stays on disk until an index that no longer names it has
 * been written, so the index on disk and the files still agree if the game ends between two saves.
 */
#include "services/files/file_cache_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/platform/files.h"
#include "engine/reflect/json.h"

namespace Services {
namespace {

namespace fs = std::filesystem;
using CacheEntry = FileCacheService::CacheEntry;

constexpr std::size_t IdentifierSize = 16;

// The JSON root of the index; the entries carry their own keys, so the map is rebuilt from a plain
// list.
struct CacheFile {
  static void Describe(Engine::TypeBuilder<CacheFile>& type) { type.Field("Entries", &CacheFile::Entries); }

  std::vector<CacheEntry> Entries;
};

/// A version-4 UUID. Not from the game's seeded source, which would repeat names from run to run.
std::vector<std::uint8_t> NewIdentifier() {
  std::random_device draw;
  std::vector<std::uint8_t> bytes(IdentifierSize);
  std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(draw()); });
  // The version digit goes into byte 7, not 6, because `FileName` prints the third group with its
  // bytes swapped. 0xab becomes 0x4b here, and in byte 8 0xff becomes 0xbf.
  bytes[7] = (bytes[7] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  return bytes;
}

void Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  // Under a file in place of the folder, there is nothing to delete.
  if (error && error != std::errc::not_a_directory)
    Engine::Log::Error("Could not delete {}: {}", path.string(), error.message());
}

/// Deletes its file unless told to keep it, also when the task that writes it is abandoned.
struct Unfinished {
  // An empty path means that the file is to be kept.
  ~Unfinished() {
    if (!path.empty()) Delete(path);
  }

  fs::path path;
};

// A missing index gives no entries. An entry whose file is gone is dropped, and an empty file is
// deleted along with its entry. An exception, such as one from a malformed identifier, ends the
// reading but keeps the entries accepted before it.
Engine::Task<std::vector<CacheEntry>> ReadEntries(fs::path index) {
  co_await Engine::ResumeOnPool();
  std::vector<CacheEntry> entries;
  try {
    const std::optional<std::string> text = Engine::Files::ReadText(index);
    const CacheFile file = text ? Engine::Json::Read<CacheFile>(*text) : CacheFile();
    for (const CacheEntry& entry : file.Entries) {
      const fs::path path = index.parent_path() / entry.FileName();
      if (!fs::exists(path)) continue;
      if (fs::file_size(path) > 0)
        entries.push_back(entry);
      else
        Delete(path);
    }
  } catch (const std::exception& error) {
    Engine::Log::Error("Exception while reading cache file:{}", error.what());
  }
  co_return entries;
}

// The replaced files go only after the new index is written. If that fails, the old index still
// names them and they must stay.
bool WriteIndex(const fs::path& index, const std::string& text, const std::vector<fs::path>& replaced) {
  try {
    Engine::Files::Write(index, text);
  } catch (const Engine::IoError& error) {
    Engine::Log::Error("{}", error.what());
    return false;
  }
  std::ranges::for_each(replaced, Delete);
  return true;
}

// Takes copies, because the cache may change on the main thread while the pool writes.
Engine::Task<bool> WriteIndexOnPool(fs::path index, std::string text, std::vector<fs::path> replaced) {
  co_await Engine::ResumeOnPool();
  co_return WriteIndex(index, text, replaced);
}

/// The size of the file, once all of it is on the disk.
Engine::Task<std::uintmax_t> Finish(std::shared_ptr<std::ofstream> file, fs::path path) {
  co_await Engine::ResumeOnPool();
  file->close();
  // A stream gives no access to its descriptor, so the file is opened again just to sync it.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
  if (descriptor >= 0) close(descriptor);
  // A stream's error state sticks, so a write that failed earlier is noticed here as well as a
  // failed close.
  if (!*file || !synced) throw Engine::IoError("Could not write " + path.string());
  co_return fs::file_size(path);
}

}  // namespace

void CacheEntry::Describe(Engine::TypeBuilder<CacheEntry>& type) {
  type.Field("Key", &CacheEntry::Key).Field("Hash", &CacheEntry::Hash).Field("FileBytes", &CacheEntry::FileBytes);
}

std::string CacheEntry::FileName() const {
  constexpr int Dash = -1;
  if (FileBytes.size() != IdentifierSize) throw std::invalid_argument("a file identifier must have 16 bytes");
  std::string name;
  // The bytes 00 to 0f give "03020100-0504-0706-0809-0a0b0c0d0e0f".
  for (const int i : {3, 2, 1, 0, Dash, 5, 4, Dash, 7, 6, Dash, 8, 9, Dash, 10, 11, 12, 13, 14, 15}) {
    name += i == Dash ? "-" : fmt::format("{:02x}", FileBytes[i]);
  }
  return name;
}

// The exchange makes a second release do nothing, and a handle that was moved from has no cache to
// release.
void FileCacheService::Handle::Release() {
  if (FileCacheService* cache = std::exchange(_cache, nullptr)) cache->_handles.erase(_key);
}

FileCacheService::FileCacheService(const fs::path& folder)
    : _cacheDirectory(folder / "CacheFilesV2"), _cacheFilePath(_cacheDirectory / "CacheFile.json") {
  // A folder that can't be made (a file in its place, no permission) must not take the files service down for good:
  // the cache starts empty, and each download then fails as a failed download does, and is tried again later.
  std::error_code error;
  // The result is true only if the folder is new, and then there is no index to read.
  const bool created = fs::create_directories(_cacheDirectory, error);
  if (error) {
    Engine::Log::Error("Could not create the cache folder {}: {}", _cacheDirectory.string(), error.message());
  } else if (!created) {
    _readCacheFileTask = ReadIndex();
  }
  SaveAutomatically();
}

FileCacheService::~FileCacheService() {
  std::error_code ignored;
  // Not beside a save in flight, which might land after this one.
  if (_requiresSave && _saveTask.IsDone() && fs::exists(_cacheDirectory, ignored)) {
    WriteIndex(_cacheFilePath, IndexText(), _replaced);
  }
}

Engine::Task<> FileCacheService::ReadIndex() {
  const std::vector<CacheEntry> entries = co_await ReadEntries(_cacheFilePath);
  // If the index lists a key twice, the first entry wins.
  for (const CacheEntry& entry : entries) _entries.try_emplace(entry.Key, entry);
}

Engine::Wait FileCacheService::IndexRead(Engine::CancellationToken token) const {
  return Engine::Until([this] { return _readCacheFileTask.IsDone(); }, std::move(token));
}

// Waits for the index first, so that a holder of the lease doesn't mistake an unread entry for a
// missing one. The insertion both tests and claims the key: it fails while another handle holds
// it, and is tried again each frame.
Engine::Task<FileCacheService::Handle> FileCacheService::GetHandleAsync(std::string key,
                                                                        Engine::CancellationToken token) {
  co_await IndexRead(token);
  while (!_handles.insert(key).second) co_await Engine::NextFrame(token);
  co_return Handle(*this, std::move(key));
}

std::optional<FileCacheService::FileInfo> FileCacheService::GetFileInfo(const Handle& handle) const {
  const auto entry = _entries.find(handle.Key());
  // The file may have been deleted from outside, so an entry alone doesn't prove that there is a
  // copy.
  if (entry == _entries.end() || !fs::exists(PathOf(entry->second))) return std::nullopt;
  return FileInfo{PathOf(entry->second), entry->second.Hash};
}

// Writes to a new random name and switches the entry only once the file is complete and synced.
// Until then a failure leaves the old entry untouched.
Engine::Task<> FileCacheService::AddFileAsync(const Handle& handle, Writer writeData, std::string hash) {
  const CacheEntry entry{handle.Key(), std::move(hash), NewIdentifier()};
  // Where the folder can't be made, creating the file below fails as a download does.
  std::error_code ignored;
  fs::create_directories(_cacheDirectory, ignored);
  // Set up before the file is created, so that each exit by exception below deletes the partial
  // file.
  Unfinished unfinished{PathOf(entry)};
  const auto file = std::make_shared<std::ofstream>(unfinished.path, std::ios::binary);
  if (!*file) throw Engine::IoError("Could not create " + unfinished.path.string());
  co_await writeData(file);
  const std::uintmax_t size = co_await Finish(file, unfinished.path);
  if (size == 0) throw Engine::IoError("Downloaded " + entry.Key + " but stream size is 0!");

  // From here the file is kept. No step below suspends, so other main-thread code can't see the
  // entry half switched.
  unfinished.path.clear();
  if (const auto old = _entries.find(entry.Key); old != _entries.end()) _replaced.push_back(PathOf(old->second));
  _entries[entry.Key] = entry;
  _requiresSave = true;
}

void FileCacheService::RemoveFile(const Handle& handle) {
  // The file goes at once, though the index on disk names it until the next save. `ReadEntries`
  // skips such an entry.
  if (const auto entry = _entries.extract(handle.Key())) {
    _requiresSave = true;
    Delete(PathOf(entry.mapped()));
  }
}

Engine::Task<std::vector<std::string>> FileCacheService::GetLocalKeys(std::function<bool(const std::string&)> isValid,
                                                                      Engine::CancellationToken token) {
  co_await IndexRead(token);
  std::vector<std::string> keys;
  for (const auto& [key, entry] : _entries) {
    if (isValid(key)) keys.push_back(key);
  }
  co_return keys;
}

Engine::Task<> FileCacheService::DeleteAllCachedFiles() {
  co_await IndexRead({});
  // The map is emptied before the files go, so no entry outlives its file.
  for (const auto& [key, entry] : std::exchange(_entries, {})) Delete(PathOf(entry));
  while (!_saveTask.IsDone()) co_await Engine::NextFrame();
  // The wait above keeps two saves from writing the index at once. Storing the task lets the
  // automatic save and the destructor see that this one is running.
  _saveTask = Save();
  co_await Engine::Task<>(_saveTask);
}

Engine::Task<> FileCacheService::SaveAutomatically() {
  while (true) {
    co_await Engine::Milliseconds(1000);
    // A save before the index is read would overwrite it with an incomplete map.
    if (_requiresSave && _readCacheFileTask.IsDone() && _saveTask.IsDone()) _saveTask = Save();
  }
}

Engine::Task<> FileCacheService::Save() {
  if (!fs::exists(_cacheDirectory)) {
    _entries.clear();
    Engine::Log::Info("Cache directory was deleted, cleaning entries!!");
    co_return;
  }
  // Cleared before the write, so that a change made during it sets the flag again and gets a save
  // of its own.
  _requiresSave = false;
  // Files replaced during the write are appended behind these and aren't covered by this index.
  // With two at the start and a third added meanwhile, the first two are dropped and the third
  // waits for the next save.
  const std::size_t replaced = _replaced.size();
  const bool written = co_await WriteIndexOnPool(_cacheFilePath, IndexText(), _replaced);
  if (written)
    _replaced.erase(_replaced.begin(), _replaced.begin() + replaced);
  else
    _requiresSave = true;
}

std::string FileCacheService::IndexText() const {
  CacheFile file;
  for (const auto& [key, entry] : _entries) file.Entries.push_back(entry);
  return Engine::Json::Write(file);
}

}  // namespace Services
