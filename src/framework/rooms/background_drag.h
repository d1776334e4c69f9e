#pragma once

#include "engine/engine.h"

namespace Framework::Core {

/// Turns the fingers on the background into camera movement. One finger leads until it lifts.
class BackgroundDrag {
 public:
  void Record(int pointerID, Engine::Vec2 worldPosition);
  bool HasFingers() const { return !_positions.empty(); }
  /// How far the camera must go to bring the point that was grabbed back under the finger. Needs a finger.
  Engine::Vec2 Follow();
  /// The next finger grabs anew.
  void LetGo() { _anchor.reset(); }
  void EndFrame() { _positions.clear(); }

 private:
  /// This frame's, in the order recorded.
  std::vector<std::pair<int, Engine::Vec2>> _positions;
  int _lastId = -1;
  std::optional<Engine::Vec2> _anchor;
};

}  // namespace Framework::Core
