/*
 * Runs the hill climb round and its time bar. Starting a round switches the camera, starts the bar
 * and listens to the vehicle; rewards then add time or fuel, scaled by the current multiplier.
 * Time running out, the last actor falling and quitting all lead to EndGame, which shows the fuel
 * and then undoes what the start set up. The bar's own width is the clock: a tween shrinks it to
 * zero, and added time restarts that tween from a wider bar.
 */
#include "game/minigames/hill_climb/hill_climb_main.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;
using Mode = HillClimbMode;

REGISTER_TYPE(HillClimbTimerHandler, "Pelkar.Vostrel.HillClimb.HillClimbTimerHandler");
REGISTER_TYPE(HillClimbMain, "Pelkar.Vostrel.HillClimb.HillClimbMain");

void HillClimbTimerHandler::Describe(TypeBuilder<HillClimbTimerHandler>& type) {
  using Self = HillClimbTimerHandler;
  type.Base<Behaviour>()
      .Field("_bar", &Self::_bar, Required)
      .Field("timeLimit", &Self::timeLimit)
      .Method("DispatchTimerEnded", &Self::DispatchTimerEnded)
      .Property("Fraction", &Self::Fraction)
      .Property("IsRunning", &Self::IsRunning);
}

void HillClimbTimerHandler::StartTimer() {
  // The tween goes from the present width to 0 in timeLimit seconds, so the two must be changed
  // together or the bar changes its speed. Linear easing keeps the width in proportion to the time
  // left.
  _scaleTween = Tweens::ScaleX(*_bar, 0, timeLimit).SetEase(Ease::Linear);
  _scaleTween.OnComplete(this, &HillClimbTimerHandler::ScaleTween_OnComplete);
}

void HillClimbTimerHandler::ScaleTween_OnComplete() {
  _scaleTween.RemoveOnComplete(this, &HillClimbTimerHandler::ScaleTween_OnComplete);
  OnTimerEnded.Raise();
}

void HillClimbTimerHandler::StopTimer() {
  if (!_scaleTween) return;
  // Removed before the kill, so that stopping early cannot be reported as time running out. The
  // paused flag is left alone, as IncreaseTime still needs it after stopping.
  _scaleTween.RemoveOnComplete(this, &HillClimbTimerHandler::ScaleTween_OnComplete);
  _scaleTween.Kill();
}

void HillClimbTimerHandler::PauseTimer() {
  if (!_scaleTween) return;
  _paused = true;
  _scaleTween.Pause();
}

void HillClimbTimerHandler::ResumeTimer() {
  if (!_scaleTween) return;
  _paused = false;
  _scaleTween.Play();
}

void HillClimbTimerHandler::IncreaseTime(float seconds) {
  StopTimer();
  const Vec3 scale = _bar->LocalScale();
  // With an initial limit of 100, a bar at 0.5 that gains 5 seconds goes to 0.55 and gets 55
  // seconds, which is the same speed as before. At 0.98 it would reach 1.03, so it is held at a
  // full bar and 100 seconds.
  const float width = scale.x + seconds / _initialTimeLimit;
  if (width < 1) {
    _bar->SetLocalScale(Vec3{width, scale.y, scale.z});
    timeLimit = width * _initialTimeLimit;
  } else {
    _bar->SetLocalScale(Vec3{1});
    timeLimit = _initialTimeLimit;
  }
  StartTimer();
  // The car rolls on behind the pause popup and may pick up a clock there: the new run of the bar must wait as well.
  if (_paused) _scaleTween.Pause();
}

void HillClimbMain::Describe(TypeBuilder<HillClimbMain>& type) {
  using Self = HillClimbMain;
  type.Base<MiniGameWithModes>()
      .Field("vehicle", &Self::vehicle, Required)
      .Field("timerHandler", &Self::timerHandler, Required)
      .Field("miniGameCamera", &Self::miniGameCamera, Required)
      .Property("FuelGained", &Self::FuelGained)
      .Property("RewardMultiplier", &Self::RewardMultiplier);
}

void HillClimbMain::StartMiniGame() {
  // The second argument receives the camera that was replaced, which EndMiniGame needs to switch
  // back.
  if (inputManager) inputManager->SwitchCamera(miniGameCamera, _originalCamera);
  timerHandler->StartTimer();
  timerHandler->OnTimerEnded.Subscribe(this, &HillClimbMain::EndGame);
  vehicle->OnHitReward.Subscribe(this, &HillClimbMain::Vehicle_OnHitReward);
  vehicle->OnAllActorsFell.Subscribe(this, &HillClimbMain::EndGame);
  HillClimbSoundPlayer::Instance->PlayThemeSound();
}

void HillClimbMain::Vehicle_OnHitReward(HillClimbReward& reward) {
  // At a multiplier of 2 a clock adds 10 seconds and any other reward 4 fuel, against 5 and 2 at a
  // multiplier of 1.
  if (reward.Type() == HillClimbReward::Types::Clock) {
    timerHandler->IncreaseTime(static_cast<float>(CurrentMultiplier()) * IncreaseTimeValue);
  } else {
    fuelGained += CurrentMultiplier() * FuelGainedPerReward;
  }
}

void HillClimbMain::EndGame() {
  ShowEndGamePopUp(fuelGained);
  EndMiniGame();
}

void HillClimbMain::EndMiniGame() {
  // Listeners go first, so nothing that happens during the shutdown can call EndGame again through
  // these events.
  timerHandler->OnTimerEnded.UnsubscribeAll(this);
  timerHandler->StopTimer();
  if (vehicle) {
    vehicle->OnHitReward.UnsubscribeAll(this);
    vehicle->OnAllActorsFell.UnsubscribeAll(this);
    vehicle->IsInputEnabled = false;
    vehicle->GetGameObject().SetActive(false);
  }
  if (const Ref<HillClimbSoundPlayer> sounds = HillClimbSoundPlayer::Instance) {
    sounds->StopCurrentCarDriveSound();
    sounds->StopOverdriveSound();
    sounds->ResetPitch();
  }
  // The switch back also reports the camera it replaces. A local takes it, so that _originalCamera
  // is not both the camera to switch to and the place written to.
  Ref<Camera> replaced;
  if (inputManager && _originalCamera) inputManager->SwitchCamera(_originalCamera, replaced);
}

void HillClimbMain::HandleGamePaused() {
  MiniGameBase::HandleGamePaused();
  timerHandler->PauseTimer();
}

void HillClimbMain::HandleGameResumed() {
  MiniGameBase::HandleGameResumed();
  timerHandler->ResumeTimer();
}

void HillClimbMain::EnterGameMode(Mode mode) {
  // Overdrive pays double whatever its power-up says; the other vehicles keep their power-up's own multiplier.
  if (mode == Mode::Normal) SetMultiplier(1);
  if (mode == Mode::Overdrive) SetMultiplier(2);
  vehicle->SwitchGameMode(mode);
}

}  // namespace Game
