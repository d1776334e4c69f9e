#pragma once

#include <istream>

#include "hand.h"
#include "playthrough.h"

namespace Services {
class DataServer;
}

namespace Drive {

/// Runs the lines of a scenario; docs/testing.md lists the commands.
class Interpreter {
 public:
  explicit Interpreter(Playthrough& play);
  ~Interpreter();

  /// `looks` writes its reference pictures instead of comparing the frame with them.
  bool updateLooks = false;

  /// Throws an error that names the file and the line.
  void Run(std::istream& text, const std::filesystem::path& file);

 private:
  using Words = std::span<const std::string>;

  struct Command {
    std::size_t least, most;
    std::function<void(Words)> run;
  };
  struct Line {
    int number;
    std::vector<std::string> words;
  };

  void AddDeviceCommands();
  void AddTouchCommands();
  void AddStateCommands();
  void RunLines(std::span<const Line> lines);
  void Execute(Words words);
  /// Replaces "$name" and "$name+5" by what was remembered.
  std::string Recall(const std::string& wanted) const;
  void Await(Words objectMemberValue, double seconds);

  Playthrough& _play;
  Hand _hand;
  std::map<std::string, Command> _commands;
  std::map<std::string, std::string> _remembered;
  std::filesystem::path _file;
  /// Started by `serve`, for the launches that follow.
  std::unique_ptr<Services::DataServer> _server;
};

/// The share of a frame, in percent, that `looks` lets differ from its reference unless told otherwise.
constexpr double DefaultTolerance = 0.01;

/// From "1280x720".
Engine::Vec2Int ParseSize(const std::string& text);

}  // namespace Drive
