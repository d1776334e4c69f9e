#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointers.h"

namespace Engine {

/// Something that answers touches anywhere in its rectangle. It squashes while pressed and greys when it is not
/// interactable, both without touching its transform or its colours.
class Control : public Widget, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static void Describe(TypeBuilder<Control>& type);

  /// Only while it is interactable, but a press is always followed by its release.
  WiredEvent<> onPress, onRelease;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Also considers the groups, views and popups above it.
  bool IsInteractable() const;
  bool IsPressed() const { return !_fingers.empty(); }
  /// The object's own image, if it has one.
  Ref<Image> GetImage() const { return GetComponent<Image>(); }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 protected:
  Control() = default;
  /// For controls that neither squash nor grey.
  struct Plain {};
  explicit Control(Plain) : _squash(0), _disabledTint() {}

  void OnDisable() override;

 private:
  void Adjust(Appearance& appearance) const override;
  bool CatchesTouches() const override { return true; }
  /// How far it is pushed in, from 0 to 1, and a little beyond as it springs back.
  float Depth() const;

  bool _interactable = true;
  float _squash = 0.1f;
  Color _disabledTint{0.8f, 0.8f, 0.8f, 0.7f};

  std::set<int> _fingers;
  /// When the last press or release came.
  double _changedAt = -1;
};

class Button : public Control, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Button>& type);

  WiredEvent<> onClick;

  void OnPointerClick(PointerEvent& event) override;
};

/// Shows its state by a mark that is there only when it is on, by swapping the picture of its image, or both.
class Toggle : public Control, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  /// For a change by touch or from code.
  WiredEvent<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEvent& event) override;

 private:
  void OnEnable() override;

  bool _isOn = true;
  Ref<GameObject> _mark;
  Ref<Picture> _onPicture, _offPicture;
};

/// A value in a range, shown by a fill and a handle that each move within their parent's rectangle.
class Slider : public Control, public IDragHandler {
 public:
  /// Where the value grows.
  enum class Direction { Right, Left, Up, Down };

  static void Describe(TypeBuilder<Slider>& type);

  Slider() : Control(Plain{}) {}

  /// For a change by touch or from code.
  WiredEvent<float> onValueChanged;

  float GetValue() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);
  float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
  void SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void SetHandleShare(float share);

 private:
  Axis GetAxis() const { return _direction <= Direction::Left ? AxisX : AxisY; }
  bool IsReversed() const { return _direction == Direction::Left || _direction == Direction::Down; }
  void Show();

  float _value = 0, _min = 0, _max = 1;
  bool _wholeNumbers = false;
  Direction _direction = Direction::Right;
  Ref<GameObject> _fill, _handle;
  /// How much of the track the handle covers.
  float _handleShare = 0;
};

/// A slider whose handle is as long, in its track, as a scroll view is in its content.
class Scrollbar final : public Slider {
 public:
  using Slider::SetHandleShare;
};

}  // namespace Engine
