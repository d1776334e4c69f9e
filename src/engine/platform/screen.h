#pragma once

#include "engine/engine.h"

namespace Engine {

/// The window, or what stands for it without one: `Service<Screen>()`. Sizes are in pixels.
class Screen {
 public:
  Event<> Resized;
  /// The most pictures to draw in a second. The game's own frames don't depend on it.
  int targetFrameRate = Time::FramesPerSecond;
  /// Keeps the display on however long nobody touches it.
  bool neverSleep = false;

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  Vec2 Size() const { return _size; }
  float Aspect() const { return Size().x / Size().y; }

  /// For the window and for tests.
  void SetSize(Vec2Int size) {
    size = glm::max(size, Vec2Int(1));
    if (std::exchange(_size, size) != size) Resized.RaiseGuarded();
  }

 private:
  Vec2Int _size = glm::max(Runtime::Current().Options().screenSize, Vec2Int(1));
};

}  // namespace Engine
