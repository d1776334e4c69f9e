#pragma once

#include "engine/render/camera.h"

namespace Framework::Core {

/// The strips at the screen's left and right edges that buttons cover, in screen pixels (y up), kept up to date by
/// whatever covers them. What is carried stays clear of a strip that it is level with, and the view slides before a
/// carried thing would reach it.
struct CoveredEdges {
  struct Strip {
    float width = 0, bottom = 0, top = 0;
  };
  Strip left, right;

  /// The widths of the strips that a thing with these world bounds is level with, in world units of `camera`'s view.
  Engine::Vec2 InWorld(const Engine::Camera& camera, const Engine::Bounds& held) const {
    const float pixels = camera.PixelSize().x, units = camera.ViewSize().x;
    if (pixels <= 0) return {};
    const float low = camera.WorldToScreen(held.Min()).y, high = camera.WorldToScreen(held.Max()).y;
    const auto level = [&](const Strip& strip) { return strip.width > 0 && high > strip.bottom && low < strip.top; };
    return Engine::Vec2(level(left) ? left.width : 0, level(right) ? right.width : 0) * (units / pixels);
  }
};

}  // namespace Framework::Core
