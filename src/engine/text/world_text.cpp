/*
 * Draws a text block as an object in the world. The box is laid out in the text's own units, and
 * Draw scales the result down to world units. Drawing and bounds use the same box, so they can
 * share the cached layout.
 */
#include "engine/text/world_text.h"

#include "engine/render/picture.h"

namespace Engine {

REGISTER_TYPE(WorldText, "WorldText");

void WorldText::Describe(TypeBuilder<WorldText>& type) {
  type.Base<Renderer>()
      .Base<TextBlock>()
      .Field("color", &WorldText::_color)
      .Field("size", &WorldText::_size)
      .Method("set_color", &WorldText::SetColor)
      .Parse(&Parse<WorldText>);
}

Rect WorldText::Box() const {
  const Vec2 half = _size * Picture::DefaultPixelsPerUnit / 2.0f;
  return Rect::FromMinMax(-half, half);
}

void WorldText::Draw(Painter& painter) {
  PaintText(painter, glm::scale(GetTransform().Matrix(), Vec3(1 / Picture::DefaultPixelsPerUnit)), Box(), _color);
}

// A box 2 wide with text 1 wide reaches 1 + 1 = 2 to each side.
std::optional<Rect> WorldText::LocalBounds() const {
  // Generous, to hold the text however it is aligned.
  const Vec2 reach = _size / 2.0f + LayoutIn(Box().Size()).extent / Picture::DefaultPixelsPerUnit;
  return Rect::FromMinMax(-reach, reach);
}

}  // namespace Engine
