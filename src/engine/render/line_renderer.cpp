#include "engine/render/line_renderer.h"

namespace Engine {
namespace {

/// How far a sharp corner may stick out, in half widths.
constexpr float MitreLimit = 2;

/// The sideways step of length one half width, at a point between two directions. Either may be zero, at an end.
Vec2 Mitre(Vec2 before, Vec2 after) {
  const Vec2 known = after == Vec2() ? before : after;
  const Vec2 along = Normalized(before + after) == Vec2() ? known : Normalized(before + after);
  return Vec2(-along.y, along.x) / std::max(glm::dot(along, known), 1 / MitreLimit);
}

}  // namespace

REGISTER_TYPE(LineRenderer, "LineRenderer");

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
  type.Base<Renderer>()
      .Field("points", &LineRenderer::_points)
      .Field("worldSpace", &LineRenderer::_worldSpace)
      .Field("width", &LineRenderer::_width)
      .Field("color", &LineRenderer::_colors);
}

void LineRenderer::Draw(Painter& painter) {
  std::vector<Vec3> points;
  float length = 0;
  for (Vec3 point : _points) {
    if (!_worldSpace) point = GetTransform().TransformPoint(point);
    if (!points.empty() && Normalized(Vec2(point - points.back())) == Vec2()) continue;
    if (!points.empty()) length += glm::distance(point, points.back());
    points.push_back(point);
  }
  if (points.size() < 2) return;

  // Each point has four vertices across the line: the outer two are clear, and fade its edges over one pixel.
  constexpr std::uint32_t Across = 4;
  const float pixel = 1 / painter.PixelsPerUnit();
  const float solid = std::max(_width - pixel, 0.0f) / 2;
  Mesh mesh;
  float travelled = 0;
  for (std::uint32_t i = 0; i < points.size(); ++i) {
    const Vec3 before = i > 0 ? points[i] - points[i - 1] : Vec3();
    const Vec3 after = i + 1 < points.size() ? points[i + 1] - points[i] : Vec3();
    const Vec3 side = ToVec3(Mitre(Normalized(Vec2(before)), Normalized(Vec2(after))));
    travelled += glm::length(before);
    Color color = _colors.Evaluate(travelled / length);
    color.a *= Clamp01(_width / pixel);
    mesh.vertices.insert(mesh.vertices.end(), {{points[i] - side * (solid + pixel), {}, Color::Clear()},
                                               {points[i] - side * solid, {}, color},
                                               {points[i] + side * solid, {}, color},
                                               {points[i] + side * (solid + pixel), {}, Color::Clear()}});
    if (i == 0) continue;
    for (std::uint32_t v = i * Across; v + 1 < (i + 1) * Across; ++v) {
      mesh.indices.insert(mesh.indices.end(), {v - Across, v, v + 1, v - Across, v + 1, v + 1 - Across});
    }
  }
  painter.Draw(nullptr, mesh);
}

}  // namespace Engine
