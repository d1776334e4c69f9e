/*
 * Finds the bones to which things are attached, whatever skeleton a pet has. A bone is first
 * turned into the name that it has in the skeleton's data, by way of a table, and that name is
 * then looked up in the live skeleton to get its place in the world.
 */
#include "game/actors/animation/actor_bones.h"

#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"

namespace Game {

using namespace Engine;

// These names are the keys of `BonesDictionary`, so a renamed bone no longer finds its entries.
REGISTER_ENUM(ActorBones::Bones, "ActorBones+Bones", HatBone, MouthBone, RightHandPositionBone, NoseBone, ToyLowerHand);
REGISTER_TYPE(ActorBones, "ActorBones");

void ActorBones::BoneName::Describe(TypeBuilder<BoneName>& type) {
  type.Field("SkeletonDataAsset", &BoneName::SkeletonDataAsset, Required)
      .Field("BoneNameString", &BoneName::BoneNameString)
      .Positional();
}

void ActorBones::Describe(TypeBuilder<ActorBones>& type) {
  type.Base<Behaviour>()
      .Field("BonesDictionary", &ActorBones::BonesDictionary)
      .Field("_actor", &ActorBones::_actor, FromSelf);
}

Skeleton& ActorBones::OrOwn(Ref<Skeleton> skeleton) const {
  // The pet is only consulted when no skeleton is given, and must then have its animator.
  return skeleton ? *skeleton : *_actor->GetActorAnimator()->SkeletonAnimation();
}

std::string ActorBones::GetBoneName(Bones bone, Ref<Skeleton> skeleton) const {
  const auto listed = BonesDictionary.find(EnumName(bone));
  if (listed == BonesDictionary.end()) return {};
  for (const BoneName& name : listed->second) {
    // Compares the data and not the instance, so all skeletons made from the same data share one
    // entry. The first match wins.
    if (name.SkeletonDataAsset == OrOwn(skeleton).Data()) return name.BoneNameString;
  }
  return {};
}

std::optional<Affine> ActorBones::GetSkeletonBone(Bones bone, Ref<Skeleton> skeleton) const {
  const std::string name = GetBoneName(bone, skeleton);
  // A bone that isn't listed and one listed with an empty name are treated alike.
  if (!name.empty()) return OrOwn(skeleton).FindBoneInWorld(name);
  Log::Warning("Could not find {} in {}!", EnumName(bone), "BonesDictionary");
  return std::nullopt;
}

void ActorBones::PlaceAboveHat(Transform& thing, float offset) const {
  if (const auto hat = GetSkeletonBone(Bones::HatBone)) {
    thing.SetPosition(Vec2(thing.Position().x, hat->origin.y + offset));
  }
}

}  // namespace Game
