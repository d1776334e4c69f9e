#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Bake {

/// Empty if there is no such file.
std::string ReadFile(const std::filesystem::path& path);
/// An interrupted build never leaves half a file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view bytes);

}  // namespace Bake
