#pragma once

#include "engine/render/picture.h"

namespace Framework {

/// Photographs an object with a temporary camera, well away from the rest of the scene.
class GameObjectCapture {
 public:
  struct Framing {
    /// Fits the view to the object's sprites; the other members are then unused.
    bool autoResize = true;
    /// Half the height of the view, in world units.
    float size = 1;
    /// Of the object from the middle of the view.
    Engine::Vec2 offset;
  };

  /// Where the camera goes when a capture asks for that.
  Engine::Vec2 cameraPosition;

  /// The world rectangle around the active sprites on and below the object; all zero without any.
  static Engine::Rect CalculateSpritesView(const Engine::GameObject& gameObject);

  /// The caller destroys the picture when done with it.
  Engine::Ref<Engine::Picture> Capture(int width, int height, Engine::GameObject& gameObject, const Framing& framing,
                                       Engine::Color bgColor = Engine::Color::Clear(),
                                       bool setCameraPosition = false) const;
  Engine::Ref<Engine::Picture> Capture(int width, int height, Engine::GameObject& gameObject, Engine::Vec2 position,
                                       const Framing& framing);
};

}  // namespace Framework
