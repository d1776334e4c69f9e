#include "engine/platform/files.h"

#include "engine/async/scheduler.h"
#include "engine/engine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// What `Write` adds to a file's name for its temporary file; `mkostemp` fills in the letters.
constexpr std::string_view TemporarySuffix = ".tmp-XXXXXX";

bool IsTemporary(const std::string& name) {
  constexpr std::size_t Stem = TemporarySuffix.size() - 6;
  if (name.size() <= TemporarySuffix.size()) return false;
  const std::string_view suffix = std::string_view(name).substr(name.size() - TemporarySuffix.size());
  return suffix.starts_with(TemporarySuffix.substr(0, Stem)) &&
         std::ranges::all_of(suffix.substr(Stem), [](unsigned char c) { return std::isalnum(c); });
}

struct Simulation {
  /// The writer thread asks this too.
  bool Fails(const fs::path& path) const {
    const std::scoped_lock lock(mutex);
    return failingWrites && failingWrites(path);
  }

  mutable std::mutex mutex;
  std::function<bool(const fs::path&)> failingWrites;
  std::optional<int64_t> freeMegabytes;
};

const Simulation* FindSimulation() { return Runtime::Exists() ? Runtime::Current().Find<Simulation>() : nullptr; }

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
  throw IoError(fmt::format("Could not {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

struct Descriptor {
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  const int number;
};

bool WriteAll(const Descriptor& file, const fs::path& path, std::string_view bytes) {
  const Simulation* simulation = FindSimulation();
  const bool diskFills = simulation && simulation->Fails(path);
  if (diskFills) bytes.remove_suffix(bytes.size() / 2);

  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  if (diskFills) errno = ENOSPC;
  return !diskFills;
}

void WriteReplacing(const fs::path& path, std::string_view bytes, bool keepPrevious);

/// A rename reaches the disk only once its folder has been synced: without this, a power cut can bring back the old
/// file, or none, however well the file itself was synced.
void SyncFolder(const fs::path& folder) {
  const Descriptor descriptor(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems can't sync a folder, and say so with EINVAL; there is nothing more to do on them.
  if (descriptor.number < 0 || (fsync(descriptor.number) != 0 && errno != EINVAL)) Fail("sync the folder of", folder);
}

/// Makes `PreviousOf(path)` the file that `path` is now, if there is one, without a moment at which neither is whole.
void KeepPrevious(const fs::path& path) {
  // A folder in the copy's place can't be renamed over, and a pipe or a link would be replaced unnoticed: either way
  // the file had no fallback until now. Set aside, it makes room for a real copy.
  if (struct stat status{}; lstat(PreviousOf(path).c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    KeepAside(PreviousOf(path), "it is not a plain file");
  }
  const std::string linked = PreviousOf(path).string() + ".tmp-linked";  // swept away as an unfinished write
  unlink(linked.c_str());
  if (link(path.c_str(), linked.c_str()) != 0) {
    if (errno == ENOENT) return;
    // A file system without hard links: copy it, the same way as any save.
    if (const auto bytes = Read(path)) WriteReplacing(PreviousOf(path), *bytes, false);
    return;
  }
  // When the previous copy is that very file already, as a kill just after this leaves it, the rename does nothing and
  // leaves the link behind.
  std::rename(linked.c_str(), PreviousOf(path).c_str());
  unlink(linked.c_str());
}

void WriteReplacing(const fs::path& path, std::string_view bytes, bool keepPrevious) {
  std::error_code ignored;  // A folder that couldn't be made shows as a file that can't.
  fs::create_directories(path.parent_path(), ignored);

  std::string temporary = path.string() + std::string(TemporarySuffix);
  const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (file.number < 0) Fail("write", path);
  if (!WriteAll(file, path, bytes) || fsync(file.number) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail("write", path, error);
  }
  if (keepPrevious) KeepPrevious(path);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail("write", path, error);
  }
  SyncFolder(path.parent_path());
}

/// Writes saves one at a time on a thread of the pool. The driver waits for the pool before each frame, so a seed
/// still gives one run.
class Writer {
 public:
  void Save(const fs::path& path, std::string bytes) {
    if (Runtime::Current().IsStopping()) {
      // The pool is going away, and nothing may be lost at the end of a run.
      FinishSaves();
      return Report(path, WriteNow(path, bytes));
    }
    {
      const std::scoped_lock lock(_mutex);
      // Every save is written, in order, even one that a later save of the same file will replace: folding them
      // would make the kept previous copy depend on how fast the writer happened to be, and a seed give two runs.
      _queue.push_back({path, std::move(bytes)});
      if (std::exchange(_draining, true)) return;
    }
    Service<Scheduler>().PostToPool([this] { Drain(); });
  }

  void FinishSaves() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_draining; });
  }

  void Report(const fs::path& path, const std::optional<std::string>& error) {
    if (error) {
      failed.insert(path);
    } else {
      failed.erase(path);
    }
    finished.RaiseGuarded(path, error);
  }

  Event<const fs::path&, const std::optional<std::string>&> finished;
  std::set<fs::path> failed;

 private:
  struct Pending {
    fs::path path;
    std::string bytes;
  };

  static std::optional<std::string> WriteNow(const fs::path& path, std::string_view bytes) {
    try {
      WriteReplacing(path, bytes, true);
      return std::nullopt;
    } catch (const std::exception& error) {  // anything else would leave the queue draining for good
      Log::Warning("{}", error.what());
      return error.what();
    }
  }

  void Drain() {
    while (true) {
      Pending next;
      {
        const std::scoped_lock lock(_mutex);
        if (_queue.empty()) {
          _draining = false;
          _idle.notify_all();
          return;
        }
        next = std::move(_queue.front());
        _queue.pop_front();
      }
      std::optional<std::string> error = WriteNow(next.path, next.bytes);
      PostToMain([path = std::move(next.path), error = std::move(error)] {
        if (Writer* writer = Runtime::Current().Find<Writer>()) writer->Report(path, error);
      });
    }
  }

  std::mutex _mutex;
  std::condition_variable _idle;
  std::deque<Pending> _queue;
  bool _draining = false;
};

