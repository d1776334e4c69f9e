#pragma once

#include <httplib.h>

#include <thread>

#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "services/files/web_file_client.h"

namespace Services {

/// A data server on loopback. A file's body is its key and hash, unless the server serves a folder: then each file of
/// the folder is published under its path, with a hash of its bytes, and answered with its bytes. A folder whose name
/// ends in ".bundle" is published as one bundle file, under its path without that ending.
class DataServer {
 public:
  /// `Damaging` answers each file with its bytes garbled, under the hash of the good ones.
  enum class Mood { Serving, Stalling, Truncating, Missing, Broken, Empty, Damaging };

  DataServer() {
    _server.Get("/config", [this](const auto&, httplib::Response& response) {
      const std::scoped_lock lock(_mutex);
      response.set_content(_config, "application/json");
    });
    _server.Get("/files/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request.matches[1], response);
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~DataServer() {
    mood = Mood::Serving;
    _server.stop();
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", _port, path); }

  void Publish(const std::vector<std::string>& keys, const std::string& hash) {
    DataHostingConfig config{Url("files")};
    for (const std::string& key : keys) config.FileInfos.push_back({key, hash});
    SetConfig(Engine::Json::Write(config), hash);
  }
  void SetConfig(std::string text, std::string hash = "") {
    const std::scoped_lock lock(_mutex);
    _config = std::move(text);
    _hash = std::move(hash);
  }

  /// Publishes what the folder holds now.
  void ServeFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    DataHostingConfig config{Url("files")};
    std::map<std::string, std::string> files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
      const std::string key = entry->path().lexically_relative(folder).generic_string();
      if (entry->is_directory() && entry->path().extension() == ".bundle") {
        files[key.substr(0, key.size() - 7)] = PackBundle(entry->path());
        entry.disable_recursion_pending();
      } else if (entry->is_regular_file()) {
        files[key] = Engine::Files::Read(entry->path()).value_or("");
      }
    }
    for (const auto& [key, bytes] : files) {
      config.FileInfos.push_back({key, std::to_string(std::hash<std::string>()(bytes))});
    }
    SetConfig(Engine::Json::Write(config));
    const std::scoped_lock lock(_mutex);
    _files = std::move(files);
    _serveFiles = true;
  }

  /// The mood of the keys that start with the prefix; the others are served.
  void SetMood(Mood newMood, std::string prefix = "") {
    const std::scoped_lock lock(_mutex);
    _moodPrefix = std::move(prefix);
    mood = newMood;
  }

  std::atomic<Mood> mood = Mood::Serving;
  std::atomic<int> downloads = 0;

 private:
  /// The bundle's entries are its files, by name, in order.
  static std::string PackBundle(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.is_regular_file()) entries.push_back(entry.path());
    }
    std::ranges::sort(entries);
    std::string bytes = "VBUNDLE1";
    const auto add = [&bytes](const std::string& field) {
      for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(field.size() >> shift);
      bytes += field;
    };
    for (const auto& entry : entries) {
      add(entry.filename().string());
      add(Engine::Files::Read(entry).value_or(""));
    }
    return bytes;
  }

  Mood MoodOf(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    return key.starts_with(_moodPrefix) ? mood.load() : Mood::Serving;
  }

  void Answer(const std::string& key, httplib::Response& response) {
    ++downloads;
    while (MoodOf(key) == Mood::Stalling) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const Mood current = MoodOf(key);
    const std::scoped_lock lock(_mutex);
    if (current == Mood::Truncating) {
      response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    } else if (current != Mood::Empty) {
      response.status = current == Mood::Missing ? 404 : current == Mood::Broken ? 500 : 200;
      if (!_serveFiles) {
        response.set_content(key + " " + _hash, "text/plain");
      } else if (const auto found = _files.find(key); found != _files.end() && response.status == 200) {
        std::string bytes = found->second;
        if (current == Mood::Damaging) {
          for (std::size_t i = 0; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
        }
        response.set_content(bytes, "application/octet-stream");
      } else if (response.status == 200) {
        response.status = 404;
      }
    }
  }

  httplib::Server _server;
  int _port;
  std::mutex _mutex;
  std::string _config, _hash, _moodPrefix;
  std::map<std::string, std::string> _files;
  bool _serveFiles = false;
  std::jthread _thread;
};

}  // namespace Services
