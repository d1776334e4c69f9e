/*
 * Plays other apps' file services out of plain folders, one per package. GetBound looks up the
 * answer set for a package and reports it to the callbacks from a thread of its own; a connection
 * hands over a FolderService, which carries out file calls below that package's folder and passes
 * failures to the caller's ExceptionTracker. Install and LeaveInstallRecord prepare the folders
 * and records that such a connection then finds.
 */
#include "services/fileservice/local_file_services.h"

#include <fcntl.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "services/fileservice/install_tracker.h"
#include "services/stand_in.h"

namespace Services {
namespace {

namespace fs = std::filesystem;

class FolderService : public IClientFileService {
 public:
  explicit FolderService(fs::path folder) : _folder(std::move(folder)) {}

  std::unique_ptr<ParcelFileDescriptor> CreateFile(const std::string& path, ExceptionTracker& handler) override {
    return Open(path, O_CREAT, handler);
  }
  std::unique_ptr<ParcelFileDescriptor> OpenFile(const std::string& path, ExceptionTracker& handler) override {
    return Open(path, 0, handler);
  }
  bool Exists(const std::string& path, ExceptionTracker& handler) override { return Try(&fs::exists, path, handler); }
  void Delete(const std::string& path, ExceptionTracker& handler) override { Try(&fs::remove, path, handler); }
  void CreateDirectory(const std::string& path, ExceptionTracker& handler) override {
    Try(&fs::create_directories, path, handler);
  }

 private:
  // Dropping the root matters: joining with an absolute path would discard _folder altogether.
  // With it dropped, "/a/b.json" becomes "a/b.json" below _folder.
  fs::path Inside(const std::string& path) const { return _folder / fs::path(path).relative_path(); }

  // The parameter type picks the overloads that fill an error code instead of throwing. A missing
  // file is no error to exists or remove: they just return false, and the handler hears nothing.
  bool Try(bool (*operation)(const fs::path&, std::error_code&), const std::string& path,
           ExceptionTracker& handler) const {
    std::error_code error;
    const bool result = operation(Inside(path), error);
    if (error) handler.Exeption(path + ": " + error.message());
    return result;
  }

  // Without O_TRUNC, creating a file that already exists keeps its contents. The mode 0600 counts
  // only when O_CREAT makes a new file; without that flag a missing file is reported to the
  // handler and gives null.
  std::unique_ptr<ParcelFileDescriptor> Open(const std::string& path, int flags, ExceptionTracker& handler) const {
    const int descriptor = open(Inside(path).c_str(), O_RDWR | O_CLOEXEC | flags, 0600);
    if (descriptor >= 0) return std::make_unique<ParcelFileDescriptor>(descriptor);
    handler.Exeption(path + ": " + std::generic_category().message(errno));
    return nullptr;
  }

  fs::path _folder;
};

}  // namespace

ParcelFileDescriptor::~ParcelFileDescriptor() { close(_descriptor); }

IFileServiceBinder& IFileServiceBinder::Get() {
  return ProvidedOrStandIn<IFileServiceBinder, LocalFileServices>("LocalFileServices");
}

REGISTER_TYPE(LocalFileServices, "LocalFileServices");
REGISTER_ENUM(LocalFileServices::Answer, "LocalFileServices+Answer", Connect, Refuse, NullBinding, Silence,
              ConnectThenDie, ConnectThenDisconnect);

void LocalFileServices::Describe(Engine::TypeBuilder<LocalFileServices>& type) {
  type.Base<Engine::Asset>()
      .Field("answers", &LocalFileServices::answers)
      .Method("Install", &LocalFileServices::Install)
      .Method("LeaveInstallRecord", &LocalFileServices::LeaveInstallRecord);
}

void LocalFileServices::Install(const std::string& packageName) { fs::create_directories(FolderOf(packageName)); }

void LocalFileServices::LeaveInstallRecord(const std::string& senderPackage, const std::string& placement) {
  const std::string self(Engine::Service<Engine::Device>().ApplicationIdentifier());
  InstallTrackEntry entry;
  entry.SenderApplication = senderPackage;
  entry.TargetApplication = self;
  entry.Sender = placement;
  entry.SetTime(Engine::DateTime::Now());
  Install(senderPackage);
  // The record lies in the sender's folder under this app's name, since the promoted app searches
  // the folders of the others for a file of its own.
  Engine::Files::Write(FolderOf(senderPackage) / AndroidFileInterfaceInstallTracker::FolderName / (self + ".json"),
                       Engine::Json::Write(entry));
}

fs::path LocalFileServices::FolderOf(const std::string& packageName) {
  return Engine::Files::DataFolder() / "SiblingApps" / packageName;
}

// Null means that no binding came about: the answer is Refuse, or the package has no folder.
// Otherwise the binding owns the thread, and destroying it joins that thread, so the callbacks
// must outlive the binding and must not drop its last reference from within a call.
IFileServiceBinder::Binding LocalFileServices::GetBound(IConnectionCallbacks& callbacks, const std::string& packageName,
                                                        std::string_view) {
  const auto listed = answers.find(packageName);
  const Answer answer = listed != answers.end() ? listed->second : Answer::Connect;
  if (answer == Answer::Refuse || !std::ranges::count(GetOthers(), packageName)) return nullptr;
  return std::make_shared<std::jthread>([&callbacks, answer, folder = FolderOf(packageName)] {
    // Unlike Refuse, this leaves a valid binding on which no callback ever arrives, so the caller
    // has to stop waiting by itself.
    if (answer == Answer::Silence) return;
    if (answer == Answer::NullBinding) return callbacks.NullBinding();
    callbacks.Connected(std::make_shared<FolderService>(folder));
    if (answer == Answer::ConnectThenDie) callbacks.Died();
    if (answer == Answer::ConnectThenDisconnect) callbacks.Disconnected();
  });
}

std::vector<std::string> LocalFileServices::GetOthers() {
  const fs::path own = FolderOf(std::string(Engine::Service<Engine::Device>().ApplicationIdentifier()));
  std::error_code ignored;
  // Making this app's own folder also creates the parent that is listed next. It puts this app in
  // the result too, which lets GetBound accept its own package.
  fs::create_directories(own, ignored);
  std::vector<std::string> names;
  for (const fs::directory_entry& app : fs::directory_iterator(own.parent_path(), ignored)) {
    if (app.is_directory()) names.push_back(app.path().filename());
  }
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

}  // namespace Services
