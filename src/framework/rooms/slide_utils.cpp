/*
 * Works out where a view may go inside a container, and shifts it when an object nears its side.
 * The camera overload computes the camera's bounds, lets the other overload move them, and writes
 * the centre back only if they were pushed.
 */
#include "framework/rooms/slide_utils.h"

#include "framework/utility/scene/object_bounds.h"

namespace Framework::Core::SlideUtils {

using Engine::Bounds;
using Engine::Vec2;

// The edges are pulled in by half the view: in a container from 0 to 10, a view 4 wide keeps its
// centre between 2 and 8.
Vec2 ClampView(Vec2 target, Vec2 viewSize, const Bounds& container) {
  const Vec2 min = Vec2(container.Min()) + viewSize / 2.0f, max = Vec2(container.Max()) - viewSize / 2.0f;
  return {Engine::Clamp(target.x, min.x, max.x), Engine::Clamp(target.y, min.y, max.y)};
}

bool MoveInsideBounds(const SlideSettings& slideSettings, const Bounds& containerBounds, const Bounds& moveableBounds,
                      Bounds& cameraBounds, float sidesOffset, float lerpSpeed, float speedMultiplier) {
  if (!slideSettings.SlideOnX) return false;
  const float pastRight = moveableBounds.center.x + sidesOffset - cameraBounds.Max().x;
  const float pastLeft = moveableBounds.center.x - sidesOffset - cameraBounds.Min().x;
  if (pastRight < 0 && pastLeft > 0) return false;

  // With `sidesOffset` 2, multiplier 10 and an object 1 short of the right edge, `push` is 1 / 2 *
  // 10 = 5; a `lerpSpeed` of 0.1 then moves the view by 0.5. On the left the value is negative. If
  // both sides are near, the right one wins.
  const float push = (pastRight >= 0 ? pastRight : pastLeft) / sidesOffset * speedMultiplier;
  Engine::Vec3& center = cameraBounds.center;
  const Vec2 target(Engine::Lerp(center.x, center.x + push, lerpSpeed), center.y);
  center = Engine::ToVec3(ClampView(target, cameraBounds.size, containerBounds), center.z);
  return true;
}

bool MoveInsideBounds(const SlideSettings& slideSettings, const Bounds& containerBounds, const Bounds& moveableBounds,
                      Engine::Ref<Engine::Camera> camera, float sidesOffset, float lerpSpeed) {
  if (!camera) throw Engine::ArgumentNull("camera");
  Bounds view = ComponentExtensions::CalculateCameraBounds(*camera);
  if (!MoveInsideBounds(slideSettings, containerBounds, moveableBounds, view, sidesOffset, lerpSpeed,
                        SpeedMultiplier)) {
    return false;
  }
  camera->GetTransform().SetPosition(view.center);
  return true;
}

}  // namespace Framework::Core::SlideUtils
