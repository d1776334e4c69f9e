#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/core/drag/covered_edges.h"

namespace Game {

/// Tells the carrying of things how much of a screen edge this column of buttons covers, from the column's inner
/// side to that edge and from its bottom to its top, as laid out at the current screen size; nothing while it is out
/// of sight.
class ScreenEdgeCover : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ScreenEdgeCover>& type);

 private:
  void OnLateFrame() override;
  void OnDisable() override;
  Framework::Core::CoveredEdges::Strip& Edge();

  Engine::Ref<Engine::RectTransform> _rect;
  /// The right edge, or else the left one.
  bool _right = true;
  /// Room left beside the buttons, in the interface's units: a pet's paws reach out of its touch box.
  float _spacing = 0;
};

}  // namespace Game
