/*
 * Moves the hoop board between rest, dancing and flying as the game mode changes, shows the score
 * on two digits and runs the looping sound of a moving board. The board and the score board
 * subscribe to the mini game's events on their first frame and unsubscribe when destroyed. A board
 * that is not at rest is first eased back to its rest pose, and the next motion starts when that
 * return ends. The flag _isInDefaultState decides whether the return is needed.
 */
#include "game/minigames/basketball/basketball_hoop_board.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;
using Mode = BasketballGameMode;

REGISTER_TYPE(BasketballHoopBoard, "BasketballHoopBoard");
REGISTER_TYPE(BasketballScoreBoard, "BasketballScoreBoard");
REGISTER_TYPE(BasketballSoundManager, "BasketballSoundManager");

namespace {

// Null when no sound manager has registered itself, so callers here test the result before using
// it.
BasketballSoundManager* Sounds() { return BasketballSoundManager::Instance.Get(); }

// The Vec2 is a range, not a point: x is the lower bound and y the upper.
float Within(Vec2 limits) { return Random::Range(limits.x, limits.y); }

}  // namespace

void BasketballHoopBoard::Describe(TypeBuilder<BasketballHoopBoard>& type) {
  using Self = BasketballHoopBoard;
  type.Base<Behaviour>()
      .Field("_hoopBoardTransform", &Self::_hoopBoardTransform, FromSelf | Required)
      .Field("_netAnimator", &Self::_netAnimator, Required)
      .Field("_returnToInitialStateAnimationCurve", &Self::_returnToInitialStateAnimationCurve)
      .Field("_returnToInitialStateScaleAnimationCurve", &Self::_returnToInitialStateScaleAnimationCurve)
      .Field("_returnToInitialStateAnimationScale", &Self::_returnToInitialStateAnimationScale)
      .Field("_returnToInitialStateAnimationDuration", &Self::_returnToInitialStateAnimationDuration)
      .Field("_flyingPath", &Self::_flyingPath, FromChildren | Required)
      .Field("_dancingLocalRotateAnimationCurve", &Self::_dancingLocalRotateAnimationCurve)
      .Field("_dancingLocalMoveXAnimationCurve", &Self::_dancingLocalMoveXAnimationCurve)
      .Field("_dancingLocalMoveYAnimationCurve", &Self::_dancingLocalMoveYAnimationCurve)
      .Field("_dancingAnimationXPositionOffsetLimits", &Self::_dancingAnimationXPositionOffsetLimits)
      .Field("_dancingAnimationYPositionOffsetLimits", &Self::_dancingAnimationYPositionOffsetLimits)
      .Field("_dancingAnimationRotation", &Self::_dancingAnimationRotation)
      .Field("_dancingAnimationDuration", &Self::_dancingAnimationDuration)
      .Property("IsInDefaultState", &Self::IsInDefaultState);
}

void BasketballHoopBoard::OnFirstFrame() {
  BasketballMiniGame::Instance->OnSwitchedGameMode.Subscribe(
      this, &BasketballHoopBoard::BasketballMiniGame_OnSwitchedGameMode);
  BasketballMiniGame::Instance->OnScored.Subscribe(this, &BasketballHoopBoard::BasketballMiniGame_OnScored);
  // The rest pose is read once, before any motion starts. Every return and every dance step is
  // measured from it, so reading it from a moving board would shift the rest place for good.
  _initialLocalPosition = _hoopBoardTransform->LocalPosition();
  _initialLocalScale = _hoopBoardTransform->LocalScale();
  _initialLocalRotation = _hoopBoardTransform->LocalRotation();
}

void BasketballHoopBoard::OnDestroy() {
  // The mini game may already be gone when the board is destroyed, and then there is nothing to
  // unsubscribe from.
  if (BasketballMiniGame::Instance) {
    BasketballMiniGame::Instance->OnSwitchedGameMode.UnsubscribeAll(this);
    BasketballMiniGame::Instance->OnScored.UnsubscribeAll(this);
  }
  Tweens::Kill(_hoopBoardTransform);
}

