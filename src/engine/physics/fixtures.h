#pragma once

#include "engine/physics/geometry.h"

#include <box2d/box2d.h>

/// Private to the physics module: the passage from our shapes to Box2D's.
namespace Engine::Fixtures {

inline b2Vec2 ToBox2D(Geometry::Point point) { return {point.x, point.y}; }
inline Geometry::Point FromBox2D(b2Vec2 point) { return {point.x, point.y}; }

/// Gives `body` massless fixtures for a shape in its own frame, leaving out pieces too small for Box2D to handle.
std::vector<b2Fixture*> Create(b2Body& body, const Geometry::Shape& shape, b2FixtureDef definition);

/// Spreads `mass` evenly over the body's fixtures. Box2D forgets it whenever the body's type or fixtures change.
void SpreadMass(b2Body& body, float mass);

}  // namespace Engine::Fixtures
