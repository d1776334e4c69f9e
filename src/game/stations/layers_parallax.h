#pragma once

#include "engine/render/camera.h"

namespace Game {

/// Lets scenery trail the camera, the more the deeper it is.
class LayersParallax : public Engine::Behaviour {
 public:
  struct Layer {
    static void Describe(Engine::TypeBuilder<Layer>& type);

    Engine::Ref<Engine::Transform> transform;
    float depth = 0;
  };

  static void Describe(Engine::TypeBuilder<LayersParallax>& type);

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  /// The main camera, unless content has one.
  Engine::Ref<Engine::Camera> _camera;
  std::vector<Layer> _layersAndZDepthDictionary;
  /// The depth at which a layer keeps up with the camera.
  float _smoothing = 10;
  Engine::Vec2 _previousCameraPosition;
};

}  // namespace Game
