/*
 * Copies a skeleton bone's place, and if wanted its angle and mirroring, onto the object's
 * transform late in the frame or when Follow is called.
 */
#include "engine/animation/bone_follower.h"

namespace Engine {

REGISTER_TYPE(BoneFollower, "BoneFollower");

void BoneFollower::Describe(TypeBuilder<BoneFollower>& type) {
  type.Base<Behaviour>()
      .Field("skeleton", &BoneFollower::skeleton)
      .Field("bone", &BoneFollower::_bone)
      .Field("followRotation", &BoneFollower::followRotation)
      .Field("followFlip", &BoneFollower::followFlip);
}

void BoneFollower::SetBoneName(std::string bone) {
  _bone = std::move(bone);
  _complained = false;
}

void BoneFollower::Follow() {
  if (!skeleton || !skeleton->Data() || _bone.empty()) return;
  const std::optional<Affine> bone = skeleton->FindBoneInWorld(_bone);
  if (!bone) {
    // Logged once for a name, not in every frame; SetBoneName allows it again.
    if (!std::exchange(_complained, true)) Log::Error("{}: the skeleton has no bone '{}'", Path(), _bone);
    return;
  }

  Transform& transform = GetTransform();
  transform.SetPosition(bone->origin);

  // Worked out in the parent's space, where a mirrored parent can't turn the angle the wrong way.
  const Ref<Transform> parent = transform.Parent();
  const auto local = [&](Vec2 axis) { return parent ? Vec2(parent->InverseTransformVector(ToVec3(axis))) : axis; };
  const Affine frame{local(bone->x), local(bone->y)};
  // The angle is taken from the y axis, which a left-right mirroring leaves as it is, so a flip
  // isn't mistaken for a half turn.
  if (followRotation) transform.SetLocalAngle(SignedAngle({0, 1}, frame.y));
  if (followFlip) {
    const Vec2 scale = transform.LocalScale();
    // Only the sign comes from the bone. Starting from the absolute value keeps the width and
    // stops the object from flipping back and forth each frame.
    transform.SetLocalScale(Vec2(frame.IsMirrored() ? -std::abs(scale.x) : std::abs(scale.x), scale.y));
  }
}

void BoneFollower::Check(Findings& findings) const {
  if (skeleton && skeleton->Data() && !_bone.empty() && !skeleton->HasBone(_bone)) {
    findings.Report(fmt::format("the skeleton has no bone '{}'", _bone));
  }
}

}  // namespace Engine
