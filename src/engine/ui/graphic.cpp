/*
 * Draws graphics with their outlines and limits what is drawn below masks. Draw settles the colour
 * and the matrix, then leaves the shape to the subclass's Paint, which Mask also calls to stamp
 * its shape. Each BeginChildren pushes one mask or clip that the matching EndChildren pops, so the
 * two must stay paired.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"

namespace Engine {

REGISTER_TYPE(Graphic, "Graphic");
REGISTER_TYPE(Outline, "Outline");
REGISTER_TYPE(Mask, "Mask");
REGISTER_TYPE(RectMask, "RectMask");

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<Widget>()
      .Field("color", &Graphic::_color)
      .Field("blocksTouches", &Graphic::_blocksTouches)
      .Method("set_color", &Graphic::SetColor)
      .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
}

void Graphic::Draw(Painter& painter, const Appearance& appearance) {
  const Color color = _color * appearance.tint;
  // Written so that a NaN alpha is skipped as well.
  if (!(color.a > 0)) return;
  // Hides the graphic and its outline but not the mask's shape, which BeginChildren paints by
  // itself.
  if (const Ref<Mask> mask = GetComponent<Mask>(); mask && mask->Enabled() && !mask->ShowsGraphic()) return;

  const Mat4 toWorld = appearance.ToWorld(GetTransform());
  if (const Ref<Outline> outline = GetComponent<Outline>(); outline && outline->Enabled()) {
    // Eight copies, drawn before the graphic so that it covers their middle. The shift is applied
    // in the object's own space, so the outline turns and scales with it.
    for (int degrees = 0; degrees < 360; degrees += 45) {
      const Vec2 shift = Rotated({outline->Width(), 0}, degrees);
      // The outline takes only the alpha of the graphic's final colour, so it fades along but is
      // not tinted.
      Paint(painter, glm::translate(toWorld, ToVec3(shift)), outline->GetColor() * Color::White().WithAlpha(color.a));
    }
  }
  Paint(painter, toWorld, color);
}

void Outline::Describe(TypeBuilder<Outline>& type) {
  type.Base<Behaviour>().Field("color", &Outline::_color).Field("width", &Outline::_width);
}

void Mask::Describe(TypeBuilder<Mask>& type) { type.Base<Widget>().Field("showGraphic", &Mask::_showGraphic); }

void Mask::BeginChildren(Painter& painter, const Appearance& appearance) {
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  // Pushed even without a graphic, since EndChildren pops in any case. White keeps the graphic's
  // own colour and fades out of the shape.
  painter.PushMask([&](Painter& shape) {
    if (graphic) graphic->Paint(shape, appearance.ToWorld(GetTransform()), Color::White());
  });
}

void Mask::EndChildren(Painter& painter) { painter.PopMask(); }

void Mask::Check(Findings& findings) const {
  if (!GetComponent<Graphic>()) findings.Report("a Mask needs an Image to give it its shape");
}

void RectMask::BeginChildren(Painter& painter, const Appearance& appearance) { PushClip(painter, appearance); }

void RectMask::EndChildren(Painter& painter) { painter.PopClip(); }

}  // namespace Engine
