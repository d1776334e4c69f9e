#pragma once

#include "engine/engine.h"

/// The file service that each of our apps hosts, as the platform offers it: a private folder that the other apps may
/// use.
namespace Services {

/// Owns an open file descriptor.
class ParcelFileDescriptor {
 public:
  explicit ParcelFileDescriptor(int descriptor) : _descriptor(descriptor) {}
  ParcelFileDescriptor(const ParcelFileDescriptor&) = delete;
  ~ParcelFileDescriptor();

  int GetFd() const { return _descriptor; }

 private:
  int _descriptor;
};

/// Through which the service reports that a call failed, before the call returns.
struct ExceptionTracker {
  void Exeption(std::string message) { ExceptionMessage = std::move(message); }
  void ThrowIfException() const {
    if (!ExceptionMessage.empty()) throw std::runtime_error(ExceptionMessage);
  }

  std::string ExceptionMessage;
};

/// One app's service. Paths start with "/".
class IClientFileService {
 public:
  virtual ~IClientFileService() = default;

  virtual std::unique_ptr<ParcelFileDescriptor> CreateFile(const std::string& path, ExceptionTracker& handler) = 0;
  virtual std::unique_ptr<ParcelFileDescriptor> OpenFile(const std::string& path, ExceptionTracker& handler) = 0;
  virtual bool Exists(const std::string& path, ExceptionTracker& handler) = 0;
  virtual void Delete(const std::string& path, ExceptionTracker& handler) = 0;
  virtual void CreateDirectory(const std::string& path, ExceptionTracker& handler) = 0;
};

/// Called on a thread of the platform's.
class IConnectionCallbacks {
 public:
  virtual void Connected(std::shared_ptr<IClientFileService> service) = 0;
  virtual void NullBinding() = 0;
  virtual void Died() = 0;
  virtual void Disconnected() = 0;

 protected:
  ~IConnectionCallbacks() = default;
};

class IFileServiceBinder {
 public:
  /// Unbinds when destroyed; no callback is running or comes after that.
  using Binding = std::shared_ptr<void>;

  /// The platform's, or the stand-in.
  static IFileServiceBinder& Get();

  virtual ~IFileServiceBinder() = default;

  /// Null if the binding is refused.
  virtual Binding GetBound(IConnectionCallbacks& callbacks, const std::string& packageName,
                           std::string_view serviceClass) = 0;
  /// The installed apps that host the service, perhaps with this one.
  virtual std::vector<std::string> GetOthers() = 0;
};

}  // namespace Services
