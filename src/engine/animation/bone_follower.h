#pragma once

#include "engine/animation/skeleton.h"

namespace Engine {

/// Keeps its object on a bone, wherever the two are in the hierarchy. It rests without a skeleton or a bone name.
class BoneFollower : public Behaviour {
 public:
  static void Describe(TypeBuilder<BoneFollower>& type);

  Ref<Skeleton> skeleton;
  bool followRotation = true;
  /// Mirrors the object along with the bone.
  bool followFlip = true;

  const std::string& BoneName() const { return _bone; }
  void SetBoneName(std::string bone);
  /// Moves now rather than late in the frame.
  void Follow();

 private:
  void OnLateFrame() override { Follow(); }
  void Check(Findings& findings) const override;

  std::string _bone;
  bool _complained = false;
};

}  // namespace Engine
