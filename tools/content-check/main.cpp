// Loads all content without running it and reports every mistake; or describes what content may write.

#include <unistd.h>

#include "describe.h"
#include "engine/content/loader.h"
#include "fit.h"

namespace {

constexpr const char* Usage = "usage: vostrel-content-check [--content DIR] [--unused | --describe [TYPE]]";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> words(argv + 1, argv + argc);
  // Another content folder, such as one that differs from the shipped content in a single file.
  std::filesystem::path contentDir;
  if (words.size() >= 2 && words[0] == "--content") {
    contentDir = words[1];
    words.erase(words.begin(), words.begin() + 2);
  }
  const bool listUnused = words.size() == 1 && words[0] == "--unused";
  const bool describe = !words.empty() && words.size() <= 2 && words[0] == "--describe";
  if (!words.empty() && !listUnused && !describe) {
    fmt::print(stderr, "{}\n", Usage);
    return 2;
  }

  int mistakes = 0;
  const Engine::Log::Listener listener([&](Engine::Log::Level level, std::string_view) {
    if (level == Engine::Log::Level::Error) ++mistakes;
  });
  // Away from the player's saves, whatever an asset does when it loads.
  const auto scratch = std::filesystem::temp_directory_path() / fmt::format("vostrel-check-{}", getpid());
  int status = 0;
  {
    const Engine::Runtime runtime(
        {.contentDir = contentDir, .dataDir = scratch, .seed = 1, .language = "English", .checkContent = true});
    if (describe && words.size() == 1) {
      fmt::print("{}", ContentCheck::ListTypes());
    } else if (describe) {
      const Engine::Type* type = Engine::Type::Find(words[1]);
      // A named setting describes its type: `--describe Coins`.
      if (const Engine::Asset* asset = type ? nullptr : Engine::Assets::Find<Engine::Asset>(words[1]); asset) {
        fmt::print("{} is a setting of this type:\n", words[1]);
        type = &asset->GetType();
      }
      if (type) {
        fmt::print("{}", ContentCheck::Describe(*type));
      } else {
        fmt::print(stderr, "no registered type or setting is called {}\n", words[1]);
        status = 2;
      }
    } else {
      Engine::Content::CheckEverything();
      ContentCheck::CheckTextsFit();
      if (listUnused) {
        for (const Engine::Type* type : Engine::Content::UnusedComponents()) fmt::print("{}\n", type->Name());
      }
    }
  }
  std::filesystem::remove_all(scratch);
  if (describe) return status;
  fmt::print(stderr, "{} mistakes in the content\n", mistakes);
  return mistakes == 0 ? 0 : 1;
}
