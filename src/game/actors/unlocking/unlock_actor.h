#pragma once

#include "game/actors/actor_info.h"
#include "game/economy/unlockable_item_base.h"

namespace Engine {
class Collider;
}

namespace Game {

class Actor;
class ActorHatch;
class HatchAndActorPositionDistributor;

/// Holds a pet and its egg, both inactive, and shows the one that the pet's two flags call for.
class UnlockActor : public UnlockableItemBase {
 public:
  static void Describe(Engine::TypeBuilder<UnlockActor>& type);
  /// An egg has been placed.
  static Engine::Event<UnlockActor&>& OnUnlockedHatch();
  /// An egg has hatched; its pet is not yet shown.
  static Engine::Event<UnlockActor&>& OnUnlockedActor();

  Engine::Ref<Actor> actor;
  Engine::Ref<ActorHatch> actorHatch;

  ActorInfo& Info() const;

  void Unlock() override;
  /// Gives an egg its slot, and fetches a pet out of a locked area.
  void TryToAssignPosition();
  void MoveActorToCurrentUnlockActorPosition();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void ShowEgg();
  void ShowActor();
  void HandleHatched();
  void SetUpCoinReward();
  void ReleaseUnlockItems();
  void FillInNickname();
  /// For scenarios: the pet is simply there, without coins, naming or gifts.
  void SkipHatching();

  Engine::Ref<Engine::Collider> _garbageCollider;
  Engine::Ref<HatchAndActorPositionDistributor> _positionDistributor;
  bool tweenMainCamera = true;
};

}  // namespace Game
