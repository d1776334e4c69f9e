/*
 * Draws live objects into textures with cameras that are reused from a shared pool. Starting a
 * rendering claims a camera, poses the object before it and returns a renderer that remembers the
 * old pose; stopping restores that pose and gives the camera back. The target texture doubles as
 * the claim on a camera, so the order in which it is set and cleared matters.
 */
#include "framework/utility/capture/object_renderer.h"

#include "framework/utility/scene/camera_extensions.h"

namespace Framework {
namespace {

using Engine::Camera;
using Engine::Vec3;

/// A camera without a target texture is free. The slots are far enough apart not to see each other's objects.
class CameraPool {
 public:
  // Searches from the last slot down and adds one if all are taken. Taking doesn't mark the slot:
  // the caller must set a target texture before the next call, or both get the same camera.
  Camera& Take() {
    int slot = static_cast<int>(_cameras.size()) - 1;
    while (slot >= 0 && _cameras[slot] && _cameras[slot]->TargetTexture()) --slot;
    if (slot < 0) {
      slot = static_cast<int>(_cameras.size());
      _cameras.emplace_back();
    }
    // A destroyed camera is replaced where it was: closing the gap would put two cameras in one place.
    if (!_cameras[slot]) _cameras[slot] = Create();
    // Slot 0 sits at height -100 and slot 2 at -130. Setting this on every take also brings back a
    // camera that was moved.
    _cameras[slot]->GetTransform().SetPosition(Vec3(0, -100 - 15 * slot, 0));
    return *_cameras[slot];
  }

 private:
  static Engine::Ref<Camera> Create() {
    const auto camera = Engine::GameObject::CreatePersistent("RenderCamera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Engine::Color::Clear());
    camera->SetFarClipPlane(10);
    camera->SetEnabled(false);
    return camera;
  }

  std::vector<Engine::Ref<Camera>> _cameras;
};

}  // namespace

ObjectRenderer ObjectRenderer::StartRendering(Engine::GameObject& characterInstance,
                                              const RenderSettings& renderSettings) {
  Camera& camera = Engine::Service<CameraPool>().Take();
  Engine::Transform& transform = characterInstance.GetTransform();
  ObjectRenderer renderer;
  renderer._camera = camera;
  renderer._target = characterInstance;
  // The world pose must be read before the object is moved below, as stopping restores exactly
  // these values.
  renderer._originalPosition = transform.Position();
  renderer._originalRotation = transform.Rotation();
  renderer._texture = Engine::Texture::Create(renderSettings.TextureWidth, renderSettings.TextureHeight);
  camera.SetTargetTexture(renderer._texture);

  characterInstance.SetActive(true);
  transform.SetPosition(camera.GetTransform().TransformPoint(renderSettings.ToCameraOffset));
  const Vec3 toCamera = camera.GetTransform().Position() - transform.Position();
  // Turns about the vertical axis only, so the object stays upright despite the height difference.
  // With the default offset and an unrotated camera, toCamera is (0, 1.2, -1.2), and atan2(0,
  // -1.2) gives 180 degrees.
  transform.SetEulerAngles({0, std::atan2(toCamera.x, toCamera.z) * Engine::RadiansToDegrees, 0});

  camera.SetEnabled(true);
  // Fills the texture at once instead of at the next frame; Render depends on this, since it stops
  // straight afterwards.
  CameraExtensions::RenderWithoutUIUpdate(camera);
  return renderer;
}

std::shared_ptr<Engine::Texture> ObjectRenderer::Render(Engine::GameObject& characterInstance,
                                                        const RenderSettings& renderSettings) {
  ObjectRenderer renderer = StartRendering(characterInstance, renderSettings);
  // Copied before stopping, which drops the renderer's own hold on the texture.
  std::shared_ptr<Engine::Texture> texture = renderer._texture;
  renderer.StopRendering();
  return texture;
}

void ObjectRenderer::PauseRendering() {
  // The target texture stays set, so a paused renderer keeps its camera claimed.
  if (IsValid()) _camera->SetEnabled(false);
}

void ObjectRenderer::ResumeRendering() {
  if (IsValid()) _camera->SetEnabled(true);
}

void ObjectRenderer::StopRendering() {
  // A second call ends here. Otherwise it could pull back an object moved since, or switch off a
  // camera that another renderer has taken.
  if (!IsValid()) return;
  ResetTransform();
  _camera->SetTargetTexture(nullptr);
  _camera->SetEnabled(false);
  _texture.reset();
}

void ObjectRenderer::ResetTransform() const {
  if (!_target) return;
  _target->GetTransform().SetPosition(_originalPosition);
  _target->GetTransform().SetRotation(_originalRotation);
}

}  // namespace Framework
