/*
 * Places child rectangles in a line or a grid, one axis at a time. Measuring rebuilds the list of
 * children that take part and records a minimum, preferred and flexible size; arranging then reads
 * that same list and sets the children's spans, so it relies on a measure having run before it.
 * The linear layouts share out the room between the children's wishes, while the grid works with
 * one cell size and derives counts and positions from the number of children.
 */
#include "engine/ui/layout.h"

namespace Engine {

REGISTER_TYPE(LayoutGroup, "LayoutGroup");
REGISTER_TYPE(LinearLayout, "LinearLayout");
REGISTER_TYPE(HorizontalLayout, "HorizontalLayout");
REGISTER_TYPE(VerticalLayout, "VerticalLayout");
REGISTER_TYPE(GridLayout, "GridLayout");
REGISTER_ENUM(GridLayout::Corner, "GridLayout+Corner", UpperLeft, UpperRight, LowerLeft, LowerRight);
REGISTER_ENUM(GridLayout::StartAxis, "GridLayout+StartAxis", Horizontal, Vertical);
REGISTER_ENUM(GridLayout::Constraint, "GridLayout+Constraint", Flexible, FixedColumnCount, FixedRowCount);

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Base<Widget>().Field("padding", &LayoutGroup::_padding).Field("align", &LayoutGroup::_align);
}

void LayoutGroup::SetPadding(const Edges& padding) {
  _padding = padding;
  InvalidateLayout();
}

// The base version just gathers the children; the derived versions call it first and then record
// sizes from the new list. A disabled LayoutElement cannot keep its child out.
void LayoutGroup::Measure(Axis) {
  _children.clear();
  for (const Transform* child : GetTransform().ChildSpan()) {
    const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
    const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
    const bool ignored = element && element->Enabled() && element->IgnoresLayout();
    if (rect && child->GetGameObject().ActiveSelf() && !ignored) _children.push_back(rect);
  }
}

// Spare room is negative when the content is longer than the inner size, and the content then
// sticks out according to the alignment. The vertical share is flipped because offsets run from
// the top: with 60 spare, an align y of 1 adds 0 and an align y of 0 adds 60.
float LayoutGroup::StartOffset(Axis axis, float length) const {
  const float spare = InnerSize()[axis] - length;
  return axis == AxisX ? _padding.left + spare * _align.point.x : _padding.top + spare * (1 - _align.point.y);
}

void LayoutGroup::SetMeasured(Axis axis, LayoutSize inner) {
  const float padding = _padding.Total()[axis];
  // Flexible is a weight and not a length, so padding is not added to it.
  _sizes[axis] = {inner.min + padding, inner.preferred + padding, inner.flexible};
}

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LinearLayout::_spacing)
      .Field("controlSize", &LinearLayout::_controlSize)
      .Field("expandWidth", &LinearLayout::_expandWidth)
      .Field("expandHeight", &LinearLayout::_expandHeight);
}

LayoutSize LinearLayout::WishOf(const RectTransform& child, Axis axis) const {
  const float own = child.Size()[axis];
  // Unless the layout controls sizes or the child's size is open, the present size serves as both
  // minimum and preferred, with no flexible share.
  LayoutSize wish = _controlSize || child.HasOpenSize(axis) ? Layouts::SizeOf(child, axis)
                                                            : LayoutElement::Overrule(child, axis, {own, own, 0});
  // Expanding raises the weight to at least 1, so a child that asks for more keeps its larger
  // share.
  if (axis == AxisX ? _expandWidth : _expandHeight) wish.flexible = std::max(wish.flexible, 1.0f);
  return wish;
}

// Sizes add up along the layout and the largest counts across it. Three children of minimum 20
// with spacing 5 need 70 along and 20 across.
LayoutSize LinearLayout::Total(Axis axis) const {
  const auto join = [&](float a, float b) { return axis == _along ? a + b : std::max(a, b); };
  // The check for an empty list matters because the size is unsigned, and subtracting 1 from zero
  // would wrap round to a huge number of gaps.
  const float gaps = axis == _along && !Children().empty() ? _spacing * (Children().size() - 1) : 0;
  LayoutSize total{gaps, gaps, 0};
  for (const Ref<RectTransform>& child : Children()) {
    const LayoutSize wish = WishOf(*child, axis);
    total = {join(total.min, wish.min), join(total.preferred, wish.preferred), join(total.flexible, wish.flexible)};
  }
  return total;
}

void LinearLayout::Measure(Axis axis) {
  LayoutGroup::Measure(axis);
  SetMeasured(axis, Total(axis));
}

