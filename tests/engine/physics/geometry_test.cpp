/*
 * Checks the shape mathematics without a scene or a running game: gaps between shapes, sweeps of
 * one shape towards another, and the splitting of a concave outline. A shape is a list of convex
 * pieces, each made of corners and a radius that rounds them. Some tests compare with results
 * worked out by hand, while the random one plays the sweep against the overlap and gap functions,
 * so a disagreement may come from either side.
 */
#include "engine/physics/geometry.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <random>

namespace Engine::Geometry {
namespace {

Shape Square(Point centre, float half) {
  return {Convex({centre - half, centre + Point(half, -half), centre + half, centre + Point(-half, half)})};
}

// A single corner with a radius is a circle; with radius 0 it is a bare point, which the sweep
// test uses to check hit points.
Shape Circle(Point centre, float radius) { return {Convex({centre}, radius)}; }

// Moves the first piece only, which is enough for the one-piece shapes made in this test.
Shape Moved(const Shape& shape, Point by) {
  std::vector<Point> corners;
  for (const Point& corner : shape[0].Corners()) corners.push_back(corner + by);
  return {Convex(corners, shape[0].Radius())};
}

TEST(Geometry, GapsAreSignedAndHaveTheirPoints) {
  struct Case {
    const char* name;
    Shape a, b;
    float distance;
    Point onA, onB;
  };
  // A negative distance is the shortest way out. The circle at height 3 in the square that ends at
  // 4 must rise by 1 plus its radius 0.5, hence -1.5. For the overlapping sides, x overlaps by 0.5
  // and y by 1, so x wins, and the points lie halfway up the shared stretch from 0 to 1.
  const Case cases[] = {
      {"circles apart", Circle({0, 0}, 1), Circle({5, 0}, 2), 2, {1, 0}, {3, 0}},
      {"circles overlapping", Circle({0, 0}, 1), Circle({2, 0}, 2), -1, {1, 0}, {0, 0}},
      {"corner to corner", Square({0, 0}, 1), Square({5, 6}, 1), 5, {1, 1}, {4, 5}},
      {"sides overlapping", Square({0, 0}, 1), Square({1.5, 1}, 1), -0.5, {1, 0.5}, {0.5, 0.5}},
      {"circle deep in a square", Circle({0, 3}, 0.5), Square({0, 0}, 4), -1.5, {0, 2.5}, {0, 4}},
      {"segments on one line", {Convex({{0, 0}, {1, 0}})}, {Convex({{3, 0}, {4, 0}})}, 2, {1, 0}, {3, 0}},
      {"polygon without area", {Convex({{0, 0}, {2, 0}, {1, 0}})}, Circle({4, 0}, 1), 1, {2, 0}, {3, 0}}};
  for (const Case& entry : cases) {
    const Gap gap = GapBetween(entry.a, entry.b).value();
    EXPECT_NEAR(gap.distance, entry.distance, 1e-5) << entry.name;
    EXPECT_LT(glm::distance(gap.onA, entry.onA), 1e-5) << entry.name;
    EXPECT_LT(glm::distance(gap.onB, entry.onB), 1e-5) << entry.name;
  }
}

TEST(Geometry, SweepsStayAccurateFromFarAway) {
  // The circles touch when their centres are 0.5 apart. With 0.3 sideways that leaves 0.4 in
  // height, so the way is 9999 - 0.4 and the normal (0.6, 0.8). Floats near 10000 are about 0.001
  // apart, hence the wider tolerance for the distance.
  const Impact hit = Sweep(Circle({0.3, 9999}, 0.25), {0, -1}, INFINITY, Circle({0, 0}, 0.25)).value();
  EXPECT_NEAR(hit.distance, 9998.6, 2e-3);
  EXPECT_NEAR(hit.normal.x, 0.6, 1e-4);
  EXPECT_NEAR(hit.point.y, 0.2, 1e-4);
}

TEST(Geometry, SweepsAgreeWithSmallStepsForAnyPairOfShapes) {
  std::mt19937 random(7);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
  const auto any = [&](Point centre) {
    std::vector<Point> corners(1 + random() % 3);
    for (Point& corner : corners) corner = centre + Point(between(-1, 1), between(-1, 1));
    // Only a triangle may have radius 0; points and segments get at least 0.1, so that they have
    // some area.
    return Shape{Convex(corners, corners.size() == 3 && random() % 2 ? 0 : between(0.1, 0.5))};
  };
  int hits = 0;
  for (int round = 0; round < 300; ++round) {
    const Shape moving = any({-4, 0});
    const Shape target = any({0, 0});
    const Point direction = glm::normalize(Point(1, between(-0.5, 0.5)));
    const auto hit = Sweep(moving, direction, 8, target);
    // The shapes reach at most 1.5 from their centres, which are 4 apart, so they start clear of
    // each other. The walk stops 0.01 short of the hit, where rounding could already count as an
    // overlap.
    for (float way = 0; way < (hit ? hit->distance - 0.01f : 8); way += 0.1f) {
      ASSERT_FALSE(Overlaps(Moved(moving, direction * way), target)) << round;
    }
    if (!hit) continue;
    ++hits;
    EXPECT_NEAR(GapBetween(Moved(moving, direction * hit->distance), target)->distance, 0, 1e-3) << round;
    EXPECT_NEAR(GapBetween(Circle(hit->point, 0), target)->distance, 0, 1e-3) << round;
    EXPECT_LT(glm::dot(hit->normal, direction), 0) << round;
  }
  // Without enough hits the checks above would pass while testing almost nothing.
  EXPECT_GT(hits, 100);
}

TEST(Geometry, AConcaveOutlineKeepsItsHollow) {
  Shape cup;
  // The last corner, (2, 0), lies on the straight bottom edge, so the split also has to cope with
  // a corner that doesn't turn.
  for (const auto& piece : Decompose({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {2, 0}})) {
    cup.emplace_back(piece);
  }
  for (float x = 0.25f; x < 3; x += 0.5f) {
    // The samples keep off the outline, where inside and outside would hang on rounding: (1.25,
    // 0.8) is in the cup's bottom and (1.25, 1.3) in its hollow.
    for (float y = 0.3f; y < 3; y += 0.5f)
      EXPECT_EQ(Contains(cup, {x, y}), !(x > 1 && x < 2 && y > 1)) << x << " " << y;
  }
}

}  // namespace
}  // namespace Engine::Geometry
