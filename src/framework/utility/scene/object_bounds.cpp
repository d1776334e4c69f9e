/*
 * Measures the box around an object's colliders or sprites. The public overloads differ in which
 * components they gather, whether inactive or disabled ones count, and whether the object is first
 * brought to unit scale; ColliderBounds and SpritesArea do the measuring. AtUnitScale changes the
 * live transform for the length of a call, so the object must not be measured elsewhere meanwhile.
 */
#include "framework/utility/scene/object_bounds.h"

#include "framework/utility/types/layer_mask_names.h"

namespace Framework::ComponentExtensions {
namespace {

using Engine::Bounds;
using Engine::Sprite;
using Engine::Vec2;
using Engine::Vec3;

// Holds a transform at local scale 1 for a scope; the destructor puts the old scale back on early
// returns and exceptions too. Scales of parents still apply. The transform must outlive this.
class AtUnitScale {
 public:
  explicit AtUnitScale(Engine::Transform& transform) : _transform(transform), _scale(transform.LocalScale()) {
    _transform.SetLocalScale(1.0f);
  }
  ~AtUnitScale() { _transform.SetLocalScale(_scale); }

 private:
  Engine::Transform& _transform;
  Vec3 _scale;
};

Bounds ColliderBounds(SceneObject object, const ColliderFilter& isOk, bool includeInactive) {
  std::optional<Bounds> bounds;
  for (Engine::Collider* collider : ComponentsInChildrenQuery<Engine::Collider>(object, includeInactive)) {
    if (isOk && !isOk(*collider)) continue;
    if (bounds) {
      bounds->Encapsulate(collider->GetBounds());
    } else {
      // The first collider sets the box. Growing a default one instead would draw in a point that
      // belongs to no collider.
      bounds = collider->GetBounds();
    }
  }
  return bounds.value_or(Bounds{object->GetTransform().Position(), Vec3(0.01f)});
}

/// The pivot counts as part of a sprite even when it lies outside the picture.
Bounds SpriteBounds(const Sprite& sprite) {
  Bounds bounds{sprite.GetTransform().Position(), Vec3(0)};
  if (sprite.GetPicture()) bounds.Encapsulate(sprite.WorldBounds());
  return bounds;
}

Engine::Rect SpritesArea(SceneObject object, std::span<const Engine::Ref<Sprite>> sprites, const Sprite* only,
                         bool skipDisabled) {
  if (sprites.empty()) return {};
  constexpr int EffectsLayer = 1;
  const auto ignored =
      Engine::LayerMask::Of({LayerMaskNames::L_IGNOREBOUNDS}) | Engine::LayerMask::OfLayer(EffectsLayer);
  // Must come before any bounds are read, since they are taken in world space and follow the
  // scale.
  const AtUnitScale unscaled(object->GetTransform());

  // Inverted limits let the first sprite set both. If none is added, the size is -infinity and the
  // centre is infinity minus infinity, hence NaN.
  Vec2 min(INFINITY), max(-INFINITY);
  const auto add = [&](const Sprite& sprite) {
    const Bounds bounds = SpriteBounds(sprite);
    min = glm::min(min, Vec2(bounds.Min()));
    max = glm::max(max, Vec2(bounds.Max()));
  };
  // A sprite chosen by the caller skips the filters below. Without a picture it yields an area of
  // size zero at its pivot.
  if (only) {
    add(*only);
  } else {
    for (const Sprite* sprite : sprites) {
      if (!sprite || !sprite->GetPicture() || ignored.Contains(sprite->GetGameObject().Layer())) continue;
      if (sprite->Enabled() || !skipDisabled) add(*sprite);
    }
  }
  const Vec2 size = max - min;
  // Corners (1, 2) and (5, 4) give size (4, 2) and centre (3, 3).
  return {min.x + size.x / 2, min.y + size.y / 2, size.x, size.y};
}

}  // namespace

Bounds GetPhysicsBounds(const Engine::Component& component, const ColliderFilter& isOk, bool includeInactives) {
  // Lives until the result has been computed, so the old scale returns just after the measuring.
  const AtUnitScale unscaled(component.GetTransform());
  return ColliderBounds(component, isOk, includeInactives);
}

Bounds GetPhysicsBounds(const Engine::GameObject& gameObject, const ColliderFilter& isOk) {
  return ColliderBounds(gameObject, isOk, true);
}

Engine::Rect CalculateBoundsFromRenderers(const Engine::Component& component, const Sprite* customSpriteRenderer) {
  return SpritesArea(component, component.GetComponentsInChildren<Sprite>(), customSpriteRenderer, false);
}

Engine::Rect CalculateBoundsFromRenderers(const Engine::Component& component,
                                          std::span<const Engine::Ref<Sprite>> renderers) {
  return SpritesArea(component, renderers, nullptr, false);
}

Engine::Rect CalculateBoundsFromRenderers(const Engine::GameObject& gameObject, const Sprite* customSpriteRenderer) {
  return SpritesArea(gameObject, gameObject.GetComponentsInChildren<Sprite>(), customSpriteRenderer, true);
}

}  // namespace Framework::ComponentExtensions
