#pragma once

#include "engine/engine.h"
#include "engine/physics/geometry.h"

namespace Engine {

class Collider;
class Rigidbody;

namespace Detail {
class Presence;
}

struct PhysicsMaterial {
  static void Describe(TypeBuilder<PhysicsMaterial>& type);

  float friction = 0.4f;
  /// From 0 to 1; of two colliders, the bouncier one counts.
  float bounciness = 0;
};

enum class Triggers : bool { Skip, Include };

/// Which colliders a query finds. A `LayerMask` converts to one.
struct ContactFilter {
  /// Every layer but "Ignore Raycast".
  ContactFilter();
  ContactFilter(LayerMask layers, Triggers triggers = Triggers::Include) : layers(layers), triggers(triggers) {}

  LayerMask layers;
  Triggers triggers = Triggers::Include;
};

struct CastHit {
  Ref<Collider> collider;
  Vec2 point;
  /// Of the surface that was hit.
  Vec2 normal;
  /// How far the cast travelled: 0 if it touched from the start.
  float distance = 0;
};

struct Separation {
  Vec2 pointA;
  Vec2 pointB;
  /// The unit direction from `pointA` to `pointB`, also while they overlap.
  Vec2 normal;
  /// Negative while they overlap; infinite if one has no shape.
  float distance = INFINITY;
};

/// Whether a cast finds the colliders that are attached to the same body as the one cast.
enum class Siblings : bool { Skip, Include };

/// A shape in the world, attached to the nearest `Rigidbody` at or above it, if any. It follows its transform at once.
///
/// Queries find it while it is enabled and its body simulated. Its own methods answer whatever its state.
class Collider : public Behaviour {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  /// The shape's centre in local space.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  /// Its own, or else its body's, or else the default.
  PhysicsMaterial Material() const;
  void SetMaterial(std::optional<PhysicsMaterial> material);
  Ref<Rigidbody> AttachedRigidbody() const;

  /// In world space, flat, at the transform's z.
  Bounds GetBounds() const;
  const Geometry::Shape& WorldShape() const;
  bool OverlapPoint(Vec2 point) const;
  bool Overlaps(const Collider& other) const;
  /// The point itself if it is inside.
  Vec2 ClosestPoint(Vec2 point) const;
  Separation Distance(const Collider& other) const;
  /// What this would hit on its way, nearest first; with a zero direction, what it overlaps.
  std::vector<CastHit> Cast(Vec2 direction, const ContactFilter& filter = {}, float distance = INFINITY,
                            Siblings siblings = Siblings::Skip) const;
  /// Whether the last step found them in contact.
  bool IsTouching(const Collider& other) const;

 protected:
  /// Adds the world-space pieces of the shape, given the matrix of its centre.
  virtual void Build(const Mat4& matrix, Geometry::Shape& shape) const = 0;
  /// Whether the shape has no size of its own.
  virtual bool IsFitted() const { return false; }
  /// The local rectangle of the object's UI element or picture, or a unit square.
  Rect Fit() const;
  /// Has the shape built again.
  void Reshape() const;
  /// Before it is given a size: it stays centred where it is.
  void StopFitting();

 private:
  friend class Detail::Presence;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;
  /// A UI rectangle can change size while its transform stays as it is.
  void FollowUi() const;

  std::optional<Vec2> _offset;
  std::optional<PhysicsMaterial> _material;
  bool _isTrigger = false;

  /// Null while it takes no part in the world.
  Detail::Presence* _presence = nullptr;
  std::vector<Ref<const Collider>> _ignored;
  mutable Geometry::Shape _shape;
  /// The version of the transform that `_shape` was built for.
  mutable std::optional<std::uint32_t> _shapeVersion;
  mutable std::optional<Rect> _fit;
  mutable bool _followsUi = false;
};

/// Without a size it fits its object's UI rectangle, or the picture that the object first shows.
class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vec2 Size() const { return _size ? *_size : Fit().Size(); }
  void SetSize(Vec2 size);
  /// Rounds it outwards, in world units.
  float EdgeRadius() const { return _edgeRadius; }
  void SetEdgeRadius(float radius);

 private:
  void Build(const Mat4& matrix, Geometry::Shape& shape) const override;
  bool IsFitted() const override { return !_size; }

  std::optional<Vec2> _size;
  float _edgeRadius = 0;
};

/// Without a radius it fits like a box, with the longer side as its diameter. It stays round under any scale.
class CircleCollider : public Collider {
 public:
  static void Describe(TypeBuilder<CircleCollider>& type);

  float Radius() const;
  void SetRadius(float radius);

 private:
  void Build(const Mat4& matrix, Geometry::Shape& shape) const override;
  bool IsFitted() const override { return !_radius; }

  std::optional<float> _radius;
};

/// Fits like a box when it has no size.
class CapsuleCollider : public Collider {
 public:
  enum class Direction { Vertical, Horizontal };

  static void Describe(TypeBuilder<CapsuleCollider>& type);

  Vec2 Size() const { return _size ? *_size : Fit().Size(); }
  void SetSize(Vec2 size);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction);

 private:
  void Build(const Mat4& matrix, Geometry::Shape& shape) const override;
  bool IsFitted() const override { return !_size; }

  std::optional<Vec2> _size;
  Direction _direction = Direction::Vertical;
};

/// Any outline that doesn't cross itself, filled.
class PolygonCollider : public Collider {
 public:
  static void Describe(TypeBuilder<PolygonCollider>& type);

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points);
  void Check(Findings& findings) const override;

 private:
  void Build(const Mat4& matrix, Geometry::Shape& shape) const override;

  std::vector<Vec2> _points;
  mutable std::vector<std::vector<Vec2>> _pieces;
};

/// An open line, solid from both sides.
class EdgeCollider : public Collider {
 public:
  static void Describe(TypeBuilder<EdgeCollider>& type);

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points);
  /// Half its thickness, in world units.
  float EdgeRadius() const { return _edgeRadius; }
  void SetEdgeRadius(float radius);
  void Check(Findings& findings) const override;

 private:
  void Build(const Mat4& matrix, Geometry::Shape& shape) const override;

  std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
  float _edgeRadius = 0;
};

}  // namespace Engine
