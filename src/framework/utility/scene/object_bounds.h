#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "framework/utility/scene/component_extensions.h"

namespace Framework::ComponentExtensions {

using ColliderFilter = std::function<bool(Engine::Collider&)>;

/// The box around the accepted colliders on and below the object, as it would be at a local scale of 1. Without any,
/// a tiny box at the object's position.
Engine::Bounds GetPhysicsBounds(const Engine::Component& component, const ColliderFilter& isOk = {},
                                bool includeInactives = false);
/// The same at the current scale, inactive objects included.
Engine::Bounds GetPhysicsBounds(const Engine::GameObject& gameObject, const ColliderFilter& isOk = {});

/// The area of the sprites on and below the object, or of the one given, at a local scale of 1. Its x and y are its
/// CENTRE. It is all zero when there are no sprites, and its position is NaN when none of them counts: those without a
/// picture, or on the layer "IGNOREBOUNDS" or "Transparent_Fx", don't.
Engine::Rect CalculateBoundsFromRenderers(const Engine::Component& component,
                                          const Engine::Sprite* customSpriteRenderer = nullptr);
Engine::Rect CalculateBoundsFromRenderers(const Engine::Component& component,
                                          std::span<const Engine::Ref<Engine::Sprite>> renderers);
/// Here disabled sprites don't count either.
Engine::Rect CalculateBoundsFromRenderers(const Engine::GameObject& gameObject,
                                          const Engine::Sprite* customSpriteRenderer = nullptr);

inline Engine::Bounds CalculateCameraBounds(const Engine::Camera& camera) {
  return {camera.GetTransform().Position(), Engine::ToVec3(camera.ViewSize())};
}

}  // namespace Framework::ComponentExtensions