void BasketballHoopBoard::BasketballMiniGame_OnSwitchedGameMode(Mode mode) {
  if (mode == Mode::FlyingBoard) return SwitchToFlyingBoard();
  if (mode == Mode::DancingBoard) return SwitchToDancingBoard();
  // None, Normal and AntiGravity all end here, with the board at rest.
  SwitchToNormalGameMode();
}

void BasketballHoopBoard::SwitchToNormalGameMode() {
  // During a return the flag is still false, so another switch starts the return afresh from
  // wherever the board is.
  if (!_isInDefaultState) DoResetHoopBoardToInitialStateAnimation();
}

void BasketballHoopBoard::SwitchToDancingBoard() {
  if (_isInDefaultState) return StartDancing();
  DoResetHoopBoardToInitialStateAnimation().OnComplete(this, &BasketballHoopBoard::StartDancing);
}

void BasketballHoopBoard::SwitchToFlyingBoard() {
  if (_isInDefaultState) return StartFlying();
  DoResetHoopBoardToInitialStateAnimation().OnComplete(this, &BasketballHoopBoard::StartFlying);
}

// Stops whatever the board is doing and eases it back to rest. The scale tween is returned so that
// a caller can hang the next motion on its end.
Tween BasketballHoopBoard::DoResetHoopBoardToInitialStateAnimation() {
  if (Sounds()) Sounds()->StopHoopBoardLoopSound();
  _flyingPath->Pause();
  // Ends the dance, which otherwise renews itself each time its rotation completes. It also drops
  // the tweens of an earlier return, so that two returns do not pull on the board at once.
  Tweens::Kill(_hoopBoardTransform);
  Transform& board = *_hoopBoardTransform;
  const float duration = _returnToInitialStateAnimationDuration;
  Tweens::LocalRotate(board, ToEuler(_initialLocalRotation), duration).SetEase(_returnToInitialStateAnimationCurve);
  Tweens::LocalMove(board, _initialLocalPosition, duration).SetEase(_returnToInitialStateAnimationCurve);
  // Rotation, move and scale share one duration, so the end of the scale tween can stand for the
  // end of the whole return.
  return Tweens::Scale(board, _initialLocalScale * _returnToInitialStateAnimationScale, duration)
      .SetEase(_returnToInitialStateScaleAnimationCurve)
      .OnComplete(this, [this] { _isInDefaultState = true; });
}

// Sets the exact rest pose at once. Both motions begin with this, so nothing left over from a
// tween is carried into them.
void BasketballHoopBoard::ResetHoopBoardToInitialState() {
  _hoopBoardTransform->SetLocalRotation(_initialLocalRotation);
  _hoopBoardTransform->SetLocalScale(_initialLocalScale);
  _hoopBoardTransform->SetLocalPosition(_initialLocalPosition);
  _isInDefaultState = true;
}

void BasketballHoopBoard::StartDancing() {
  ResetHoopBoardToInitialState();
  DoRandomDancingLoop();
  if (Sounds()) Sounds()->PlayHoopBoardLoopSound();
  // Lowered last, because ResetHoopBoardToInitialState has just raised the flag.
  _isInDefaultState = false;
}

// Runs one dance step and starts the next when the rotation completes, until the tweens are
// killed. Targets are offsets from the rest position, not from the current one, so the board
// cannot wander off: with rest x at 2 and limits of -1 and 1, each target lies between 1 and 3.
void BasketballHoopBoard::DoRandomDancingLoop() {
  Transform& board = *_hoopBoardTransform;
  // The sideways move outlasts a step by a second, so that steps run into each other.
  Tweens::LocalMoveX(board, _initialLocalPosition.x + Within(_dancingAnimationXPositionOffsetLimits),
                     _dancingAnimationDuration + 1)
      .SetEase(_dancingLocalMoveXAnimationCurve);
  Tweens::LocalMoveY(board, _initialLocalPosition.y + Within(_dancingAnimationYPositionOffsetLimits),
                     _dancingAnimationDuration)
      .SetEase(_dancingLocalMoveYAnimationCurve);
  Tweens::LocalRotate(board, Vec3{0, 0, _dancingAnimationRotation}, _dancingAnimationDuration)
      .SetEase(_dancingLocalRotateAnimationCurve)
      .OnComplete(this, &BasketballHoopBoard::DoRandomDancingLoop);
}

