/*
 * Forwards each call to another client, with a fixed prefix joined to the key or directory on the
 * way. It holds no files or state of its own: state is read from the client, and the client's
 * state events are raised again here, so listeners can subscribe to either.
 */
#pragma once

#include "services/files/file_client.h"

namespace Services {

/// Puts a fixed text in front of every key. Keys that it lists keep that prefix.
class FileClientWrapper : public Engine::Tracked, public IFileClient {
 public:
  FileClientWrapper(Engine::Ref<IFileClient> client, std::string localPath)
      : _client(client), _localPath(std::move(localPath)) {
    if (!client) throw Engine::ArgumentNull("client");
    client->InitStateChanged.Subscribe(this, [this](InitializationState state) { InitStateChanged.Raise(state); });
  }

  InitializationState InitState() const override { return _client->InitState(); }
  Engine::Task<> InitializeAsync(bool force, Engine::CancellationToken token) override {
    return _client->InitializeAsync(force, token);
  }
  Engine::Task<std::optional<std::filesystem::path>> GetFileAsync(GetFileParameters parameters,
                                                                  Engine::CancellationToken token) override {
    // The texts are joined as they are, with no separator: "Promo/" and "a.json" give
    // "Promo/a.json", so the prefix must bring its own slash.
    parameters.Key.insert(0, _localPath);
    return _client->GetFileAsync(std::move(parameters), token);
  }
  Engine::Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                 Engine::CancellationToken token) override {
    return _client->ProcessFile(_localPath + key, std::move(preprocess), token);
  }
  Engine::Task<FileState> GetFileState(std::string key, Engine::CancellationToken token) override {
    return _client->GetFileState(_localPath + key, token);
  }
  Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory,
                                                        Engine::CancellationToken token) override {
    return _client->ListFilesAsync(_localPath + directory, token);
  }
  // The prefix plays no part here, so the call isn't limited to the keys below it.
  Engine::Task<> DeleteCache() override { return _client->DeleteCache(); }

 private:
  Engine::Ref<IFileClient> _client;
  std::string _localPath;
};

}  // namespace Services
