/*
 * Moves a camera with the fingers and keeps it gliding after they lift. The work is split over the
 * frame: OnFrame follows the drag, and OnLateFrame measures how far the camera really went or lets
 * it glide, then closes the drag's frame. `_holding` carries the choice from the first to the
 * second, and both move through MoveBy, which applies the limits.
 */
#include "framework/rooms/smooth_camera_controller.h"

#include "framework/core/input/input_manager.h"
#include "framework/rooms/slide_utils.h"

namespace Framework::Core {

using Engine::Vec2;

namespace {

/// In units a second; a slower glide stops.
constexpr float MinGlideSpeed = 1;
/// How quickly the glide's speed takes up the finger's, per second.
constexpr float SpeedSmoothing = 10;

}  // namespace

REGISTER_TYPE(SmoothCameraController, "Framework.Core.SmoothCameraController");

void SmoothCameraController::Describe(Engine::TypeBuilder<SmoothCameraController>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_camera", &SmoothCameraController::_camera, Engine::FromSelf | Engine::Required)
      .Field("IgnoreBounds", &SmoothCameraController::IgnoreBounds)
      .Field("IgnoreHorizontalSlide", &SmoothCameraController::IgnoreHorizontalSlide)
      .Field("IgnoreVerticalSlide", &SmoothCameraController::IgnoreVerticalSlide)
      .Field("DecelerationRate", &SmoothCameraController::DecelerationRate);
}

void SmoothCameraController::OnCreate() {
  Managers::FindManager<Managers::InputManager>()->pointerBackground.Subscribe(
      this, &SmoothCameraController::OnPointerBackground);
}

void SmoothCameraController::OnPointerBackground(Vec2 position, int pointerID, int) {
  // Nothing would clear what a disabled controller recorded.
  if (IsActiveAndEnabled()) _drag.Record(pointerID, position);
}

void SmoothCameraController::OnFrame() {
  _holding = _drag.HasFingers();
  if (_holding) MoveBy(_drag.Follow());
}

void SmoothCameraController::OnLateFrame() {
  const float seconds = Engine::Time::UnscaledDelta();
  if (_holding) {
    const Vec2 moved = Vec2(_camera->GetTransform().Position()) - _previousCameraPosition;
    // The speed comes from the camera's real movement, so pushing against a limit builds up no
    // glide. At 60 frames a second each frame takes up about a sixth of the difference.
    _velocity = Engine::Lerp(_velocity, moved / seconds, seconds * SpeedSmoothing);
  } else {
    _drag.LetGo();
    Glide(seconds);
  }
  // Stored on frames without a finger too, so that the first frame of a new drag measures that
  // frame's movement alone.
  _previousCameraPosition = _camera->GetTransform().Position();
  _drag.EndFrame();
}

// Raising the rate to the elapsed seconds makes the slowdown independent of frame rate. At the
// default 0.135, a speed of 10 is 1.35 after one second and stops shortly after. Each axis stops
// by itself.
void SmoothCameraController::Glide(float seconds) {
  if (_velocity == Vec2(0)) return;
  for (float* speed : {&_velocity.x, &_velocity.y}) {
    *speed *= std::pow(DecelerationRate, seconds);
    if (std::abs(*speed) < MinGlideSpeed) *speed = 0;
  }
  MoveBy(_velocity * seconds);
}

// The order matters. A view wider than the bounds is centred sideways after the clamp, even with
// IgnoreBounds set, and the ignored axes are put back last so that nothing above can move them.
void SmoothCameraController::MoveBy(Vec2 delta) {
  const Engine::Bounds bounds = GetBounds();
  const Vec2 current = _camera->GetTransform().Position();
  Vec2 target = current + delta;
  if (!IgnoreBounds) target = SlideUtils::ClampView(target, _camera->ViewSize(), bounds);
  if (bounds.size.x < CameraSize()) target.x = bounds.center.x;
  if (IgnoreHorizontalSlide) target.x = current.x;
  if (IgnoreVerticalSlide) target.y = current.y;
  _camera->GetTransform().SetPosition(target);
}

}  // namespace Framework::Core
