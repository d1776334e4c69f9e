/*
 * Converts points between world, viewport and clip space for an orthographic camera, and lists
 * enabled cameras with the `Stage`, where `Main` looks for them. The conversions share `ViewSize`,
 * which follows the pixels of the target texture or the screen. They undo the rotation by its
 * conjugate, so it must be a unit quaternion.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/stage.h"

namespace Engine {

REGISTER_TYPE(Camera, "Camera");

void Camera::Describe(TypeBuilder<Camera>& type) {
  // Early, so that `Main` answers in the create hooks of the camera's own scene.
  type.Base<Behaviour>()
      .Priority(-2000)
      .Field("size", &Camera::_size)
      .Field("depth", &Camera::_depth)
      .Field("near", &Camera::_near)
      .Field("far", &Camera::_far)
      .Field("cullingMask", &Camera::_cullingMask)
      .Field("background", &Camera::_background)
      .Field("clears", &Camera::_clears);
}

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : Service<Stage>().Cameras()) {
    // The tag wins at once, even for a camera with a target; the fallback skips those.
    if (camera->GetGameObject().Tag() == "MainCamera") return camera;
    if (!first && !camera->_target) first = camera;
  }
  return first;
}

Vec2 Camera::PixelSize() const {
  return _target ? Vec2(_target->Width(), _target->Height()) : Service<Screen>().Size();
}

float Camera::Aspect() const {
  const Vec2 pixels = PixelSize();
  return pixels.x / pixels.y;
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // With size 3.84 and aspect 2 the view is 15.36 wide, so viewport x 1 lies 7.68 right of the
  // centre.
  return GetTransform().Position() + GetTransform().Rotation() * ToVec3((Vec2(point) - 0.5f) * ViewSize(), point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
  return ToVec3(Vec2(local) / ViewSize() + 0.5f, local.z);
}

Mat4 Camera::WorldToClip() const {
  // Depth is shifted, then scaled: near 0.3 gives (0.3 - 500.15) * 2 / 999.7 = -1, and far 1000
  // gives 1.
  const Mat4 projection =
      glm::translate(glm::scale(Mat4(1), 2.0f / ToVec3(ViewSize(), _far - _near)), Vec3(0, 0, -(_near + _far) / 2));
  return glm::translate(projection * glm::mat4_cast(glm::conjugate(GetTransform().Rotation())),
                        -GetTransform().Position());
}

void Camera::Render() {
  if (_target) Service<Graphics>().Render(*this);
}

void Camera::OnEnable() { Service<Stage>().Add(*this); }

void Camera::OnDisable() { Service<Stage>().Remove(*this); }

}  // namespace Engine
