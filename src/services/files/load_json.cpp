/*
 * Reads a file's bytes unchanged into a string and drops a leading UTF-8 byte-order mark, which
 * isn't part of the text.
 */
#include "services/files/load_json.h"

#include <fstream>

namespace Services {

std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Could not open " + path.string());
  std::string text(std::istreambuf_iterator<char>(file), {});
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
  return text;
}

}  // namespace Services
