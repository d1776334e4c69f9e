/*
 * Scrolls by moving the content's anchored position inside the viewport. Drags, the wheel,
 * scrollbars and gliding all compute a new position, and all but the scrollbars use `Overshoot` to
 * deal with the ends. `OnLateFrame` closes the frame: it measures the speed of a drag or lets the
 * content glide, then brings the scrollbars up to date and raises `onValueChanged` if the content
 * moved. `_lastPosition` carries the position from one late frame to the next.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/painter.h"

namespace Engine {
namespace {

constexpr float UnitsPerNotch = 60;
/// Of the way back from beyond an end, in each frame.
constexpr float SpringShare = 0.2f;

/// How far content follows a finger that is `beyond` an end: less and less, up to half the view.
Vec2 Stretched(Vec2 beyond, Vec2 view) {
  // In a view of 200 the limit is 100, and a finger 100 beyond the end moves the content by 100 *
  // 0.5 * 100 / (50 + 100), about 33. The minimum of 1 keeps an empty view from dividing zero by
  // zero.
  const Vec2 limit = glm::max(view / 2.0f, Vec2(1));
  return beyond * 0.5f * limit / (glm::abs(beyond) * 0.5f + limit);
}

}  // namespace

REGISTER_TYPE(ScrollView, "ScrollView");
REGISTER_ENUM(ScrollView::Movement, "ScrollView+Movement", Elastic, Clamped, Unrestricted);

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  type.Base<Widget>()
      .Field("content", &ScrollView::_content)
      .Field("viewport", &ScrollView::_viewport)
      .Field("horizontal", &ScrollView::_horizontal)
      .Field("vertical", &ScrollView::_vertical)
      .Field("movement", &ScrollView::_movement)
      .Field("inertia", &ScrollView::_inertia)
      .Field("speedKept", &ScrollView::_speedKept)
      .Field("horizontalScrollbar", &ScrollView::_horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollView::_verticalScrollbar)
      .Field("onValueChanged", &ScrollView::onValueChanged)
      .Property("normalizedPosition", &ScrollView::NormalizedPosition);
}

void ScrollView::Check(Findings& findings) const {
  if (!_content && Viewport().GetTransform().ChildCount() == 0) findings.Report("a ScrollView needs content");
}

RectTransform& ScrollView::Viewport() const { return _viewport ? RectTransform::Of(*_viewport) : GetRectTransform(); }

RectTransform& ScrollView::Content() const {
  // Without a named content the viewport must have a child.
  return RectTransform::Of(_content ? *_content : Viewport().GetTransform().Child(0).GetGameObject());
}

void ScrollView::OnEnable() {
  Widget::OnEnable();
  for (const Axis axis : {AxisX, AxisY}) {
    if (const Ref<Scrollbar> bar = Bar(axis)) {
      bar->onValueChanged.Subscribe(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
    }
  }
}

void ScrollView::OnDisable() {
  Widget::OnDisable();
  for (const Axis axis : {AxisX, AxisY}) {
    if (const Ref<Scrollbar> bar = Bar(axis)) bar->onValueChanged.UnsubscribeAll(this);
  }
  _drag.reset();
  StopMovement();
}

void ScrollView::BeginChildren(Painter& painter, const Appearance& appearance) {
  // Must test the same condition as `EndChildren`, so that each clip pushed is popped.
  if (!_viewport) PushClip(painter, appearance);
}

void ScrollView::EndChildren(Painter& painter) {
  if (!_viewport) painter.PopClip();
}

Rect ScrollView::ContentBounds() const {
  const RectTransform& content = Content();
  const Transform& transform = content.GetTransform();
  const Vec2 scale = transform.LocalScale();
  // Content smaller than the view counts as filling it, which leaves nothing to scroll. The added
  // room lies around the pivot: with a pivot at the top, all of it is below.
  const Vec2 size = glm::max(content.Size() * scale, Viewport().Size());
  const Vec2 min = Vec2(transform.LocalPosition()) - size * content.Pivot();
  return Rect::FromMinMax(min, min + size);
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
  if (_movement == Movement::Unrestricted) return {};
  const Rect content = ContentBounds(), view = Viewport().GetRect();
  // As the bounds are at least as large as the view, only one of the two gaps can be open on an
  // axis. Content from 0 to 500 in a view from 0 to 200, shifted by 30, gives 30; subtracting that
  // brings it back to the end.
  const Vec2 gapBefore = glm::max(content.Min() + shift - view.Min(), Vec2());
  const Vec2 gapAfter = glm::min(content.Max() + shift - view.Max(), Vec2());
  return (gapBefore + gapAfter) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect content = ContentBounds(), view = Viewport().GetRect();
  const Vec2 hidden = content.Size() - view.Size(), before = view.Min() - content.Min();
  // Content from -150 to 350 in a view from 0 to 200 hides 300, 150 of it before the view, which
  // gives 0.5. If almost nothing is hidden the answer is 0, which also avoids dividing by zero.
  return {hidden.x > 0.01f ? before.x / hidden.x : 0, hidden.y > 0.01f ? before.y / hidden.y : 0};
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  const Rect content = ContentBounds(), view = Viewport().GetRect();
  Vec2 moved = Content().AnchoredPosition();
  moved[axis] += (view.Min() - (content.Size() - view.Size()) * position - content.Min())[axis];
  // A position that isn't finite is dropped: once stored, it would spoil every later sum based on
  // it.
  if (std::isfinite(moved[axis])) Content().SetAnchoredPosition(moved);
  _velocity[axis] = 0;
}

void ScrollView::OnPotentialDrag(PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(PointerEvent& event) {
  _drag = Drag{Viewport().ScreenToLocal(event.position), Content().AnchoredPosition(), event.pointerId};
}

void ScrollView::OnDrag(PointerEvent& event) {
  // Of several fingers the latest leads. An event that a subclass made up is no finger's.
  if (!_drag || (event.dragging && event.pointerId != _drag->pointerId)) return;
  RectTransform& content = Content();
  // Measured from the start of the drag and not from the last event, so the stretch beyond an end
  // doesn't build up and the content stays with the finger on its way back.
  const Vec2 wanted = _drag->content + (Viewport().ScreenToLocal(event.position) - _drag->pointer) * Axes();
  const Vec2 beyond = Overshoot(wanted - content.AnchoredPosition());
  const Vec2 stretch = _movement == Movement::Elastic ? Stretched(beyond, Viewport().Size()) : Vec2();
  content.SetAnchoredPosition(wanted - beyond + stretch);
}

void ScrollView::OnEndDrag(PointerEvent&) { _drag.reset(); }

void ScrollView::OnScroll(PointerEvent& event) {
  // A view that scrolls only sideways takes both wheel directions for x. Unless movement is
  // unrestricted, the wheel stops at the ends, even in an elastic view.
  const Vec2 notches = _vertical ? -event.scrollDelta : Vec2(event.scrollDelta.y - event.scrollDelta.x, 0);
  const Vec2 shift = notches * UnitsPerNotch * Axes();
  Content().SetAnchoredPosition(Content().AnchoredPosition() + shift - Overshoot(shift));
}

void ScrollView::Glide() {
  const float delta = Time::UnscaledDelta();
  // The power makes the slowing independent of the frame rate: with 0.12 kept, a speed of 1000 is
  // 120 after a second, however many frames that took. Without inertia the speed is zero, but the
  // spring below still works.
  _velocity *= Axes() * (_inertia ? std::pow(_speedKept, delta) : 0);
  Vec2 shift = _velocity * delta;
  const Vec2 beyond = Overshoot(shift);
  for (const Axis axis : {AxisX, AxisY}) {
    const float distance = std::abs(beyond[axis]);
    if (distance > 0.001f) {
      // Elastic content 10 units beyond an end comes back by 2 in this frame if it has no speed.
      // Within half a unit it snaps to the end, as clamped content does from any distance.
      const bool springs = _movement == Movement::Elastic && distance > 0.5f;
      shift[axis] -= beyond[axis] * (springs ? SpringShare : 1);
      _velocity[axis] *= springs ? 0.6f : 0;
    }
    if (std::abs(_velocity[axis]) < 2) _velocity[axis] = 0;
  }
  if (shift != Vec2()) Content().SetAnchoredPosition(Content().AnchoredPosition() + shift);
}

void ScrollView::OnLateFrame() {
  if (_drag) {
    // Blends in 35% of this frame's speed, so that a fling doesn't depend on the last frame alone.
    // It needs `_lastPosition` from the previous frame, so this must come before the exchange
    // below.
    _velocity = Lerp(_velocity, (Content().AnchoredPosition() - _lastPosition) / Time::UnscaledDelta(), 0.35f);
  } else {
    Glide();
  }
  for (const Axis axis : {AxisX, AxisY}) {
    if (const Ref<Scrollbar> bar = Bar(axis)) {
      bar->SetHandleShare(Viewport().Size()[axis] / std::max(ContentBounds().Size()[axis], 1.0f));
      // A notification would come back through `SetNormalizedPosition`, which sets the speed to
      // zero and would end the glide.
      bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
  }
  const Vec2 position = Content().AnchoredPosition();
  if (std::exchange(_lastPosition, position) != position) onValueChanged.Raise(NormalizedPosition());
}

}  // namespace Engine
