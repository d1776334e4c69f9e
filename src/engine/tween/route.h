#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Engine {

/// A line through points, measured so that it can be travelled at an even speed.
class Route {
 public:
  Route() = default;

  /// With more than one piece between neighbours the line is a Catmull-Rom curve. Needs at least one point.
  Route(std::span<const glm::vec3> points, int pieces, bool closed);

  float Length() const { return _distances.back(); }

  /// How far along the line the point with this index lies.
  float DistanceTo(size_t point) const { return _distances[point * _pieces]; }

  glm::vec3 At(float distance) const;

  /// The way ahead, not normalised; zero on a route of no length.
  glm::vec3 Heading(float distance) const;

 private:
  size_t PieceAt(float distance) const;

  size_t _pieces = 1;
  std::vector<glm::vec3> _corners;
  std::vector<float> _distances;
};

}  // namespace Engine
