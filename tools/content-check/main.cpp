// Loads all content without running it and reports every mistake.

#include <unistd.h>

#include "engine/content/loader.h"

int main(int argc, char** argv) {
  const bool listUnused = argc == 2 && std::string_view(argv[1]) == "--unused";
  if (argc > 1 && !listUnused) {
    fmt::print(stderr, "usage: vostrel-content-check [--unused]\n");
    return 2;
  }

  int mistakes = 0;
  const Engine::Log::Listener listener([&](Engine::Log::Level level, std::string_view) {
    if (level == Engine::Log::Level::Error) ++mistakes;
  });
  // Away from the player's saves, whatever an asset does when it loads.
  const auto scratch = std::filesystem::temp_directory_path() / fmt::format("vostrel-check-{}", getpid());
  {
    const Engine::Runtime runtime({.dataDir = scratch, .seed = 1, .language = "English", .checkContent = true});
    Engine::Content::CheckEverything();
    if (listUnused) {
      for (const Engine::Type* type : Engine::Content::UnusedComponents()) fmt::print("{}\n", type->Name());
    }
  }
  std::filesystem::remove_all(scratch);
  fmt::print(stderr, "{} mistakes in the content\n", mistakes);
  return mistakes == 0 ? 0 : 1;
}
