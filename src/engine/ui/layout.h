#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Lays out what has changed, once a frame: `Service<Layouts>()`.
class Layouts : public Tracked {
 public:
  Layouts();

  /// Before each update, for canvases to follow the screen.
  Event<> Updating;

  /// Notes that the rectangle's size, wishes or children changed. Costs little where no layout depends on it.
  void Invalidate(RectTransform& rect);
  /// Lays out the rectangle and all below it now.
  void Rebuild(RectTransform& rect);
  /// Brings every canvas and every changed layout up to date now.
  void UpdateAll();

  std::size_t RebuildCount() const { return _rebuilds; }

  /// What the object's widgets together ask for; a `LayoutElement` overrules the others.
  static LayoutSize SizeOf(const RectTransform& rect, Axis axis);

 private:
  std::vector<Ref<RectTransform>> _invalid;
  bool _rebuilding = false;
  std::size_t _rebuilds = 0;
};

/// Tells the layout above what size to give this object. Negative: no wish.
class LayoutElement final : public Widget {
 public:
  static void Describe(TypeBuilder<LayoutElement>& type);

  LayoutSize GetLayoutSize(Axis axis) const override { return {_min[axis], _preferred[axis], _flexible[axis]}; }
  void SetMin(Axis axis, float size) { SetForLayout(_min[axis], size); }
  void SetPreferred(Axis axis, float size) { SetForLayout(_preferred[axis], size); }
  void SetFlexible(Axis axis, float share) { SetForLayout(_flexible[axis], share); }
  /// `size` with the wishes of the element on that object, if it has one.
  static LayoutSize Overrule(const RectTransform& rect, Axis axis, LayoutSize size);
  bool IgnoresLayout() const { return _ignore; }
  void SetIgnoresLayout(bool ignore) { SetForLayout(_ignore, ignore); }

 private:
  Vec2 _min{-1, -1}, _preferred{-1, -1}, _flexible{-1, -1};
  bool _ignore = false;
};

/// Places the active children that have a rectangle.
class LayoutGroup : public Widget {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  const Edges& Padding() const { return _padding; }
  void SetPadding(const Edges& padding);
  void SetAlignment(Vec2 alignment) { SetForLayout(_align.point, alignment); }

  /// Collects `Children`.
  void Measure(Axis axis) override;
  LayoutSize GetLayoutSize(Axis axis) const override { return _sizes[axis]; }
  LayoutRole GetLayoutRole() const final { return LayoutRole::ArrangesChildren; }

 protected:
  const std::vector<Ref<RectTransform>>& Children() const { return _children; }
  /// The room inside the padding.
  Vec2 InnerSize() const { return GetRectTransform().Size() - _padding.Total(); }
  /// Where something of this length starts, from the left or the top, given the padding and the alignment.
  float StartOffset(Axis axis, float length) const;
  /// What the children need; the padding is added.
  void SetMeasured(Axis axis, LayoutSize inner);

 private:
  Edges _padding;
  Alignment _align;
  std::vector<Ref<RectTransform>> _children;
  std::array<LayoutSize, 2> _sizes;
};

/// A row or a column. A child keeps its size, unless it has none, a `LayoutElement` gives one, or `controlSize` is set.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LinearLayout>& type);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { SetForLayout(_spacing, spacing); }

  void Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 protected:
  explicit LinearLayout(Axis along) : _along(along) {}

 private:
  LayoutSize WishOf(const RectTransform& child, Axis axis) const;
  LayoutSize Total(Axis axis) const;

  Axis _along;
  float _spacing = 0;
  bool _controlSize = false;
  bool _expandWidth = false, _expandHeight = false;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(AxisX) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(AxisY) {}
};

/// Cells of one size.
class GridLayout : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Describe(TypeBuilder<GridLayout>& type);

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { SetForLayout(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { SetForLayout(_spacing, spacing); }
  Constraint GetConstraint() const { return _constraint; }
  int ConstraintCount() const { return std::max(_constraintCount, 1); }
  void SetConstraint(Constraint constraint, int count);

  void Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 protected:
  /// Whether an incomplete last line is aligned by itself, instead of starting at the grid's edge.
  virtual bool AlignsLastLine() const { return _alignLastLine; }

 private:
  Axis FillAxis() const { return _startAxis == StartAxis::Horizontal ? AxisX : AxisY; }
  /// Columns and rows.
  Vec2Int CellCounts() const;
  void PlaceCells(Axis axis);
  float Length(Axis axis, int cells) const;

  Vec2 _cellSize{100, 100};
  Vec2 _spacing;
  Corner _startCorner = Corner::UpperLeft;
  StartAxis _startAxis = StartAxis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
  bool _alignLastLine = false;
};

/// Gives the rectangle the size that its text, picture or layout prefers.
class SizeFitter final : public Widget {
 public:
  static void Describe(TypeBuilder<SizeFitter>& type);

 private:
  void Arrange(Axis axis) override;
  LayoutRole GetLayoutRole() const override { return LayoutRole::SizesItself; }

  bool _width = false, _height = false;
};

/// Keeps the rectangle's proportions.
class AspectFitter final : public Widget {
 public:
  enum class Mode { FitInParent, CoverParent, WidthControlsHeight, HeightControlsWidth };

  static void Describe(TypeBuilder<AspectFitter>& type);

  /// Width over height.
  float Ratio() const { return _ratio; }
  void SetRatio(float ratio) { SetForLayout(_ratio, ratio); }

 private:
  void Arrange(Axis axis) override;
  LayoutRole GetLayoutRole() const override { return LayoutRole::SizesItself; }

  Mode _mode = Mode::FitInParent;
  float _ratio = 1;
};

/// Keeps a rectangle whose parent covers the screen clear of notches and system bars.
class SafeArea : public Widget {
 private:
  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override;
};

}  // namespace Engine