void LinearLayout::Arrange(Axis axis) {
  const float room = InnerSize()[axis];
  if (axis != _along) {
    for (const Ref<RectTransform>& child : Children()) {
      const LayoutSize wish = WishOf(*child, axis);
      // Across the line the children do not compete: a flexible one fills the room and another
      // stops at its preferred size, but neither goes below its minimum.
      const float size = Clamp(room, wish.min, wish.flexible > 0 ? INFINITY : wish.preferred);
      child->SetSpan(axis, StartOffset(axis, size), size);
    }
    return;
  }

  const LayoutSize total = Total(axis);
  // All children move from minimum to preferred by the same fraction. With totals of 100 and 200
  // and a room of 150, it is 0.5. The gaps are in both totals, so they are not squeezed.
  const float granted = InverseLerp(total.min, total.preferred, room);
  // Room beyond the preferred total is split by weight: 60 left over and a total weight of 3 give
  // 20 a share, so a child of weight 2 gains 40.
  const float perShare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
  float at = StartOffset(axis, Lerp(total.min, total.preferred, granted) + perShare * total.flexible);
  for (const Ref<RectTransform>& child : Children()) {
    const LayoutSize wish = WishOf(*child, axis);
    const float size = Lerp(wish.min, wish.preferred, granted) + wish.flexible * perShare;
    child->SetSpan(axis, at, size);
    at += size + _spacing;
  }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::_cellSize)
      .Field("spacing", &GridLayout::_spacing)
      .Field("startCorner", &GridLayout::_startCorner)
      .Field("startAxis", &GridLayout::_startAxis)
      .Field("constraint", &GridLayout::_constraint)
      .Field("constraintCount", &GridLayout::_constraintCount)
      .Field("alignLastLine", &GridLayout::_alignLastLine);
}

void GridLayout::SetConstraint(Constraint constraint, int count) {
  SetForLayout(_constraint, constraint);
  SetForLayout(_constraintCount, count);
}

float GridLayout::Length(Axis axis, int cells) const {
  // There is one gap fewer than cells: 3 cells of 50 with spacing 10 take 170. Zero cells must not
  // yield a negative gap.
  return cells > 0 ? cells * _cellSize[axis] + (cells - 1) * _spacing[axis] : 0;
}

Vec2Int GridLayout::CellCounts() const {
  const int children = static_cast<int>(Children().size());
  if (children == 0) return {};
  // Rounds up, so that 7 children at 3 per line make 3 lines.
  const auto linesOf = [&](int perLine) { return (children + perLine - 1) / perLine; };
  const Axis along = FillAxis();

  int perLine = children;
  if (_constraint != Constraint::Flexible) {
    // The fixed count is the line length if it lies on the fill axis; otherwise it is a number of
    // lines, from which the length follows. Five children over 4 lines give 2 per line, which then
    // fill just 3 lines.
    const bool fixedAlong = (_constraint == Constraint::FixedColumnCount) == (along == AxisX);
    perLine = fixedAlong ? ConstraintCount() : linesOf(ConstraintCount());
  } else if (const float pitch = _cellSize[along] + _spacing[along]; pitch > 0) {
    // One spacing is added because the last cell has no gap after it: 320 wide with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell that
    // fits exactly.
    perLine = FloorToInt((InnerSize()[along] + _spacing[along] + 0.001f) / pitch);
  }
  // At least one per line keeps the divisions by this count valid.
  perLine = Clamp(perLine, 1, children);
  return along == AxisX ? Vec2Int(perLine, linesOf(perLine)) : Vec2Int(linesOf(perLine), perLine);
}

void GridLayout::Measure(Axis axis) {
  LayoutGroup::Measure(axis);
  const float length = Length(axis, CellCounts()[axis]);
  // A flexible grid can wrap into more lines, so along its fill axis the minimum is no more than
  // one cell.
  const bool canRewrap = _constraint == Constraint::Flexible && axis == FillAxis();
  SetMeasured(axis, {canRewrap ? std::min(length, _cellSize[axis]) : length, length, -1});
}

void GridLayout::Arrange(Axis axis) {
  // The height is final only in the second pass, and the columns may depend on it.
  if (axis == AxisY) PlaceCells(AxisX);
  PlaceCells(axis);
}

void GridLayout::PlaceCells(Axis axis) {
  const Vec2Int counts = CellCounts();
  const Axis along = FillAxis();
  const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
  // The comparison relies on both lower corners being declared after the upper ones.
  const bool mirrored = axis == AxisX ? fromRight : _startCorner >= Corner::LowerLeft;
  const int children = static_cast<int>(Children().size());

  for (int i = 0; i < children; ++i) {
    const int line = i / counts[along];
    const bool shortened = axis == along && AlignsLastLine();
    const int cells = shortened ? std::min(counts[along], children - line * counts[along]) : counts[axis];
    const int index = axis == along ? i % counts[along] : line;
    const float pitches = mirrored ? cells - 1 - index : index;
    Children()[i]->SetSpan(axis, StartOffset(axis, Length(axis, cells)) + pitches * (_cellSize + _spacing)[axis],
                           _cellSize[axis]);
  }
}

}  // namespace Engine
