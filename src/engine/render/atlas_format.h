#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <iomanip>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

/// What the baker writes for one folder of art and the game reads: a text index and a file per page.
namespace Engine::AtlasFormat {

/// A page file holds this many levels, each half the size of the one before, compressed together with Zstandard.
/// Pixels are RGBA with premultiplied alpha, top row first.
constexpr int Levels = 3;

struct Page {
  int width = 0;
  int height = 0;

  size_t LevelBytes(int level) const { return size_t{4} * (width >> level) * (height >> level); }
  /// All its levels.
  size_t Bytes() const {
    size_t bytes = 0;
    for (int level = 0; level < Levels; ++level) bytes += LevelBytes(level);
    return bytes;
  }
};

struct Entry {
  std::string name;
  std::array<float, 4> box{};    ///< Left, bottom, width, height in world units from the pivot.
  std::array<float, 4> slice{};  ///< Left, bottom, right, top in world units.
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;  ///< Pixels from the page's top left.
  bool opaque = false;                      ///< Whether every pixel of it is.
};

struct Index {
  std::vector<Page> pages;
  std::vector<Entry> entries;
};

inline std::filesystem::path IndexPath(const std::filesystem::path& baked, const std::string& folder) {
  return baked / folder / "index";
}

inline std::filesystem::path PagePath(const std::filesystem::path& baked, const std::string& folder, size_t page) {
  return baked / folder / ("page" + std::to_string(page));
}

inline std::ostream& operator<<(std::ostream& out, const Entry& entry) {
  out << std::quoted(entry.name);
  for (const auto& numbers : {entry.box, entry.slice}) {
    for (float number : numbers) out << ' ' << number;
  }
  for (int number : {entry.page, entry.x, entry.y, entry.width, entry.height, int{entry.opaque}}) out << ' ' << number;
  return out;
}

inline std::istream& operator>>(std::istream& in, Entry& entry) {
  in >> std::quoted(entry.name);
  for (float& number : entry.box) in >> number;
  for (float& number : entry.slice) in >> number;
  return in >> entry.page >> entry.x >> entry.y >> entry.width >> entry.height >> entry.opaque;
}

inline std::ostream& operator<<(std::ostream& out, const Index& index) {
  for (const Page& page : index.pages) out << "page " << page.width << ' ' << page.height << '\n';
  for (const Entry& entry : index.entries) out << "picture " << entry << '\n';
  return out;
}

/// Stops at the first line that is not understood.
inline Index ReadIndex(std::istream& in) {
  Index index;
  for (std::string kind; in >> kind;) {
    if (Page page; kind == "page" && in >> page.width >> page.height) {
      index.pages.push_back(page);
    } else if (Entry entry; kind == "picture" && in >> entry && static_cast<size_t>(entry.page) < index.pages.size()) {
      index.entries.push_back(std::move(entry));
    } else {
      break;
    }
  }
  return index;
}

}  // namespace Engine::AtlasFormat
