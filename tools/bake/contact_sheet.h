#pragma once

#include <filesystem>
#include <vector>

#include "raster.h"

namespace Bake {

/// Writes a PNG of the pictures side by side, each with its name, its size in world units and a cross at its pivot.
void WriteContactSheet(std::vector<Raster> rasters, const std::filesystem::path& png);

/// Writes each picture as a PNG of its own into the folder, named by the last part of its name.
void WritePictures(std::vector<Raster> rasters, const std::filesystem::path& folder);

}  // namespace Bake
