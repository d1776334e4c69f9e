#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace Engine {

/// As `Bitmap::Load`, from the bytes of the file.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);

}  // namespace Engine
