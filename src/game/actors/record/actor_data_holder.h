#pragma once

#include "framework/save/savable.h"
#include "game/actors/record/actor_data.h"

namespace Game {

class CosmeticsBehaviour;

/// Keeps a pet's personal data in the scene save. A pet that was never saved starts with a full stomach.
class ActorDataHolder : public Framework::Core::Managers::SaveSystem::SavableBehaviour<ActorDataSave> {
 public:
  static void Describe(Engine::TypeBuilder<ActorDataHolder>& type);

  /// After a saved record has been restored.
  Engine::Event<> OnLoaded;

  ActorData& Data() { return _data; }
  ActorDataSave& State() override { return _save; }

  void Save(BinarySerialization::BinarySerializer& serializer, BinarySerialization::SerializerOutput& output) override;
  void Load(BinarySerialization::BinarySerializer& serializer, int length,
            BinarySerialization::SerializerInput& input) override;

 private:
  void OnCreate() override;

  Engine::Ref<CosmeticsBehaviour> _cosmeticsBehaviour;
  ActorData _data;
  ActorDataSave _save;
};

}  // namespace Game
