/*
 * Glides a held object onto an anchor, turns a picture towards a point, walks the hierarchy in
 * steps and draws a camera's view into a picture. The four jobs don't depend on each other. The
 * first two keep state between frames: `Lock` is followed by `Update` each frame and then
 * `Unlock`, and `LookAt` is repeated each frame until `StopLookAt`. The hierarchy steps and the
 * capture keep nothing between calls.
 */
#include "framework/behaviours/modules/helper_modules.h"

#include "engine/render/graphics.h"
#include "engine/tween/tweens.h"
#include "framework/behaviours/conditions/text_match.h"
#include "framework/core/sockets/socket.h"
#include "framework/utility/scene/transform_extensions.h"

namespace Framework::Extensions {

using namespace Engine;
using Explorer = ModuleHierarchyExplorer;

namespace {

// With `byName` "arm", "LeftArm" fits unless `strictCompare` is set, which wants exactly "arm".
bool HasName(const Transform& transform, const Explorer& step) {
  return step.strictCompare ? transform.Name() == step.byName : ContainsIgnoringCase(transform.Name(), step.byName);
}

Ref<Transform> ChildByName(const Transform& parent, const Explorer& step) {
  if (step.strictCompare && !step.recursive) return parent.Find(step.byName);
  for (const Ref<Transform>& candidate :
       step.recursive ? parent.GetComponentsInChildren<Transform>() : parent.Children()) {
    // The recursive list holds the parent's own transform too, which would otherwise be found as
    // its own child when its name fits.
    if (candidate != &parent && HasName(*candidate, step)) return candidate;
  }
  return nullptr;
}

// An index outside the children gives null: with three of them, 0 to 2 are valid.
Ref<Transform> ChildByIndex(const Transform& parent, int index) {
  return index >= 0 && index < parent.ChildCount() ? &parent.Child(index) : nullptr;
}

}  // namespace

REGISTER_TYPE(ModuleDraggableSnap, "Framework.Extensions.ModuleDraggableSnap");
REGISTER_TYPE(Explorer, "Framework.Extensions.ModuleHierarchyExplorer");
REGISTER_ENUM(Explorer::Find, "Framework.Extensions.ModuleHierarchyExplorer+Find", Parent, NthParent, ParentByName,
              ChildByName, ChildByIndex, SiblingByName, SiblingByIndex);

void ModuleDraggableSnap::Describe(TypeBuilder<ModuleDraggableSnap>& type) {
  type.Field("SendLockTarget", &ModuleDraggableSnap::SendLockTarget)
      .Field("SendAnchorTarget", &ModuleDraggableSnap::SendAnchorTarget)
      .Field("LockStarted", &ModuleDraggableSnap::LockStarted)
      .Field("LockEnded", &ModuleDraggableSnap::LockEnded)
      .Field("Unlocked", &ModuleDraggableSnap::Unlocked)
      .Field("tags", &ModuleDraggableSnap::tags)
      .Field("offset", &ModuleDraggableSnap::offset)
      .Field("isAnchored", &ModuleDraggableSnap::isAnchored);
}

void ModuleDraggableSnap::Lock(Transform& target, Core::Socket& socket, std::optional<Core::SocketTags> newTags,
                               std::optional<Vec2> newOffset) {
  // The check works on a copy of the tags, so they can still be moved on. A socket that doesn't
  // match leaves tags and offset unchanged.
  if (socket.HasTag(newTags.value_or(tags))) Lock(target, socket.GetTransform(), std::move(newTags), newOffset);
}

void ModuleDraggableSnap::Lock(Transform& target, Transform& anchor, std::optional<Core::SocketTags> newTags,
                               std::optional<Vec2> newOffset) {
  if (_anchor) return;
  if (newTags) tags = std::move(*newTags);
  offset = newOffset.value_or(offset);
  // The glide home from an earlier unlock would otherwise pull the target away from the anchor.
  _return.Kill();
  _target = target;
  _lastPosition = target.Position();
  _anchor = anchor;
  isAnchored = false;
  Announce(OnLockStart, LockStarted);
}

void ModuleDraggableSnap::Update() {
  if (!_anchor || !_target) return;
  // `LockEnd` runs listeners, and one that unlocks clears `_target`; the local reference still
  // serves the rest of this frame.
  const Ref<Transform> target = _target;
  const Vec3 goal = _anchor->Position() - ToVec3(offset);
  // At 0.02 seconds a frame the share is 0.02 * 10 = 0.2, so a distance of 1 shrinks to 0.8, then
  // 0.64, and the glide slows down as it nears the goal.
  const Vec3 position = isAnchored ? goal : ToVec3(Lerp(_lastPosition, goal, Time::Delta() * speedOn));
  // Measures the step and not the distance left. With a share of 0.2, a step falls below 0.01 once
  // less than 0.05 is left, and the next frame puts the target right on the goal.
  if (!isAnchored && glm::distance(_lastPosition, position) < anchorDistance) {
    isAnchored = true;
    LockEnd();
  }
  if (target) target->SetPosition(position);
  _lastPosition = position;
}

void ModuleDraggableSnap::Unlock() {
  // Also when the anchor was destroyed meanwhile, or the picture would stay where it was.
  if (!_target) return;
  _return.Kill();
  _return = Tweens::LocalMove(*_target, Vec3(0), durationOff);
  // Listeners are handed both transforms, so these are cleared only afterwards.
  Announce(OnUnlock, Unlocked);
  _target = _anchor = nullptr;
  isAnchored = false;
}

// The transforms go out first, so that whatever the wired event sets off already has them.
void ModuleDraggableSnap::Announce(const TargetAndAnchor& forCode, const FrameworkEvent<>& wired) const {
  SendLockTarget.Invoke(_target);
  SendAnchorTarget.Invoke(_anchor);
  forCode.Raise(_target, _anchor);
  wired.Invoke();
}

void ModuleDraggableLookAt::LookAt(const Component& origin, Component& target, Vec2 clampRotation) {
  Transform& turned = target.GetTransform();
  if (!_target) _target = turned;
  // Rises by 4 a second, so a look reaches its full turning speed after a quarter of a second.
  _startFactor = std::min(_startFactor + Time::Delta() * 4, 1.0f);
  // The scale is noted in the first frame, before the mirroring below changes it, for `StopLookAt`
  // to restore.
  if (!std::exchange(isLookingAt, true)) _scale = turned.LocalScale();

  const Vec3 direction = origin.GetTransform().Position() - turned.Position();
  const float angle = std::atan2(direction.y, direction.x);
  // The limits should lie between -90 and 90 degrees, where the sine rises: 100 would act like 80.
  const Vec2 limits(std::sin(clampRotation.x * DegreesToRadians), std::sin(clampRotation.y * DegreesToRadians));
  // The arcsine gives the height above the horizontal whatever the side. A direction of 150
  // degrees has the sine 0.5 and gives 30; as it points left, the picture is mirrored and turned
  // to -30.
  const float clamped = std::asin(Clamp(std::sin(angle), limits.x, limits.y)) * RadiansToDegrees;
  const float side = direction.x < 0 ? -1 : 1;
  // The absolute value keeps a picture that is already mirrored from flipping back in the next
  // frame.
  turned.SetLocalScale(Vec3(side * std::abs(turned.LocalScale().x), turned.LocalScale().y, 1));
  const float share = Clamp01(_startFactor * animateSpeed * Time::Delta());
  turned.SetRotation(glm::slerp(turned.Rotation(), FromEuler({0, 0, side * clamped}), share));
}

void ModuleDraggableLookAt::StopLookAt(Vec3 resetToRotation) {
  _startFactor = 0;
  isLookingAt = false;
  if (!_target) return;
  _target->SetEulerAngles(resetToRotation);
  _target->SetLocalScale(_scale);
}

void Explorer::Describe(TypeBuilder<Explorer>& type) {
  type.Field("find", &Explorer::find)
      .Field("nth", &Explorer::nth)
      .Field("byIndex", &Explorer::byIndex)
      .Field("byName", &Explorer::byName)
      .Field("strictCompare", &Explorer::strictCompare)
      .Field("recursive", &Explorer::recursive);
}

// A null passes through the remaining steps unchanged, and without steps the start itself is
// returned.
Ref<Transform> Explorer::GetTransform(std::span<const Explorer> modules, Ref<Transform> transform) {
  for (const Explorer& step : modules) transform = step.GetTransform(transform);
  return transform;
}

Ref<Transform> Explorer::GetTransform(Ref<Transform> transform) const {
  if (!transform) return nullptr;
  Ref<Transform> parent = transform->Parent();
  switch (find) {
    case Find::Parent: return parent;
    case Find::NthParent: return TransformExtensions::GetNthParent(*transform, nth);
    case Find::ChildByName: return ChildByName(*transform, *this);
    case Find::ChildByIndex: return ChildByIndex(*transform, byIndex);
    // Goes through all children of the parent, so the transform itself can be the result if its
    // name fits.
    case Find::SiblingByName: return parent ? ChildByName(*parent, *this) : nullptr;
    case Find::SiblingByIndex: return parent ? ChildByIndex(*parent, byIndex) : nullptr;
    // Starts at the direct parent and ends with null when it passes the root.
    case Find::ParentByName:
      while (parent && !HasName(*parent, *this)) parent = parent->Parent();
      return parent;
  }
  return nullptr;
}

Ref<Picture> ModuleCameraCapture::Capture(int width, int height, float quality) const {
  if (!cam) {
    Log::Error("Framework.Extensions.ModuleCameraCapture has no Camera refference!");
    return nullptr;
  }
  // 200 by 100 at a quality of 0.5 gives 100 by 50 pixels, and at least one each way.
  const Vec2Int pixels = glm::max(Vec2Int(Vec2(width, height) * quality), 1);
  const std::shared_ptr<Texture> target = Texture::Create(pixels.x, pixels.y);
  cam->SetTargetTexture(target);
  cam->Render();
  cam->SetEnabled(false);
  // The texture lives only as long as this call, so the camera must let go of it.
  cam->SetTargetTexture(nullptr);
  // Scaling this too keeps the size: 200 pixels at 100 per unit and 400 at 200 are both 2 units
  // wide.
  return Picture::Create(Convert(*target), DEFAULT_PIXELS_PER_UNIT * quality);
}

std::shared_ptr<Texture> ModuleCameraCapture::Convert(Texture& renderTexture) {
  return Texture::Create(Service<Graphics>().Read(renderTexture));
}

}  // namespace Framework::Extensions
