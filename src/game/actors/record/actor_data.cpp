/*
 * Converts a pet's record between its live form and the one that is saved, and registers the saved
 * field names. CopyFrom fills the saved form; CopyTo, which ActorData::Load calls, fills the live
 * one, with an absent text becoming an empty one.
 */
#include "game/actors/record/actor_data.h"

namespace Game {

using namespace Engine;

namespace {

std::optional<std::string> UnlessEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

REGISTER_TYPE(ActorDataSave, "ActorDataSave");
REGISTER_TYPE(ActorDataSave::FloatTickPair, "ActorDataSave+FloatTickPair");

void ActorData::Describe(TypeBuilder<ActorData>& type) {
  type.Field("Food", &ActorData::Food)
      .Field("MilkBottles", &ActorData::MilkBottles)
      .Field("Nickname", &ActorData::Nickname)
      .Field("NameKey", &ActorData::NameKey);
}

void ActorData::Load(const ActorDataSave& save) { save.CopyTo(*this); }

void ActorDataSave::FloatTickPair::Describe(TypeBuilder<FloatTickPair>& type) {
  type.Field("Value", &FloatTickPair::Value).Field("Tick", &FloatTickPair::Tick);
}

void ActorDataSave::Describe(TypeBuilder<ActorDataSave>& type) {
  type.Field("Food", &ActorDataSave::Food)
      .Field("MilkBottles", &ActorDataSave::MilkBottles)
      .Field("Nickname", &ActorDataSave::Nickname)
      .Field("NameKey", &ActorDataSave::NameKey)
      .Field("CosmeticsIDs", &ActorDataSave::CosmeticsIDs);
}

void ActorDataSave::CopyFrom(const ActorData& data) {
  // The stored value, not the reading: 5 set two days ago reads 3 in days mode, and 3 saved with
  // the old stamp would lose those days twice.
  Food = {data.Food.TrueValue(), data.Food.Ticks()};
  MilkBottles = data.MilkBottles;
  Nickname = UnlessEmpty(data.Nickname);
  NameKey = UnlessEmpty(data.NameKey);
  CosmeticsIDs = data.CosmeticsIDs;
}

void ActorDataSave::CopyTo(ActorData& data) const {
  // SetValue would stamp the present time and raise events, so the time since the save would not
  // count.
  data.Food.SetTrueValue(Food.Value);
  data.Food.SetTick(Food.Tick);
  data.MilkBottles = MilkBottles;
  data.Nickname = Nickname.value_or("");
  data.NameKey = NameKey.value_or("");
  data.CosmeticsIDs = CosmeticsIDs;
}

}  // namespace Game
