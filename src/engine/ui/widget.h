#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

class Painter;

/// What an object of a canvas hands down to its own components and its descendants.
struct Appearance {
  Color tint;
  /// Applied in world space when drawing only: squashes and slides that leave transforms and touch areas alone.
  std::optional<Mat4> distortion;
  bool visible = true;
  bool touchable = true;
  bool interactable = true;

  Mat4 ToWorld(const Transform& transform) const {
    return distortion ? *distortion * transform.Matrix() : transform.Matrix();
  }
  /// Scales about the rectangle's centre and then shifts, in the rectangle's units.
  void Distort(const RectTransform& rect, Vec2 scale, Vec2 shift = {});
};

/// What something asks of a layout along one axis. Negative: no wish.
struct LayoutSize {
  float min = -1, preferred = -1;
  /// Its share of the room that is left over.
  float flexible = -1;
};

/// The base of every component of a canvas; it gives its object a `RectTransform` if content doesn't. A subclass that
/// overrides `OnLoad`, `OnEnable` or `OnDisable` calls the base's.
class Widget : public Behaviour {
 public:
  static void Describe(TypeBuilder<Widget>& type);

  RectTransform& GetRectTransform() const;
  /// What this object's widgets and those above make of it.
  Appearance GetAppearance() const;

  // The canvas calls these on enabled widgets, in this order, and the last after the object's children.
  virtual void Adjust(Appearance&) const {}
  virtual void Draw(Painter&, const Appearance&) {}
  virtual void BeginChildren(Painter&, const Appearance&) {}
  virtual void EndChildren(Painter&) {}

  /// Whether a touch inside the rectangle ends here.
  virtual bool CatchesTouches() const { return false; }
  /// Whether descendants can be touched only inside the rectangle.
  virtual bool ClipsTouches() const { return false; }

  /// The size to take when content gives none.
  virtual std::optional<Vec2> NaturalSize() const { return {}; }
  /// Layout runs for widths and then for heights: `Measure` from the leaves up, then `Arrange` from the top down.
  virtual void Measure(Axis) {}
  virtual LayoutSize GetLayoutSize(Axis) const { return {}; }
  virtual void Arrange(Axis) {}
  enum class LayoutRole { None, SizesItself, ArrangesChildren };
  virtual LayoutRole GetLayoutRole() const { return LayoutRole::None; }

 protected:
  void OnLoad() override { GetRectTransform(); }
  void OnEnable() override { InvalidateLayout(); }
  void OnDisable() override { InvalidateLayout(); }

  /// Until `painter.PopClip()`, draws only inside the upright box around the rectangle.
  void PushClip(Painter& painter, const Appearance& appearance) const;
  void InvalidateLayout() const;
  /// Sets a member that the layout depends on.
  template <class T>
  void SetForLayout(T& member, const std::type_identity_t<T>& value) {
    if (member == value) return;
    member = value;
    InvalidateLayout();
  }

 private:
  mutable Ref<RectTransform> _rect;
};

/// Calls `visit` with each enabled widget of the object. It must run no game code.
template <class F>
void ForEachWidget(const GameObject& object, F&& visit) {
  for (Behaviour* behaviour : object.Behaviours()) {
    if (!behaviour->Enabled()) continue;
    if (auto* widget = dynamic_cast<Widget*>(behaviour)) visit(*widget);
  }
}

/// What the widgets of this object and of all above it add up to. Null is fine.
Appearance AppearanceAt(const Transform* transform);

/// Fades everything below it, and can take it out of reach.
class CanvasGroup final : public Widget {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  /// When false, controls still swallow touches but don't answer them.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// When false, touches pass through.
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

 private:
  void Adjust(Appearance& appearance) const override;

  float _alpha = 1;
  bool _interactable = true;
  bool _blocksTouches = true;
};

}  // namespace Engine
