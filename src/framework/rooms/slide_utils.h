#pragma once

#include "engine/render/camera.h"
#include "framework/rooms/room.h"

namespace Framework::Core::SlideUtils {

inline constexpr float SpeedMultiplier = 10;

/// The centre nearest to `target` at which a view stays inside `container`. One that doesn't fit goes by the left and
/// bottom edges first.
Engine::Vec2 ClampView(Engine::Vec2 target, Engine::Vec2 viewSize, const Engine::Bounds& container);

/// Pushes the view after something whose centre is within `sidesOffset` (above 0) of its left or right edge, the harder
/// the nearer. False if it is not that near, or the room doesn't slide sideways.
bool MoveInsideBounds(const SlideSettings& slideSettings, const Engine::Bounds& containerBounds,
                      const Engine::Bounds& moveableBounds, Engine::Bounds& cameraBounds, float sidesOffset,
                      float lerpSpeed, float speedMultiplier);
bool MoveInsideBounds(const SlideSettings& slideSettings, const Engine::Bounds& containerBounds,
                      const Engine::Bounds& moveableBounds, Engine::Ref<Engine::Camera> camera, float sidesOffset,
                      float lerpSpeed);

}  // namespace Framework::Core::SlideUtils
