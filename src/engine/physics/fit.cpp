/*
 * Finds a rectangle in an object's RectTransform or renderers, or nothing if they offer none.
 */
#include "engine/physics/fit.h"

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine::Detail {

std::optional<Rect> UiRectOf(const GameObject& object) {
  const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  return rect ? std::optional(rect->GetRect()) : std::nullopt;
}

std::optional<Rect> PictureRectOf(const GameObject& object) {
  for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
    // The first renderer with bounds wins, unless their size is zero in both directions.
    if (const std::optional<Rect> rect = renderer->LocalBounds(); rect && rect->Size() != Vec2()) return rect;
  }
  return std::nullopt;
}

}  // namespace Engine::Detail
