#pragma once

#include "services/fileservice/parcel_stream.h"

namespace Services {

/// An app's shared folder. Paths start with `RootPath`.
class IFileInterface {
 public:
  virtual ~IFileInterface() = default;

  virtual std::string RootPath() const = 0;
  /// The file starts empty.
  virtual ParcelStream CreateFile(const std::string& path) = 0;
  virtual ParcelStream OpenFile(const std::string& path) = 0;
  virtual void DeleteFile(const std::string& path) = 0;
  virtual bool FileExists(const std::string& path) = 0;
  virtual void CreateDirectory(const std::string& path) = 0;
  virtual bool DirectoryExists(const std::string& path) = 0;
};

/// Whole files. Text is UTF-8.
namespace FileInterfaceExtensions {

/// Another app decides how long its files are.
inline constexpr std::int64_t MaxFileBytes = 1 << 20;

std::string ReadAllBytes(IFileInterface& files, const std::string& path);
void WriteAllBytes(IFileInterface& files, const std::string& path, std::string_view bytes);
inline std::string ReadAllText(IFileInterface& files, const std::string& path) { return ReadAllBytes(files, path); }
inline void WriteAllText(IFileInterface& files, const std::string& path, std::string_view text) {
  WriteAllBytes(files, path, text);
}

}  // namespace FileInterfaceExtensions

/// The folder behind a connected service. The service's failures are thrown with its own text.
class AndroidCoreAppFileInterface : public IFileInterface {
 public:
  explicit AndroidCoreAppFileInterface(std::shared_ptr<IClientFileService> clientFileService)
      : _clientFileService(std::move(clientFileService)) {}

  /// From any thread. A call in progress keeps the service until it returns.
  void Dispose();

  std::string RootPath() const override { return "Root"; }
  ParcelStream CreateFile(const std::string& path) override;
  ParcelStream OpenFile(const std::string& path) override;
  void DeleteFile(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  void CreateDirectory(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override { return FileExists(path); }

 private:
  template <class Result>
  Result Call(Result (IClientFileService::*method)(const std::string&, ExceptionTracker&), const std::string& path);

  std::mutex _mutex;
  std::shared_ptr<IClientFileService> _clientFileService;
};

}  // namespace Services
