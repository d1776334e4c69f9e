/*
 * Sets up the screen and camera for a picture and saves what they show; Aim has to come before
 * Shoot.
 */
#include "studio.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace Preview {

using namespace Engine;

void Aim(const Rect& view, Vec2Int pixels) {
  // Comes first, as the camera's aspect below follows from the screen's size.
  Service<Screen>().SetSize(pixels);
  Ref<Camera> camera = Camera::Main();
  if (!camera) camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->SetBackgroundColor({0.87f, 0.93f, 0.96f, 1});
  camera->GetTransform().SetPosition(ToVec3(view.Center(), -10));
  // The orthographic size is half the visible height. A view too wide for the screen raises it, so
  // the whole view fits.
  camera->SetOrthographicSize(std::max(view.height, view.width / camera->Aspect()) / 2);
}

void Shoot(const std::filesystem::path& file) {
  Service<Graphics>().Screenshot().SavePng(file);
  fmt::print("{}\n", file.string());
}

}  // namespace Preview
