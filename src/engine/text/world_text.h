#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace Engine {

/// Text among sprites, in a box centred on its object.
class WorldText : public Renderer, public TextBlock {
 public:
  static void Describe(TypeBuilder<WorldText>& type);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  void Draw(Painter& painter) override;
  std::optional<Rect> LocalBounds() const override;

 private:
  Rect Box() const;

  Color _color = Ink;
  /// In world units. Without one the text neither wraps nor shrinks.
  Vec2 _size;
};

}  // namespace Engine
