#pragma once

#include "engine/render/camera.h"
#include "framework/rooms/background_drag.h"

namespace Framework::Core {

/// Drags a camera inside bounds of its own, for scenes that are not rooms. Its glide goes by unscaled time.
class SmoothCameraController : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SmoothCameraController>& type);

  bool IgnoreBounds = false, IgnoreHorizontalSlide = false, IgnoreVerticalSlide = false;
  /// The share of the glide's speed that is left after a second.
  float DecelerationRate = 0.135f;

  /// The width of the view.
  float CameraSize() const { return _camera->ViewSize().x; }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  virtual void OnPointerBackground(Engine::Vec2 position, int pointerID, int pointerIndex);
  virtual Engine::Bounds GetBounds() const = 0;

  Engine::Ref<Engine::Camera> _camera;

 private:
  void Glide(float seconds);
  void MoveBy(Engine::Vec2 delta);

  BackgroundDrag _drag;
  bool _holding = false;
  /// Units a second.
  Engine::Vec2 _velocity{};
  Engine::Vec2 _previousCameraPosition{};
};

}  // namespace Framework::Core
