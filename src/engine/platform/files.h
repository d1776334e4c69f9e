#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/event.h"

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

/// A saved file larger than this can't be one the game wrote: `Load` sets it aside without reading it.
constexpr std::int64_t MaxSavedBytes = std::int64_t{16} << 20;

/// The copy of a saved file as it was before its latest `Save`.
std::filesystem::path PreviousOf(const std::filesystem::path& path);

/// Saves `bytes` as `path` on the writer thread, in the order asked, and keeps what the file held until then as
/// `PreviousOf(path)`. Every save is written, each in its turn, even one that a later save of the same file replaces.
/// The outcome reaches the main thread, a frame later at most, through `SaveFinished`. When the run is ending it writes
/// at once.
void Save(const std::filesystem::path& path, std::string bytes);

/// Returns when every save asked for so far is on disk or has failed. The game calls it at a pause, because a paused
/// game may be ended without notice, and before it reads a saved file.
void FinishSaves();

/// Raised on the main thread once a save is over, with the reason if it failed.
Event<const std::filesystem::path&, const std::optional<std::string>&>& SaveFinished();

/// The saved files whose latest save failed and that no save since has written. Main thread only.
const std::set<std::filesystem::path>& FailedSaves();

/// What a `Load` parse throws for a file that reads whole but holds values that it can't hold: a count below zero, a
/// date that doesn't read. The parse has kept the rest, and knows which values were damaged.
class DamagedValues : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a `Load` parse throws for a file that reads whole and holds only sound values, when it may lack values that
/// every save writes, as a damaged file can. Whether it does, only the copy before it can tell (see `Load`).
class MissingValues : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Which copy of a saved file `Load` used. `Mended`: one that held damaged values, each taken from the copy before it
/// or else left out.
enum class Generation { None, Current, Previous, Mended };

/// Reads a saved file into `parse`, which throws for bytes that are damaged. A file that is damaged, too large, not a
/// plain file or can't be read is kept aside, and then its previous copy is tried. A `ContentError`, which is the
/// reader's fault, reaches the caller and leaves the file as it is. `text` drops a leading byte-order mark.
///
/// With `mend`, a file whose parse throws `DamagedValues` is kept aside too, but what it holds is kept: `mend` gets the
/// bytes of the copy before it (nothing when there is none, or it can't be read) to take the damaged values from, and
/// must not throw. Without `mend`, such a file is damaged as a whole. A parse that throws `MissingValues` has kept all
/// it read, and `mend` gets the copy before it the same way, to take from it what the file lacks; it returns whether
/// there was any, and then the file is kept aside as damaged. Without `mend`, a parse must not throw that.
Generation Load(const std::filesystem::path& path, const std::function<void(const std::string& bytes)>& parse,
                bool text = false, const std::function<bool(const std::optional<std::string>& older)>& mend = nullptr);

/// The bytes of `PreviousOf(path)` when it is a plain file that can be read as a saved one, without a leading
/// byte-order mark for `text`; else nothing. Never throws, and never waits on a pipe in its place.
std::optional<std::string> ReadPreviousCopy(const std::filesystem::path& path, bool text);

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
/// Calls `failing` with each path about to be written: true makes that write run out of space.
void SimulateWriteFailureWhere(std::function<bool(const std::filesystem::path&)> failing);
void SimulateFreeDiskSpace(std::optional<int64_t> megabytes);

}  // namespace Files
}  // namespace Engine
