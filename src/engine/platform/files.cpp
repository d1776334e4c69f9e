#include "engine/platform/files.h"

#include "engine/engine.h"

#include <fcntl.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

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
  std::atomic<bool> failingWrites = false;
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

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  const Simulation* simulation = FindSimulation();
  const bool diskFills = simulation && simulation->failingWrites;
  if (diskFills) bytes.remove_suffix(bytes.size() / 2);

  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  if (diskFills) errno = ENOSPC;
  return !diskFills;
}

}  // namespace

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
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::optional<std::string> text = Read(path);
  if (text && text->starts_with(ByteOrderMark)) text->erase(0, ByteOrderMark.size());
  return text;
}

void Write(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;  // A folder that couldn't be made shows as a file that can't.
  fs::create_directories(path.parent_path(), ignored);

  std::string temporary = path.string() + std::string(TemporarySuffix);
  const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (file.number < 0) Fail("write", path);
  if (!WriteAll(file, bytes) || fsync(file.number) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail("write", path, error);
  }
}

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

void SimulateWriteFailure(bool failing) { Service<Simulation>().failingWrites = failing; }

void SimulateFreeDiskSpace(std::optional<int64_t> megabytes) { Service<Simulation>().freeMegabytes = megabytes; }

}  // namespace Engine::Files
