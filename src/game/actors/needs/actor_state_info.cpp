/*
 * Tells which needs are unlocked and draws one of them, or a toy, at random. PopulateStates has to
 * fill the list before it is used: while the list is empty, a draw gives Satisfied and
 * GetStateByType gives null.
 */
#include "game/actors/needs/actor_state_info.h"

#include "engine/core/random.h"
#include "game/stations/toys/toys_sidebar_buttons_data.h"

namespace Game {

using namespace Engine;

namespace {

// Range leaves out its upper bound, so three candidates give the indices 0 to 2. An empty list has
// no index to draw, hence the fallback.
template <class T>
T DrawOr(const std::vector<T>& candidates, T fallback) {
  return candidates.empty() ? fallback : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

REGISTER_TYPE(ActorStateInfo, "ActorStateInfo");
REGISTER_TYPE(ActorStateInfos, "ActorStateInfos");

void ActorStateInfo::Describe(TypeBuilder<ActorStateInfo>& type) {
  type.Base<Asset>().Field("icon", &ActorStateInfo::icon).Field("actorStateUnlock", &ActorStateInfo::actorStateUnlock);
}

bool ActorStateInfo::IsUnlocked() const {
  // any_of is false for an empty list, so a need without flags has to be tested for separately.
  return actorStateUnlock.empty() ||
         std::any_of(actorStateUnlock.begin(), actorStateUnlock.end(), [](const auto& flag) { return flag->Value(); });
}

void ActorStateInfos::Describe(TypeBuilder<ActorStateInfos>& type) {
  type.Base<Asset>()
      .Field("Sleepy", &ActorStateInfos::Sleepy, Required)
      .Field("Sick", &ActorStateInfos::Sick, Required)
      .Field("Hungry", &ActorStateInfos::Hungry, Required)
      .Field("WantsToPlay", &ActorStateInfos::WantsToPlay, Required)
      .Field("Dirty", &ActorStateInfos::Dirty, Required)
      .Field("Needs", &ActorStateInfos::Needs, Required)
      .Field("Happy", &ActorStateInfos::Happy, Required)
      .Field("Satisfied", &ActorStateInfos::Satisfied, Required)
      .Field("MiniGame", &ActorStateInfos::MiniGame, Required)
      .Field("ToysSidebarButtonsData", &ActorStateInfos::Toys);
}

void ActorStateInfos::PopulateStates() {
  // Sleepy gets place 0, Hungry 2 and MiniGame 7. Since only an empty list is filled, each
  // ActorStates can call this again without effect.
  if (ActorStatesInfos.empty()) ActorStatesInfos = {Sleepy, Sick, Hungry, WantsToPlay, Dirty, Needs, Happy, MiniGame};
}

Ref<ActorStateInfo> ActorStateInfos::GetRandomUnlockedState() const {
  std::vector<Ref<ActorStateInfo>> candidates;
  for (const auto& state : ActorStatesInfos) {
    if (state != Happy && state != Satisfied && state->IsUnlocked()) candidates.push_back(state);
  }
  return DrawOr(candidates, Satisfied);
}

std::string ActorStateInfos::GetRandomUnlockedMiniGameId() const { return Toys ? DrawOr(Toys->UnlockedIds(), {}) : ""; }

Ref<ActorStateInfo> ActorStateInfos::GetStateByType(Ref<ActorStateInfo> state) const {
  // Satisfied gives null, as PopulateStates leaves it out.
  return std::count(ActorStatesInfos.begin(), ActorStatesInfos.end(), state) ? state : nullptr;
}

}  // namespace Game
