#pragma once

#include "engine/ui/scroll_view.h"

namespace Framework {

/// A scroll view that, on a phone or tablet, follows the average motion of all the fingers on it.
class MultiTouchScrollRect : public Engine::ScrollView {
 public:
  /// After each step of a drag.
  Engine::Event<> PositionChanged;

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 private:
  struct Finger {
    int pointerId;
    /// Since the last frame.
    Engine::Vec2 delta;
  };

  void OnFrame() override;
  void OnDisable() override;

  std::vector<Finger> _pointers;
  /// The one imaginary finger that the plain scroll view is shown.
  Engine::PointerEvent _average;
};

}  // namespace Framework
