#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// For engine modules that mirror a pose. Told when the transform or an ancestor changes, and not again until the
/// transform's `Matrix()` has been read. It must only take a note: the hierarchy is in mid-change.
class TransformWatcher {
 public:
  virtual void OnTransformChanged() = 0;

 protected:
  ~TransformWatcher() = default;
};

/// Where a game object is, and its place in the hierarchy. Angles are in degrees. A `Vec2` leaves z as it is.
class Transform final : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  const Vec3& LocalPosition() const { return _position; }
  const Quat& LocalRotation() const { return _rotation; }
  const Vec3& LocalScale() const { return _scale; }
  Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
  /// About z, in [0, 360).
  float LocalAngle() const { return LocalEulerAngles().z; }
  void SetLocalPosition(Vec3 position) { Change(_position, position); }
  void SetLocalPosition(Vec2 position) { SetLocalPosition(ToVec3(position, _position.z)); }
  void SetLocalRotation(Quat rotation) { Change(_rotation, rotation); }
  void SetLocalScale(Vec3 scale) { Change(_scale, scale); }
  void SetLocalScale(Vec2 scale) { SetLocalScale(ToVec3(scale, _scale.z)); }
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
  void SetLocalAngle(float angle);

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  float Angle() const { return EulerAngles().z; }
  /// The product of the scales up to the root, with their signs.
  Vec3 LossyScale() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(ToVec3(position, Position().z)); }
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
  void SetAngle(float angle);
  /// In world space.
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  /// About its own axes.
  void Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(_rotation * FromEuler(angles))); }
  /// Points the z axis at `target`.
  void LookAt(Vec3 target, Vec3 up = {0, 1, 0}) { SetRotation(LookRotation(target - Position(), up)); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

  /// From local to world space.
  const Mat4& Matrix() const {
    if (_stale) Recompute();
    return _matrix;
  }
  /// Differs from its last value whenever the world pose may have changed.
  std::uint32_t Version() const { return Matrix(), _version; }
  Vec3 TransformPoint(Vec3 point) const;
  Vec3 TransformVector(Vec3 vector) const;
  /// An axis scaled to zero gives zero.
  Vec3 InverseTransformPoint(Vec3 point) const;
  Vec3 InverseTransformVector(Vec3 vector) const;

  Ref<Transform> Parent() const { return _parent; }
  Transform& Root();
  /// Null makes it a root of its scene. A cycle is refused and logged.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  void SetParent(Transform& parent, bool keepWorldPose = true) { SetParent(&parent, keepWorldPose); }
  /// True also for itself.
  bool IsChildOf(const Transform& ancestor) const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Throws `std::out_of_range`.
  Transform& Child(int index) const { return *_children.at(index); }
  /// A snapshot.
  std::vector<Ref<Transform>> Children() const { return {_children.begin(), _children.end()}; }
  /// The live list, for walks that run no game code.
  std::span<Transform* const> ChildSpan() const { return _children; }
  /// By names joined with "/"; null if there is none.
  Ref<Transform> Find(std::string_view path) const;
  int SiblingIndex() const;
  /// Clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// A watcher must leave before it is freed.
  void Watch(TransformWatcher& watcher) { _watchers.push_back(&watcher); }
  void Unwatch(TransformWatcher& watcher) { std::erase(_watchers, &watcher); }

 private:
  friend class GameObject;
  friend class World;

  Transform() = default;

  template <class T>
  void Change(T& part, const T& value) {
    if (part == value) return;
    part = value;
    if (!_stale) Invalidate();
  }
  void Invalidate();
  void Recompute() const;
  std::vector<Transform*>* Siblings() const;

  Vec3 _position;
  /// If a transform is stale, so are all its descendants.
  mutable bool _stale = true;
  Quat _rotation{1, 0, 0, 0};
  Vec3 _scale{1, 1, 1};
  mutable std::uint32_t _version = 0;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  std::vector<TransformWatcher*> _watchers;
  mutable Mat4 _matrix;
};

}  // namespace Engine
