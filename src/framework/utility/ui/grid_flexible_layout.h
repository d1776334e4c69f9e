#pragma once

#include "engine/ui/layout.h"

namespace Framework {

/// A grid whose cells grow to fill its rectangle, within limits, and whose last line is aligned by itself.
class GridFlexibleLayout : public Engine::GridLayout {
 public:
  static void Describe(Engine::TypeBuilder<GridFlexibleLayout>& type);

  // An unset limit (a maximum of 0 or less, a minimum below 0) is fixed at the first size that is worked out.
  Engine::Vec2 maxCellSize{-1, -1};
  Engine::Vec2 minCellSize{0, 0};

  // As of the last refresh.
  int rows = 1;
  int columns = 1;

  void RefreshCellSize();
  void Measure(Engine::Axis axis) override;

 private:
  bool AlignsLastLine() const override { return true; }
};

}  // namespace Framework
