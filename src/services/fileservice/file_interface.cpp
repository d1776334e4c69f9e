/*
 * Reads and writes whole files in an app's shared folder through the service that hosts it. The
 * helpers check the root, open a stream through the interface and move the bytes. The
 * service-backed interface turns a rooted path into the service's own form, makes the call and
 * throws what the service reports as failed. Once its mutex-guarded service pointer is dropped,
 * further calls throw.
 */
#include "services/fileservice/file_interface.h"

#include "engine/platform/files.h"

namespace Services {
namespace {

void RequireRooted(const IFileInterface& files, const std::string& path) {
  if (!path.starts_with(files.RootPath())) throw std::invalid_argument("Using bad path");
}

// "Root/a/b.json" becomes "/a/b.json". Only a whole ".." segment is refused, so "Root/a..b" passes
// and "Root/a/../b" does not.
std::string ServicePath(const std::string& path, const std::string& root) {
  if (path.empty()) throw std::invalid_argument("path is empty");
  if (!path.starts_with(root)) throw std::invalid_argument(path + " does not start with root");
  const std::string inside = path.substr(root.size());
  const std::filesystem::path segments(inside);
  if (std::find(segments.begin(), segments.end(), "..") != segments.end() || inside.find('\0') != inside.npos) {
    throw std::invalid_argument(path + " leaves the root");
  }
  return inside;
}

ParcelStream StreamOver(std::unique_ptr<ParcelFileDescriptor> descriptor) {
  if (!descriptor) throw std::runtime_error("Something went wrong!");
  return {std::move(descriptor), "r+"};
}

}  // namespace

std::string FileInterfaceExtensions::ReadAllBytes(IFileInterface& files, const std::string& path) {
  RequireRooted(files, path);
  ParcelStream stream = files.OpenFile(path);
  const std::int64_t length = stream.Length();
  // Checked before the buffer is made, because a negative length would turn into a huge unsigned
  // size.
  if (length < 0 || length > MaxFileBytes)
    throw Engine::IoError(fmt::format("{} claims to have {} bytes", path, length));
  std::string bytes(length, '\0');
  // One read may return less than was asked: for 10 bytes, reads of 6 and 4 shrink the rest to 4
  // and then 0. A read of 0 before that throws, where going on would loop forever.
  for (std::span<char> rest = bytes; !rest.empty();) {
    const std::size_t count = stream.Read(rest);
    if (count == 0) throw Engine::IoError(path + " ended early");
    rest = rest.subspan(count);
  }
  return bytes;
}

void FileInterfaceExtensions::WriteAllBytes(IFileInterface& files, const std::string& path, std::string_view bytes) {
  RequireRooted(files, path);
  ParcelStream stream = files.CreateFile(path);
  stream.Write(bytes);
  stream.Dispose();
}

void AndroidCoreAppFileInterface::Dispose() {
  const std::scoped_lock lock(_mutex);
  _clientFileService.reset();
}

template <class Result>
Result AndroidCoreAppFileInterface::Call(Result (IClientFileService::*method)(const std::string&, ExceptionTracker&),
                                         const std::string& path) {
  // The lock covers only the copying of the pointer, so `Dispose` need not wait for a slow call.
  std::unique_lock lock(_mutex);
  const std::shared_ptr<IClientFileService> service = _clientFileService;
  lock.unlock();
  if (!service) throw std::logic_error("Object was disposed");

  ExceptionTracker tracker;
  const auto call = [&] { return std::invoke(method, *service, ServicePath(path, RootPath()), tracker); };
  if constexpr (std::is_void_v<Result>) {
    call();
    tracker.ThrowIfException();
  } else {
    Result result = call();
    // The result counts only if the service reported nothing.
    tracker.ThrowIfException();
    return result;
  }
}

ParcelStream AndroidCoreAppFileInterface::CreateFile(const std::string& path) {
  ParcelStream stream = StreamOver(Call(&IClientFileService::CreateFile, path));
  // If the service opens a file that already has 10 bytes, writing 3 new ones would otherwise
  // leave 7 old ones behind them.
  stream.SetLength(0);
  return stream;
}

ParcelStream AndroidCoreAppFileInterface::OpenFile(const std::string& path) {
  return StreamOver(Call(&IClientFileService::OpenFile, path));
}

void AndroidCoreAppFileInterface::DeleteFile(const std::string& path) { Call(&IClientFileService::Delete, path); }
bool AndroidCoreAppFileInterface::FileExists(const std::string& path) {
  return Call(&IClientFileService::Exists, path);
}

void AndroidCoreAppFileInterface::CreateDirectory(const std::string& path) {
  Call(&IClientFileService::CreateDirectory, path);
}

}  // namespace Services
