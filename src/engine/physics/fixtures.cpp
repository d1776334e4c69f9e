/*
 * Turns convex pieces into Box2D fixtures and gives a body its mass data from them. Create thins
 * out crowded corners, then chooses polygon, edge or circles by the corners left and the radius.
 * SpreadMass reads the body's fixture list, so it has to run after Create.
 */
#include "engine/physics/fixtures.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine::Fixtures {
namespace {

using Geometry::Convex;
using Geometry::Point;

constexpr float SmallestSize = 0.5f * b2_linearSlop;

/// The piece without the corners that crowd a neighbour.
Convex Coarsened(const Convex& piece) {
  std::vector<Point> corners;
  for (const Point& corner : piece.Corners()) {
    const auto crowds = [&](Point kept) { return glm::distance(kept, corner) < SmallestSize; };
    // Compared with the corners kept so far, so the first of a cluster stays.
    if (std::ranges::none_of(corners, crowds)) corners.push_back(corner);
  }
  return Convex(corners, piece.Radius());
}

b2CircleShape Circle(Point centre, float radius) {
  b2CircleShape circle;
  circle.m_p = ToBox2D(centre);
  circle.m_radius = radius;
  return circle;
}

b2EdgeShape Edge(Point from, Point to) {
  b2EdgeShape edge;
  edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
  return edge;
}

/// Filled in by hand, because `b2PolygonShape::Set` asserts on slivers.
b2PolygonShape Polygon(const Convex& piece) {
  b2PolygonShape polygon;
  // A Convex has at most 8 corners, which is also Box2D's default limit for a polygon.
  polygon.m_count = static_cast<int>(piece.Corners().size());
  polygon.m_radius = std::max(b2_polygonRadius, piece.Radius());
  for (int i = 0; i < polygon.m_count; ++i) {
    polygon.m_vertices[i] = ToBox2D(piece.Corners()[i]);
    polygon.m_normals[i] = ToBox2D(Geometry::EdgeNormal(piece.Corners()[i], piece.After(i)));
    // The mean of the corners needs no division by the area, which may be almost zero here.
    polygon.m_centroid += 1.0f / polygon.m_count * polygon.m_vertices[i];
  }
  return polygon;
}

/// Whether `ComputeMass` would find the area it insists on.
bool HasArea(const b2Shape& shape) {
  if (shape.GetType() != b2Shape::e_polygon) return shape.GetType() == b2Shape::e_circle;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  const b2Vec2* corners = polygon.m_vertices;
  float twice = 0;
  for (int i = 2; i < polygon.m_count; ++i) twice += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  // Twice the area above 10 epsilon means an area above 5, well clear of the single epsilon that
  // Box2D asserts.
  return twice > 10 * b2_epsilon;
}

}  // namespace

std::vector<b2Fixture*> Create(b2Body& body, const Geometry::Shape& shape, b2FixtureDef definition) {
  std::vector<b2Fixture*> fixtures;
  const auto add = [&](const b2Shape& part) {
    definition.shape = &part;
    // Box2D clones the shape, so `part` may be a temporary.
    fixtures.push_back(body.CreateFixture(&definition));
  };
  for (const Convex& exact : shape) {
    const Convex piece = Coarsened(exact);
    const auto corners = piece.Corners();
    if (corners.size() >= 3) {
      add(Polygon(piece));
    } else if (piece.Radius() < 2 * b2_polygonRadius) {
      // Too thin for a capsule: a segment becomes an edge and loses its radius, and a point gets a
      // circle only if that is large enough. Otherwise the piece yields no fixture.
      if (corners.size() == 2) add(Edge(corners[0], corners[1]));
      if (corners.size() == 1 && piece.Radius() >= SmallestSize) add(Circle(corners[0], piece.Radius()));
    } else {
      for (const Point& corner : corners) add(Circle(corner, piece.Radius()));
      if (corners.size() == 1) continue;
      // With the skin that Box2D gives polygons, the middle lies flush with the round ends.
      const Point side = Geometry::EdgeNormal(corners[0], corners[1]) * (piece.Radius() - b2_polygonRadius);
      // From (0, 0) to (4, 0) with radius 0.5 and a skin of 0.01, `side` is (0, -0.49). The box
      // reaches 0.49 to either side, and its skin fills up the rest to 0.5.
      const Convex middle({corners[0] + side, corners[1] + side, corners[1] - side, corners[0] - side});
      if (middle.Corners().size() >= 3) add(Polygon(middle));
    }
  }
  return fixtures;
}

void SpreadMass(b2Body& body, float mass) {
  b2MassData unit{0, {0, 0}, 0};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (!HasArea(*fixture->GetShape())) continue;
    b2MassData part;
    // Density 1 makes the mass equal to the area; the inertia is about the body's origin, so the
    // parts simply add up.
    fixture->GetShape()->ComputeMass(&part, 1);
    unit.mass += part.mass;
    unit.center += part.mass * part.center;
    unit.I += part.I;
  }
  // Stays as it is when no fixture has an area, as with edges alone: the mass sits at the origin,
  // and the inertia equals it in number.
  b2MassData data{mass, {0, 0}, mass};
  if (unit.mass > 0) {
    data.center = 1 / unit.mass * unit.center;
    // Box2D subtracts the offset's share and asserts that something is left after rounding.
    data.I = mass * std::max(unit.I / unit.mass, data.center.LengthSquared() * 1.0001f + 1e-6f);
  }
  body.SetMassData(&data);
}

}  // namespace Engine::Fixtures
