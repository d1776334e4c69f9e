#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/minigames/hill_climb/hill_climb_vehicle.h"
#include "game/minigames/mini_game_with_modes.h"

namespace Game {

/// The bar of time left: its width runs down at one full bar per `timeLimit` of the first frame.
class HillClimbTimerHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<HillClimbTimerHandler>& type);

  Engine::Event<> OnTimerEnded;
  float timeLimit = 100;

  float Fraction() const { return _bar ? _bar->LocalScale().x : 0; }
  bool IsRunning() const { return _scaleTween && _scaleTween.IsPlaying(); }
  void StartTimer();
  void StopTimer();
  void PauseTimer();
  void ResumeTimer();
  void IncreaseTime(float seconds);
  void ResetTimer() { StopTimer(); }
  void DispatchTimerEnded() { OnTimerEnded.Raise(); }

 private:
  void OnFirstFrame() override { _initialTimeLimit = timeLimit; }
  void OnDestroy() override { StopTimer(); }
  void ScaleTween_OnComplete();

  Engine::Ref<Engine::Transform> _bar;
  Engine::Tween _scaleTween;
  float _initialTimeLimit = 100;
  bool _paused = false;
};

/// A car full of pets drives to the right over endless hills while a finger is held down. Fuel cans and clocks lie on
/// the road; the game ends when the time is up or the last pet has fallen out.
class HillClimbMain : public MiniGameWithModes<HillClimbMode> {
 public:
  static constexpr float IncreaseTimeValue = 5;
  static constexpr int FuelGainedPerReward = 2;

  static void Describe(Engine::TypeBuilder<HillClimbMain>& type);

  Engine::Ref<HillClimbVehicle> vehicle;
  Engine::Ref<HillClimbTimerHandler> timerHandler;
  Engine::Ref<Engine::Camera> miniGameCamera;

  int FuelGained() const { return fuelGained; }
  int RewardMultiplier() const { return CurrentMultiplier(); }

  void HandleGamePaused() override;
  void HandleGameResumed() override;
  void HandleGameQuit() override { EndGame(); }

 private:
  void StartMiniGame() override;
  void RestartMiniGame() override { timerHandler->StopTimer(); }
  void EndMiniGame() override;
  void EnterGameMode(HillClimbMode mode) override;

  void EndGame();
  void Vehicle_OnHitReward(HillClimbReward& reward);

  Engine::Ref<Engine::Camera> _originalCamera;
};

}  // namespace Game