void BasketballHoopBoard::StartFlying() {
  ResetHoopBoardToInitialState();
  _flyingPath->Restart();
  const int waypoints = static_cast<int>(_flyingPath->Waypoints().size());
  // Starts the flight at a random point of the path. The max keeps the range from being empty when
  // the path has no waypoints.
  _flyingPath->Seek(static_cast<float>(Random::Range(0, std::max(waypoints, 1))));
  if (Sounds()) Sounds()->PlayHoopBoardLoopSound();
  _isInDefaultState = false;
}

void BasketballScoreBoard::Describe(TypeBuilder<BasketballScoreBoard>& type) {
  type.Base<Behaviour>()
      .Field("_unitsText", &BasketballScoreBoard::_unitsText, Required)
      .Field("_tensText", &BasketballScoreBoard::_tensText, Required)
      .Field("_fireParticleSystem", &BasketballScoreBoard::_fireParticleSystem, Required);
}

void BasketballScoreBoard::OnFirstFrame() {
  BasketballMiniGame::Instance->OnScored.Subscribe(this, &BasketballScoreBoard::BasketballMiniGame_OnScored);
  // Calls the digits directly instead of going through the score handler, since 0 % 100 is 0 and
  // would light the fire.
  UpdateScoreBoard(0);
}

void BasketballScoreBoard::OnDestroy() {
  if (BasketballMiniGame::Instance) BasketballMiniGame::Instance->OnScored.UnsubscribeAll(this);
}

// Shows the last two digits only: 7 gives 0 and 7, 123 gives 2 and 3, and 100 gives 0 and 0.
void BasketballScoreBoard::UpdateScoreBoard(int score) {
  _unitsText->SetText(std::to_string(score % 10));
  _tensText->SetText(std::to_string(score / 10 % 10));
}

void BasketballScoreBoard::BasketballMiniGame_OnScored(int newScore) {
  UpdateScoreBoard(newScore);
  if (newScore % 100 == 0) _fireParticleSystem->Play();
}

void BasketballSoundManager::Describe(TypeBuilder<BasketballSoundManager>& type) {
  using Self = BasketballSoundManager;
  type.Base<MiniGameSounds>()
      .Field("_ballFloorBounce", &Self::_ballFloorBounce)
      .Field("_ballRimBounce", &Self::_ballRimBounce)
      .Field("_ballInNet", &Self::_ballInNet)
      .Field("_endBuzzer", &Self::_endBuzzer)
      .Field("_hoopBoardLoop", &Self::_hoopBoardLoop)
      .Field("_missShot", &Self::_missShot)
      .Field("_scorePoint", &Self::_scorePoint)
      .Field("_throwBall", &Self::_throwBall);
}

void BasketballSoundManager::OnCreate() {
  // The first manager created keeps the place; a later one does not replace it.
  if (!Instance) Instance = this;
}

void BasketballSoundManager::PlayHoopBoardLoopSound() {
  if (!_hoopBoardLoop) return;
  // The controller is about to be overwritten, and a loop still running under the old one could no
  // longer be stopped from here.
  StopHoopBoardLoopSound();
  _hoopBoardLoopController = Play(_hoopBoardLoop);
}

void BasketballSoundManager::StopHoopBoardLoopSound() {
  if (_hoopBoardLoopController) _hoopBoardLoopController->Stop();
  // Cleared so that a second stop does nothing, which lets callers stop without knowing whether a
  // loop is playing.
  _hoopBoardLoopController = nullptr;
}

}  // namespace Game
