#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace Testing {

/// "#rrggbbaa" at a point given in pixels from the bottom left.
std::string PixelAt(const Engine::Bitmap& pixels, Engine::Vec2 point);

}  // namespace Testing
