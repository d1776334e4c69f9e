// Plays a scenario against the real game, without a window and as fast as it goes.

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "engine/core/date_time.h"
#include "scenario.h"

namespace {

constexpr const char* Usage =
    "usage: vostrel-drive [--data-dir DIR] [--seed N] [--size WxH] [--language NAME] [--verbose] [--update-looks] "
    "SCENARIO|-";

// The seed, clock and language are fixed by default, so that runs start alike unless the command
// line says otherwise.
struct Arguments {
  Engine::RuntimeOptions options{.seed = 1,
                                 .virtualClockStart = Engine::DateTime(2026, 6, 1, 12, 0, 0).Ticks(),
                                 .language = "English",
                                 .waitForPool = true,
                                 .checkContent = true};
  std::string scenario;
  bool verbose = false;
  bool updateLooks = false;
};

Arguments Parse(std::span<char*> words) {
  Arguments arguments;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string word = words[i];
    // Moves i on to the option's value, so that the loop doesn't take it for a word of its own. An
    // option at the very end has none and throws the usage.
    const auto value = [&]() -> std::string {
      return ++i < words.size() ? words[i] : throw std::invalid_argument(Usage);
    };
    if (word == "--data-dir")
      arguments.options.dataDir = value();
    else if (word == "--seed")
      arguments.options.seed = std::stoull(value());
    else if (word == "--size")
      arguments.options.screenSize = Drive::ParseSize(value());
    else if (word == "--language")
      arguments.options.language = value();
    else if (word == "--verbose")
      arguments.verbose = true;
    else if (word == "--update-looks")
      arguments.updateLooks = true;
    else if (!word.starts_with("--") && arguments.scenario.empty())
      arguments.scenario = word;
    else
      throw std::invalid_argument(Usage);
  }
  if (arguments.scenario.empty()) throw std::invalid_argument(Usage);
  return arguments;
}

void Play(const Arguments& arguments) {
  std::ifstream file;
  if (arguments.scenario != "-") file.open(arguments.scenario);
  // A stream that was never opened is still in a good state, so "-" gets past this; only a failed
  // open makes it false. Run below then tells the two apart by is_open.
  if (!file) throw std::invalid_argument("can't read " + arguments.scenario);
  Engine::Log::SetPrintLevel(arguments.verbose ? Engine::Log::Level::Info : Engine::Log::Level::Warning);
  Drive::Playthrough play(arguments.options);
  Drive::Interpreter interpreter(play);
  interpreter.updateLooks = arguments.updateLooks;
  interpreter.Run(file.is_open() ? file : std::cin, arguments.scenario);
  // Closing still runs game code that may log an error, so the log is checked once more
  // afterwards.
  play.Close();
  play.CheckLog();
}

}  // namespace

int main(int argc, char** argv) {
  // The process id in the name keeps runs at the same time out of each other's data. What an
  // earlier process with the same id left behind is removed first.
  const auto scratch = std::filesystem::temp_directory_path() / fmt::format("vostrel-drive-{}", getpid());
  std::filesystem::remove_all(scratch);
  int status = 0;
  try {
    Arguments arguments = Parse({argv, static_cast<std::size_t>(argc)});
    // With a folder of the caller's own, scratch goes unused, and the removal at the end leaves
    // that folder alone.
    if (arguments.options.dataDir.empty()) arguments.options.dataDir = scratch;
    Play(arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    status = 1;
  }
  std::filesystem::remove_all(scratch);
  return status;
}
