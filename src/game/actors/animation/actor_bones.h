#pragma once

#include "engine/animation/skeleton.h"

namespace Game {

class Actor;

/// Names the bones that things are attached to, in each skeleton that a pet may have.
class ActorBones : public Engine::Behaviour {
 public:
  enum class Bones { HatBone = 0, MouthBone = 1, RightHandPositionBone = 2, NoseBone = 3, ToyLowerHand = 4 };

  struct BoneName {
    static void Describe(Engine::TypeBuilder<BoneName>& type);

    Engine::Ref<Engine::SkeletonData> SkeletonDataAsset;
    std::string BoneNameString;
  };

  static void Describe(Engine::TypeBuilder<ActorBones>& type);

  // Without a skeleton, these look at the pet's own.

  /// Empty if it isn't listed.
  std::string GetBoneName(Bones bone, Engine::Ref<Engine::Skeleton> skeleton = nullptr) const;
  /// The bone's frame in the world.
  std::optional<Engine::Affine> GetSkeletonBone(Bones bone, Engine::Ref<Engine::Skeleton> skeleton = nullptr) const;
  /// Lifts `thing` to `offset` above the pet's hat bone; its x and z stay.
  void PlaceAboveHat(Engine::Transform& thing, float offset) const;

 private:
  Engine::Skeleton& OrOwn(Engine::Ref<Engine::Skeleton> skeleton) const;

  /// By the names of `Bones`.
  std::map<std::string, std::vector<BoneName>> BonesDictionary;
  Engine::Ref<Actor> _actor;
};

}  // namespace Game
