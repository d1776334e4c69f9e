#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace Engine {

class Picture;

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color{1, 1, 1, 1};
};

/// Triangles that share a texture.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Clear();
  /// The corners go round the quad, in either direction.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// The corner (x, y) of `area` shows the corner (x, y) of `uv`.
  void AddRect(const Rect& area, const Rect& uv, Color color);
  /// Stretches the picture's middle over `area`. Its borders are `scale` times their size in world units, or smaller
  /// where they would not fit.
  void AddSliced(const Picture& picture, const Rect& area, Color color, float scale = 1);
  /// The same, but repeats the middle from the bottom left.
  void AddTiled(const Picture& picture, const Rect& area, Color color, float scale = 1);
};

/// The box around a rectangle of the plane z = 0 once it is transformed.
inline Bounds TransformedBounds(const Mat4& matrix, const Rect& area) {
  const Vec3 across(matrix[0]), up(matrix[1]);
  const Vec2 centre = area.Center();
  return {Vec3(matrix[3]) + across * centre.x + up * centre.y,
          glm::abs(across * area.width) + glm::abs(up * area.height)};
}

}  // namespace Engine
