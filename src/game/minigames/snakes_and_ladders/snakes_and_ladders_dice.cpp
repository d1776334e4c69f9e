/*
 * Rolls the dice and runs the small animations and sounds around it. A roll is a routine that
 * keeps changing the face and a timer that ends it; the face showing at that moment is the result,
 * sent out with OnRollEnd. The decorations keep themselves going: each tween or blink starts its
 * successor when it ends. Whatever repeats is stopped when its object is destroyed. The sounds go
 * through one shared Instance, which callers check because there may be none.
 */
#include "game/minigames/snakes_and_ladders/snakes_and_ladders_dice.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(DiceShakeAnimator, "Pelkar.Vostrel.SnakesAndLadders.DiceShakeAnimator");
REGISTER_TYPE(Dice, "Pelkar.Vostrel.SnakesAndLadders.Dice");
REGISTER_TYPE(BaseTweener, "Pelkar.Vostrel.SnakesAndLadders.BaseTweener");
REGISTER_TYPE(BalloonTweener, "Pelkar.Vostrel.SnakesAndLadders.BalloonTweener");
REGISTER_TYPE(FlagTweener, "Pelkar.Vostrel.SnakesAndLadders.FlagTweener");
REGISTER_TYPE(SnakeEyesAnimator, "Pelkar.Vostrel.SnakesAndLadders.SnakeEyesAnimator");
REGISTER_TYPE(SnakesAndLaddersSoundsPlayer, "Pelkar.Vostrel.SnakesAndLadders.SnakesAndLaddersSoundsPlayer");

void DiceShakeAnimator::Shake() {
  // Ends the previous shake first, so that two never work on the same scale.
  _shakeTween.Kill();
  _shakeTween = Tweens::ShakeScale(GetTransform(), Vec3(1), shakeDuration, 10, 90, true);
}

void Dice::Describe(TypeBuilder<Dice>& type) {
  using Self = Dice;
  type.Base<Behaviour>()
      .Field("diceFaces", &Self::diceFaces)
      .Field("activeFace", &Self::activeFace, Required)
      .Field("diceButton", &Self::diceButton, Required)
      .Field("redPlatform", &Self::redPlatform, Required)
      .Field("bluePlatform", &Self::bluePlatform, Required)
      .Field("shakeAnimator", &Self::shakeAnimator, Required)
      .Field("rollDurationMin", &Self::rollDurationMin)
      .Field("rollDurationMax", &Self::rollDurationMax)
      .Field("faceRollDuration", &Self::faceRollDuration)
      .Field("shakeAfterInterval", &Self::shakeAfterInterval)
      .Property("IsRolling", &Self::IsRolling)
      .Property("TakesTaps", &Self::TakesTaps)
      .Property("LastRolledValue", &Self::LastRolledValue);
}

void Dice::EnableUserRoll() {
  bluePlatform->SetActive(true);
  redPlatform->SetActive(false);
  // Removes an earlier subscription, so enabling twice still gives one roll for a tap.
  diceButton->onClick.UnsubscribeAll(this);
  diceButton->onClick.Subscribe(this, &Dice::DiceButton_OnClick);
  _tapHooked = true;
  // The first shake comes only after a full interval without a tap.
  CallRepeating("Shake", shakeAfterInterval, shakeAfterInterval, [this] { Shake(); });
}

// Takes back the tap and the shaking, but a roll already under way goes on to its end.
void Dice::DisableUserRoll() {
  bluePlatform->SetActive(false);
  redPlatform->SetActive(true);
  diceButton->onClick.UnsubscribeAll(this);
  _tapHooked = false;
  CancelCalls("Shake");
}

void Dice::Bounce() {
  Transform& self = GetTransform();
  Tweens::Kill(self);
  // A punch cut short would leave the scale off 1, and the next one would start from there.
  self.SetLocalScale(Vec3(1));
  Tweens::PunchScale(self, Vec3(PunchScaleTweenEndValue), PunchScaleTweenDuration, 10, 1);
}

void Dice::DiceButton_OnClick() {
  shakeAnimator->StopShake();
  Bounce();
  Roll();
  CancelCalls("Shake");
  // One tap for each EnableUserRoll. The platform colours stay as they are until DisableUserRoll.
  diceButton->onClick.UnsubscribeAll(this);
  _tapHooked = false;
}

void Dice::Roll() {
  if (_rolling) return;
  // Set before OnRollStart, so a listener that calls Roll again is turned away by the check above.
  _rolling = true;
  OnRollStart.Raise();
  StartRoutine(IE_RollAnimation(), "IE_RollAnimation");
  // The length of the roll is drawn here, but not its result. With the default times 2 to 4 s pass
  // at 0.1 s a face, so some 20 to 40 faces go by.
  CallLater("StopRollAnimation", Random::Range(rollDurationMin, rollDurationMax), &Dice::StopRollAnimation);
  if (const auto sounds = SnakesAndLaddersSoundsPlayer::Instance) sounds->PlayDiceSpinSound();
}

Routine Dice::IE_RollAnimation() {
  while (true) {
    const int face = Random::Range(0, static_cast<int>(diceFaces.size()));
    activeFace->SetPicture(diceFaces[face]);
    // Faces count from 0 and values from 1, so six pictures give 1 to 6. The value is stored with
    // each face, so it agrees with the picture whenever the roll is stopped. `diceFaces` must not
    // be empty.
    _lastRolledValue = face + 1;
    co_await Seconds(faceRollDuration);
  }
}

void Dice::StopRollAnimation() { FinishRoll(true); }

