#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Text in a rectangle. Unless told otherwise it is centred, wraps, shrinks to fit and lets touches through.
class Text : public Graphic, public TextBlock {
 public:
  static void Describe(TypeBuilder<Text>& type);

  Text() : Graphic(false, Ink) {}

  void Paint(Painter& painter, const Mat4& toWorld, Color color) override;
  LayoutSize GetLayoutSize(Axis axis) const override;

 private:
  void OnTextChanged() override { InvalidateLayout(); }
};

}  // namespace Engine
