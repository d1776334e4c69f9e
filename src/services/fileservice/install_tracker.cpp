/*
 * Passes a record of an install from one app to another through the shared folders. The sender
 * writes a file named after the target app into its own folder; the target looks for a file with
 * its own name in the folder of every sibling, and deletes it on reading. The siblings are
 * searched side by side, sharing one object that holds the result and the signal to stop. The
 * first fresh record, or the time limit, ends the search.
 */
#include "services/fileservice/install_tracker.h"

#include "engine/platform/device.h"
#include "engine/reflect/json.h"

namespace Services {
namespace {

using Tracker = AndroidFileInterfaceInstallTracker;

constexpr int ValidMinutes = 60;

// Held by shared pointer, because a sibling's search may still be running when the caller has
// stopped waiting.
struct Search {
  Engine::CancellationSource over;
  std::optional<InstallTrackEntry> result;
};

/// Makes the folder if it is missing. The name may come from a downloaded configuration.
std::string RecordPath(IFileInterface& files, const std::string& application) {
  // With a separator in it, the name could point to a file outside the folder.
  if (application.empty() || application.find_first_of("/\\") != application.npos) {
    throw std::invalid_argument(fmt::format("'{}' is not the name of an application", application));
  }
  const std::string folder = fmt::format("{}/{}", files.RootPath(), Tracker::FolderName);
  if (!files.DirectoryExists(folder)) files.CreateDirectory(folder);
  return fmt::format("{}/{}.json", folder, application);
}

Engine::Task<> SearchSibling(std::string sibling, std::string application, std::shared_ptr<Search> search) {
  const auto connection = co_await FileInterfaceConnection::TryCreateAsync(sibling, search->over.Token());
  const auto files = connection ? connection->FileInterface() : nullptr;
  if (!files) co_return;
  try {
    const std::string path = RecordPath(*files, application);
    if (!files->FileExists(path)) co_return;
    const std::string text = FileInterfaceExtensions::ReadAllText(*files, path);
    // Deleted before it is parsed, so a stale or malformed record is met only once.
    files->DeleteFile(path);
    const auto entry = Engine::Json::Read<InstallTrackEntry>(text);
    // With 60 minutes, a record made at 10:00 is fresh at 10:59 but not at 11:00, as the
    // comparison is strict.
    const bool isFresh = entry.Time().ToUniversalTime() > Engine::DateTime::UtcNow().AddMinutes(-ValidMinutes);
    if (!isFresh || search->over.IsCancelled()) co_return;
    // Stored before the cancellation, so that the result is there for whoever sees the search as
    // over.
    search->result = entry;
    search->over.Cancel();
  } catch (const std::exception& error) {
    Engine::Log::Warning("Could not use the install record of {}: {}", sibling, error.what());
  }
}

}  // namespace

void FullABCustomization::Describe(Engine::TypeBuilder<FullABCustomization>& type) {
  type.Field("Path", &FullABCustomization::Path)
      .Field("Key", &FullABCustomization::Key)
      .Field("Value", &FullABCustomization::Value)
      .Field("ValueIndex", &FullABCustomization::ValueIndex)
      .Field("IsMainAB", &FullABCustomization::IsMainAB);
}

void InstallTrackEntry::Describe(Engine::TypeBuilder<InstallTrackEntry>& type) {
  type.Field("SenderApplication", &InstallTrackEntry::SenderApplication)
      .Field("TargetApplication", &InstallTrackEntry::TargetApplication)
      .Field("Sender", &InstallTrackEntry::Sender)
      .Field("Customizations", &InstallTrackEntry::Customizations)
      .Field("_generateTime", &InstallTrackEntry::_generateTime);
}

Tracker::AndroidFileInterfaceInstallTracker()
    : Tracker(std::string(Engine::Service<Engine::Device>().ApplicationIdentifier())) {}

// Connects to this app's own service at once, so the wait may be over by the time an entry is
// added. `_appIdentifier` must be declared before `_connectTask`, whose initializer reads it.
Tracker::AndroidFileInterfaceInstallTracker(std::string appIdentifier)
    : _appIdentifier(std::move(appIdentifier)), _connectTask(FileInterfaceConnection::TryCreateAsync(_appIdentifier)) {}

Engine::Task<> Tracker::AddInstallTrackEntry(InstallTrackEntry entry) {
  try {
    const std::string text = Engine::Json::Write(entry);
    // Awaits a copy, which leaves the stored task for later calls. A failed connection shows up
    // only here, and is logged, not thrown.
    const auto connection = co_await Engine::Task(_connectTask);
    const auto files = connection ? connection->FileInterface() : nullptr;
    if (!files) throw std::runtime_error("Failed to connect to file service!");
    FileInterfaceExtensions::WriteAllText(*files, RecordPath(*files, entry.TargetApplication), text);
  } catch (const std::exception& error) {
    Engine::Log::Error("{}", error.what());
  }
}

// Empty if no sibling has a fresh record in time. The limit starts before the searches do, so it
// covers them all together.
Engine::Task<std::optional<InstallTrackEntry>> Tracker::TryGetInstallTrackEntry() {
  const auto search = std::make_shared<Search>();
  search->over.CancelAfter(CancelationTokenWaitMiliseconds / 1000.0f);
  std::vector<Engine::Task<>> siblings;
  for (const std::string& name : FileInterfaceConnection::GetOthersNames()) {
    if (name != _appIdentifier) siblings.push_back(SearchSibling(name, _appIdentifier, search));
  }
  // Polls all searches, since awaiting them in turn would hold back a found record until slower
  // siblings finish. With no siblings `all_of` is true, and the loop is skipped.
  while (!search->over.IsCancelled() && !std::ranges::all_of(siblings, &Engine::Task<>::IsDone)) {
    co_await Engine::NextFrame();
  }
  co_return search->result;
}

}  // namespace Services
