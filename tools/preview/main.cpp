// Draws content on its own, to PNG, for whoever is making it.
#include <unistd.h>

#include "subjects.h"

namespace {

constexpr const char* Usage = R"(usage: vostrel-preview COMMAND NAME OUTPUT.png [options]
  strips SKELETON  [--skin A[,B]]... [--only ANIMATION,...] [--frames 8] [--rows 6]
  skins SKELETON   [--only SKIN,...] [--skin WORN_UNDER] [--animation NAME] [--at FRACTION] [--rows 6]
  template NAME    [--wait SECONDS] [--size WxH]
  popup NAME       [--wait SECONDS] [--size WxH]
)";

const std::map<std::string, void (*)(const Preview::Arguments&)> Commands{{"strips", Preview::ShootStrips},
                                                                          {"skins", Preview::ShootSkins},
                                                                          {"template", Preview::ShootTemplate},
                                                                          {"popup", Preview::ShootPopup}};

/// Keeps whatever the content saves away from the player's own data.
struct ScratchFolder {
  // The process id keeps previews that run at the same time out of each other's folders.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / fmt::format("vostrel-preview-{}", getpid());

  ~ScratchFolder() {
    // With an error code `remove_all` reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

/// False if the content logged errors; it is drawn all the same.
bool Run(const Preview::Arguments& arguments) {
  // Looked up before the runtime starts, so a misspelt command fails at once.
  const auto command = Commands.find(arguments.command);
  if (command == Commands.end()) throw std::invalid_argument("unknown command " + arguments.command);

  bool clean = true;
  // Listens from before the runtime exists, so errors logged while it starts count too.
  const Engine::Log::Listener listener(
      [&](Engine::Log::Level level, std::string_view) { clean = clean && level != Engine::Log::Level::Error; });
  // Declared before the runtime and so destroyed after it: the folder is removed only when nothing
  // in the runtime can still write to it.
  const ScratchFolder data;
  Engine::Runtime runtime({.dataDir = data.path, .seed = 1, .language = "English", .checkContent = true});
  // An empty scene, so that the picture holds only what the command creates.
  Engine::Content::AddFile("scenes/Preview.yaml", "[]");
  runtime.Start("Preview");
  command->second(arguments);
  return clean;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The exit code is 0 for a clean run, 1 for logged errors or a failure, and 2 for wrong usage.
    return Run(Preview::Arguments::Parse({argv + 1, argv + argc})) ? 0 : 1;
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "vostrel-preview: {}\n{}", error.what(), Usage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "vostrel-preview: {}\n", error.what());
    return 1;
  }
}
