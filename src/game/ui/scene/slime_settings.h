#pragma once

#include "engine/engine.h"

namespace Game {

/// Where the camera is held during a cutscene.
class SlimeSettings : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<SlimeSettings>& type) {
    type.Base<Engine::Asset>()
        .Field("mainCameraPosition", &SlimeSettings::mainCameraPosition)
        .Field("mainCameraTweenDuration", &SlimeSettings::mainCameraTweenDuration);
  }

  /// A world x.
  float mainCameraPosition = 0;
  float mainCameraTweenDuration = 0.5f;
};

}  // namespace Game
