#pragma once

#include "engine/render/camera.h"

namespace Framework::Core {

/// The strips at the screen's left and right edges that buttons cover, in screen pixels, kept up to date by whatever
/// covers them. What is carried stays clear of them, and the view slides before a carried thing would reach them.
struct CoveredEdges {
  float left = 0, right = 0;

  /// The same strips in world units of `camera`'s view.
  Engine::Vec2 InWorld(const Engine::Camera& camera) const {
    const float pixels = camera.PixelSize().x, units = camera.ViewSize().x;
    if (pixels <= 0) return {};
    return Engine::Vec2(left, right) * (units / pixels);
  }
};

}  // namespace Framework::Core
