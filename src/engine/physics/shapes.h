#pragma once

#include "engine/physics/collider.h"

/// What colliders and queries share. A matrix places the shape's centre.
namespace Engine::Detail {

Geometry::Convex BoxShape(const Mat4& matrix, Vec2 size, float edgeRadius = 0);
Geometry::Convex CapsuleShape(const Mat4& matrix, Vec2 size, CapsuleCollider::Direction direction);
/// False for a shape that is empty, not a number or absurdly far away.
bool IsSound(std::span<const Geometry::Convex> shape);

/// `cast` is left out, and so is whatever is attached to `body`.
std::vector<CastHit> CastShape(std::span<const Geometry::Convex> shape, Vec2 direction, float distance,
                               const ContactFilter& filter, const Collider* cast = nullptr,
                               const Rigidbody* body = nullptr);

}  // namespace Engine::Detail
