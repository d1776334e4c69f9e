#include "game/actors/record/actor_data_holder.h"

#include "game/collections/cosmetics_behaviour.h"

namespace Game {

using namespace Engine;
using namespace BinarySerialization;

REGISTER_TYPE(ActorDataHolder, "ActorDataHolder");

void ActorDataHolder::Describe(TypeBuilder<ActorDataHolder>& type) {
  type.Base<SavableBehaviour<ActorDataSave>>()
      .Field("_cosmeticsBehaviour", &ActorDataHolder::_cosmeticsBehaviour, FromSelf)
      .Field("_data", &ActorDataHolder::_data)
      .Method("SetFood", [](ActorDataHolder& holder, float food) { holder._data.Food.SetValue(food); })
      .Method("SetNickname",
              [](ActorDataHolder& holder, std::string name) { holder._data.Nickname = std::move(name); });
}

void ActorDataHolder::OnCreate() {
  // A pet that is inactive when its room is restored is created after that. One that had never been active when it was
  // saved has a meter that was never set.
  if (_data.Food.Ticks() == 0) _data.Init();
}

void ActorDataHolder::Save(BinarySerializer& serializer, SerializerOutput& output) {
  if (_cosmeticsBehaviour) _data.CosmeticsIDs = _cosmeticsBehaviour->GetCosmeticsData();
  _save.CopyFrom(_data);
  SavableBehaviour::Save(serializer, output);
}

void ActorDataHolder::Load(BinarySerializer& serializer, int length, SerializerInput& input) {
  // So that what an unreadable record lacks stays as it is.
  _save.CopyFrom(_data);
  SavableBehaviour::Load(serializer, length, input);
  _data.Load(_save);
  if (_cosmeticsBehaviour) _cosmeticsBehaviour->LoadCosmeticsData(_data.CosmeticsIDs);
  OnLoaded.Raise();
}

}  // namespace Game
