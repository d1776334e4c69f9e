#pragma once

#include <filesystem>

#include "engine/engine.h"

namespace Preview {

/// Frames `view` of the world in a picture of that many pixels.
void Aim(const Engine::Rect& view, Engine::Vec2Int pixels);
/// Saves what the camera sees, and prints the file's name.
void Shoot(const std::filesystem::path& file);

}  // namespace Preview
