// Components that fit a panel to the screen, once. Only content uses them.

#include "engine/platform/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace Game {

using namespace Engine;

/// Sizes a rectangle by its parent, a frame late so that the layout is known.
class ParentFitter : public Behaviour {
 public:
  static void Describe(TypeBuilder<ParentFitter>& type) {
    type.Base<Behaviour>().Field("_target", &ParentFitter::_target, FromSelf).Field("_parent", &ParentFitter::_parent);
  }

 protected:
  // Called once, and scheduled just when both _target and _parent are set, so overrides use the
  // two without checking them.
  virtual void Fit() = 0;

  Ref<RectTransform> _target, _parent;

 private:
  void OnFirstFrame() override {
    // A parent wired in content wins; otherwise the target's own parent is measured.
    if (_target && !_parent) _parent = _target->Parent();
    // With no target or no parent nothing is scheduled, and the rectangle keeps its designed size.
    if (_target && _parent) CallLater("Fit", 0, &ParentFitter::Fit);
  }
};

/// As wide as the content needs, as far as the parent allows.
class RectTransformMaxOrMinSize : public ParentFitter {
 public:
  static void Describe(TypeBuilder<RectTransformMaxOrMinSize>& type) {
    type.Base<ParentFitter>()
        .Field("_content", &RectTransformMaxOrMinSize::_content)
        .Field("_offset", &RectTransformMaxOrMinSize::_offset)
        .Field("_addedSpacing", &RectTransformMaxOrMinSize::_addedSpacing)
        .Field("_margins", &RectTransformMaxOrMinSize::_margins);
  }

 private:
  void Fit() override {
    // The fallback is the first child of this component's own object, which need not be the
    // target.
    if (!_content && GetTransform().ChildCount() > 0) _content = GetTransform().Child(0).GetComponent<RectTransform>();
    if (!_content) return;
    const float wanted = (_offset ? _offset->Size().x : 0) + _content->Size().x + _addedSpacing;
    // An offset 50 wide, content of 400 and the default spacing of 115 want 565. A parent 600 wide
    // allows 600 - 2 * 30 = 540, so the width becomes 540.
    _target->SetSize(AxisX, std::min(wanted, _parent->Size().x - 2 * _margins));
  }

  Ref<RectTransform> _content, _offset;
  float _addedSpacing = 115, _margins = 30;
};

/// `_size` long, as far as the parent allows.
class RectTransformMaxSize : public ParentFitter {
 public:
  // The values are those of Axis, which lets Fit cast one to the other; they have to stay equal.
  enum class Direction { Horizontal = AxisX, Vertical = AxisY };

  static void Describe(TypeBuilder<RectTransformMaxSize>& type) {
    type.Base<ParentFitter>()
        .Field("_size", &RectTransformMaxSize::_size)
        .Field("_padding", &RectTransformMaxSize::_padding)
        .Field("_axis", &RectTransformMaxSize::_axis);
  }

 private:
  void Fit() override {
    const auto axis = static_cast<Axis>(_axis);
    // A _size of 500 stays 500 in a parent 1000 long, but in one of 520 it shrinks to 520 - 2 * 30
    // = 460.
    _target->SetSize(axis, std::min(_parent->Size()[axis] - 2 * _padding, _size));
  }

  float _size = 0, _padding = 30;
  Direction _axis = Direction::Horizontal;
};

// Gives a layout element a preferred size in percent of _parent. The field names speak of the
// screen, but the parent's size is what counts, so the two agree just when the parent fills the
// screen.
class SetLayoutElementPreferredSize : public Behaviour {
 public:
  static void Describe(TypeBuilder<SetLayoutElementPreferredSize>& type) {
    using Self = SetLayoutElementPreferredSize;
    type.Base<Behaviour>()
        .Field("_layoutElement", &Self::_layoutElement, FromSelf)
        .Field("_parent", &Self::_parent, Required)
        .Field("_setPreferredWidthPercentage", &Self::_setPreferredWidthPercentage)
        .Field("_preferredWidthScreenPercentage", &Self::_preferredWidthScreenPercentage)
        .Field("_setPreferredHeightPercentage", &Self::_setPreferredHeightPercentage)
        .Field("_preferredHeightScreenPercentage", &Self::_preferredHeightScreenPercentage);
  }

 private:
  // Reads the parent's size at creation, without the frame's wait that ParentFitter has, so the
  // parent must have its size by then.
  void OnCreate() override {
    if (!_layoutElement) return;
    // Percentages are written as 50, not 0.5: half of a parent 800 wide is 800 * 50 / 100 = 400.
    const Vec2 size =
        _parent->Size() * Vec2(_preferredWidthScreenPercentage, _preferredHeightScreenPercentage) / 100.0f;
    // An axis whose flag is off keeps the preferred size it was designed with.
    if (_setPreferredWidthPercentage) _layoutElement->SetPreferred(AxisX, size.x);
    if (_setPreferredHeightPercentage) _layoutElement->SetPreferred(AxisY, size.y);
  }

  Ref<LayoutElement> _layoutElement;
  Ref<RectTransform> _parent;
  bool _setPreferredWidthPercentage = false, _setPreferredHeightPercentage = false;
  float _preferredWidthScreenPercentage = 0, _preferredHeightScreenPercentage = 0;
};

