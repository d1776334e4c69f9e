#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/atlas_format.h"

namespace Bake {

/// One picture as pixels. The entry's place on a page is filled in by packing.
struct Raster {
  Engine::AtlasFormat::Entry entry;
  std::vector<uint32_t> pixels;  ///< Premultiplied 0xAARRGGBB, top row first.
  /// Set by `data-page`: pictures of a folder that are drawn apart from the rest (a button's icon) share pages of
  /// their own.
  std::string page;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * entry.width + x]; }
};

}  // namespace Bake
