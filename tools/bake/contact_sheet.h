#pragma once

#include <filesystem>
#include <vector>

#include "raster.h"

namespace Bake {

/// Writes a PNG of the pictures side by side, each with its name, its size in world units and a cross at its pivot.
void WriteContactSheet(std::vector<Raster> rasters, const std::filesystem::path& png);

}  // namespace Bake