enum class Reading { Missing, Read, Unusable };

/// A saved file, read only if it can be one that the game wrote; `problem` says why not.
Reading ReadSaved(const fs::path& path, std::string& bytes, std::string& problem) {
  // Not blocking, so that a pipe put in the file's place can't hold up the start.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.number < 0 && (errno == ENOENT || errno == ENOTDIR)) return Reading::Missing;
  struct stat status {};
  if (file.number < 0 || fstat(file.number, &status) != 0) {
    problem = std::generic_category().message(errno);
  } else if (S_ISDIR(status.st_mode)) {
    problem = "it is a folder";
  } else if (!S_ISREG(status.st_mode)) {
    problem = "it is not a plain file";
  } else if (status.st_size > MaxSavedBytes) {
    problem = fmt::format("it holds {} bytes, more than {}", status.st_size, MaxSavedBytes);
  }
  if (!problem.empty()) return Reading::Unusable;

  bytes.clear();
  char buffer[16384];
  while (const ssize_t count = read(file.number, buffer, sizeof buffer)) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      problem = std::generic_category().message(errno);
      return Reading::Unusable;
    }
    bytes.append(buffer, count);
    if (std::ssize(bytes) > MaxSavedBytes) {
      problem = fmt::format("it grew past {} bytes while read", MaxSavedBytes);
      return Reading::Unusable;
    }
  }
  return Reading::Read;
}

}  // namespace

fs::path PreviousOf(const fs::path& path) { return path.string() + ".previous"; }

void Save(const fs::path& path, std::string bytes) { Service<Writer>().Save(path, std::move(bytes)); }

void FinishSaves() {
  if (!Runtime::Exists()) return;
  if (Writer* writer = Runtime::Current().Find<Writer>()) writer->FinishSaves();
}

Event<const fs::path&, const std::optional<std::string>&>& SaveFinished() { return Service<Writer>().finished; }

const std::set<fs::path>& FailedSaves() { return Service<Writer>().failed; }

std::optional<std::string> ReadPreviousCopy(const fs::path& path, bool text) {
  std::string bytes, ignored;
  if (ReadSaved(PreviousOf(path), bytes, ignored) != Reading::Read) return std::nullopt;
  if (text && bytes.starts_with(ByteOrderMark)) bytes.erase(0, ByteOrderMark.size());
  return bytes;
}

