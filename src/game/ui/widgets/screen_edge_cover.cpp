/*
 * Reports in each late frame how far a rectangle covers the left or right edge of the screen. The
 * result goes into that side's strip in the shared CoveredEdges service, and disabling the
 * component resets the strip.
 */
#include "game/ui/widgets/screen_edge_cover.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "framework/core/drag/covered_edges.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ScreenEdgeCover, "ScreenEdgeCover");

void ScreenEdgeCover::Describe(TypeBuilder<ScreenEdgeCover>& type) {
  type.Base<Behaviour>()
      .Field("_rect", &ScreenEdgeCover::_rect, FromSelf | Required)
      .Field("_right", &ScreenEdgeCover::_right)
      .Field("_spacing", &ScreenEdgeCover::_spacing);
}

Framework::Core::CoveredEdges::Strip& ScreenEdgeCover::Edge() {
  auto& edges = Service<Framework::Core::CoveredEdges>();
  return _right ? edges.right : edges.left;
}

void ScreenEdgeCover::OnLateFrame() {
  const Rect rect = _rect->ScreenRect();
  const Ref<Canvas> canvas = _rect->GetCanvas();
  // The spacing is in canvas units and is scaled to match the screen rectangle: 10 at a factor of
  // 2 is 20.
  const float spacing = _spacing * (canvas ? canvas->ScaleFactor() : 1);
  // A right-hand cover starting at x 900 on a screen 1000 wide covers 100, plus the spacing.
  const float width = (_right ? Service<Screen>().Size().x - rect.x : rect.Max().x) + spacing;
  // A rectangle wholly off its edge would give a negative width, which becomes 0.
  Edge() = {std::max(0.0f, width), rect.y - spacing, rect.Max().y + spacing};
}

void ScreenEdgeCover::OnDisable() { Edge() = {}; }

}  // namespace Game
