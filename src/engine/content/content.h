#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/ref.h"

namespace Engine {
class GameObject;
}

/// The content folder. Paths are relative to it. A mistake in a file is logged with its line, and loading goes on.
namespace Engine::Content {

const std::filesystem::path& Folder();
bool Exists(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);
/// Parsed once per run. Throws `ContentError` if missing or malformed.
Node ReadYaml(std::string_view path);
/// The files under `folder` that end in `extension`, sorted, without the folder and the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
/// For tests: makes a file exist, or hides a shipped one, in this run. Settings added so win over shipped ones.
void AddFile(std::string path, std::string text);

/// content/templates/<name>.yaml as a dormant object, in no scene, to hand to `Instantiate`. Null, and logged, if
/// there is none.
Ref<GameObject> LoadTemplate(std::string_view name);
/// The description in that file, with the templates that it extends merged in. Throws `ContentError`.
Node ReadTemplate(std::string_view name);

}  // namespace Engine::Content
