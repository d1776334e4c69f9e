#pragma once

#include "engine/engine.h"

/// What a collider without a size of its own takes its size from, in the object's local space.
namespace Engine::Detail {

std::optional<Rect> UiRectOf(const GameObject& object);
std::optional<Rect> PictureRectOf(const GameObject& object);

}  // namespace Engine::Detail
