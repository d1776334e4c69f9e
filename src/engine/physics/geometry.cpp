/*
 * Answers containment, distance and sweep queries on unions of convex pieces, and cuts simple
 * polygons into such pieces. The public queries go through the pieces and combine the results of
 * PieceContains, PieceGap or SweepPiece. PieceGap compares the bare outlines and takes off the
 * radii at the end, while SweepPiece casts corners against the other outline grown by both radii.
 * All of this relies on the Convex constructor, which leaves corners distinct and
 * counter-clockwise, so that EdgeNormal points outwards.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

namespace Engine::Geometry {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
/// Lengths below this, in world units, count as none.
constexpr float Tiny = 1e-5f;

float LengthSquared(Point v) { return glm::dot(v, v); }

// Sums a fan of triangles around the first corner. Counter-clockwise outlines come out positive, a
// unit square as 1 + 1 = 2, and fewer than three corners give 0.
float TwiceArea(std::span<const Point> outline) {
  float sum = 0;
  for (size_t i = 2; i < outline.size(); ++i) sum += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  return sum;
}

Point NearestOnSegment(Point from, Point to, Point point) {
  const Point edge = to - from;
  const float length = LengthSquared(edge);
  // A piece with one corner passes it as both ends, and the division would then be by zero.
  return length == 0 ? from : from + edge * glm::clamp(glm::dot(point - from, edge) / length, 0.0f, 1.0f);
}

Point NearestOnOutline(const Convex& piece, Point point) {
  Point best = piece.Corners()[0];
  for (size_t i = 0; i < piece.Corners().size(); ++i) {
    const Point candidate = NearestOnSegment(piece.Corners()[i], piece.After(i), point);
    if (LengthSquared(candidate - point) < LengthSquared(best - point)) best = candidate;
  }
  return best;
}

bool PieceContains(const Convex& piece, Point point) {
  const auto corners = piece.Corners();
  bool inside = corners.size() >= 3;
  for (size_t i = 0; inside && i < corners.size(); ++i) {
    // Inside means to the left of each edge, or on it, as the corners run counter-clockwise.
    inside = Cross(piece.After(i) - corners[i], point - corners[i]) >= 0;
  }
  // For a sharp polygon the edges have settled it. Otherwise the point may still lie within the
  // radius of the outline, which is also the whole test for points and segments.
  if (inside || (corners.size() >= 3 && piece.Radius() == 0)) return inside;
  return LengthSquared(NearestOnOutline(piece, point) - point) <= piece.Radius() * piece.Radius();
}

Gap Reversed(const Gap& gap) { return {gap.onB, gap.onA, -gap.axis, gap.distance}; }

/// The side of `a` that `b` is furthest in front of, radii aside.
Gap BestSide(const Convex& a, const Convex& b) {
  Gap best{.distance = -Infinity};
  // A single point has no sides; -Infinity tells PieceGap so.
  if (a.Corners().size() < 2) return best;
  // A segment is walked there and back, which tries both of its faces.
  for (size_t i = 0; i < a.Corners().size(); ++i) {
    const Point from = a.Corners()[i];
    const Point to = a.After(i);
    const Point normal = EdgeNormal(from, to);
    const auto height = [&](Point point) { return glm::dot(point - from, normal); };
    const auto order = std::ranges::min_element(b.Corners(), {}, height) - b.Corners().begin();
    Point deepest = b.Corners()[order];
    const float distance = height(deepest);
    if (distance <= best.distance) continue;
    // Where two sides lie flat against each other, take the middle of what they share.
    for (const Point& other : b.Corners()) {
      if (other == deepest || height(other) > distance + Tiny) continue;
      // If the side runs from x = 0 to 4 and the other's edge from 3 to 9, the ends clamp to 3 and
      // 4, and the point becomes 3.5.
      deepest = (NearestOnSegment(deepest, other, from) + NearestOnSegment(deepest, other, to)) * 0.5f;
      break;
    }
    best = {deepest - normal * distance, deepest, normal, distance};
  }
  return best;
}

/// The corner of `b` nearest to the outline of `a`, radii aside.
Gap NearestCorner(const Convex& a, const Convex& b) {
  Gap best{.distance = Infinity};
  for (const Point& corner : b.Corners()) {
    const Point nearest = NearestOnOutline(a, corner);
    const float distance = glm::distance(nearest, corner);
    if (distance >= best.distance) continue;
    // Coinciding points have no direction between them, so an arbitrary unit axis avoids dividing
    // by zero.
    best = {nearest, corner, distance > 0 ? (corner - nearest) / distance : Point(0, 1), distance};
  }
  return best;
}

Gap PieceGap(const Convex& a, const Convex& b) {
  Gap gap = BestSide(a, b);
  // Of all sides of both pieces, the one with the greatest distance counts. In an overlap that is
  // the shallowest way out.
  if (const Gap other = BestSide(b, a); other.distance > gap.distance) gap = Reversed(other);
  // No side separates points and segments that lie on one line, however far apart they are.
  const bool flat = a.Corners().size() < 3 && b.Corners().size() < 3 && gap.distance > -Tiny;
  // A side measures too little when the pieces are apart diagonally. For unit squares with their
  // lower left corners at (0, 0) and (4, 5), the sides give 4, but the corners (1, 1) and (4, 5)
  // are 5 apart.
  if (gap.distance > 0 || gap.distance == -Infinity || flat) {
    Gap nearest = NearestCorner(a, b);
    if (const Gap other = NearestCorner(b, a); other.distance < nearest.distance) nearest = Reversed(other);
    // At a nearly zero distance the direction between two corners is mostly rounding, so the
    // side's axis is kept if there is one.
    if (nearest.distance > Tiny || gap.distance == -Infinity) gap = nearest;
  }
  gap.onA += gap.axis * a.Radius();
  gap.onB -= gap.axis * b.Radius();
  // Outlines 5 apart with radii 1 and 2 leave a gap of 2; radii that add up to more than 5 make it
  // an overlap.
  gap.distance -= a.Radius() + b.Radius();
  return gap;
}

/// Where a ray from outside first comes within `radius` of the outline; `point` is on the outline itself.
std::optional<Impact> CastRay(Point origin, Point direction, const Convex& piece, float radius) {
  std::optional<Impact> best;
  const auto offer = [&](float distance, Point point, Point normal) {
    // A start that touches may come out slightly negative and counts as 0; anything further behind
    // the origin is no hit.
    if (distance >= -Tiny && (!best || distance < best->distance)) best = {std::max(distance, 0.0f), point, normal};
  };
  for (size_t i = 0; i < piece.Corners().size(); ++i) {
    const Point from = piece.Corners()[i];
    const Point edge = piece.After(i) - from;
    // Measured across the ray, which stays accurate when the origin is very far away.
    const float aside = Cross(direction, from - origin);
    // Tests the circle around this corner. With radius 0 the condition is false, which also keeps
    // the division below from being by zero.
    if (std::abs(aside) < radius) {
      const float depth = std::sqrt(radius * radius - aside * aside);
      // With direction (1, 0), origin (-10, 3), the corner at (0, 0) and radius 5, `aside` is -3
      // and `depth` 4. The hit is at distance 10 - 4 = 6, with normal (-0.8, 0.6).
      const Point normal = (Point(direction.y, -direction.x) * aside - direction * depth) / radius;
      offer(glm::dot(from - origin, direction) - depth, from, normal);
    }
    if (piece.Corners().size() < 2) continue;
    const Point normal = EdgeNormal(from, piece.After(i));
    const float approach = glm::dot(normal, direction);
    // A ray from outside enters through a side that faces it. Skipping the parallel ones also
    // avoids a zero divisor.
    if (approach >= 0) continue;
    const Point start = from + normal * radius - origin;
    // The fraction of the edge at which the ray crosses the side, once that is moved out by the
    // radius.
    const float along = Cross(start, direction) / Cross(direction, edge);
    if (along >= -Tiny && along <= 1 + Tiny) offer(glm::dot(start, normal) / approach, from + edge * along, normal);
  }
  return best;
}

/// Convex outlines first meet where a corner of one reaches the other.
std::optional<Impact> SweepPiece(const Convex& moving, Point direction, const Convex& target) {
  if (const Gap gap = PieceGap(moving, target); gap.distance <= 0) {
    // A shape that already touches has no side by which it arrived, so the normal opposes the
    // movement, or the way to the target if there is none.
    return Impact{0, gap.onA, direction == Point(0) ? -gap.axis : -direction};
  }
  std::optional<Impact> best;
  if (direction == Point(0)) return best;
  const float radius = moving.Radius() + target.Radius();
  for (const Point& corner : moving.Corners()) {
    const auto hit = CastRay(corner, direction, target, radius);
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  }
  // A target corner meeting the moving piece is the same as that corner flying backwards, hence
  // the reversed ray and the flipped normal.
  for (const Point& corner : target.Corners()) {
    const auto hit = CastRay(corner, -direction, moving, radius);
    if (hit && (!best || hit->distance < best->distance)) best = {hit->distance, corner, -hit->normal};
  }
  // The point so far is on the target's bare outline; its own radius brings it to the surface.
  if (best) best->point += best->normal * target.Radius();
  return best;
}

bool IsConvex(std::span<const Point> outline) {
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    // Expects a counter-clockwise outline. Corners on a straight line give 0 and are allowed.
    if (Cross(outline[(i + 1) % n] - outline[i], outline[(i + 2) % n] - outline[(i + 1) % n]) < 0) return false;
  }
  return true;
}

/// Adds a counter-clockwise triangle to a neighbouring piece if that stays convex: fewer seams to catch on.
bool Merge(std::vector<Point>& piece, const std::vector<Point>& triangle) {
  if (piece.size() == Convex::MaxCorners) return false;
  for (size_t i = 0; i < piece.size(); ++i) {
    for (size_t k = 0; k < 3; ++k) {
      // Two counter-clockwise neighbours run along their shared edge in opposite directions. Exact
      // comparison works because the points are copies from one outline.
      if (piece[i] != triangle[(k + 1) % 3] || piece[(i + 1) % piece.size()] != triangle[k]) continue;
      std::vector<Point> grown = piece;
      grown.insert(grown.begin() + i + 1, triangle[(k + 2) % 3]);
      if (!IsConvex(grown)) return false;
      piece = std::move(grown);
      return true;
    }
  }
  return false;
}

}  // namespace

Convex::Convex(std::span<const Point> corners, float radius) : _radius(radius) {
  // Corners beyond the first MaxCorners are ignored, repeats included in the count.
  for (const Point& corner : corners.first(std::min(corners.size(), MaxCorners))) {
    const auto repeats = [&](Point kept) { return LengthSquared(kept - corner) < Tiny * Tiny; };
    if (std::ranges::none_of(Corners(), repeats)) _corners[_count++] = corner;
  }
  _count = std::max<size_t>(_count, 1);
  if (_count < 3) return;
  const float area = TwiceArea(Corners());
  if (std::abs(area) < Tiny * Tiny) {
    const auto furthest = [&](Point from) {
      return std::ranges::max(Corners(), {}, [&](Point corner) { return LengthSquared(corner - from); });
    };
    // The corner furthest from any point on a line is one end, and the furthest from that is the
    // other. Corners at 1, 0 and 3 give 3 first and then 0.
    const Point end = furthest(_corners[0]);
    _corners = {end, furthest(end)};
    _count = 2;
  } else if (area < 0) {
    std::reverse(_corners.begin(), _corners.begin() + _count);
  }
}

// The ends must differ, as a zero vector can't be normalised. Distinct corners in Convex see to
// that.
Point EdgeNormal(Point from, Point to) { return glm::normalize(Point(to.y - from.y, from.x - to.x)); }

Extent ExtentOf(std::span<const Convex> shape) {
  // Starts inside out, so that the first corner sets both bounds.
  Extent extent{Point(Infinity), Point(-Infinity)};
  for (const Convex& piece : shape) {
    for (const Point& corner : piece.Corners()) {
      extent.min = glm::min(extent.min, corner - piece.Radius());
      extent.max = glm::max(extent.max, corner + piece.Radius());
    }
  }
  return extent;
}

bool Contains(std::span<const Convex> shape, Point point) {
  return std::ranges::any_of(shape, [&](const Convex& piece) { return PieceContains(piece, point); });
}

bool Overlaps(std::span<const Convex> a, std::span<const Convex> b, float margin) {
  return std::ranges::any_of(a, [&](const Convex& first) {
    return std::ranges::any_of(b, [&](const Convex& second) { return PieceGap(first, second).distance <= margin; });
  });
}

std::optional<Gap> GapBetween(std::span<const Convex> a, std::span<const Convex> b) {
  std::optional<Gap> best;
  for (const Convex& first : a) {
    for (const Convex& second : b) {
      if (const Gap gap = PieceGap(first, second); !best || gap.distance < best->distance) best = gap;
    }
  }
  return best;
}

std::optional<Impact> Sweep(std::span<const Convex> moving, Point direction, float distance,
                            std::span<const Convex> target) {
  std::optional<Impact> best;
  for (const Convex& first : moving) {
    for (const Convex& second : target) {
      const auto hit = SweepPiece(first, direction, second);
      // SweepPiece looks arbitrarily far ahead, so the limit is applied here.
      if (hit && hit->distance <= distance && (!best || hit->distance < best->distance)) best = hit;
    }
  }
  return best;
}

std::vector<std::vector<Point>> Decompose(std::vector<Point> outline) {
  // Counter-clockwise order makes a positive ear a convex corner and a negative one a reflex
  // corner.
  if (TwiceArea(outline) < 0) std::ranges::reverse(outline);
  std::vector<std::vector<Point>> pieces;
  // Clips ears. An outline that crosses itself runs out of them, and the rest of it is dropped.
  for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
    const size_t n = outline.size();
    i %= n;
    const std::vector<Point> ear{outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]};
    const float area = TwiceArea(ear);
    const auto intrudes = [&](Point point) {
      // The ear's own corners lie on its outline and would otherwise count as intruders.
      return std::ranges::find(ear, point) == ear.end() && PieceContains(Convex(ear), point);
    };
    // An ear of zero area passes: its middle corner is dropped below without making a piece.
    if (area < 0 || (area > 0 && std::ranges::any_of(outline, intrudes))) {
      ++i;
      ++misses;
      continue;
    }
    // `none_of` stops at the first piece that takes the triangle, so it is added only once. A
    // square is cut into two triangles, of which the second joins the first.
    if (area > 0 && std::ranges::none_of(pieces, [&](auto& piece) { return Merge(piece, ear); })) pieces.push_back(ear);
    outline.erase(outline.begin() + i);
    // `i` now refers to the next corner. Removing one can turn rejected corners into ears, so the
    // count of misses starts again.
    misses = 0;
  }
  return pieces;
}

}  // namespace Engine::Geometry
