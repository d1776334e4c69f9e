#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"

/// Queries see every transform as it is now, without waiting for a step. Angles are in degrees.
namespace Engine::Physics {

/// What a query looks at unless told otherwise: every layer but "Ignore Raycast".
LayerMask DefaultLayers();

// Overlaps come by ascending z, then in the order in which the colliders were enabled.
std::vector<Ref<Collider>> OverlapPoint(Vec2 point, const ContactFilter& filter = {});
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, const ContactFilter& filter = {});
std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float angle, const ContactFilter& filter = {});
/// Without the collider itself.
std::vector<Ref<Collider>> OverlapCollider(const Collider& collider, const ContactFilter& filter = {});

// Casts give one hit per collider, nearest first. What they touch from the start is hit at distance 0, and a zero
// direction finds only that. See also `Collider::Cast`.
std::vector<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance = INFINITY, const ContactFilter& filter = {});
std::vector<CastHit> CircleCast(Vec2 center, float radius, Vec2 direction, float distance = INFINITY,
                                const ContactFilter& filter = {});
std::vector<CastHit> BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance = INFINITY,
                             const ContactFilter& filter = {});
std::vector<CastHit> CapsuleCast(Vec2 center, Vec2 size, CapsuleCollider::Direction axis, float angle, Vec2 direction,
                                 float distance = INFINITY, const ContactFilter& filter = {});

/// An ignored pair neither collides nor triggers, until that is undone. Queries still find both.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
bool GetIgnoreCollision(const Collider& a, const Collider& b);

/// The layers that `layer` collides with. The matrix starts as the "Physics" setting has it.
LayerMask GetLayerCollisionMask(int layer);
void IgnoreLayerCollision(int a, int b, bool ignore = true);

Vec2 Gravity();
void SetGravity(Vec2 gravity);

}  // namespace Engine::Physics
