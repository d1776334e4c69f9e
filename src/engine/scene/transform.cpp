/*
 * Keeps each transform's local pose and derives the world pose from it on demand. A setter stores
 * the local part and `Invalidate` marks the subtree stale; the next `Matrix()` runs `Recompute`,
 * which pulls in fresh parent matrices. World setters convert into the parent's space and end in
 * the local setters. World rotation and scale come from walking the parents instead of taking the
 * matrix apart. Changes of parent go through `World`, while sibling order is edited here.
 */
#include "engine/scene/transform.h"

#include "engine/scene/world.h"

namespace Engine {
namespace {

/// A rotation as it looks through a parent's negative scales.
Quat Mirrored(Quat q, Vec3 scale) {
  // Flipping one axis reverses turns about the other two: with scale (-1, 1, 1), x stays and y and
  // z change sign, so 30 degrees about z become -30.
  const Vec3 s(Sign(scale.x), Sign(scale.y), Sign(scale.z));
  return {q.w, q.x * s.y * s.z, q.y * s.x * s.z, q.z * s.x * s.y};
}

Vec3 Unscaled(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] != 0 ? v[axis] / scale[axis] : 0;
  return v;
}

}  // namespace

REGISTER_TYPE(Transform, "Engine.Transform");

void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Base<Component>()
      .Property("position", &Transform::Position, [](Transform& t, Vec3 v) { t.SetPosition(v); })
      .Property("localPosition", &Transform::LocalPosition, [](Transform& t, Vec3 v) { t.SetLocalPosition(v); })
      .Property("localScale", &Transform::LocalScale, [](Transform& t, Vec3 v) { t.SetLocalScale(v); })
      .Property("lossyScale", &Transform::LossyScale)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("angle", &Transform::Angle, &Transform::SetAngle)
      .Property("localAngle", &Transform::LocalAngle, &Transform::SetLocalAngle)
      .Property("parent", &Transform::Parent)
      .Property("childCount", &Transform::ChildCount)
      .Method("SetParent", [](Transform& t, Transform* parent) { t.SetParent(parent); })
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling);
}

void Transform::Invalidate() {
  _stale = true;
  for (TransformWatcher* watcher : _watchers) watcher->OnTransformChanged();
  for (Transform* child : _children) {
    // A stale child has only stale descendants, so its subtree can be skipped.
    if (!child->_stale) child->Invalidate();
  }
}

void Transform::Recompute() const {
  const glm::mat3 axes = glm::mat3_cast(_rotation);
  const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                   Vec4(_position, 1));
  // Reading the parent's matrix refreshes it first, so a fresh transform never has a stale
  // ancestor.
  _matrix = _parent ? _parent->Matrix() * local : local;
  _stale = false;
  ++_version;
}

void Transform::SetLocalAngle(float angle) { SetLocalEulerAngles(ToVec3(LocalEulerAngles(), angle)); }
void Transform::SetAngle(float angle) { SetEulerAngles(ToVec3(EulerAngles(), angle)); }

Quat Transform::Rotation() const {
  Quat rotation = _rotation;
  for (const Transform* outer = _parent; outer; outer = outer->_parent) {
    rotation = outer->_rotation * Mirrored(rotation, outer->_scale);
  }
  return rotation;
}

void Transform::SetRotation(Quat rotation) {
  if (!_parent) return SetLocalRotation(rotation);
  // Undoes `Rotation()`: takes off the parent's world rotation, then the mirroring of all the
  // outer scales at once. Signs of 1 or -1 cancel when applied twice, so the same function undoes
  // it.
  SetLocalRotation(glm::normalize(Mirrored(glm::conjugate(_parent->Rotation()) * rotation, _parent->LossyScale())));
}

Vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _scale : _scale; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Vec3 Transform::TransformPoint(Vec3 point) const { return Matrix() * Vec4(point, 1); }
Vec3 Transform::TransformVector(Vec3 vector) const { return Matrix() * Vec4(vector, 0); }
Vec3 Transform::InverseTransformPoint(Vec3 point) const { return InverseTransformVector(point - Position()); }

Vec3 Transform::InverseTransformVector(Vec3 vector) const {
  // The outermost parent is undone first. With a root scaled by 2 and a child by 3, 12 becomes 6
  // and then 2.
  if (_parent) vector = _parent->InverseTransformVector(vector);
  return Unscaled(glm::conjugate(_rotation) * vector, _scale);
}

Transform& Transform::Root() { return _parent ? _parent->Root() : *this; }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  Service<World>().Reparent(GetGameObject(), parent, GetGameObject()._scene, keepWorldPose);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Transform* child : _children) {
    if (child->Name() != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // If this child lacks the rest of the path, a later child of the same name may still have it.
    if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Transform*>* Transform::Siblings() const {
  if (_parent) return &_parent->_children;
  // A template's root is in no scene and so has no list.
  return GetGameObject()._scene ? &GetGameObject()._scene->_roots : nullptr;
}

int Transform::SiblingIndex() const {
  const auto* siblings = Siblings();
  return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings || !IsAlive()) return;
  index = Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  if ((*siblings)[index] == this) return;
  // The index is the place in the finished list: moving A to 2 in A B C D gives B C A D.
  std::erase(*siblings, this);
  siblings->insert(siblings->begin() + index, this);
  if (_parent) World::Notify(_parent->GetGameObject(), &Behaviour::OnChildrenChanged);
}

}  // namespace Engine
