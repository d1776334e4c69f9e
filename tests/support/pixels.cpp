/*
 * Reads one pixel as hex text, turning y round because the bitmap's rows run from the top.
 */
#include "support/pixels.h"

#include <fmt/format.h>

namespace Testing {

std::string PixelAt(const Engine::Bitmap& pixels, Engine::Vec2 point) {
  const auto pixel = pixels.At(Engine::FloorToInt(point.x), pixels.height - 1 - Engine::FloorToInt(point.y));
  return fmt::format("#{:02x}", fmt::join(pixel, ""));
}

}  // namespace Testing
