#pragma once

#include "engine/ui/controls.h"

namespace Engine {

/// Shows part of a larger rectangle, which can be dragged and flung. Without a viewport of its own it is one itself,
/// and clips what it holds.
class ScrollView : public Widget,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  /// What happens at the content's ends.
  enum class Movement { Elastic, Clamped, Unrestricted };

  static void Describe(TypeBuilder<ScrollView>& type);

  /// With the normalised position, at the end of each frame in which the content moved.
  WiredEvent<Vec2> onValueChanged;

  /// A child of the viewport: the first, unless another is named.
  RectTransform& Content() const;
  RectTransform& Viewport() const;
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool scrolls) { _vertical = scrolls; }
  Ref<Scrollbar> HorizontalScrollbar() const { return _horizontalScrollbar; }
  Ref<Scrollbar> VerticalScrollbar() const { return _verticalScrollbar; }

  /// (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float position);
  /// In units a second.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {}; }
  bool IsDragging() const { return _drag.has_value(); }

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  struct Drag {
    Vec2 pointer, content;
    int pointerId;
  };

  void Check(Findings& findings) const override;
  bool CatchesTouches() const override { return true; }
  bool ClipsTouches() const override { return !_viewport; }
  void BeginChildren(Painter& painter, const Appearance& appearance) override;
  void EndChildren(Painter& painter) override;

  Vec2 Axes() const { return {_horizontal, _vertical}; }
  Ref<Scrollbar> Bar(Axis axis) const { return axis == AxisX ? _horizontalScrollbar : _verticalScrollbar; }
  /// In the viewport, and no smaller than it.
  Rect ContentBounds() const;
  /// How far beyond its ends the content would be if it moved by `shift`.
  Vec2 Overshoot(Vec2 shift = {}) const;
  void Glide();

  Ref<GameObject> _content, _viewport;
  Ref<Scrollbar> _horizontalScrollbar, _verticalScrollbar;
  bool _horizontal = true, _vertical = true;
  Movement _movement = Movement::Elastic;
  bool _inertia = true;
  /// The share of its speed that a fling keeps after a second.
  float _speedKept = 0.12f;

  std::optional<Drag> _drag;
  Vec2 _velocity;
  Vec2 _lastPosition;
};

}  // namespace Engine
