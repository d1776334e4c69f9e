/*
 * Keeps a pet's current need and moves it on through one named delayed call. On the first frame
 * the need is read from the preferences or drawn, and a switch is scheduled. Meeting the need
 * turns it into Satisfied until that call draws another. A draw or a forced need cancels the
 * pending switch, so whoever wants a further change must schedule it afterwards.
 */
#include "game/actors/needs/actor_states.h"

#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/growth/actor_level_up.h"
#include "game/stations/toys/toys_sidebar_buttons_data.h"

namespace Game {

using namespace Engine;

namespace {

// Scheduling, cancelling and the pending check find the same call only because they share this
// name.
constexpr std::string_view Switch = "SwitchToRandomState";

// Integer arguments leave out the maximum: 60 and 110 give 60 to 109 seconds.
float WholeSeconds(int min, int max) { return static_cast<float>(Random::Range(min, max)); }

}  // namespace

REGISTER_TYPE(ActorStates, "ActorStates");

void ActorStates::Describe(TypeBuilder<ActorStates>& type) {
  type.Base<Behaviour>()
      .Field("_UI", &ActorStates::_ui, Required)
      .Field("_UIIcon", &ActorStates::_uiIcon, Required)
      .Field("_statesUIYOffset", &ActorStates::_statesUIYOffset, Required)
      .Field("_stateInterval", &ActorStates::_stateInterval, Required)
      .Field("_statesInfoList", &ActorStates::_statesInfoList, Required)
      .Field("_actor", &ActorStates::_actor, FromSelf | Required)
      .Property("Need", [](ActorStates& states) { return states.CurrentState ? states.CurrentState->Name() : ""; })
      .Property("TargetMiniGameId", [](ActorStates& states) { return states.TargetMiniGameId; })
      .Property("IsIconShown", &ActorStates::IsIconShown)
      .Method("SwitchToRandomState", &ActorStates::SwitchToRandomState)
      .Method("ForceSwitchToState", &ActorStates::ForceSwitchToState)
      .Method("SwitchToMiniGameState", &ActorStates::SwitchToMiniGameState);
}

void ActorStates::OnFirstFrame() {
  // RecoverState uses the saved number as an index into this list, so the list must be filled
  // first.
  _statesInfoList->PopulateStates();
  if (const auto levelUp = _actor->GetActorLevelUp()) {
    levelUp->OnEvolved.Subscribe(this, &ActorStates::SetStatesUIPosition);
  }
  RecoverState();
  SetStatesUIPosition();
  // Comes after RecoverState, whose random draw would cancel it.
  ScheduleSwitch(WholeSeconds(MinSecondsBeforeSwitchingStatesAtStart, MaxSecondsBeforeSwitchingStatesAtStart));
}

void ActorStates::RecoverState() {
  const auto& states = _statesInfoList->ActorStatesInfos;
  const ActorInfo& info = *_actor->Info;
  // Earlier builds kept the need under the asset's name, which was the ID then.
  const int saved = Preferences::GetInt(Preferences::HasKey(info.ID) ? info.ID : info.EarlierID());
  // With the eight needs of PopulateStates, 1 to 7 are restored. A number past the end leads to a
  // new draw, and so does 0, which SaveActiveState writes for Satisfied.
  if (saved <= 0 || saved >= std::ssize(states)) return SwitchToRandomState();
  CurrentState = states[saved];
  // The wanted toy isn't saved with the need, so one is drawn again.
  if (CurrentState == _statesInfoList->MiniGame) TargetMiniGameId = _statesInfoList->GetRandomUnlockedMiniGameId();
}

void ActorStates::SaveActiveState() {
  // Before the first frame, the saved need has yet to be read.
  if (!CurrentState) return;
  const auto& states = _statesInfoList->ActorStatesInfos;
  const auto found = std::find(states.begin(), states.end(), CurrentState);
  Preferences::SetInt(_actor->Info->ID, found == states.end() ? 0 : static_cast<int>(found - states.begin()));
}

bool ActorStates::IsSwitchPending() const { return IsCallPending(Switch); }

void ActorStates::ScheduleSwitch(float seconds) {
  // Replaces a switch that is still pending, so at most one is waiting.
  CancelCalls(Switch);
  CallLater(Switch, seconds, &ActorStates::SwitchToRandomState);
}

void ActorStates::SwitchToRandomState() {
  CancelCalls(Switch);
  CurrentState = _statesInfoList->GetRandomUnlockedState();
  if (CurrentState == _statesInfoList->MiniGame) TargetMiniGameId = _statesInfoList->GetRandomUnlockedMiniGameId();
  ShowCurrentStateUI();
}

void ActorStates::ForceSwitchToState(Ref<ActorStateInfo> state) {
  CancelCalls(Switch);
  CurrentState = state;
  // A toy already chosen is kept, which lets SwitchToMiniGameState name one before it calls
  // ForceSwitchToState.
  if (state == _statesInfoList->MiniGame && TargetMiniGameId.empty()) {
    TargetMiniGameId = _statesInfoList->GetRandomUnlockedMiniGameId();
  }
  if (state != _statesInfoList->Satisfied) ShowCurrentStateUI();
}

void ActorStates::SwitchToMiniGameState(const std::string& miniGameId) {
  if (miniGameId.empty()) return;
  TargetMiniGameId = miniGameId;
  ForceSwitchToState(_statesInfoList->MiniGame);
}

void ActorStates::SatisfyState(Ref<ActorStateInfo> state, std::string_view miniGameId) {
  // A toy other than the wanted one changes nothing: the need and a pending switch both stay.
  if (state == _statesInfoList->MiniGame && (miniGameId.empty() || miniGameId != TargetMiniGameId)) return;
  ScheduleSwitch(WholeSeconds(MinSecondsBeforeSwitchingStateAfterBeingSatisfied,
                              MaxSecondsBeforeSwitchingStateAfterBeingSatisfied));
  CurrentState = _statesInfoList->Satisfied;
}

void ActorStates::StartSwitchingRandomStates() {
  const Vec3 interval = _stateInterval->Value();
  ScheduleSwitch(Random::Range(interval.x, interval.y));
}

void ActorStates::StopSwitchingStates() {
  HideStateUI();
  CancelCalls(Switch);
}

// An unmet need comes back without a timer, since StopSwitchingStates cancelled it. Before the
// first frame there is no need yet, and nothing happens.
void ActorStates::ResumeSwitchingStates() {
  if (CurrentState == _statesInfoList->Satisfied) {
    StartSwitchingRandomStates();
  } else if (CurrentState) {
    ShowCurrentStateUI();
  }
}

void ActorStates::HideStateUI() {
  if (_ui) _ui->SetActive(false);
}

void ActorStates::SetStatesUIPosition() {
  _actor->GetActorAnimator()->GetActorBones()->PlaceAboveHat(_ui->GetTransform(), _statesUIYOffset->Value());
}

void ActorStates::ShowCurrentStateUI() {
  // The callers have already set the need by now: in hand, only the icon and OnSetState are left
  // out.
  if (_actor->InHand()) return;
  _ui->SetActive(true);
  // Both branches become an optional, so the test below catches an unknown toy, not a need whose
  // picture is null.
  const auto icon = CurrentState == _statesInfoList->MiniGame ? FindToyIcon() : CurrentState->icon;
  if (!icon) return;
  _uiIcon->SetPicture(*icon);
  OnSetState.Raise(*CurrentState);
}

std::optional<Ref<Picture>> ActorStates::FindToyIcon() {
  const auto toys = _statesInfoList->Toys;
  if (!toys) {
    Log::Warning("Could not find ToysSidebarButtonsData!");
    return std::nullopt;
  }
  // An earlier draw may have found no unlocked toy, so it is tried once more before the lookup.
  if (TargetMiniGameId.empty()) TargetMiniGameId = _statesInfoList->GetRandomUnlockedMiniGameId();
  if (const ToysSidebarButtonData* toy = toys->GetToyInfo(TargetMiniGameId)) return toy->ActorStateSprite;
  Log::Warning("Could not find ToyInfo for {}! Actor: {}", TargetMiniGameId, _actor->Name());
  return std::nullopt;
}

}  // namespace Game
