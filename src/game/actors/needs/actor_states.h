#pragma once

#include "engine/render/sprite.h"
#include "game/actors/needs/actor_state_info.h"

namespace Game {

class Actor;

/// A pet's current need: draws new ones on timers, shows the icon, and keeps the need across a restart.
class ActorStates : public Engine::Behaviour {
 public:
  // Whole seconds, the maximum excluded.
  static constexpr int MinSecondsBeforeSwitchingStatesAtStart = 60, MaxSecondsBeforeSwitchingStatesAtStart = 110;
  static constexpr int MinSecondsBeforeSwitchingStateAfterBeingSatisfied = 3;
  static constexpr int MaxSecondsBeforeSwitchingStateAfterBeingSatisfied = 11;

  static void Describe(Engine::TypeBuilder<ActorStates>& type);

  /// Each time an icon is shown.
  Engine::Event<ActorStateInfo&> OnSetState;

  /// Null before the first frame.
  Engine::Ref<ActorStateInfo> CurrentState;
  /// The toy that it wants while its need is `MiniGame`.
  std::string TargetMiniGameId;

  Engine::Ref<ActorStateInfos> ActorStatesInfos() const { return _statesInfoList; }
  bool IsIconShown() const { return _ui->ActiveSelf(); }
  bool IsSwitchPending() const;

  // The need that these give stays until it is met or another switch is scheduled.
  void SwitchToRandomState();
  void ForceSwitchToState(Engine::Ref<ActorStateInfo> state);
  void SwitchToMiniGameState(const std::string& miniGameId);
  /// Callers check that `state` is the current need, and pay the experience first.
  void SatisfyState(Engine::Ref<ActorStateInfo> state, std::string_view miniGameId = {});

  /// Schedules one switch.
  void StartSwitchingRandomStates();
  /// Freezes the need and hides its icon.
  void StopSwitchingStates();
  /// Shows the need again, or schedules a new one if it was met.
  void ResumeSwitchingStates();
  void HideStateUI();
  void SetStatesUIPosition();
  void SaveActiveState();

 private:
  void OnFirstFrame() override;
  void OnPause(bool) override { SaveActiveState(); }
  void OnDestroy() override { HideStateUI(); }

  void RecoverState();
  void ScheduleSwitch(float seconds);
  void ShowCurrentStateUI();
  /// Nothing, after a warning, if the toy is unknown.
  std::optional<Engine::Ref<Engine::Picture>> FindToyIcon();

  Engine::Ref<Engine::GameObject> _ui;
  Engine::Ref<Engine::Sprite> _uiIcon;
  /// Above the hat bone.
  Engine::Ref<Framework::Utility::ScriptableValue<float>> _statesUIYOffset;
  /// x and y are the least and the most seconds that `StartSwitchingRandomStates` waits.
  Engine::Ref<Framework::Utility::ScriptableVector3Value> _stateInterval;
  Engine::Ref<ActorStateInfos> _statesInfoList;
  Engine::Ref<Actor> _actor;
};

}  // namespace Game