Generation Load(const fs::path& path, const std::function<void(const std::string& bytes)>& parse, bool text,
                const std::function<bool(const std::optional<std::string>& older)>& mend) {
  FinishSaves();  // so that what is read is what was saved last
  for (const Generation generation : {Generation::Current, Generation::Previous}) {
    const fs::path file = generation == Generation::Current ? path : PreviousOf(path);
    // What the copy before this one holds, to mend this one from; the previous copy has none before it.
    const auto older = [&] { return generation == Generation::Current ? ReadPreviousCopy(path, text) : std::nullopt; };
    const auto read = [&] {
      if (generation == Generation::Previous) Log::Warning("{} was read from its previous copy", path.string());
      return generation;
    };
    std::string bytes, problem;
    const Reading reading = ReadSaved(file, bytes, problem);
    if (reading == Reading::Missing) continue;
    if (reading == Reading::Read) {
      if (text && bytes.starts_with(ByteOrderMark)) bytes.erase(0, ByteOrderMark.size());
      try {
        parse(bytes);
        return read();
      } catch (const ContentError&) {
        throw;  // the reader is at fault, not the file
      } catch (const MissingValues& error) {
        if (!mend) {
          problem = error.what();
        } else if (!mend(older())) {
          return read();  // nothing that the copy before it held is lacking
        } else {
          KeepAside(file, "it lacks values that the copy before it holds");
          return Generation::Mended;
        }
      } catch (const DamagedValues& error) {
        if (!mend) {
          problem = error.what();
        } else {
          // Set aside, so that the next save can't make it the previous copy, and mended from the copy before it.
          KeepAside(file, error.what());
          mend(older());
          return Generation::Mended;
        }
      } catch (const std::exception& error) {
        problem = error.what();
      }
    }
    KeepAside(file, problem);
  }
  return Generation::None;
}

fs::path DataFolder() {
  if (const fs::path& chosen = Runtime::Current().Options().dataDir; !chosen.empty()) return chosen;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "vostrel";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/vostrel";
}

std::optional<std::string> Read(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.number < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (file.number < 0) Fail("read", path);

  std::string bytes;
  char buffer[16384];
  while (const ssize_t count = read(file.number, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(buffer, count);
  }
  return bytes;
}

std::optional<std::string> ReadText(const fs::path& path) {
  std::optional<std::string> text = Read(path);
  if (text && text->starts_with(ByteOrderMark)) text->erase(0, ByteOrderMark.size());
  return text;
}

void Write(const fs::path& path, std::string_view bytes) { WriteReplacing(path, bytes, false); }

void RemoveUnfinishedWrites() {
  int removed = 0;
  std::error_code walking;
  for (fs::recursive_directory_iterator entry(DataFolder(), fs::directory_options::skip_permission_denied, walking),
       end;
       !walking && entry != end; entry.increment(walking)) {
    std::error_code ignored;  // One that can't go is tried again at the next start.
    if (IsTemporary(entry->path().filename().string()) && entry->is_regular_file(ignored)) {
      removed += fs::remove(entry->path(), ignored);
    }
  }
  if (removed > 0) Log::Info("Removed {} unfinished writes from {}", removed, DataFolder().string());
}

void KeepAside(const fs::path& path, std::string_view reason) {
  std::error_code error;
  std::string aside = path.string() + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", path.string(), number);
  fs::rename(path, aside, error);
  if (error) {
    Log::Warning("{} is damaged ({}) and could not be kept aside: {}", path.string(), reason, error.message());
  } else {
    Log::Warning("{} is damaged ({}) and was kept aside as {}", path.string(), reason, aside);
  }
}

int64_t FreeDiskSpaceMegabytes() {
  if (const Simulation* simulation = FindSimulation(); simulation && simulation->freeMegabytes) {
    return *simulation->freeMegabytes;
  }
  std::error_code error;
  fs::create_directories(DataFolder(), error);
  const fs::space_info space = fs::space(DataFolder(), error);
  return error ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(space.available >> 20);
}

void SimulateWriteFailure(bool failing) {
  SimulateWriteFailureWhere(failing ? std::function<bool(const fs::path&)>([](const fs::path&) { return true; })
                                    : nullptr);
}

void SimulateWriteFailureWhere(std::function<bool(const fs::path&)> failing) {
  Simulation& simulation = Service<Simulation>();
  const std::scoped_lock lock(simulation.mutex);
  simulation.failingWrites = std::move(failing);
}

void SimulateFreeDiskSpace(std::optional<int64_t> megabytes) { Service<Simulation>().freeMegabytes = megabytes; }

}  // namespace Engine::Files
