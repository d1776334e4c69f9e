#pragma once

#include "engine/render/picture.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

class ToysSidebarButtonsData;

/// One need. Needs are compared by identity.
class ActorStateInfo : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<ActorStateInfo>& type);

  Engine::Ref<Engine::Picture> icon;
  /// Any one of these lets pets have the need; without any they always can.
  std::vector<Engine::Ref<Framework::SavableBoolValue>> actorStateUnlock;

  bool IsUnlocked() const;
};

/// All the needs.
class ActorStateInfos : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<ActorStateInfos>& type);

  /// `Needs` is the restroom, and `MiniGame` the wish for one toy in particular.
  Engine::Ref<ActorStateInfo> Sleepy, Sick, Hungry, WantsToPlay, Dirty, Needs, Happy, Satisfied, MiniGame;
  /// "ToysSidebarButtonsData" in content.
  Engine::Ref<ToysSidebarButtonsData> Toys;
  /// All but `Satisfied`. A need is saved as its place here, so the order is fixed.
  std::vector<Engine::Ref<ActorStateInfo>> ActorStatesInfos;

  void Init() { PopulateStates(); }
  void PopulateStates();
  /// Never `Happy`; `Satisfied` only if nothing is unlocked.
  Engine::Ref<ActorStateInfo> GetRandomUnlockedState() const;
  /// Empty if no toy is unlocked.
  std::string GetRandomUnlockedMiniGameId() const;
  /// Null if it isn't listed.
  Engine::Ref<ActorStateInfo> GetStateByType(Engine::Ref<ActorStateInfo> state) const;
};

}  // namespace Game
