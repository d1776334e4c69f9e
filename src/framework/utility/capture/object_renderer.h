#pragma once

#include "engine/render/camera.h"

namespace Framework {

/// Draws an object into a texture, for the interface to show, with a pooled camera parked far below the scene.
class ObjectRenderer {
 public:
  struct RenderSettings {
    /// Where the object is put, in the camera's own space.
    Engine::Vec3 ToCameraOffset{0, -1.2f, 1.2f};
    int TextureWidth = 300;
    int TextureHeight = 480;
  };

  /// Moves the object in front of a camera, which draws it every frame until `StopRendering`.
  static ObjectRenderer StartRendering(Engine::GameObject& characterInstance, const RenderSettings& renderSettings);
  /// Draws it once and puts it back. It is left active.
  static std::shared_ptr<Engine::Texture> Render(Engine::GameObject& characterInstance,
                                                 const RenderSettings& renderSettings);

  ObjectRenderer(ObjectRenderer&& other) = default;

  /// Both are null once it has stopped.
  std::shared_ptr<Engine::Texture> GetTexture() const { return IsValid() ? _texture : nullptr; }
  Engine::Ref<Engine::Camera> RenderingCamera() const { return IsValid() ? _camera : nullptr; }
  bool IsValid() const { return _camera && _texture; }

  void PauseRendering();
  void ResumeRendering();
  /// Puts the object back and frees the texture and the camera.
  void StopRendering();
  void ResetTransform() const;

 private:
  ObjectRenderer() = default;

  Engine::Ref<Engine::GameObject> _target;
  Engine::Vec3 _originalPosition;
  Engine::Quat _originalRotation;
  std::shared_ptr<Engine::Texture> _texture;
  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Framework
