/*
 * Draws a text block inside the widget's rectangle and tells layouts its preferred size, where the
 * height depends on the width the rectangle has now.
 */
#include "engine/ui/text.h"

namespace Engine {

REGISTER_TYPE(Text, "Text");

void Text::Describe(TypeBuilder<Text>& type) { type.Base<Graphic>().Base<TextBlock>().Parse(&Parse<Text>); }

void Text::Paint(Painter& painter, const Mat4& toWorld, Color color) {
  PaintText(painter, toWorld, GetRectTransform().GetRect(), color);
}

LayoutSize Text::GetLayoutSize(Axis axis) const {
  return {.preferred = axis == AxisX ? PreferredSize().x : PreferredSize(GetRectTransform().Size().x).y};
}

}  // namespace Engine
