#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/picture.h"
#include "game/actors/animation/actor_animation_info.h"

namespace Game {

class Actor;

/// One form of a pet.
struct ActorEvolutionData {
  static void Describe(Engine::TypeBuilder<ActorEvolutionData>& type);

  Engine::Ref<Engine::Picture> ThumbnailSprite;
  Engine::Ref<Engine::SkeletonData> EvolutionFormData;
  std::string EvolutionFormSkin;
  Engine::Ref<ActorAnimationInfo> EvolutionAnimationInfo;

  /// For portraits and doubles: gives any skeleton this form, with nothing playing.
  void ApplyTo(Engine::Skeleton& skeleton) const { skeleton.SetData(EvolutionFormData, EvolutionFormSkin); }
  /// The pet goes on with the animation that it had.
  void SetActorEvolution(Actor& actor) const;
  /// The skins to choose from.
  std::vector<std::string> GetEnumSkin() const;
};

}  // namespace Game
