// Turns the SVG sources into atlases, redoing only what changed, or into a contact sheet to look at.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "atlas.h"
#include "contact_sheet.h"
#include "files.h"
#include "svg.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* Usage =
    "usage: vostrel-bake ART_FOLDER BAKED_FOLDER\n"
    "       vostrel-bake --sheet OUT.png [--scale PIXELS_PER_SVG_UNIT] FILE.svg...\n"
    "       vostrel-bake --pictures OUT_FOLDER [--scale PIXELS_PER_SVG_UNIT] FILE.svg...\n";

// Holds everything that drawing needs, so the threads that draw read no art files of their own.
struct Source {
  fs::path path;
  std::string name;
  std::string text;
  SharedArt shared;
  fs::path cached;  ///< Named by a hash of everything its pixels depend on.
};

// The sources under one top-level art folder, packed together as one atlas.
struct Folder {
  std::string name;
  std::vector<Source> sources;
  // One cached file name per line. A difference from the stamp stored with the atlas means packing
  // it again.
  std::string stamp;
};

std::string Hash(const std::string& text) { return fmt::format("{:016x}", std::hash<std::string>()(text)); }

/// Reports every failure, not only the first, under the name that `describe` gives the item.
template <class Item>
bool InParallel(const std::vector<const Item*>& items, auto describe, auto work) {
  std::atomic<size_t> next = 0;
  std::atomic<bool> succeeded = true;
  std::vector<std::jthread> threads;
  // hardware_concurrency may return 0, hence the floor of one thread. With 3 items and 8
  // processors 3 threads start; with no items none do and the result is true.
  while (threads.size() < std::min<size_t>(items.size(), std::max(1U, std::thread::hardware_concurrency()))) {
    threads.emplace_back([&] {
      // Reading the counter and advancing it is one atomic step, so no two threads get the same
      // item.
      for (size_t i; (i = next++) < items.size();) {
        try {
          work(*items[i]);
        } catch (const std::exception& error) {
          fmt::print(stderr, "{}: error: {}\n", describe(*items[i]), error.what());
          succeeded = false;
        }
      }
    });
  }
  // Destroying a jthread joins it, so the work is finished before the result is read and before
  // the captured locals go away.
  threads.clear();
  return succeeded;
}

// Writes a text line with the page and entry, then the raw pixels at four bytes each: a 3 by 2
// picture adds 24 bytes after its line. The page is quoted so that an empty one can be read back.
// Fetch relies on this layout, so the two must change together.
void Store(const std::vector<Raster>& rasters, const fs::path& path) {
  std::ostringstream out;
  for (const Raster& raster : rasters) {
    out << std::quoted(raster.page) << ' ' << raster.entry << '\n';
    out.write(reinterpret_cast<const char*>(raster.pixels.data()), std::ssize(raster.pixels) * 4);
  }
  WriteFile(path, Compress(out.view()));
}

void Fetch(const fs::path& path, std::vector<Raster>& rasters) {
  std::istringstream in(Decompress(ReadFile(path)));
  // The ignore skips the newline after the entry; without it the pixels would be read one byte
  // off. At the end of the data no page can be read, which ends the loop.
  for (Raster raster; in >> std::quoted(raster.page) >> raster.entry && in.ignore(); rasters.push_back(raster)) {
    raster.pixels.resize(static_cast<size_t>(raster.entry.width) * raster.entry.height);
    in.read(reinterpret_cast<char*>(raster.pixels.data()), std::ssize(raster.pixels) * 4);
  }
}

std::map<std::string, Folder> FindSources(const fs::path& art, const fs::path& cache) {
  // The running program counts as an input, so a rebuilt baker gives new cache names and draws the
  // pictures afresh.
  const std::string baker = Hash(ReadFile("/proc/self/exe"));
  // Sorted, because a directory walk has no fixed order and the stamp depends on the order.
  std::set<fs::path> paths;
  std::error_code noArt;
  for (const fs::path& path : fs::recursive_directory_iterator(art, noArt)) {
    if (path.extension() == ".svg" && path.stem() != "shapes") paths.insert(path);
  }
  std::map<std::string, Folder> folders;
  for (const fs::path& path : paths) {
    // ui/shop/coin.svg gets the name ui/shop/coin and goes into the atlas ui, the first part of
    // that name.
    const fs::path name = path.lexically_relative(art).replace_extension();
    if (!name.has_parent_path()) throw std::runtime_error(path.string() + " must be in a folder");
    Source source{path, name.generic_string(), ReadFile(path), SharedArt(art, path)};
    source.cached = cache / Hash(fmt::format("{}{}{}{}{}", baker, source.name, source.text, source.shared.palette,
                                             fmt::join(source.shared.shapes, "")));
    Folder& folder = folders[*name.begin()];
    folder.name = *name.begin();
    // Has to come before the move below, which empties the source.
    folder.stamp += source.cached.filename().string() + '\n';
    folder.sources.push_back(std::move(source));
  }
  return folders;
}

