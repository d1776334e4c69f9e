#pragma once

#include "game/actors/record/timed_value.h"

namespace Game {

struct ActorDataSave;

/// What is personal to one pet.
struct ActorData {
  static void Describe(Engine::TypeBuilder<ActorData>& type);

  InteractiveFloatScriptableMax Food;
  /// Drunk as an egg.
  int MilkBottles = 0;
  /// Empty until the player gives one.
  std::string Nickname;
  /// The text key of its default name.
  std::string NameKey;
  std::vector<std::string> CosmeticsIDs = std::vector<std::string>(3);

  void Init() { Food.SetToMax(); }
  void Load(const ActorDataSave& save);
};

/// `ActorData` as the scene save holds it. The field names are part of the format.
struct ActorDataSave {
  /// The meter as it was last set, and when: so it runs down across saves.
  struct FloatTickPair {
    static void Describe(Engine::TypeBuilder<FloatTickPair>& type);

    float Value = 0;
    std::int64_t Tick = 0;
  };

  static void Describe(Engine::TypeBuilder<ActorDataSave>& type);

  FloatTickPair Food;
  int MilkBottles = 0;
  std::optional<std::string> Nickname, NameKey;
  std::vector<std::string> CosmeticsIDs = std::vector<std::string>(3);

  void CopyFrom(const ActorData& data);
  void CopyTo(ActorData& data) const;
};

}  // namespace Game
