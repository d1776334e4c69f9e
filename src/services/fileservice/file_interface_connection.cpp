/*
 * Binds to an app's file service and follows what the platform reports about it. Reports come on a
 * platform thread, where they replace the mutex-guarded file interface and set the atomic state;
 * the main-thread events go through the action queue. Both ways of creating a connection bind
 * first and then poll the state, one by sleeping and one by frames. Giving up drops the last
 * pointer, which unbinds.
 */
#include "services/fileservice/file_interface_connection.h"

#include <thread>

#include "engine/platform/device.h"

namespace Services {

using Engine::Log::Error;
using Engine::Log::Info;

FileInterfaceConnection::Pointer FileInterfaceConnection::TryCreate(const std::string& packageName) {
  using namespace std::chrono;
  // Real time: no frame passes while this thread sleeps.
  const auto start = steady_clock::now();
  const auto elapsed = [&] { return duration_cast<milliseconds>(steady_clock::now() - start).count(); };
  const auto connection = std::make_shared<FileInterfaceConnection>(packageName);
  if (!connection->Bind()) return nullptr;

  Info("Began the wait for connection");
  // Polls the state, which the callback thread sets, because actions queued for a main thread
  // blocked here can't run. A loss ends the wait early too, since it also moves the state away
  // from `None`.
  while (connection->State() == ConnectionState::None && elapsed() <= ConnectMilliseconds) {
    std::this_thread::sleep_for(5ms);
  }
  if (connection->IsSilent()) return nullptr;
  const bool connected = connection->State() == ConnectionState::Connected;
  Info("Connected to {}  = {} and it took{} ms", packageName, connected ? "True" : "False", elapsed());
  return connected ? connection : nullptr;
}

Engine::Task<FileInterfaceConnection::Pointer> FileInterfaceConnection::TryCreateAsync(
    std::string packageName, Engine::CancellationToken cancellationToken) {
  const auto connection = std::make_shared<FileInterfaceConnection>(std::move(packageName));
  if (!connection->Bind()) co_return nullptr;
  const double deadline = Engine::Time::PreciseUnscaledNow() + ConnectMilliseconds / 1000.0;
  while (connection->State() == ConnectionState::None && Engine::Time::PreciseUnscaledNow() <= deadline) {
    co_await Engine::NextFrame(cancellationToken);
  }
  // The loop may end without another look at the token, so a cancellation is checked once more
  // before a connection is handed out.
  cancellationToken.ThrowIfCancelled();
  co_return !connection->IsSilent() && connection->State() == ConnectionState::Connected ? connection : nullptr;
}

// True only when the wait ran out without any report; it also logs that, so call it once per wait.
bool FileInterfaceConnection::IsSilent() const {
  if (connectionState != ConnectionState::None) return false;
  Error("Waited for connection for {} ms but did not connect!", ConnectMilliseconds);
  return true;
}

// Three other apps that never answer can hold the caller for about 60 seconds.
std::vector<FileInterfaceConnection::Pointer> FileInterfaceConnection::GetOthers() {
  std::vector<Pointer> connections;
  for (const std::string& name : GetOthersNames()) {
    if (name == Engine::Service<Engine::Device>().ApplicationIdentifier()) continue;
    if (Pointer connection = TryCreate(name))
      connections.push_back(std::move(connection));
    else
      Error("Failed to connect to:{}", name);
  }
  return connections;
}

bool FileInterfaceConnection::Bind() {
  _nativeObject = IFileServiceBinder::Get().GetBound(*this, _packageName, "com.pelkar.fileservice.server.FileService");
  return _nativeObject != nullptr;
}

// May run twice, as the destructor calls it again: the second time both pointers are already null.
void FileInterfaceConnection::Dispose() {
  if (_nativeObject) Info("Unbind from {}", _packageName);
  // First, so that no late report brings the file interface back.
  _nativeObject.reset();
  SetFileInterface(nullptr);
}

FileInterfaceConnection::Files FileInterfaceConnection::FileInterface() const {
  const std::scoped_lock lock(_mutex);
  return _fileInterface;
}

void FileInterfaceConnection::SetFileInterface(Files files) {
  const std::scoped_lock lock(_mutex);
  // Whoever still holds the old interface gets an exception from its next call, not a service that
  // is gone.
  if (_fileInterface) _fileInterface->Dispose();
  _fileInterface = std::move(files);
}

void FileInterfaceConnection::Connected(std::shared_ptr<IClientFileService> service) {
  const auto files = std::make_shared<AndroidCoreAppFileInterface>(std::move(service));
  // Set before the state, so that a thread that sees `Connected` does not find the interface still
  // missing. A loss may follow at once, so callers must still check for null.
  SetFileInterface(files);
  OnConnectedThreaded.RaiseGuarded(files);
  connectionState = ConnectionState::Connected;
  Info("Connected from AndroidInterface");
  // The connection may be destroyed before the action runs, hence the check. The interface is
  // fetched only then, as it may have been replaced.
  _mainThread->Add([self = _self] {
    if (self) self->OnConnected.Raise(self->FileInterface());
  });
}

// The three kinds of loss differ only in their text and in the event, which is passed as a member
// pointer and raised on the main thread.
void FileInterfaceConnection::Lose(std::string_view report, Engine::Event<> FileInterfaceConnection::*event) {
  connectionState = ConnectionState::NotConnected;
  Info("{}", report);
  SetFileInterface(nullptr);
  _mainThread->Add([self = _self, event] {
    if (self) (self.Get()->*event).Raise();
  });
}

}  // namespace Services