/// Scales along the line through its values for 4:3 and 21:9, also beyond them.
class AspectRatioScaler : public Behaviour {
 public:
  // Width over height, at which the two reference scales apply exactly.
  static constexpr double MinAspectRatio = 1.333, MaxAspectRatio = 2.333;

  static void Describe(TypeBuilder<AspectRatioScaler>& type) {
    type.Base<Behaviour>()
        .Field("_4x3ScaleReference", &AspectRatioScaler::_4x3ScaleReference)
        .Field("_21x9ScaleReference", &AspectRatioScaler::_21x9ScaleReference)
        .Field("_useMinScaleLimit", &AspectRatioScaler::_useMinScaleLimit)
        .Field("_minScale", &AspectRatioScaler::_minScale)
        .Field("_useMaxScaleLimit", &AspectRatioScaler::_useMaxScaleLimit)
        .Field("_maxScale", &AspectRatioScaler::_maxScale);
  }

 private:
  void OnFirstFrame() override {
    // On a 16:9 screen this is (1.778 - 1.333) / 1 = 0.445, which the default references turn into
    // a scale of about 1.22. An upright screen of ratio 0.5 gives -0.833 and a scale of about
    // 0.58, which is where a lower limit matters.
    const double along = (Service<Screen>().Aspect() - MinAspectRatio) / (MaxAspectRatio - MinAspectRatio);
    auto scale = static_cast<float>(std::lerp(_4x3ScaleReference, _21x9ScaleReference, along));
    // The upper limit is applied last, so it wins if the two limits cross.
    if (_useMinScaleLimit) scale = std::max(scale, _minScale);
    if (_useMaxScaleLimit) scale = std::min(scale, _maxScale);
    GetTransform().SetLocalScale(scale);
  }

  double _4x3ScaleReference = 1, _21x9ScaleReference = 1.5;
  bool _useMinScaleLimit = false, _useMaxScaleLimit = false;
  float _minScale = 0, _maxScale = 0;
};

/// Picks a scale and a pivot height between those for the narrowest and the widest screen.
class UIScaleByScreenRatio : public Behaviour {
 public:
  static void Describe(TypeBuilder<UIScaleByScreenRatio>& type) {
    type.Base<Behaviour>()
        .Field("minRatio", &UIScaleByScreenRatio::minRatio)
        .Field("maxRatio", &UIScaleByScreenRatio::maxRatio)
        .Field("minScale", &UIScaleByScreenRatio::minScale)
        .Field("maxScale", &UIScaleByScreenRatio::maxScale)
        .Field("minPivotY", &UIScaleByScreenRatio::minPivotY)
        .Field("maxPivotY", &UIScaleByScreenRatio::maxPivotY);
  }

 private:
  void OnFirstFrame() override {
    // One fraction drives both the scale and the pivot, so they change in step. Halfway, at a
    // ratio of 1.833, the defaults give a scale of 1.1 and a pivot height of 0.575.
    const float t = InverseLerp(minRatio, maxRatio, Service<Screen>().Aspect());
    GetTransform().SetLocalScale(Lerp(minScale, maxScale, t));
    // The pivot's x goes to the middle whatever was designed, so that the scale widens the
    // rectangle evenly to both sides.
    RectTransform::Of(GetGameObject()).SetPivot({0.5f, Lerp(minPivotY, maxPivotY, t)});
  }

  float minRatio = 1.333f, maxRatio = 2.333f;
  float minScale = 1, maxScale = 1.2f;
  float minPivotY = 0.5f, maxPivotY = 0.65f;
};

/// Slides a rectangle to its anchor.
class RectTransformMoveAnchorTo : public Behaviour {
 public:
  static void Describe(TypeBuilder<RectTransformMoveAnchorTo>& type) {
    type.Base<Behaviour>()
        .Field("_target", &RectTransformMoveAnchorTo::_target, FromSelf | Required)
        .Field("_scrollDuration", &RectTransformMoveAnchorTo::_scrollDuration);
  }

 private:
  // The designed position is where the slide starts, and an anchored position of zero is where it
  // ends.
  void OnFirstFrame() override { Tweens::AnchoredMove(*_target, {0, 0}, _scrollDuration); }

  Ref<RectTransform> _target;
  float _scrollDuration = 0;
};

/// Stretches its rectangle over exactly the safe area, whatever margins it had.
class SafeAreaRect : public SafeArea {
 private:
  void OnCreate() override { GetRectTransform().Fill(); }
};

// These classes live in this file alone, so content reaches them by the names registered here, and
// a changed name would cut it off. ParentFitter is abstract and stays unregistered.
REGISTER_TYPE(RectTransformMaxOrMinSize, "RectTransformMaxOrMinSize");
REGISTER_TYPE(RectTransformMaxSize, "RectTransformMaxSize");
REGISTER_ENUM(RectTransformMaxSize::Direction, "RectTransformMaxSize+Direction", Horizontal, Vertical);
REGISTER_TYPE(SetLayoutElementPreferredSize, "SetLayoutElementPreferredSize");
REGISTER_TYPE(AspectRatioScaler, "AspectRatioScaler");
REGISTER_TYPE(UIScaleByScreenRatio, "UIScaleByScreenRatio");
REGISTER_TYPE(RectTransformMoveAnchorTo, "RectTransformMoveAnchorTo");
REGISTER_TYPE(SafeAreaRect, "SafeAreaRect.SafeAreaRect");

}  // namespace Game
