/*
 * Gives a pet one evolution form: the skeleton data and skin first, then the animation info that
 * goes with them, and last the animation that the pet had before.
 */
#include "game/actors/growth/actor_evolution_data.h"

#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/collections/skeleton_skin_slot_attacher.h"

namespace Game {

using namespace Engine;

void ActorEvolutionData::Describe(TypeBuilder<ActorEvolutionData>& type) {
  type.Field("ThumbnailSprite", &ActorEvolutionData::ThumbnailSprite)
      .Field("EvolutionFormData", &ActorEvolutionData::EvolutionFormData, Required)
      .Field("EvolutionFormSkin", &ActorEvolutionData::EvolutionFormSkin)
      .Field("EvolutionAnimationInfo", &ActorEvolutionData::EvolutionAnimationInfo, Required)
      .Positional();
}

void ActorEvolutionData::SetActorEvolution(Actor& actor) const {
  ActorAnimator& animator = *actor.GetActorAnimator();
  ApplyTo(*animator.SkeletonAnimation());
  animator.SetAnimationInfo(EvolutionAnimationInfo);
  // Replacing the skeleton's data leaves nothing playing, so this comes last, once skeleton and
  // animation info both belong to the new form.
  animator.SetPreviousAnimation();
}

std::vector<std::string> ActorEvolutionData::GetEnumSkin() const {
  return CosmeticsUtils::GetEnumSkins(EvolutionFormData);
}

}  // namespace Game
