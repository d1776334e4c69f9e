#include "atlas.h"

#include <algorithm>
#include <limits>
#include <span>
#include <sstream>

#include "files.h"

namespace Bake {
namespace {

namespace Format = Engine::AtlasFormat;

/// A picture takes whole cells, each one pixel of the smallest level, and its edge pixels are repeated to fill them.
/// With half a cell of padding no level ever blends in a neighbour.
constexpr int Cell = 1 << (Format::Levels - 1);
constexpr int Padding = Cell / 2;
constexpr int PageCells = 2048 / Cell;

int Cells(int pixels) { return (pixels + 2 * Padding + Cell - 1) / Cell; }

struct Layout {
  Format::Index index;
  size_t bytes = 0;
};

/// Drops each picture as low as it will go onto the skyline of the first page with room.
Layout Pack(const std::vector<Raster>& rasters, int columns) {
  Layout layout;
  std::vector<std::vector<int>> skylines;
  for (const Raster& raster : rasters) {
    Format::Entry entry = raster.entry;
    const int width = Cells(entry.width), height = Cells(entry.height);
    for (entry.page = 0;; ++entry.page) {
      if (entry.page == std::ssize(skylines)) {
        skylines.emplace_back(std::max(columns, width));
        layout.index.pages.emplace_back();
      }
      const std::span skyline(skylines[entry.page]);
      int left = 0, top = std::numeric_limits<int>::max();
      for (int x = 0; x + width <= std::ssize(skyline); ++x) {
        if (x > 0 && skyline[x] == skyline[x - 1]) continue;
        if (const int y = std::ranges::max(skyline.subspan(x, width)); y < top) left = x, top = y;
      }
      if (top > std::max(PageCells - height, 0)) continue;
      std::ranges::fill(skyline.subspan(left, width), top + height);
      entry.x = left * Cell + Padding;
      entry.y = top * Cell + Padding;
      Format::Page& page = layout.index.pages[entry.page];
      page = {std::max(page.width, (left + width) * Cell), std::max(page.height, (top + height) * Cell)};
      break;
    }
    layout.index.entries.push_back(std::move(entry));
  }
  for (const Format::Page& page : layout.index.pages) layout.bytes += page.LevelBytes(0);
  return layout;
}

Format::Index BestLayout(const std::vector<Raster>& rasters) {
  Layout best = Pack(rasters, PageCells);
  for (int columns = PageCells - 32; columns > 0; columns -= 32) {
    Layout layout = Pack(rasters, columns);
    if (layout.index.pages.size() > best.index.pages.size()) break;
    if (layout.bytes < best.bytes) best = std::move(layout);
  }
  return best.index;
}

void Paint(const Raster& raster, const Format::Entry& place, int pageWidth, std::string& page) {
  for (int y = -Padding; y < Cells(place.height) * Cell - Padding; ++y) {
    char* out = &page[(static_cast<size_t>(place.y + y) * pageWidth + place.x - Padding) * 4];
    for (int x = -Padding; x < Cells(place.width) * Cell - Padding; ++x) {
      const uint32_t pixel = raster.At(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
      for (int shift : {16, 8, 0, 24}) *out++ = static_cast<char>(pixel >> shift);
    }
  }
}

std::string Halved(const std::string& level, int width) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(level.data());
  const size_t row = static_cast<size_t>(width) * 4;
  std::string half(level.size() / 4, '\0');
  char* out = half.data();
  for (size_t top = 0; top < level.size(); top += 2 * row) {
    for (size_t pixel = top; pixel < top + row; pixel += 8) {
      for (size_t i = pixel; i < pixel + 4; ++i) {
        *out++ = static_cast<char>((bytes[i] + bytes[i + 4] + bytes[i + row] + bytes[i + row + 4] + 2) / 4);
      }
    }
  }
  return half;
}

/// Pictures with the same key share pages: the folder that a picture is in below the atlas's own, so "pets/cat/head"
/// is in "cat" and "pets/cat/evolved/ear" in "cat/evolved", and within it the page that its drawing asks for.
std::string Group(const Raster& raster) {
  const std::string& name = raster.entry.name;
  const size_t first = name.find('/'), last = name.rfind('/');
  const std::string folder = first == last ? "" : name.substr(first + 1, last - first - 1);
  return raster.page.empty() ? folder : folder + '#' + raster.page;
}

/// Each folder's pictures get pages of their own, so that a page is drawn only while what is in that folder (a pet,
/// a room) is in view, and its memory can be given back while nothing of it is.
Format::Index LayoutByGroup(const std::vector<Raster>& rasters) {
  Format::Index index;
  for (size_t start = 0; start < rasters.size();) {
    size_t end = start;
    while (end < rasters.size() && Group(rasters[end]) == Group(rasters[start])) ++end;
    const Format::Index group = BestLayout({rasters.begin() + start, rasters.begin() + end});
    const int offset = static_cast<int>(index.pages.size());
    index.pages.insert(index.pages.end(), group.pages.begin(), group.pages.end());
    for (Format::Entry entry : group.entries) {
      entry.page += offset;
      index.entries.push_back(std::move(entry));
    }
    start = end;
  }
  return index;
}

}  // namespace

void WriteAtlas(std::vector<Raster> rasters, const std::filesystem::path& baked, const std::string& folder) {
  // What is drawn behind an opaque picture that fills the screen is left out.
  for (Raster& raster : rasters) {
    raster.entry.opaque = std::ranges::all_of(raster.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; });
  }
  // By folder, and in each the pictures wider than a page first, since they decide how wide theirs is.
  std::ranges::stable_sort(rasters, std::greater(), [](const Raster& raster) {
    return std::tuple(Cells(raster.entry.width) > PageCells, raster.entry.height, raster.entry.width);
  });
  std::ranges::stable_sort(rasters, {}, Group);
  const Format::Index index = LayoutByGroup(rasters);
  for (int page = 0; page < std::ssize(index.pages); ++page) {
    const int width = index.pages[page].width;
    std::string level(index.pages[page].LevelBytes(0), '\0');
    for (size_t i = 0; i < rasters.size(); ++i) {
      if (index.entries[i].page == page) Paint(rasters[i], index.entries[i], width, level);
    }
    std::string levels = level;
    for (int i = 1; i < Format::Levels; ++i) levels += level = Halved(level, width >> (i - 1));
    WriteFile(Format::PagePath(baked, folder, page), Compress(levels));
  }
  std::ostringstream text;
  text << index;
  WriteFile(Format::IndexPath(baked, folder), text.str());
}

}  // namespace Bake
