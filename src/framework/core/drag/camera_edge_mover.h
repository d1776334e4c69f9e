#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Framework::Core {

/// Slides the room's camera while something is held near a side of the view, and lets it ease on when that stops.
class CameraEdgeMover : public Engine::Tracked {
 public:
  static constexpr float CameraSlideSpeedMultiplier = 3.5f;
  /// World units from a side of the view.
  static constexpr float MinDistanceBeforeCameraMove = 2.5f;
  static constexpr float CameraEaseOutDuration = 2;
  static constexpr float CameraTweenOutDistance = 3;

  /// For each frame of a hold.
  void Follow(Engine::Bounds held, Engine::Camera& camera);
  void StopEaseOut();

 private:
  void StartEaseOut(float targetX);

  /// 1 after a slide to the right and -1 after one to the left, until that has been eased out.
  int _lastSlide = 0;
  Engine::Tween _easeOut;
};

}  // namespace Framework::Core