void Dice::FinishRoll(bool report) {
  // When a roll is stopped early, its timer would otherwise fire later and report a second time,
  // or cut short the next roll.
  CancelCalls("StopRollAnimation");
  // `_rolling` is cleared before OnRollEnd is raised, so a listener may start the next roll at
  // once.
  if (std::exchange(_rolling, false)) StopRoutines("IE_RollAnimation");
  // A silent end also leaves the spin loop playing; the sounds player stops that when it is
  // destroyed itself.
  if (!report) return;
  if (const auto sounds = SnakesAndLaddersSoundsPlayer::Instance) {
    sounds->StopDiceSpinSound();
    sounds->PlayDiceRolledSound();
  }
  OnRollEnd.Raise(_lastRolledValue);
}

void Dice::OnDestroy() {
  // A dice that goes with its scene stops rolling, but reports no roll: after a replay nobody has unsubscribed, and
  // the pieces that would set out are being destroyed too.
  FinishRoll(false);
  diceButton->onClick.UnsubscribeAll(this);
  CancelCalls("Shake");
}

void BaseTweener::Describe(TypeBuilder<BaseTweener>& type) {
  type.Base<Behaviour>().Field("duration", &BaseTweener::duration).Field("autoStart", &BaseTweener::autoStart);
}

void BaseTweener::OnFirstFrame() {
  if (autoStart) StartTween();
}

void BaseTweener::StartTween() {
  tween.ClearOnComplete();
  // Has to be set before RunTweenInternal, which reads it to choose the target. The way out ends
  // in RestartTween, and the way back ends here again.
  isInitialTween = true;
  tween = RunTweenInternal().OnComplete(this, &BaseTweener::RestartTween);
}

void BaseTweener::RestartTween() {
  tween.ClearOnComplete();
  isInitialTween = false;
  tween = RunTweenInternal().OnComplete(this, &BaseTweener::StartTween);
}

void BaseTweener::StopTween() {
  // Cleared before the kill, so that the end of this tween cannot start the next one.
  tween.ClearOnComplete();
  tween.Kill();
}

void BalloonTweener::Describe(TypeBuilder<BalloonTweener>& type) {
  type.Base<BaseTweener>().Field("goToPosition", &BalloonTweener::goToPosition);
}

Tween BalloonTweener::RunTweenInternal() {
  // Both positions are local to the parent, so `goToPosition` is a place and not an offset. The
  // tween brings the local z to 0.
  const Vec2 to = isInitialTween ? goToPosition : _originalPosition;
  return Tweens::LocalMove(GetTransform(), Vec3(to, 0), duration).SetEase(Ease::OutQuad);
}

void FlagTweener::Describe(TypeBuilder<FlagTweener>& type) {
  type.Base<BaseTweener>()
      .Field("minRotation", &FlagTweener::minRotation)
      .Field("maxRotation", &FlagTweener::maxRotation);
}

Tween FlagTweener::RunTweenInternal() {
  // The first swing goes from the rotation set in the scene to `minRotation`; after that it
  // alternates between the two limits, each swing taking `duration`.
  return Tweens::Rotate(GetTransform(), isInitialTween ? minRotation : maxRotation, duration).SetEase(Ease::OutQuad);
}

void SnakeEyesAnimator::Describe(TypeBuilder<SnakeEyesAnimator>& type) {
  using Self = SnakeEyesAnimator;
  type.Base<Behaviour>()
      .Field("eyesOpened", &Self::eyesOpened, Required)
      .Field("eyeseClosed", &Self::eyeseClosed, Required)
      .Field("eyes", &Self::eyes, FromSelf | Required);
}

void SnakeEyesAnimator::OpenEyes() {
  SetEyesSprite(eyesOpened);
  // OpenEyes and Blink schedule each other: open for 1 to 5 s, closed for 0.05 to 0.1 s, then open
  // again.
  CallLater("Blink", Random::Range(MinBlinkInterval, MaxBlinkInterval), &SnakeEyesAnimator::Blink);
}

void SnakeEyesAnimator::Blink() {
  CloseEyes();
  CallLater("OpenEyes", Random::Range(MinEyesClosedInterval, MaxEyesClosedInterval), &SnakeEyesAnimator::OpenEyes);
}

void SnakeEyesAnimator::OnDestroy() {
  // Either call may be the one still waiting, so both are cancelled.
  CancelCalls("OpenEyes");
  CancelCalls("Blink");
}

void SnakesAndLaddersSoundsPlayer::Describe(TypeBuilder<SnakesAndLaddersSoundsPlayer>& type) {
  using Self = SnakesAndLaddersSoundsPlayer;
  type.Base<MiniGameSounds>()
      .Field("diceSpinLoop", &Self::diceSpinLoop)
      .Field("diceRollEnd", &Self::diceRollEnd)
      .Field("boardStep", &Self::boardStep)
      .Field("climb", &Self::climb)
      .Field("goDown", &Self::goDown);
}

void SnakesAndLaddersSoundsPlayer::PlayDiceSpinSound() {
  // The controller of a loop still playing would be overwritten below, and nothing could stop that
  // loop any more.
  StopDiceSpinSound();
  _diceSpinController = Play(diceSpinLoop);
}

void SnakesAndLaddersSoundsPlayer::StopDiceSpinSound() {
  // The controller is given up as it is stopped, so a second call finds null and does nothing.
  if (const auto spin = std::exchange(_diceSpinController, nullptr)) spin->Stop();
}

}  // namespace Game
