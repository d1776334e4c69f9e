/*
 * Declares the dice, the looping decorations and the sounds of the board. For the user's turn
 * EnableUserRoll hooks the button, and the tap calls Roll; otherwise Roll is called directly.
 * Either way the result arrives through OnRollEnd. BaseTweener owns the endless back and forth,
 * while its subclasses supply only the single tween for each direction.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/minigames/mini_game_sounds.h"

namespace Game {

/// The dice's invitation to be tapped.
class DiceShakeAnimator : public Engine::Behaviour {
 public:
  static constexpr float shakeDuration = 0.5f;

  static void Describe(Engine::TypeBuilder<DiceShakeAnimator>& type) { type.Base<Engine::Behaviour>(); }

  void Shake();
  void StopShake() { _shakeTween.Kill(); }

 private:
  void OnDestroy() override { StopShake(); }

  Engine::Tween _shakeTween;
};

/// The one dice of both sides: the user taps it, the opponent's turn rolls it alone.
class Dice : public Engine::Behaviour {
 public:
  static constexpr float PunchScaleTweenEndValue = 0.1f, PunchScaleTweenDuration = 0.2f;

  static void Describe(Engine::TypeBuilder<Dice>& type);

  Engine::Event<> OnRollStart;
  /// Carries the value rolled.
  Engine::Event<int> OnRollEnd;

  // True from Roll until just before OnRollEnd is raised.
  bool IsRolling() const { return _rolling; }
  // True from EnableUserRoll until the tap or DisableUserRoll, so it is already false while a
  // tapped roll is running.
  bool TakesTaps() const { return _tapHooked; }
  // Changes with each face during a roll; it is the result only once the roll has ended.
  int LastRolledValue() const { return _lastRolledValue; }

  void EnableUserRoll();
  void DisableUserRoll();
  /// Once at a time.
  void Roll();
  // Called by the timer of a roll. A call during the roll ends it early, with the face then
  // showing as its result.
  void StopRollAnimation();

 private:
  void OnDestroy() override;
  void Shake() { shakeAnimator->Shake(); }
  void DiceButton_OnClick();
  void Bounce();
  Engine::Routine IE_RollAnimation();
  /// Ends a roll; `report` tells whether anybody hears of it.
  void FinishRoll(bool report);

  // The order matters: the picture at index 0 stands for the value 1, the next for 2, and so on.
  std::vector<Engine::Ref<Engine::Picture>> diceFaces;
  Engine::Ref<Engine::Image> activeFace;
  Engine::Ref<Engine::Button> diceButton;
  Engine::Ref<Engine::GameObject> redPlatform, bluePlatform;
  Engine::Ref<DiceShakeAnimator> shakeAnimator;
  // All in seconds. `rollDurationMin` and `rollDurationMax` bound the random length of a roll.
  float rollDurationMin = 2, rollDurationMax = 4, faceRollDuration = 0.1f, shakeAfterInterval = 3;
  // Starts at 1, the lowest value, until a first roll replaces it.
  int _lastRolledValue = 1;
  bool _rolling = false, _tapHooked = false;
};

/// A decoration that goes out and back for ever, `duration` seconds each way.
class BaseTweener : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BaseTweener>& type);

  void StopTween();

 protected:
  // Must start a new tween and return it: outwards while `isInitialTween` is true, back otherwise.
  // The base class hangs the next step on its completion, so an override should not set its own
  // OnComplete.
  virtual Engine::Tween RunTweenInternal() = 0;

  float duration = 3;
  // Tells the direction of the current tween, true on the way out. StartTween and RestartTween set
  // it.
  bool isInitialTween = true;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { StopTween(); }
  void StartTween();
  void RestartTween();

  // When false, the first frame starts nothing.
  bool autoStart = true;
  Engine::Tween tween;
};

// Drifts between its place in the scene and `goToPosition`.
class BalloonTweener : public BaseTweener {
 public:
  static void Describe(Engine::TypeBuilder<BalloonTweener>& type);

 private:
  // Taken at creation, before the first frame can start a tween and move the object.
  void OnCreate() override { _originalPosition = GetTransform().LocalPosition(); }
  Engine::Tween RunTweenInternal() override;

  Engine::Vec2 goToPosition{}, _originalPosition{};
};

// Swings between two rotations that are absolute and not relative to the one in the scene.
class FlagTweener : public BaseTweener {
 public:
  static void Describe(Engine::TypeBuilder<FlagTweener>& type);

 private:
  Engine::Tween RunTweenInternal() override;

  Engine::Vec3 minRotation{0, 0, -5}, maxRotation{0, 0, 5};
};

/// A snake that blinks now and then.
class SnakeEyesAnimator : public Engine::Behaviour {
 public:
  static constexpr float MinEyesClosedInterval = 0.05f, MaxEyesClosedInterval = 0.1f;
  // Seconds the eyes stay open between two blinks; the pair above is how long they stay closed.
  static constexpr float MinBlinkInterval = 1, MaxBlinkInterval = 5;

  static void Describe(Engine::TypeBuilder<SnakeEyesAnimator>& type);

 private:
  void OnFirstFrame() override { OpenEyes(); }
  void OnDestroy() override;
  void OpenEyes();
  void Blink();
  void CloseEyes() { SetEyesSprite(eyeseClosed); }
  void SetEyesSprite(Engine::Ref<Engine::Picture> sprite) { eyes->SetPicture(sprite); }

  Engine::Ref<Engine::Picture> eyesOpened, eyeseClosed;
  Engine::Ref<Engine::Sprite> eyes;
};

class SnakesAndLaddersSoundsPlayer : public MiniGameSounds {
 public:
  static void Describe(Engine::TypeBuilder<SnakesAndLaddersSoundsPlayer>& type);
  // Set when the player is created, so users have to allow for null before that.
  static inline Engine::Ref<SnakesAndLaddersSoundsPlayer> Instance;

  void PlayDiceSpinSound();
  void StopDiceSpinSound();
  void PlayDiceRolledSound() const { Play(diceRollEnd); }
  void PlayBoardStepSound() const { Play(boardStep); }
  void PlayClimbSound() const { Play(climb); }
  void PlayGoDownSound() const { Play(goDown); }

 private:
  void OnCreate() override { Instance = this; }
  // Needed because a dice destroyed in mid-roll ends without stopping the loop.
  void OnDestroy() override { StopDiceSpinSound(); }

  Engine::Ref<Engine::SoundGroup> diceSpinLoop, diceRollEnd, boardStep, climb, goDown;
  // Held only for the spin loop, the one sound here that has to be stopped; null when there is
  // none to stop.
  Engine::Ref<Engine::SoundController> _diceSpinController;
};

}  // namespace Game
