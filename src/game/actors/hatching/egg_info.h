#pragma once

#include "game/actors/actor_info.h"

namespace Services {
struct RemoteEggs;
}

namespace Game {

/// What it takes to hatch one kind of pet.
class EggInfo : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<EggInfo>& type);

  /// "ActorInfo" in content.
  Engine::Ref<ActorInfo> Pet;
  /// An `ActorHatch::State`.
  Engine::Ref<Framework::SavableIntValue> HatchState;
  int SecondsToHatch = 0, TapsToHatch = 0, BottlesToGrow = 0;
  /// Seconds from one bottle to the next demand.
  float TimeToSleep = 0;

  /// Takes over the numbers of its pet's entry, if there is one.
  void FromJson(const std::optional<Services::RemoteEggs>& items);
};

enum class LifeStage { Egg, Hatchling, Pet };

LifeStage StageOf(const ActorInfo& info);
/// The pet as it looks at its stage.
Engine::Ref<Engine::Picture> PortraitOf(const ActorInfo& info);

}  // namespace Game
