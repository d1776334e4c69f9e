/*
 * Swings the parts of an object by setting their world rotation each frame. The object's movement
 * since the previous frame chooses a goal angle and a speed, and each limb then turns part of the
 * way there within its limits. Limbs without a transform are skipped. Separate calls set the rest
 * pose, or store the current pose and return to it; unless the object is frozen, the next frames
 * turn active limbs away from such a pose again.
 */
#include "framework/behaviours/props/limbs.h"

namespace Framework::Extensions {

using namespace Engine;

REGISTER_TYPE(Limbs, "Framework.Extensions.Limbs");
REGISTER_TYPE(Limbs::Module, "Framework.Extensions.Limbs+Module");
REGISTER_ENUM(Limbs::FlipConsidering, "Framework.Extensions.Limbs+FlipConsidering", Parent, Self, None);

void Limbs::Module::Describe(TypeBuilder<Module>& type) {
  type.Field("active", &Module::active)
      .Field("transform", &Module::transform)
      .Field("defaultRotation", &Module::defaultRotation)
      .Field("capturedRotation", &Module::capturedRotation)
      .Field("lowerLimit", &Module::lowerLimit)
      .Field("upperLimit", &Module::upperLimit)
      .Field("discreetUpdate", &Module::discreetUpdate)
      .Field("rotationSpeed", &Module::rotationSpeed)
      .Field("horizontalBalance", &Module::horizontalBalance)
      .Field("mirrorInertia", &Module::mirrorInertia)
      .Field("offset", &Module::offset)
      .Field("lookAtTransform", &Module::lookAtTransform);
}

bool Limbs::Module::Rotate(float speed, float angle, bool relativeInertia, bool flipped) {
  if (!active || !transform) return false;
  if (relativeInertia && mirrorInertia) angle = -angle;
  if (lookAtTransform) {
    const Vec2 direction = lookAtTransform->Position() - transform->Position();
    angle = std::atan2(direction.y, direction.x) * RadiansToDegrees;
    if (angle < 0 && horizontalBalance > 0) angle = 360 - angle;
  }
  if (discreetUpdate && std::abs(lastAngle - angle) < 0.1f) return false;
  const Quat goal = FromEuler({0, 0, SafeAngle(angle, flipped)});
  // The clamped factor keeps a limb from swinging past its goal: 0.25 covers a quarter of the
  // remaining turn, and 1 or more lands on it.
  transform->SetRotation(glm::normalize(glm::slerp(transform->Rotation(), goal, Clamp01(rotationSpeed * speed))));
  // Keeps the angle reached rather than the goal, so a limb that is still on its way isn't taken
  // for settled.
  lastAngle = transform->Angle();
  return true;
}

// Adds the offset, then limits, then mirrors. With limits of -45 and 45, angle 60 and offset 10
// give 70, then 45, and -45 when flipped. The limits thus describe the unmirrored pose. If they
// are crossed, upperLimit wins.
float Limbs::Module::SafeAngle(float angle, bool flipped) const {
  return std::min(std::max(angle + offset, lowerLimit), upperLimit) * (flipped ? -1.0f : 1.0f);
}

void Limbs::Describe(TypeBuilder<Limbs>& type) {
  type.Base<Behaviour>()
      .Field("limbs", &Limbs::limbs)
      .Field("minSpeedFactor", &Limbs::minSpeedFactor)
      .Field("maxSpeedFactor", &Limbs::maxSpeedFactor)
      .Field("considerFlip", &Limbs::considerFlip)
      .Field("_isSaved", &Limbs::_isSaved)
      .Field("_frozen", &Limbs::_frozen)
      .Property("Frozen", &Limbs::Frozen)
      .Property("IsFlipped", &Limbs::IsFlipped)
      .Method("SetFreeze", &Limbs::SetFreeze)
      .Method("SetToDefaults", &Limbs::SetToDefaults)
      .Method("CapturePose", &Limbs::CapturePose)
      .Method("SetFromCapture", &Limbs::SetFromCapture);
}

void Limbs::OnFirstFrame() {
  _lastPosition = GetTransform().Position();
  // The flag is registered as a field, so an object loaded with it set keeps its limb rotations
  // instead of being reset to the defaults.
  if (std::exchange(_isSaved, true)) return;
  const Ref<Transform> parent = GetTransform().Parent();
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    if (limbs[i].transform)
      limbs[i].transform->SetEulerAngles({0, 0, limbs[i].defaultRotation});
    else
      Log::Error("Limb #{} is not assigned on {}{}.", i, parent ? parent->Name() + "/" : "", Name());
  }
}

void Limbs::OnFrame() {
  if (_frozen) return;
  const Vec2 position = GetTransform().Position(), moved = position - std::exchange(_lastPosition, position);
  const float distance = glm::length(moved);
  // A move of 1.5 with the default maximum of 3 gives 0.5, which is then scaled by the length of
  // the frame.
  const float speed = InverseLerp(0, maxSpeedFactor, distance) * Time::Delta() * Time::FramesPerSecond;
  for (Module& limb : limbs) {
    if (distance < minSpeedFactor)
      limb.Rotate(Time::Delta(), true, IsFlipped());
    else if (std::abs(moved.x) > minSpeedFactor)
      limb.Rotate(speed, -90 * Sign(moved.x), IsFlipped(), false);
    else
      limb.Rotate(speed, moved.y < -minSpeedFactor ? 90 * limb.horizontalBalance : 0, IsFlipped(), false);
  }
}

bool Limbs::IsFlipped() const {
  const Transform* judged = considerFlip == FlipConsidering::Self ? &GetTransform() : GetTransform().Parent().Get();
  return considerFlip != FlipConsidering::None && judged && judged->LocalScale().x < 0;
}

// Reads the limb's transform unchecked, so callers must test it first. With defaultRotation 30 and
// horizontalBalance 1, a limb left of the object counts as flipped and SetToDefaults gives it -30;
// with a balance of -1 it keeps 30.
bool Limbs::IsModuleGlobalyFlipped(const Module& module) const {
  return module.defaultRotation != 0 &&
         (module.transform->Position().x < GetTransform().Position().x) == (module.horizontalBalance >= 0);
}

void Limbs::SetToDefaults(bool capturePose) {
  // Has to come before the loop, which overwrites the rotations that SetFromCapture would return
  // to.
  if (capturePose) CapturePose();
  for (const Module& limb : limbs) {
    if (limb.transform)
      limb.transform->SetEulerAngles(
          {0, 0, IsModuleGlobalyFlipped(limb) ? -limb.defaultRotation : limb.defaultRotation});
  }
}

void Limbs::CapturePose() {
  for (Module& limb : limbs) {
    if (limb.transform) limb.capturedRotation = limb.transform->Angle();
  }
}

void Limbs::SetFromCapture() {
  for (const Module& limb : limbs) {
    if (limb.transform) limb.transform->SetEulerAngles({0, 0, limb.capturedRotation});
  }
}

}  // namespace Framework::Extensions
