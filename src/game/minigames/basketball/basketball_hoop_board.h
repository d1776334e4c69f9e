/*
 * Declares the three parts that answer to a basketball game: the moving board with its net, the
 * two-digit score board and the sound manager. The first two are driven by events of
 * BasketballMiniGame, while the sounds are played by calls through the manager's Instance. The
 * board's public surface is small, because its motions are meant to be entered through a mode
 * switch, which takes care of returning to rest first.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/text.h"
#include "game/minigames/basketball/basketball_mini_game.h"
#include "game/minigames/mini_game_sounds.h"

namespace Game {

/// The hoop and its board: still in the plain modes, dancing about its place or flying its path in the others. The
/// net swings at each basket.
class BasketballHoopBoard : public Engine::Behaviour {
 public:
  // Has to match the name of the trigger in the net's animator.
  static constexpr const char* NewScoreAnimationTriggerName = "Score";

  static void Describe(Engine::TypeBuilder<BasketballHoopBoard>& type);

  // True from the start and again once a return has finished; false while the board dances, flies
  // or is still on its way back.
  bool IsInDefaultState() const { return _isInDefaultState; }
  /// Back to rest, from whatever it was doing.
  void SwitchToNormalGameMode();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void BasketballMiniGame_OnSwitchedGameMode(BasketballGameMode mode);
  void BasketballMiniGame_OnScored(int) { _netAnimator->SetTrigger(NewScoreAnimationTriggerName); }
  void SwitchToDancingBoard();
  void SwitchToFlyingBoard();
  void StartDancing();
  void StartFlying();
  void DoRandomDancingLoop();
  void ResetHoopBoardToInitialState();
  Engine::Tween DoResetHoopBoardToInitialStateAnimation();

  Engine::Ref<Engine::Transform> _hoopBoardTransform;
  Engine::Ref<Engine::Animator> _netAnimator;
  Engine::Curve _returnToInitialStateAnimationCurve{Engine::Ease::InOutSine}, _returnToInitialStateScaleAnimationCurve;
  // The factor multiplies the rest scale to give the target of the return's scale tween: a rest
  // scale of 1 gives 1.2.
  float _returnToInitialStateAnimationScale = 1.2f, _returnToInitialStateAnimationDuration = 0.3f;
  Engine::Ref<Engine::TweenPath> _flyingPath;
  Engine::Curve _dancingLocalRotateAnimationCurve{Engine::Ease::InOutSine},
      _dancingLocalMoveXAnimationCurve{Engine::Ease::InOutSine},
      _dancingLocalMoveYAnimationCurve{Engine::Ease::InOutSine};
  // Lower and upper bound of the random offset added to the rest position at each dance step.
  Engine::Vec2 _dancingAnimationXPositionOffsetLimits{-1, 1}, _dancingAnimationYPositionOffsetLimits{-0.5f, 0.5f};
  // Seconds per step. The sideways move takes one more, so 2.5 with the default of 1.5.
  float _dancingAnimationRotation = 30, _dancingAnimationDuration = 1.5f;

  // Overwritten with the real pose on the first frame; these defaults do not describe the board.
  Engine::Vec3 _initialLocalPosition{}, _initialLocalScale{1};
  Engine::Quat _initialLocalRotation{};
  bool _isInDefaultState = true;
};

/// Two digits, and a fire at every hundredth basket.
class BasketballScoreBoard : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BasketballScoreBoard>& type);

  void UpdateScoreBoard(int score);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void BasketballMiniGame_OnScored(int newScore);

  Engine::Ref<Engine::Text> _unitsText, _tensText;
  Engine::Ref<Engine::ParticleSystem> _fireParticleSystem;
};

class BasketballSoundManager : public MiniGameSounds {
 public:
  static void Describe(Engine::TypeBuilder<BasketballSoundManager>& type);
  static inline Engine::Ref<BasketballSoundManager> Instance;

  void PlayBallFloorBounceSound() const { Play(_ballFloorBounce); }
  void PlayBallRimBounceSound() const { Play(_ballRimBounce); }
  void PlayBallInNetSound() const { Play(_ballInNet); }
  void PlayEndBuzzerSound() const { Play(_endBuzzer); }
  void PlayMissShotSound() const { Play(_missShot); }
  void PlayScorePointSound() const { Play(_scorePoint); }
  void PlayThrowBallSound() const { Play(_throwBall); }
  /// One loop at a time.
  void PlayHoopBoardLoopSound();
  void StopHoopBoardLoopSound();

 private:
  void OnCreate() override;
  // Without this the loop could outlive the manager that holds its controller.
  void OnDestroy() override { StopHoopBoardLoopSound(); }

  Engine::Ref<Engine::SoundGroup> _ballFloorBounce, _ballRimBounce, _ballInNet, _endBuzzer, _hoopBoardLoop, _missShot,
      _scorePoint, _throwBall;
  // Set while a loop started here has not been stopped; null otherwise.
  Engine::Ref<Engine::SoundController> _hoopBoardLoopController;
};

}  // namespace Game
