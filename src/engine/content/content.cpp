/*
 * Looks files up by relative path, first among texts added in memory and then on disk under the
 * content folder. `ReadYaml` goes through the same lookup and keeps the parsed tree for later
 * calls, so adding a text also has to drop the tree kept for its path. The added texts and the
 * trees live in one `Library` service that these functions share.
 */
#include "engine/content/content.h"

#include <fstream>

#include "engine/content/asset_store.h"

namespace Engine::Content {
namespace {

struct Library {
  std::map<std::string, std::string, std::less<>> added;
  std::map<std::string, Node, std::less<>> parsed;
};

}  // namespace

const std::filesystem::path& Folder() { return Runtime::Current().Options().contentDir; }

bool Exists(std::string_view path) {
  std::error_code ignored;
  return Service<Library>().added.contains(path) || std::filesystem::is_regular_file(Folder() / path, ignored);
}

std::optional<std::string> ReadFile(std::string_view path) {
  const auto& added = Service<Library>().added;
  if (const auto found = added.find(path); found != added.end()) return found->second;
  std::error_code error;
  std::string text(Exists(path) ? std::filesystem::file_size(Folder() / path, error) : 0, '\0');
  std::ifstream file(Folder() / path, std::ios::binary);
  if (!Exists(path) || !file.read(text.data(), std::ssize(text))) return std::nullopt;
  return text;
}

Node ReadYaml(std::string_view path) {
  auto& parsed = Service<Library>().parsed;
  if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw ContentError(fmt::format("{}: there is no such file", path));
  // The right side is evaluated first, so a text that fails to parse leaves no entry behind and
  // the next call tries again.
  return parsed[std::string(path)] = Node::Parse(*text, path);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  // A set sorts the names and merges a path that is both added and on disk.
  std::set<std::string> names;
  const auto consider = [&](std::string_view path, std::string_view prefix) {
    if (!path.starts_with(prefix) || !path.ends_with(extension)) return;
    names.emplace(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
  };
  // The empty last part ends the root in a separator, so "templates/a/b.yaml" is listed as "a/b".
  const std::filesystem::path root = Folder() / folder / "";
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
    if (entry.is_regular_file()) consider(entry.path().native(), root.native());
  }
  for (const auto& [path, text] : Service<Library>().added) consider(path, std::string(folder) + "/");
  return {names.begin(), names.end()};
}

void AddFile(std::string path, std::string text) {
  Library& library = Service<Library>();
  library.parsed.erase(path);
  library.added[path] = std::move(text);
  if (path.starts_with("settings/")) Service<AssetStore>().Override(path);
}

}  // namespace Engine::Content
