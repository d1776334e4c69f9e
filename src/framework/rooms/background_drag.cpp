/*
 * `Record` gathers a frame's fingers, `Follow` measures how far the leading one has moved from its
 * anchor, and `EndFrame` must empty the list before the next frame.
 */
#include "framework/rooms/background_drag.h"

namespace Framework::Core {

void BackgroundDrag::Record(int pointerID, Engine::Vec2 worldPosition) {
  _positions.emplace_back(pointerID, worldPosition);
}

Engine::Vec2 BackgroundDrag::Follow() {
  auto leader = std::ranges::find_if(_positions, [this](const auto& finger) { return finger.first == _lastId; });
  if (leader == _positions.end()) {
    leader = _positions.begin();
    _lastId = leader->first;
    // The new leader is somewhere else, so the old anchor would make the camera jump.
    LetGo();
  }
  if (!_anchor) _anchor = leader->second;
  return *_anchor - leader->second;
}

}  // namespace Framework::Core
