#pragma once

#include "engine/platform/files.h"
#include "services/files/file_client.h"
#include "services/waiting_test.h"

namespace CrossPromo {

namespace fs = std::filesystem;

/// Serves the files of a folder, and can be taken off the network.
class ServedFiles : public Services::ScriptableFileClient {
 public:
  static void Describe(Engine::TypeBuilder<ServedFiles>& type) { type.Base<Services::ScriptableFileClient>(); }

  Engine::Task<> InitializeAsync(bool, Engine::CancellationToken) override { return {}; }
  Engine::Task<std::optional<fs::path>> GetFileAsync(Services::GetFileParameters parameters,
                                                     Engine::CancellationToken) override {
    requested.push_back(parameters.Key);
    requestedAt.push_back(Engine::Time::PreciseUnscaledNow());
    if (offline) throw Services::InternetNotReachableException();
    const fs::path file = Engine::Files::DataFolder() / "served" / parameters.Key;
    co_return fs::is_regular_file(file) ? std::optional(file) : std::nullopt;
  }
  Engine::Task<bool> ProcessFile(std::string, Services::PreprocessDelegate, Engine::CancellationToken) override {
    co_return false;
  }
  Engine::Task<Services::FileState> GetFileState(std::string, Engine::CancellationToken) override {
    co_return Services::FileState::Ready;
  }
  Engine::Task<std::vector<std::string>> ListFilesAsync(std::string, Engine::CancellationToken) override {
    co_return std::vector<std::string>{};
  }
  Engine::Task<> DeleteCache() override { return {}; }

  bool offline = false;
  std::vector<std::string> requested;
  /// In seconds of the game's clock, one for each request.
  std::vector<double> requestedAt;
};

}  // namespace CrossPromo
