/*
 * Reads and writes whole files and packs bytes with zstd, throwing if writing or packing fails.
 */
#include "files.h"

#include <zstd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

// zstd returns its errors as very large sizes, so a result must pass through here before it serves
// as a length.
size_t Checked(size_t result) {
  if (ZSTD_isError(result)) throw std::runtime_error(ZSTD_getErrorName(result));
  return result;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  const std::string partial = path.string() + ".partial";
  // Flushing brings out write errors here, before the rename can replace the old file.
  if (!(std::ofstream(partial, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
  std::filesystem::rename(partial, path);
}

std::string Compress(std::string_view bytes) {
  // The bound is the worst case, so the output fits; the string is then cut to the real length.
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  packed.resize(Checked(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), 1)));
  return packed;
}

std::string Decompress(std::string_view bytes) {
  // Relies on the size that Compress stores in the frame. An unknown size or a bad header is also
  // a value that Checked throws on.
  std::string plain(Checked(ZSTD_getFrameContentSize(bytes.data(), bytes.size())), '\0');
  Checked(ZSTD_decompress(plain.data(), plain.size(), bytes.data(), bytes.size()));
  return plain;
}

}  // namespace Bake
