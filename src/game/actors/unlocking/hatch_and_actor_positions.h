#pragma once

#include "framework/save/savable.h"

namespace Game {

class UnlockActor;

/// The places for eggs: where its `UnlockActor`s stand in content.
class HatchAndActorPositions : public Engine::Behaviour {
 public:
  struct Slot {
    Engine::Vec3 position;
    /// Null while it is empty.
    Engine::Ref<UnlockActor> holder;
  };

  static void Describe(Engine::TypeBuilder<HatchAndActorPositions>& type);

  std::vector<Slot> Slots;
  std::vector<Engine::Ref<UnlockActor>> UnlockActorsArray;

 private:
  void OnCreate() override;
};

/// Lines eggs up in the order of their unlocking, and saves which pet's egg is in which slot.
class HatchAndActorPositionDistributor
    : public Framework::Core::Managers::SaveSystem::SavableBehaviour<std::vector<std::optional<std::string>>> {
 public:
  using Ids = std::vector<std::optional<std::string>>;

  /// How far beyond a used slot the room reaches.
  static constexpr float HatchExpandRoomXOffset = 2;

  static void Describe(Engine::TypeBuilder<HatchAndActorPositionDistributor>& type);
  static void UnlockRoomAtPosition(Engine::Vec3 keyPosition);

  // These leave one that holds a slot where it is.
  void AssignUnlockActorToNextEmptyPosition(UnlockActor& unlockActor);
  void AssignUnlockActorToRandomPositionWithoutAddingToTheDictionary(UnlockActor& unlockActor);
  void AssignUnlockActorToNextEmptyPositionWithoutAddingToTheDictionary(UnlockActor& unlockActor);

  Ids& State() override { return _save; }
  void Save(BinarySerialization::BinarySerializer& serializer, BinarySerialization::SerializerOutput& output) override;
  void Restore() override;

 private:
  using Slot = HatchAndActorPositions::Slot;

  void OnCreate() override;
  void OnFirstFrame() override;
  std::vector<Slot>& Slots() const { return _hatchAndActorPositions->Slots; }
  /// The first that `holder` has, or null.
  Slot* SlotOf(Engine::Ref<UnlockActor> holder) const;
  /// Null, after a warning, if all are used.
  Slot* FirstEmptySlot() const;
  /// Without a slot it goes to the origin.
  void Take(Slot* slot, UnlockActor& unlockActor);
  void Release(UnlockActor& unlockActor);

  Engine::Ref<HatchAndActorPositions> _hatchAndActorPositions;
  /// The egg that a new player starts with.
  Engine::Ref<UnlockActor> defaultActor;
  Ids _save;
};

/// Only marks its object.
class HatchesHelper : public Engine::Behaviour {};

}  // namespace Game
