/*
 * Turns wheel steps and two-finger pinches into a limited change of scale, and shifts the
 * rectangle to make up for the growth at the point aimed at. Both inputs end in HandleZoom, which
 * starts a scale tween and a move tween through SetZoom and SetPosition. OnFrame reads the pinch
 * from the two pointers pressed first, and keeps their distance from one frame to the next.
 */
#include "framework/utility/ui/ui_zoom.h"

#include "engine/platform/input.h"
#include "engine/tween/tweens.h"

namespace Framework {

using Engine::Vec2;

namespace {

/// Smaller changes would only restart the animations every frame.
constexpr float LeastChange = 0.001f;

}  // namespace

REGISTER_TYPE(UIZoom, "UIZoom");

void UIZoom::Describe(Engine::TypeBuilder<UIZoom>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_zoomSpeed", &UIZoom::_zoomSpeed)
      .Field("_maxZoom", &UIZoom::_maxZoom)
      .Field("_minZoom", &UIZoom::_minZoom)
      .Field("_scrollRect", &UIZoom::_scrollRect, Engine::FromParents | Engine::Required)
      .Field("_rectTransform", &UIZoom::_rectTransform, Engine::Required)
      .Field("_animationDuration", &UIZoom::_animationDuration)
      .Method("SetZoom", &UIZoom::SetZoom)
      .Method("SetPosition", &UIZoom::SetPosition);
}

void UIZoom::OnScroll(Engine::PointerEvent& event) {
  HandleZoom(event.scrollDelta.y * _zoomSpeed, _rectTransform->ScreenToLocal(event.position));
}

void UIZoom::OnFrame() {
  if (_pointers.size() < 2) {
    // Forgotten, so that the next pair of fingers starts from its own distance instead of jumping.
    _lastDistance.reset();
    return;
  }
  const Vec2 first = LocalTouch(_pointers[0]), second = LocalTouch(_pointers[1]);
  const float distance = glm::distance(first, second);
  // Fingers that began on one spot give nothing to scale by.
  if (_lastDistance.value_or(0) > 0) {
    // Returning before the distance is stored lets a slow pinch add up until it exceeds the
    // threshold.
    if (std::abs(distance - *_lastDistance) <= LeastChange) return;
    // A spread from 100 to 110 at scale 2 gives a delta of 0.2, so the scale grows by the same
    // tenth, to 2.2.
    HandleZoom((distance - *_lastDistance) / *_lastDistance * Scale(), (first + second) / 2.0f);
  }
  // Measured again, because HandleZoom may have changed the local space in which the distance is
  // taken.
  _lastDistance = glm::distance(LocalTouch(_pointers[0]), LocalTouch(_pointers[1]));
}

void UIZoom::OnDisable() {
  _pointers.clear();  // Their releases won't arrive.
  if (_rectTransform) Engine::Tweens::Kill(_rectTransform->GetTransform());
}

Vec2 UIZoom::LocalTouch(int pointerId) const {
  const Engine::Touch* touch = Engine::Service<Engine::Input>().FindTouch(pointerId);
  return _rectTransform->ScreenToLocal(touch ? touch->position : Vec2());
}

bool UIZoom::HandleZoom(float delta, Vec2 point) {
  const float old = Scale();
  const float scale = Engine::Clamp(old + delta, _minZoom, _maxZoom);
  if (std::abs(scale - old) < LeastChange) return false;
  SetZoom(scale);

  const Engine::Rect area = _rectTransform->GetRect();
  // A point outside counts as the nearest edge. Going from scale 1 to 1.5 about a point 40 right
  // of the center shifts the position 20 to the left.
  const Vec2 fromCenter = glm::min(glm::max(point, area.Min()), area.Max()) - area.Center();
  SetPosition(_scrollRect->Content().GetTransform().LocalPosition() - Engine::ToVec3(fromCenter * (scale - old)));
  return true;
}

// Doesn't apply the limits, which only HandleZoom does. The events are raised as the tween starts,
// not when it arrives.
void UIZoom::SetZoom(float scale) {
  _desiredScale = scale;
  Engine::Tweens::Scale(_rectTransform->GetTransform(), scale, _animationDuration);
  ScaleChanged.Raise();
  AnythingChanged.Raise();
}

void UIZoom::SetPosition(Engine::Vec3 position) {
  Engine::Tweens::LocalMove(_rectTransform->GetTransform(), position, _animationDuration);
  PositionChanged.Raise();
  AnythingChanged.Raise();
}

}  // namespace Framework
