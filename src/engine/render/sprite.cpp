/*
 * Draws a picture as one quad in simple mode, or as a mesh built anew for each draw when it is
 * sliced or tiled. Flips and negative sizes become reversed axes of the matrix, so the mesh is
 * built with positive sizes, and an opaque sprite first tells the painter what it fills.
 */
#include "engine/render/sprite.h"

namespace Engine {

REGISTER_TYPE(Sprite, "Sprite");
REGISTER_ENUM(Sprite::Mode, "Sprite+Mode", Simple, Sliced, Tiled);

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Base<Renderer>()
      .Field("picture", &Sprite::_picture)
      .Field("color", &Sprite::_color)
      .Field("flipX", &Sprite::_flipX)
      .Field("flipY", &Sprite::_flipY)
      .Field("mode", &Sprite::_mode)
      .Field("blend", &Sprite::_blend)
      .Field("size", &Sprite::_size)
      .Property("alpha", &Sprite::Alpha, &Sprite::SetAlpha)
      .Method("set_picture", &Sprite::SetPicture)
      .Method("set_color", &Sprite::SetColor)
      .Method("set_flipX", &Sprite::SetFlipX)
      .Method("set_flipY", &Sprite::SetFlipY);
}

Vec2 Sprite::Size() const { return _size.value_or(_picture ? _picture->Size() : Vec2()); }

Rect Sprite::Area(const Picture& picture) const {
  if (_mode == Mode::Simple || !_size) return picture.Box();
  const Vec2 corner = -picture.Pivot() * *_size;
  return {corner.x, corner.y, _size->x, _size->y};
}

std::optional<Rect> Sprite::LocalBounds() const {
  const Picture* picture = _picture;
  if (!picture) return Rect{};
  Rect area = Area(*picture);
  // Mirrored about the pivot, as the reversed axis in `Draw` does: an area from -1 to 3 becomes -3
  // to 1.
  if (_flipX) area.x = -area.x - area.width;
  if (_flipY) area.y = -area.y - area.height;
  return area;
}

void Sprite::Draw(Painter& painter) {
  const Picture* picture = _picture;
  if (!picture || _color.a <= 0) return;
  Mat4 toWorld = GetTransform().Matrix();
  if (_flipX) toWorld[0] = -toWorld[0];
  if (_flipY) toWorld[1] = -toWorld[1];
  const bool opaque = picture->IsOpaque() && _color.a >= 1 && _blend == Blend::Normal;
  if (_mode == Mode::Simple) {
    // Must come before the draw, since it drops what is already queued.
    if (opaque) painter.Opaque(picture->Box(), toWorld);
    return painter.Draw(*picture, toWorld, _color, _blend);
  }

  // A negative size mirrors, as a negative scale does.
  const Vec2 size = Size();
  toWorld[0] *= Sign(size.x);
  toWorld[1] *= Sign(size.y);
  // The sign is now in the matrix: a width of -2 with a central pivot gives -1 to 1 along a
  // reversed axis.
  const Rect area = Rect::FromMinMax(-picture->Pivot() * glm::abs(size), (1.0f - picture->Pivot()) * glm::abs(size));
  Mesh mesh;
  if (opaque) painter.Opaque(area, toWorld);
  _mode == Mode::Sliced ? mesh.AddSliced(*picture, area, _color) : mesh.AddTiled(*picture, area, _color);
  // The colour is already in the mesh, so a white tint keeps it from being applied twice.
  painter.Draw(picture->GetTexture(), mesh, toWorld, Color::White(), _blend);
}

}  // namespace Engine
