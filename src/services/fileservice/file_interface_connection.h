#pragma once

#include "services/fileservice/action_queue_runner.h"
#include "services/fileservice/file_interface.h"

namespace Services {

/// One binding to one app's file service; destroying it unbinds. Create it on the main thread.
class FileInterfaceConnection final : public Engine::Tracked, private IConnectionCallbacks {
 public:
  enum class ConnectionState { None, Connected, NotConnected };
  using Pointer = std::shared_ptr<FileInterfaceConnection>;
  using Files = std::shared_ptr<AndroidCoreAppFileInterface>;

  static constexpr int ConnectMilliseconds = 20'000;

  /// Blocks until the service reports, for `ConnectMilliseconds` at most. Null if it doesn't connect.
  static Pointer TryCreate(const std::string& packageName);
  /// The same, looking once a frame.
  static Engine::Task<Pointer> TryCreateAsync(std::string packageName,
                                              Engine::CancellationToken cancellationToken = {});
  static std::vector<std::string> GetOthersNames() { return IFileServiceBinder::Get().GetOthers(); }
  /// Blocks on each of the other apps in turn.
  static std::vector<Pointer> GetOthers();

  explicit FileInterfaceConnection(std::string packageName) : _packageName(std::move(packageName)) {}
  ~FileInterfaceConnection() override { Dispose(); }

  /// On the main thread, with what `FileInterface` is by then.
  Engine::Event<Files> OnConnected;
  /// On the callback thread, at once. Subscribe before `Bind`.
  Engine::Event<Files> OnConnectedThreaded;
  /// On the main thread.
  Engine::Event<> OnDisconnected, OnDied, OnNullBinding;

  const std::string& PackageName() const { return _packageName; }
  ConnectionState State() const { return connectionState; }
  /// Null unless the last report was that of a connection.
  Files FileInterface() const;

  /// False if the platform refuses.
  bool Bind();
  void Dispose();

 private:
  void Connected(std::shared_ptr<IClientFileService> service) override;
  void NullBinding() override { Lose("NullBinding", &FileInterfaceConnection::OnNullBinding); }
  void Died() override { Lose("Died", &FileInterfaceConnection::OnDied); }
  void Disconnected() override { Lose("Disconnected", &FileInterfaceConnection::OnDisconnected); }
  void Lose(std::string_view report, Engine::Event<> FileInterfaceConnection::*event);
  void SetFileInterface(Files files);
  bool IsSilent() const;

  const std::string _packageName;
  /// Made on the main thread, for the callbacks to copy.
  const Engine::Ref<FileInterfaceConnection> _self = this;
  const std::shared_ptr<ActionQueueRunner::Queue> _mainThread = ActionQueueRunner::Actions();
  std::atomic<ConnectionState> connectionState = ConnectionState::None;
  mutable std::mutex _mutex;
  Files _fileInterface;
  IFileServiceBinder::Binding _nativeObject;
};

}  // namespace Services
