#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "raster.h"

namespace Bake {

/// SVG units to a world unit.
constexpr float SvgUnits = 100;

/// What a drawing may use without including it.
struct SharedArt {
  SharedArt(const std::filesystem::path& artFolder, const std::filesystem::path& drawing);

  std::string palette;
  /// The `shapes.svg` of each folder from the drawing's own up to the art folder.
  std::vector<std::string> shapes;
};

/// The pictures of one SVG document, named `name` or, for a sheet, `name/id`. Throws on a faulty drawing.
/// A `density` above zero replaces the pixels per SVG unit that the drawing asks for.
std::vector<Raster> Rasterize(const std::string& svg, const std::string& name, const SharedArt& shared,
                              double density = 0);

}  // namespace Bake
