/*
 * Turns pointer events into presses, clicks, toggled states and slider values. Control keeps the
 * set of fingers that hold it and the time of the last change, from which the squash is worked out
 * afresh for each appearance, so no animation state is stored. Toggle and Slider funnel changes
 * through a setter without notice that also updates the visuals; the notifying setter wraps it and
 * raises the event. Overrides of OnEnable and OnPointerDown call the base first.
 */
#include "engine/ui/controls.h"

namespace Engine {

REGISTER_TYPE(Control, "Control");
REGISTER_TYPE(Button, "Button");
REGISTER_TYPE(Toggle, "Toggle");
REGISTER_TYPE(Slider, "Slider");
REGISTER_TYPE(Scrollbar, "Scrollbar");
REGISTER_ENUM(Slider::Direction, "Slider+Direction", Right, Left, Up, Down);

void Control::Describe(TypeBuilder<Control>& type) {
  type.Base<Widget>()
      .Field("interactable", &Control::_interactable)
      .Field("squash", &Control::_squash)
      .Field("disabledTint", &Control::_disabledTint)
      .Field("onPress", &Control::onPress)
      .Field("onRelease", &Control::onRelease)
      .Method("set_interactable", &Control::SetInteractable);
}

bool Control::IsInteractable() const { return _interactable && IsActiveAndEnabled() && GetAppearance().interactable; }

void Control::OnPointerDown(PointerEvent& event) {
  if (!IsInteractable()) return;
  _fingers.insert(event.pointerId);
  // The event belongs to the first finger; later ones only join the set and keep the control
  // pressed.
  if (_fingers.size() > 1) return;
  _changedAt = Time::PreciseUnscaledNow();
  onPress.Raise();
}

void Control::OnPointerUp(PointerEvent& event) {
  // A finger that went down while the control was not interactable is not in the set, so its
  // release is ignored. Interactability is not asked here: a control switched off in mid-press
  // must still raise its release.
  if (!_fingers.erase(event.pointerId) || IsPressed()) return;
  _changedAt = Time::PreciseUnscaledNow();
  onRelease.Raise();
}

void Control::OnDisable() {
  Widget::OnDisable();
  // The set is emptied before the event, so handlers see the control as not pressed, and a late
  // pointer-up finds nothing to erase and raises no second release.
  if (!std::exchange(_fingers, {}).empty()) onRelease.Raise();
}

// A press starts at 0.5 at once and closes in on 1: after 0.05 s it is 1 - 0.5 * exp(-2), about
// 0.93. After release the cosine turns negative at about 0.065 s, which stretches the control past
// its rest. At 0.5 s the swing is below 0.01, so cutting it to 0 does not show.
float Control::Depth() const {
  const auto age = static_cast<float>(Time::PreciseUnscaledNow() - _changedAt);
  if (IsPressed()) return 1 - 0.5f * std::exp(-40 * age);
  // Springs back from all the way in, so that the shortest tap is seen too.
  return age < 0.5f ? std::exp(-10 * age) * std::cos(24 * age) : 0;
}

void Control::Adjust(Appearance& appearance) const {
  // Only the control's own flag greys it here, not a group above that makes IsInteractable false.
  if (!_interactable) appearance.tint = appearance.tint * _disabledTint;
  if (const float squash = _squash * Depth(); squash != 0) {
    // With the default squash of 0.1 and a depth of 1 the factors are 0.95 across and 0.87 up.
    appearance.Distort(GetRectTransform(), 1.0f - squash * Vec2(0.5f, 1.3f));
  }
}

void Button::Describe(TypeBuilder<Button>& type) { type.Base<Control>().Field("onClick", &Button::onClick); }

void Button::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) onClick.Raise();
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Control>()
      .Field("isOn", &Toggle::_isOn)
      .Field("mark", &Toggle::_mark)
      .Field("onPicture", &Toggle::_onPicture)
      .Field("offPicture", &Toggle::_offPicture)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("set_isOn", &Toggle::SetIsOn);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  // Brings mark and picture in line with the loaded state without reporting a change.
  SetIsOnWithoutNotify(_isOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  if (_mark) _mark->SetActive(on);
  const Ref<Picture> picture = on ? _onPicture : _offPicture;
  // A state without a picture leaves the image as it is.
  if (const Ref<Image> image = GetImage(); image && picture) image->SetPicture(picture);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Base<Control>()
      .Field("value", &Slider::_value)
      .Field("min", &Slider::_min)
      .Field("max", &Slider::_max)
      .Field("wholeNumbers", &Slider::_wholeNumbers)
      .Field("direction", &Slider::_direction)
      .Field("fill", &Slider::_fill)
      .Field("handle", &Slider::_handle)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("set_value", &Slider::SetValue);
}

void Slider::OnEnable() {
  Control::OnEnable();
  SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  // Compares what was stored, not what was asked for: at the maximum of 1, a call with 3 is
  // clamped to 1 and raises nothing.
  if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // NaN is caught first because it would differ even from itself, and SetValue would then report a
  // change on every call.
  _value = std::isnan(value) ? _min : Clamp(_wholeNumbers ? Round(value) : value, _min, _max);
  Show();
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  // Fits the old value into the new range, which raises the event only if it had to move. The
  // visuals are refreshed either way, as the same value now stands elsewhere.
  SetValue(_value);
}

void Slider::SetHandleShare(float share) {
  _handleShare = Clamp01(share);
  Show();
}

void Slider::Show() {
  const auto span = [axis = GetAxis()](GameObject& object, float from, float to) {
    RectTransform& rect = RectTransform::Of(object);
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
  };
  const float at = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
  if (_fill) span(*_fill, IsReversed() ? at : 0, IsReversed() ? 1 : at);
  if (_handle) span(*_handle, at * (1 - _handleShare), at * (1 - _handleShare) + _handleShare);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Control::OnPointerDown(event);
  // The value jumps to the finger on touch, before any movement.
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!IsInteractable()) return;
  const Ref<GameObject> part = _handle ? _handle : _fill;
  // Measured in the parent of the handle or fill, the same rectangle that Show's anchors refer to.
  const RectTransform& track = part ? *RectTransform::Of(*part).Parent() : GetRectTransform();
  const Rect area = track.GetRect();
  const Axis axis = GetAxis();
  // Half the handle at each end, so that the finger holds its middle. On a track of 100 with a
  // share of 0.2, positions 10 to 90 cover the whole range.
  const float inset = area.Size()[axis] * _handleShare / 2;
  const float at =
      InverseLerp(area.Min()[axis] + inset, area.Max()[axis] - inset, track.ScreenToLocal(event.position)[axis]);
  SetNormalizedValue(IsReversed() ? 1 - at : at);
}

}  // namespace Engine
