#pragma once

#include "game/actors/actor_info.h"

namespace Game {

class Actor;
class ActorHatch;

/// Lists the pets and eggs that are loaded.
class ActorManager : public Engine::Behaviour {
 public:
  static constexpr float DailyGiftPopUpDelay = 5;

  static void Describe(Engine::TypeBuilder<ActorManager>& type);

  /// The newest; null while there is none.
  static Engine::Ref<ActorManager> Instance() { return _instance; }

  Engine::Event<Actor&> OnActorAdded;
  /// Every kind of pet in the game.
  std::vector<Engine::Ref<ActorInfo>> ActorsInfos;

  const std::vector<Engine::Ref<Actor>>& LoadedUnlockedActors() const { return _loadedUnlockedActors; }
  const std::vector<Engine::Ref<ActorHatch>>& LoadedUnlockedHatches() const { return _loadedUnlockedHatches; }
  void AddActor(Actor& actor);
  void RemoveActor(Actor& actor);
  void AddHatch(ActorHatch& hatch);
  void RemoveHatch(ActorHatch& hatch);
  /// These give the first match, or null.
  Engine::Ref<Actor> GetActorByID(std::string_view id) const;
  Engine::Ref<ActorHatch> GetHatchByActorID(std::string_view id) const;
  /// The pet if it is loaded, else its egg.
  Engine::Ref<Engine::Transform> FindPetOrEgg(const ActorInfo& info) const;

  /// In seconds: how long a bed keeps its sleeper.
  int TotalSleepTime() const { return _totalSleepTime; }
  void AddSleepTime(int seconds) { _totalSleepTime += seconds; }
  /// The push with which a station throws a pet out.
  Engine::Vec2 GetDefaultDiscardingForce(float xMultiplier = 1, float yMultiplier = 1) const {
    return _discardingForce * Engine::Vec2(xMultiplier, yMultiplier);
  }
  void ShowDelayedDailyGiftPopUp();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void HandleMiniGameLoaded();
  void HandleMiniGameUnloaded();
  void HandleDailyReset();

  static inline Engine::Ref<ActorManager> _instance;

  Engine::Vec2 _discardingForce{1, 1};
  int _totalSleepTime = 0;
  std::vector<Engine::Ref<Actor>> _loadedUnlockedActors;
  std::vector<Engine::Ref<ActorHatch>> _loadedUnlockedHatches;
};

}  // namespace Game
