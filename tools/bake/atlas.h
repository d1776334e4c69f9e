#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "raster.h"

namespace Bake {

/// Packs the pictures of one folder onto as few and as small pages as it can, and writes them with their index.
void WriteAtlas(std::vector<Raster> rasters, const std::filesystem::path& baked, const std::string& folder);

}  // namespace Bake
