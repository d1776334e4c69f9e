/*
 * Turns a path into objects, an object into its area in pixels, and a pixel into the object that
 * would get a touch there. TouchPoint joins these: it takes the area from ScreenArea, spreads
 * trial points over it and asks Receiver about those on the screen. Nothing is remembered between
 * calls, so an answer holds only until the scene or a camera moves.
 */
#include "sight.h"

#include "app/pet_trace.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointers.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/input/input_manager.h"

namespace Drive {

using namespace Engine;
namespace Core = Framework::Core;

namespace {

// Compares before each "(Clone)" it strips, so "Pet(Clone)(Clone)" answers to "Pet", to
// "Pet(Clone)" and to its full name.
bool IsNamed(const Transform& transform, std::string_view name) {
  std::string_view own = transform.Name();
  while (own != name && own.ends_with("(Clone)")) own.remove_suffix(std::string_view("(Clone)").size());
  return own == name;
}

// Works from the end of the path: the last name must be the object's, and the rest must match some
// ancestor by the same rule. For "Shop/Buy" on Shop > Panel > Buy, Buy fits, Panel fails as
// "Shop", then Shop fits.
bool Matches(const Transform& transform, std::string_view path) {
  // A name may hold slashes itself, as a sound's does ("Sound ui/tap").
  if (IsNamed(transform, path)) return true;
  // Without a slash this is npos, and npos + 1 wraps to 0, so the next line compares the whole
  // path.
  const std::size_t slash = path.rfind('/');
  if (!IsNamed(transform, path.substr(slash + 1))) return false;
  if (slash == path.npos) return true;
  for (const Transform* above = transform.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

// Takes the first enabled collider, not the union of them, then the first renderer. With neither,
// the area is a box without size at the object's position.
Bounds WorldArea(const GameObject& object) {
  for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
    if (collider->Enabled()) return collider->GetBounds();
  }
  const Ref<Renderer> renderer = object.GetComponentInChildren<Renderer>();
  return renderer ? renderer->WorldBounds() : Bounds{object.GetTransform().Position(), {}};
}

bool AreRelated(const GameObject& a, const GameObject& b) {
  return a.GetTransform().IsChildOf(b.GetTransform()) || b.GetTransform().IsChildOf(a.GetTransform());
}

}  // namespace

std::vector<Ref<GameObject>> FindObjects(std::string_view path) {
  std::vector<Ref<GameObject>> found;
  for (const Transform* transform : Scenes::FindComponents<Transform>(Inactive::Include)) {
    if (Matches(*transform, path)) found.emplace_back(transform->GetGameObject());
  }
  // Stable, so active and inactive objects each keep the order in which they were found.
  std::ranges::stable_partition(found, [](const GameObject* object) { return object->ActiveInHierarchy(); });
  return found;
}

std::vector<Ref<Camera>> AllCameras() { return Scenes::FindComponents<Camera>(); }

Rect ScreenArea(const GameObject& object) {
  // Asked before the cameras are gathered, because an object on a canvas needs none and gathering
  // them is the costly part.
  if (const auto rect = object.GetComponent<RectTransform>(); rect && rect->GetCanvas()) return rect->ScreenRect();
  return ScreenArea(object, AllCameras());
}

Rect ScreenArea(const GameObject& object, std::span<const Ref<Camera>> cameras) {
  if (const auto rect = object.GetComponent<RectTransform>(); rect && rect->GetCanvas()) return rect->ScreenRect();
  const Ref<Camera> camera = App::DrawingCamera(object.Layer(), cameras);
  // Lies off the screen and has no size, so TouchPoint finds no point in it to try.
  if (!camera) return {-1, -1, 0, 0};
  const Bounds area = WorldArea(object);
  return Rect::FromMinMax(camera->WorldToScreen(area.Min()), camera->WorldToScreen(area.Max()));
}

std::optional<Rect> DrawnArea(const GameObject& object) {
  const Ref<Renderer> renderer = object.GetComponent<Renderer>();
  // A missing renderer leaves the camera null too, so one check covers both cases.
  const Ref<Camera> camera = renderer ? App::DrawingCamera(object.Layer(), AllCameras()) : nullptr;
  if (!camera) return std::nullopt;
  const Bounds area = renderer->WorldBounds();
  return Rect::FromMinMax(camera->WorldToScreen(area.Min()), camera->WorldToScreen(area.Max()));
}

bool IsOnScreen(Vec2 point) { return Rect::FromMinMax({0, 0}, Service<Screen>().Size()).Contains(point); }

Ref<GameObject> Receiver(Vec2 point, bool nearby) {
  // The UI comes first, then the input manager, then colliders with a press listener. Without a
  // manager or its camera the search ends after the UI.
  if (const Ref<GameObject> ui = Service<Pointers>().ObjectAt(point)) return ui;
  const auto manager = Core::Managers::FindManager<Core::Managers::InputManager>();
  if (!manager || !manager->InputCamera()) return nullptr;
  const Vec2 world = manager->InputCamera()->ScreenToWorld(point);
  const Ref<Core::IInput> hit = nearby ? manager->GetObjectAtPosition(world) : manager->GetObjectUnderPosition(world);
  if (const auto input = hit.As<Component>()) return input->GetGameObject();
  for (const Collider* collider : Physics::OverlapPoint(world)) {
    if (collider->GetComponent<IPressListener>()) return collider->GetGameObject();
  }
  return nullptr;
}

std::optional<Vec2> TouchPoint(const GameObject& object) {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  const Rect area = ScreenArea(object);
  std::optional<Vec2> nextBest;
  // The middle comes first and the edges last. An area 100 wide that starts at x = 200 is tried at
  // 250, 230, 270, 210 and 290.
  constexpr float Shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  // Where its own area is first, as a steady hand takes a pet by its body rather than beside it.
  for (const bool nearby : {false, true}) {
    for (const float y : Shares) {
      for (const float x : Shares) {
        const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
        const Ref<GameObject> receiver = IsOnScreen(point) ? Receiver(point) : nullptr;
        // The first pass wants the object to get the touch both with and without `nearby`; the
        // second accepts a touch taken from beside it.
        if (receiver == &object && (nearby || Receiver(point, false) == &object)) return point;
        // A parent or child that gets the touch is only a fallback, returned once both passes have
        // failed.
        if (receiver && !nextBest && AreRelated(*receiver, object)) nextBest = point;
      }
    }
  }
  return nextBest;
}

std::vector<Ref<GameObject>> Touchables() {
  std::vector<Ref<GameObject>> objects;
  for (Behaviour* behaviour : Scenes::FindComponents<Behaviour>()) {
    const bool answers = dynamic_cast<IPointerDownHandler*>(behaviour) ||
                         dynamic_cast<IPointerClickHandler*>(behaviour) || dynamic_cast<IDragHandler*>(behaviour) ||
                         dynamic_cast<IPressListener*>(behaviour) || dynamic_cast<Core::IInput*>(behaviour);
    // An object is added for each behaviour that answers, so it can occur more than once.
    if (answers && behaviour->IsActiveAndEnabled()) objects.emplace_back(behaviour->GetGameObject());
  }
  return objects;
}

}  // namespace Drive
