/*
 * Draws a picture as though it lay on a receding plane, using a flat grid mesh. OnEnable turns the
 * settings into four corners and empties the mesh; the next Draw with a picture fills it through
 * VertexAt, and later draws reuse it. A setting changed in between therefore reaches the mesh only
 * once the object is enabled again.
 */
#include "game/ui/scene/perspective_2d.h"

#include "engine/render/painter.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(Perspective2D, "Perspective2D");

void Perspective2D::Describe(TypeBuilder<Perspective2D>& type) {
  type.Base<Renderer>()
      .Field("picture", &Perspective2D::_picture)
      .Field("_size", &Perspective2D::_size)
      .Field("_affectShape", &Perspective2D::_affectShape)
      .Field("_perspective", &Perspective2D::_perspective)
      .Field("_depth", &Perspective2D::_depth)
      .Field("_offset", &Perspective2D::_offset);
}

void Perspective2D::OnEnable() {
  Renderer::OnEnable();
  // With _affectShape the perspective is an inset in world units, capped at half the width so that
  // the top's corners cannot cross. Without it, it is a share of the width: for width 10,
  // perspective 0.2 and no offset, the top's uv starts at -2 and far.x is 0.6, so the picture
  // spans x = 2 to 8 there.
  const float inset = _affectShape ? std::min(_perspective, _size.x / 2) : 0;
  const float topWidth = _size.x - 2 * inset;
  const float shift = _affectShape ? _offset : _offset - _perspective * _size.x;
  const Vec2 far{_affectShape ? topWidth / _size.x : 1 - 2 * _perspective, _depth};
  _corners = {{{{0, 0}, {0, 0}, {1, 1}},
               {{inset, _size.y}, {shift, _size.y}, far},
               {{_size.x - inset, _size.y}, {shift + topWidth, _size.y}, far},
               {{_size.x, 0}, {_size.x, 0}, {1, 1}}}};
  _mesh.Clear();
}

// The division is done at the points of a grid, as drawing has no shader to do it for each pixel.
void Perspective2D::Draw(Painter& painter) {
  if (!_picture) return;
  if (_mesh.vertices.empty()) {
    constexpr float Cells = 12;
    const auto at = [&](float x, float y) { return VertexAt(Vec2(x, y) / Cells); };
    for (float y = 0; y < Cells; ++y) {
      for (float x = 0; x < Cells; ++x) _mesh.AddQuad(at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y));
    }
  }
  painter.Draw(_picture->GetTexture(), _mesh, GetTransform().Matrix());
}

Vertex Perspective2D::VertexAt(Vec2 share) const {
  const auto mix = [&](Vec2 Corner::*part) {
    return Lerp(Lerp(_corners[0].*part, _corners[3].*part, share.x),
                Lerp(_corners[1].*part, _corners[2].*part, share.x), share.y);
  };
  // For height 3 and depth 0.5, halfway up uv.y is 1.5 and uv2.y is 0.75, giving 1.5 / (0.75 * 6)
  // = 1/3: the lower half shows only a third of the picture. The lower limit keeps the divisor
  // positive when a perspective of 0.5 or more brings far.x to zero or below.
  const Vec2 divisor = glm::max(mix(&Corner::uv2) * Vec2(_size.x, _size.y / _depth), Vec2(1e-4f));
  // A picture shares its texture with others, so it cannot repeat.
  const Vec2 inPicture = glm::clamp(mix(&Corner::uv) / divisor, 0.0f, 1.0f);
  return {ToVec3(mix(&Corner::position)), _picture->Uv().Min() + inPicture * _picture->Uv().Size()};
}

}  // namespace Game
