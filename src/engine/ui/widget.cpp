/*
 * Works out how an object of a canvas appears by walking from the root down and letting the
 * enabled widgets on the way change one shared `Appearance`. Drawing then uses the result for
 * clipping, and `CanvasGroup` is a widget that does nothing but change it.
 */
#include "engine/ui/widget.h"

#include "engine/render/painter.h"
#include "engine/ui/layout.h"

namespace Engine {

REGISTER_TYPE(Widget, "Widget");
REGISTER_TYPE(CanvasGroup, "CanvasGroup");

void Appearance::Distort(const RectTransform& rect, Vec2 scale, Vec2 shift) {
  // Matrices apply right to left: the centre goes to the origin, is scaled there, and goes back
  // with the shift added. With the centre at x = 10, scale 2 and shift 3, x = 12 becomes 2, 4 and
  // then 17. An earlier distortion is applied after this one.
  const Transform& transform = rect.GetTransform();
  const Vec3 centre = transform.TransformPoint(ToVec3(rect.GetRect().Center()));
  const Mat4 moved = glm::translate(distortion.value_or(Mat4(1)), centre + transform.TransformVector(ToVec3(shift)));
  distortion = glm::translate(glm::scale(moved, ToVec3(scale, 1)), -centre);
}

Appearance AppearanceAt(const Transform* transform) {
  if (!transform) return {};
  // Parents come first, so a widget adjusts what its ancestors have already settled. The null
  // above the root ends the recursion with the defaults.
  Appearance appearance = AppearanceAt(transform->Parent());
  ForEachWidget(transform->GetGameObject(), [&](const Widget& widget) { widget.Adjust(appearance); });
  return appearance;
}

void Widget::Describe(TypeBuilder<Widget>& type) { type.Base<Behaviour>(); }

RectTransform& Widget::GetRectTransform() const {
  if (!_rect) _rect = RectTransform::Of(GetGameObject());
  return *_rect;
}

Appearance Widget::GetAppearance() const { return AppearanceAt(&GetTransform()); }

void Widget::PushClip(Painter& painter, const Appearance& appearance) const {
  const Bounds bounds = TransformedBounds(appearance.ToWorld(GetTransform()), GetRectTransform().GetRect());
  painter.PushClip(Rect::FromMinMax(bounds.Min(), bounds.Max()));
}

void Widget::InvalidateLayout() const {
  if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) Service<Layouts>().Invalidate(*rect);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<Widget>()
      .Field("alpha", &CanvasGroup::_alpha)
      .Field("interactable", &CanvasGroup::_interactable)
      .Field("blocksTouches", &CanvasGroup::_blocksTouches)
      .Method("set_alpha", &CanvasGroup::SetAlpha)
      .Method("set_interactable", &CanvasGroup::SetInteractable)
      .Method("set_blocksTouches", &CanvasGroup::SetBlocksTouches);
}

void CanvasGroup::Adjust(Appearance& appearance) const {
  // Groups add up: 0.5 inside 0.5 gives 0.25. The flags are and-ed, so a group can't give back
  // what one above it took away.
  appearance.tint.a *= _alpha;
  appearance.interactable &= _interactable;
  appearance.touchable &= _blocksTouches;
}

}  // namespace Engine
