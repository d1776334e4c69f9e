/*
 * Answers HTTP requests for a hosting config and its files on a thread of its own, and can be told
 * to misbehave. Publish() and ServeFolder() build a config and pass it to SetConfig(), which the
 * /config route then returns; the /files/ route goes through Answer(). Config, hash and folder are
 * shared with the server's threads under one mutex, while mood and downloads are atomics that a
 * test may use at any time.
 */
#pragma once

#include <httplib.h>

#include <thread>

#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "services/files/web_file_client.h"

namespace Services {

/// A data server on loopback. A file's body is its key and hash, unless the server serves a folder: then each file of
/// the folder is published under its path, with a hash of its bytes, and answered with its bytes.
class DataServer {
 public:
  // A mood affects the files only; the config is answered in every mood. Stalling holds a request
  // until the mood changes.
  enum class Mood { Serving, Stalling, Truncating, Missing, Broken, Empty };

  DataServer() {
    _server.Get("/config", [this](const auto&, httplib::Response& response) {
      const std::scoped_lock lock(_mutex);
      response.set_content(_config, "application/json");
    });
    _server.Get("/files/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request.matches[1], response);
    });
    // The port is bound before the thread starts, so Url() is right from the start. Listening
    // blocks, hence the thread, and the constructor waits until the server runs so that the first
    // request finds it ready.
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~DataServer() {
    // Releases requests that are held in the stalling loop. Without this their handlers would
    // never return, and the thread could not be joined.
    mood = Mood::Serving;
    _server.stop();
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", _port, path); }

  void Publish(const std::vector<std::string>& keys, const std::string& hash) {
    DataHostingConfig config{Url("files")};
    for (const std::string& key : keys) config.FileInfos.push_back({key, hash});
    SetConfig(Engine::Json::Write(config), hash);
  }
  // The text is sent exactly as given, so a test can also publish a broken config.
  void SetConfig(std::string text, std::string hash = "") {
    const std::scoped_lock lock(_mutex);
    _config = std::move(text);
    _hash = std::move(hash);
  }

  /// Publishes what the folder holds now.
  void ServeFolder(const std::filesystem::path& folder) {
    DataHostingConfig config{Url("files")};
    std::vector<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) keys.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directory iteration has no fixed order; sorting makes the config the same for the same
    // files.
    std::ranges::sort(keys);
    for (const std::string& key : keys) {
      const std::string bytes = Engine::Files::Read(folder / key).value_or("");
      config.FileInfos.push_back({key, std::to_string(std::hash<std::string>()(bytes))});
    }
    SetConfig(Engine::Json::Write(config));
    // Taken only after SetConfig() has returned, because that locks the same mutex, which is not
    // recursive.
    const std::scoped_lock lock(_mutex);
    _folder = folder;
  }

  std::atomic<Mood> mood = Mood::Serving;
  std::atomic<int> downloads = 0;

 private:
  void Answer(const std::string& key, httplib::Response& response) {
    // Counted before any stall, so a test can see that a request has arrived while it is still
    // unanswered.
    ++downloads;
    while (mood == Mood::Stalling) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Locked only after the stall, or a held request would also block /config and SetConfig().
    const std::scoped_lock lock(_mutex);
    if (mood == Mood::Truncating) {
      // Announces 1000 bytes, sends 4 and gives up, so the client sees a partial transfer.
      response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    } else if (mood != Mood::Empty) {
      response.status = mood == Mood::Missing ? 404 : mood == Mood::Broken ? 500 : 200;
      if (_folder.empty()) {
        // The body is set even with status 404 or 500, so a client has to go by the status.
        response.set_content(key + " " + _hash, "text/plain");
      } else if (const auto bytes = key.find("..") == key.npos ? Engine::Files::Read(_folder / key) : std::nullopt;
                 bytes && response.status == 200) {
        response.set_content(*bytes, "application/octet-stream");
      } else if (response.status == 200) {
        // In folder mode, a key that contains ".." or cannot be read ends here.
        response.status = 404;
      }
    }
  }

  httplib::Server _server;
  int _port;
  std::mutex _mutex;
  std::string _config, _hash;
  std::filesystem::path _folder;
  // Declared last so that it is destroyed, and thereby joined, before the server and the mutex
  // that its work uses.
  std::jthread _thread;
};

}  // namespace Services
