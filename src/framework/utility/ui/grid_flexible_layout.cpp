/*
 * Sizes a grid's cells so that the children fill the inner area, within limits for each axis.
 * Measuring the horizontal axis triggers the work: the row and column counts come from the
 * children and the constraint, and the cell size follows from them.
 */
#include "framework/utility/ui/grid_flexible_layout.h"

namespace Framework {

REGISTER_TYPE(GridFlexibleLayout, "GridFlexibleLayout");

void GridFlexibleLayout::Describe(Engine::TypeBuilder<GridFlexibleLayout>& type) {
  type.Base<Engine::GridLayout>()
      .Field("maxCellSize", &GridFlexibleLayout::maxCellSize)
      .Field("minCellSize", &GridFlexibleLayout::minCellSize)
      .Field("rows", &GridFlexibleLayout::rows)
      .Field("columns", &GridFlexibleLayout::columns);
}

// It asks for no height: it fills what it is given.
void GridFlexibleLayout::Measure(Engine::Axis axis) {
  if (axis != Engine::AxisX) return;
  GridLayout::Measure(axis);
  RefreshCellSize();
}

void GridFlexibleLayout::RefreshCellSize() {
  const int count = GetTransform().ChildCount();
  if (count == 0) return;  // There is no size to work out, and an unset limit would keep a meaningless one.

  // Division rounded up: 7 children with a constraint of 3 need (7 + 2) / 3 = 3 lines.
  const int lines = (count + ConstraintCount() - 1) / ConstraintCount();
  switch (GetConstraint()) {
    case Constraint::FixedRowCount: std::tie(rows, columns) = std::pair(ConstraintCount(), lines); break;
    case Constraint::FixedColumnCount: std::tie(rows, columns) = std::pair(lines, ConstraintCount()); break;
    // The smallest square that holds them all: 5 children get 3 by 3.
    case Constraint::Flexible: rows = columns = Engine::CeilToInt(std::sqrt(static_cast<float>(count))); break;
  }

  const Engine::Vec2 cells(columns, rows);
  // Three columns with a spacing of 10 have two gaps, so a width of 320 gives (320 - 20) / 3 =
  // 100.
  Engine::Vec2 size = (InnerSize() - Spacing() * (cells - 1.0f)) / cells;
  for (const Engine::Axis axis : {Engine::AxisX, Engine::AxisY}) {
    // An unset limit takes the first size worked out and keeps it, so later sizes are clamped to
    // it. A minimum of 0 counts as set, a maximum of 0 doesn't.
    if (minCellSize[axis] < 0) minCellSize[axis] = size[axis];
    if (maxCellSize[axis] <= 0) maxCellSize[axis] = size[axis];
    size[axis] = Engine::Clamp(size[axis], minCellSize[axis], maxCellSize[axis]);
  }
  SetCellSize(size);
}

}  // namespace Framework
