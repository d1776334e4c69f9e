#pragma once

#include "engine/render/camera.h"

namespace Framework::Core {

/// Slides the room's camera while something is held near a side of the view.
class CameraEdgeMover : public Engine::Tracked {
 public:
  static constexpr float CameraSlideSpeedMultiplier = 3.5f;
  /// World units from a side of the view.
  static constexpr float MinDistanceBeforeCameraMove = 2.5f;

  /// For each frame of a hold.
  void Follow(Engine::Bounds held, Engine::Camera& camera);
};

}  // namespace Framework::Core
