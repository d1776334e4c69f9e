/*
 * Renders one object into a picture with a camera made for that single shot. The object is brought
 * to the camera, by fitting its sprites or by a given offset and size, then rendered and put back
 * before the pixels are turned into a picture.
 */
#include "framework/utility/capture/game_object_capture.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"

namespace Framework {

using Engine::Camera;
using Engine::ToVec3;
using Engine::Vec2;
using Engine::Vec3;

namespace {

Camera& CreateCamera(const Camera& main) {
  Camera& camera = *Engine::GameObject::Create("CaptureCamera")->AddComponent<Camera>();
  // A disabled camera draws only on the explicit Render call.
  camera.SetEnabled(false);
  camera.SetDepth(main.Depth());
  camera.SetNearClipPlane(main.NearClipPlane());
  camera.SetFarClipPlane(main.FarClipPlane());
  camera.GetTransform().SetPosition(main.GetTransform().Position() + Vec3(0, 1000, 0));
  // Destruction is already requested when the camera is handed back, so a caller must finish with
  // it within the capture and not keep the reference.
  Engine::Destroy(camera.GetGameObject());
  return camera;
}

}  // namespace

Engine::Rect GameObjectCapture::CalculateSpritesView(const Engine::GameObject& gameObject) {
  std::optional<Engine::Bounds> view;
  for (const auto& sprite : gameObject.GetComponentsInChildren<Engine::Sprite>()) {
    if (!sprite->GetPicture()) continue;
    // The first sprite with a picture starts the bounds. Starting from default bounds instead
    // would pull the world origin into the view.
    if (!view) view = sprite->WorldBounds();
    view->Encapsulate(sprite->WorldBounds());
  }
  return view ? Engine::Rect::FromMinMax(view->Min(), view->Max()) : Engine::Rect();
}

Engine::Ref<Engine::Picture> GameObjectCapture::Capture(int width, int height, Engine::GameObject& gameObject,
                                                        const Framing& framing, Engine::Color bgColor,
                                                        bool setCameraPosition) const {
  Camera& camera = CreateCamera(*Camera::Main());
  if (setCameraPosition) camera.GetTransform().SetPosition(ToVec3(cameraPosition, -10));
  const auto target = Engine::Texture::Create(width, height);
  camera.SetBackgroundColor(bgColor);
  camera.SetTargetTexture(target);

  Engine::Transform& transform = gameObject.GetTransform();
  // Kept in local space, so the object returns to the same place under its parent.
  const Vec3 home = transform.LocalPosition();
  const Vec3 eye = camera.GetTransform().Position();
  if (framing.autoResize) {
    const Engine::Rect view = CalculateSpritesView(gameObject);
    // Centres the sprites rather than the object's pivot: with the eye at (0, 1000) and the
    // sprites centred on (3, 2), the move is (-3, 998).
    transform.Translate(ToVec3(Vec2(eye) - view.Center()));
    // An object without visible sprites has an empty view, which would give a size of zero, so the
    // camera keeps the size it has.
    if (view.width != 0 && view.height != 0) {
      // The size is half the view's height, so the width is first turned into the height it needs.
      // A view 6 wide and 2 high at aspect 2 gives max(2, 3) / 2 = 1.5.
      camera.SetOrthographicSize(std::max(view.height, view.width / camera.Aspect()) / 2);
    }
  } else {
    transform.SetPosition(eye + ToVec3(framing.offset, 2));
    camera.SetOrthographicSize(framing.size);
  }
  camera.Render();
  camera.SetTargetTexture(nullptr);
  transform.SetLocalPosition(home);

  const auto photograph =
      Engine::Picture::Create(Engine::Texture::Create(Engine::Service<Engine::Graphics>().Read(*target)));
  photograph->SetName("photograph of" + gameObject.Name());
  return photograph;
}

Engine::Ref<Engine::Picture> GameObjectCapture::Capture(int width, int height, Engine::GameObject& gameObject,
                                                        Vec2 position, const Framing& framing) {
  // The position stays stored after the call, and later captures that ask for the camera position
  // start from it.
  cameraPosition = position;
  return Capture(width, height, gameObject, framing, Engine::Color::Clear(), true);
}

}  // namespace Framework
