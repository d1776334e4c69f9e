#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A file could not be read or written. The text names the file and the reason.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Whole files, as strings of bytes. Any thread may call these.
namespace Files {

/// Where everything the game saves is kept.
std::filesystem::path DataFolder();

/// Nothing when there is no such file; throws `IoError` when there is one that can't be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// As `Read`, without a leading byte-order mark.
std::optional<std::string> ReadText(const std::filesystem::path& path);

/// The one way to save: creates the folders, writes and syncs a temporary file, and renames it over `path`. Throws
/// `IoError`, and then the old file is still whole.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Deletes what writes that never finished, because the game was killed or crashed, left in the data folder. Call it
/// once at start, before anything saves: each would take room for good. Never throws.
void RemoveUnfinishedWrites();

/// Renames a damaged file to `NAME.damaged` (numbered, if that is taken) so that the next save can't destroy what might
/// be rescued, and logs a warning with the reason. Never throws.
void KeepAside(const std::filesystem::path& path, std::string_view reason);

/// The room left on the data folder's disk, or the largest number when the system won't tell.
int64_t FreeDiskSpaceMegabytes();

// For tests. Both last until the runtime stops.

/// Makes every `Write` run out of space half way through.
void SimulateWriteFailure(bool failing);
void SimulateFreeDiskSpace(std::optional<int64_t> megabytes);

}  // namespace Files
}  // namespace Engine
