/*
 * Builds the mesh of a picture or plain rectangle and keeps it until something that shapes it
 * changes. Paint compares the current shape with the built one, calls Build if they differ, and
 * draws. Build lays out the full mesh by mode, then cuts it down when the fill amount is below 1.
 * The cutting works on triangles of any mesh, so tiled and sliced pictures fill the same way as
 * simple ones.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace Engine {
namespace {

constexpr float UnitsPerWorldUnit = Picture::DefaultPixelsPerUnit;

/// The points on the side of `origin` that `normal` points to.
struct HalfPlane {
  Vec2 origin, normal;

  float Distance(const Vertex& vertex) const { return glm::dot(Vec2(vertex.position) - origin, normal); }
};

// Walks the edges of a convex polygon, keeping the corners inside and adding a point wherever an
// edge crosses the line. The result is again convex, or empty if all of it lies outside.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, const HalfPlane& keep) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const float a = keep.Distance(from), b = keep.Distance(to);
    if (a >= 0) kept.push_back(from);
    if ((a >= 0) == (b >= 0)) continue;
    // The signs differ here, so the divisor is not 0. Distances of 3 and -1 put the crossing 3/4
    // of the way along, for position and texture alike.
    const float share = a / (a - b);
    kept.push_back({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share), from.color});
  }
  return kept;
}

// Cuts each triangle by all the half-planes in turn. `result` must not be `whole`, which is read
// while it grows.
void AppendCut(const Mesh& whole, std::initializer_list<HalfPlane> keep, Mesh& result) {
  for (std::size_t i = 0; i < whole.indices.size(); i += 3) {
    std::vector<Vertex> polygon;
    for (const std::uint32_t index : std::span(whole.indices).subspan(i, 3)) polygon.push_back(whole.vertices[index]);
    for (const HalfPlane& half : keep) polygon = Cut(polygon, half);
    const auto first = static_cast<std::uint32_t>(result.vertices.size());
    result.vertices.insert(result.vertices.end(), polygon.begin(), polygon.end());
    // Splits the remainder into a fan around its first corner: four corners give the triangles
    // 0-1-2 and 0-2-3, and fewer than three give none.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
      result.indices.insert(result.indices.end(), {first, first + corner - 1, first + corner});
    }
  }
}

Mesh Filled(const Mesh& whole, const Rect& area, Image::Fill fill, float amount) {
  Mesh part;
  if (!(amount > 0)) return part;
  if (fill == Image::Fill::Clockwise || fill == Image::Fill::CounterClockwise) {
    // Clockwise begins with the right half, the other way with the left. The normal of
    // `behindHand` turns with the amount: clockwise at 0.25 it points up, which leaves the upper
    // right quarter.
    const float turn = fill == Image::Fill::Clockwise ? -1 : 1;
    const HalfPlane firstHalf{area.Center(), {-turn, 0}}, secondHalf{area.Center(), {turn, 0}};
    const HalfPlane behindHand{area.Center(), Rotated({turn, 0}, turn * amount * 360)};
    // Two half-planes together can keep at most half a turn. Beyond that the first half goes in
    // whole, and the hand cuts only the second.
    if (amount > 0.5f) AppendCut(whole, {firstHalf}, part);
    AppendCut(whole, {amount > 0.5f ? secondHalf : firstHalf, behindHand}, part);
  } else {
    // In the order of the first four values of Fill, which index it.
    const Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 direction = directions[static_cast<int>(fill)];
    // The cut starts at the edge opposite to the direction. Rightwards at 0.3 on a width of 100 it
    // lies 20 left of the centre, 30 from the left edge, and the left side is kept.
    AppendCut(whole, {{area.Center() + direction * area.Size() * (amount - 0.5f), -direction}}, part);
  }
  return part;
}

/// The largest rectangle of these proportions in the middle of `area`.
Rect Fitted(const Rect& area, Vec2 proportions) {
  // The tighter side sets the scale: a 50 by 50 picture in 200 by 100 is scaled by 2, to 100 by
  // 100.
  const Vec2 half = proportions * std::min(area.width / proportions.x, area.height / proportions.y) / 2.0f;
  return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

}  // namespace

REGISTER_TYPE(Image, "Image");
REGISTER_ENUM(Image::Mode, "Image+Mode", Fit, Stretch, Tile);
REGISTER_ENUM(Image::Fill, "Image+Fill", Right, Left, Up, Down, Clockwise, CounterClockwise);

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Field("picture", &Image::_picture)
      .Field("mode", &Image::_mode)
      .Field("fill", &Image::_fill)
      .Field("fillAmount", &Image::_fillAmount)
      .Field("borderScale", &Image::_borderScale)
      .Method("set_picture", &Image::SetPicture)
      .Method("set_fillAmount", &Image::SetFillAmount)
      .Parse([](Image& image, const Node& node, ContentReader& reader) {
        // A bare value in content is short for the picture alone.
        node.IsScalar() ? reader.Read(node, image._picture) : reader.ReadFields(node, image);
      });
}

std::optional<Vec2> Image::NaturalSize() const {
  if (!_picture) return {};
  return _picture->Size() * UnitsPerWorldUnit;
}

void Image::SetNativeSize() {
  if (_picture) GetRectTransform().SetSize(*NaturalSize());
}

LayoutSize Image::GetLayoutSize(Axis axis) const {
  // A sliced picture is a backing, which takes the size of what is on it.
  if (!_picture || _picture->Slice() != Vec4()) return {};
  return {.preferred = (*NaturalSize())[axis]};
}

void Image::Paint(Painter& painter, const Mat4& toWorld, Color color) {
  const Shape shape{_picture, GetRectTransform().GetRect(), _mode, _fill, _fillAmount};
  // Colour and matrix are not part of the shape, so fading or moving an image does not rebuild its
  // mesh.
  if (_built != shape) Build(shape);
  // Any fade lets what is behind show through, so the area is announced only at full alpha.
  if (_opaqueArea && color.a >= 1) painter.Opaque(*_opaqueArea, toWorld);
  painter.Draw(_picture ? _picture->GetTexture() : nullptr, _mesh, toWorld, color);
}

void Image::Build(const Shape& shape) {
  // Noted before the early return, so that an empty rectangle is not built again on each paint.
  _built = shape;
  _mesh.Clear();
  _opaqueArea.reset();
  Rect area = shape.area;
  if (!(area.width > 0 && area.height > 0)) return;

  if (!_picture) {
    _mesh.AddRect(area, {}, Color::White());
  } else if (_mode == Mode::Tile) {
    _mesh.AddTiled(*_picture, area, Color::White(), UnitsPerWorldUnit * _borderScale);
  } else if (_mode == Mode::Fit && _picture->Slice() != Vec4()) {
    _mesh.AddSliced(*_picture, area, Color::White(), UnitsPerWorldUnit * _borderScale);
  } else {
    // The narrowed area also serves the fill and the opaque area below, so that 0.5 means half of
    // the visible picture, not of the rectangle.
    if (_mode == Mode::Fit) area = Fitted(area, _picture->Size());
    _mesh.AddRect(area, _picture->Uv(), Color::White());
  }
  // A partly filled image never sets the opaque area, since the cut leaves some of it bare.
  if (_fillAmount < 1) {
    _mesh = Filled(_mesh, area, _fill, _fillAmount);
  } else if (!_picture || _picture->IsOpaque()) {
    _opaqueArea = area;
  }
}

}  // namespace Engine
