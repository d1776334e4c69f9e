#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

/// Exact overlap, separation and sweep tests. Every collider is a union of `Convex` pieces.
namespace Engine::Geometry {

using Point = glm::vec2;

/// A point, a segment or a convex polygon, grown by a radius: a circle, a capsule or a (rounded) polygon.
class Convex {
 public:
  static constexpr size_t MaxCorners = 8;

  /// Corners in either winding. Repeated ones are merged, and a polygon without area becomes a segment.
  explicit Convex(std::span<const Point> corners, float radius = 0);
  Convex(std::initializer_list<Point> corners, float radius = 0) : Convex(std::span(corners), radius) {}

  /// Counter-clockwise; there is at least one.
  std::span<const Point> Corners() const { return {_corners.data(), _count}; }
  Point After(size_t corner) const { return _corners[corner + 1 == _count ? 0 : corner + 1]; }
  float Radius() const { return _radius; }

 private:
  std::array<Point, MaxCorners> _corners;
  size_t _count = 0;
  float _radius;
};

using Shape = std::vector<Convex>;

struct Extent {
  Point min;
  Point max;
};

struct Gap {
  Point onA;
  Point onB;
  /// The direction in which B has to move to get further from A.
  Point axis;
  /// Negative by the depth of the overlap.
  float distance;
};

struct Impact {
  float distance;
  Point point;
  /// Of the surface that was hit.
  Point normal;
};

inline float Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
/// The unit normal to the right of an edge, which is outwards on a counter-clockwise polygon.
Point EdgeNormal(Point from, Point to);

/// The shape must not be empty.
Extent ExtentOf(std::span<const Convex> shape);
bool Contains(std::span<const Convex> shape, Point point);
/// Whether the shapes touch or are at most `margin` apart.
bool Overlaps(std::span<const Convex> a, std::span<const Convex> b, float margin = 0);
/// The smallest gap, or the deepest overlap, between any two pieces; none if a shape is empty.
std::optional<Gap> GapBetween(std::span<const Convex> a, std::span<const Convex> b);
/// Moves a shape along a unit (or zero) direction until it touches `target`. Touching at the start is distance 0.
std::optional<Impact> Sweep(std::span<const Convex> moving, Point direction, float distance,
                            std::span<const Convex> target);

/// Splits a simple polygon, in either winding, into convex ones of at most `Convex::MaxCorners` corners.
std::vector<std::vector<Point>> Decompose(std::vector<Point> outline);

}  // namespace Engine::Geometry