// Compares whole paths, so `wanted` must spell them as the iterator does: the given folder, then
// the file name.
void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& wanted) {
  for (const fs::path& path : fs::directory_iterator(folder)) {
    if (!wanted.contains(path)) fs::remove_all(path);
  }
}

bool BakeAll(const fs::path& art, const fs::path& baked) {
  const fs::path cache = baked / ".rasters";
  // RemoveAllBut deletes whatever a bake doesn't want, so a filled folder without the cache is
  // refused before anything in it is touched.
  if (fs::exists(baked) && !fs::is_empty(baked) && !fs::exists(cache)) {
    throw std::runtime_error(baked.string() + " holds files that were not baked");
  }
  fs::create_directories(cache);
  const auto folders = FindSources(art, cache);

  // Full paths let one set serve both folders. The cache is in it because it lies inside the baked
  // folder.
  std::set<fs::path> wanted{cache};
  std::vector<const Source*> toDraw;
  std::vector<const Folder*> toPack;
  for (const auto& [name, folder] : folders) {
    wanted.insert(baked / name);
    if (ReadFile(baked / name / "stamp") != folder.stamp) toPack.push_back(&folder);
    for (const Source& source : folder.sources) {
      wanted.insert(source.cached);
      if (!fs::exists(source.cached)) toDraw.push_back(&source);
    }
  }
  RemoveAllBut(baked, wanted);
  RemoveAllBut(cache, wanted);

  const auto draw = [](const Source& source) {
    Store(Rasterize(source.text, source.name, source.shared), source.cached);
  };
  const auto pack = [&](const Folder& folder) {
    std::vector<Raster> rasters;
    for (const Source& source : folder.sources) Fetch(source.cached, rasters);
    // The old atlas goes first and the stamp comes last, so a pack that fails midway leaves no
    // matching stamp and is repeated by the next run.
    fs::remove_all(baked / folder.name);
    WriteAtlas(std::move(rasters), baked, folder.name);
    WriteFile(baked / folder.name / "stamp", folder.stamp);
  };
  const auto pathOf = [](const Source& source) { return source.path.string(); };
  const auto nameOf = [](const Folder& folder) { return folder.name; };
  // Packing reads the cached rasters, so it starts only if no drawing failed. Pictures that did
  // succeed stay cached for the next run.
  return InParallel(toDraw, pathOf, draw) && InParallel(toPack, nameOf, pack);
}

/// The nearest folder above the file that has the palette, or else the file's own.
fs::path ArtFolderOf(const fs::path& file) {
  for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / "palette.css")) return folder;
  }
  return file.parent_path();
}

/// The pictures of the files, after an optional "--scale PIXELS_PER_SVG_UNIT"; without one, `scale`.
std::vector<Raster> RasterizeFiles(std::vector<std::string> files, double scale) {
  // More than two, so that a file remains after the option and its number.
  if (files.size() > 2 && files[0] == "--scale") {
    scale = std::stod(files[1]);
    files.erase(files.begin(), files.begin() + 2);
  }
  std::vector<Raster> rasters;
  for (const std::string& file : files) {
    const fs::path path = fs::absolute(file), art = ArtFolderOf(path);
    if (path.stem() == "shapes") continue;
    try {
      const std::string name = path.lexically_relative(art).replace_extension();
      std::ranges::move(Rasterize(ReadFile(path), name, SharedArt(art, path), scale), std::back_inserter(rasters));
    } catch (const std::exception& error) {
      // The first faulty file ends the run here, whereas a bake goes on to report the others.
      throw std::runtime_error(file + ": " + error.what());
    }
  }
  return rasters;
}

}  // namespace
}  // namespace Bake

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() > 2 && arguments[0] == "--sheet") {
    Bake::WriteContactSheet(Bake::RasterizeFiles({arguments.begin() + 2, arguments.end()}, 1), arguments[1]);
    return 0;
  }
  if (arguments.size() > 2 && arguments[0] == "--pictures") {
    // Zero leaves the density to the drawings, while a contact sheet starts from one pixel per SVG
    // unit.
    Bake::WritePictures(Bake::RasterizeFiles({arguments.begin() + 2, arguments.end()}, 0), arguments[1]);
    return 0;
  }
  if (arguments.size() == 2 && !arguments[0].starts_with('-')) return Bake::BakeAll(arguments[0], arguments[1]) ? 0 : 1;
  fmt::print(stderr, "{}", Bake::Usage);
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
