/*
 * Moves the pieces over the board, by hops between platforms and along snakes and ladders.
 * PlatformsHolder numbers the platforms and hands out stretches of them, preparing the jump points
 * of each for the direction of travel. Player turns such a stretch into a list of points with a
 * matching list of step sounds and follows it with one tween. When the tween completes, the piece
 * takes the index of its last platform and raises OnMoveEnded, which a special move also listens
 * to for announcing its own end.
 */
#include "game/minigames/snakes_and_ladders/snakes_and_ladders_board.h"

#include "engine/tween/tweens.h"
#include "game/minigames/snakes_and_ladders/snakes_and_ladders_dice.h"

namespace Game {

using namespace Engine;

REGISTER_ENUM(Player::Type, "Pelkar.Vostrel.SnakesAndLadders.Player+Type", User, Opponent);
REGISTER_TYPE(SpecialMove, "Pelkar.Vostrel.SnakesAndLadders.SpecialMove");
REGISTER_TYPE(MoveByPath, "Pelkar.Vostrel.SnakesAndLadders.MoveByPath");
REGISTER_TYPE(MoveStraight, "Pelkar.Vostrel.SnakesAndLadders.MoveStraight");
REGISTER_TYPE(Platform, "Pelkar.Vostrel.SnakesAndLadders.Platform");
REGISTER_TYPE(EndPlatform, "Pelkar.Vostrel.SnakesAndLadders.EndPlatform");
REGISTER_TYPE(PlatformsHolder, "Pelkar.Vostrel.SnakesAndLadders.PlatformsHolder");
REGISTER_TYPE(Player, "Pelkar.Vostrel.SnakesAndLadders.Player");

namespace {

/// The platforms that a special move spans: from the lower to the higher, both included.
std::vector<Ref<Platform>> Span(const Player& player, PlatformsHolder& holder, int moveBy) {
  // From 20 with moveBy -5 this asks for 15 up to 21 excluded, so the front is 15 and the back is
  // 20. From 4 with moveBy 10 the front is 4 and the back is 14. The call also resets the holder's
  // OverflowMovesCounter.
  const int from = player.CurrentPositionIndex();
  const int low = moveBy < 0 ? from + moveBy : from, high = moveBy < 0 ? from : from + moveBy;
  return holder.GetPlatformsByIndex(low, high + 1);
}

std::vector<Ref<Transform>> Points(std::initializer_list<Ref<Platform>> platforms) {
  std::vector<Ref<Transform>> points;
  for (const auto& platform : platforms) points.emplace_back(platform->GetTransform());
  return points;
}

void PlayStep() {
  if (const auto sounds = SnakesAndLaddersSoundsPlayer::Instance) sounds->PlayBoardStepSound();
}

}  // namespace

// Called after Player::Move. On arrival the subscription and `_player` are cleared before the end
// is announced, so listeners already find IsRunning false and may start the same move again.
void SpecialMove::Follow(Player& player) {
  _player = player;
  player.OnMoveEnded.Subscribe(this, [this](Player& arrived) {
    arrived.OnMoveEnded.UnsubscribeAll(this);
    _player = nullptr;
    DispatchOnMoveEnded();
  });
}

// Drops the subscription, so the arrival no longer raises this move's OnMoveEnded. The piece's
// tween is not touched here, and a second call does nothing.
void SpecialMove::Abandon() {
  if (const auto player = std::exchange(_player, nullptr)) player->OnMoveEnded.UnsubscribeAll(this);
}

void MoveByPath::Describe(TypeBuilder<MoveByPath>& type) {
  type.Base<SpecialMove>().Field("moveBy", &MoveByPath::moveBy).Field("pathWaypoints", &MoveByPath::pathWaypoints);
}

void MoveByPath::Execute(Player& player, PlatformsHolder& holder) {
  const auto platforms = Span(player, holder, moveBy);
  // A snake has a negative moveBy, so the back of the span is where the piece stands and the front
  // is where it lands. From 20 with moveBy -5 and two waypoints the points are 20, both waypoints
  // and 15; at duration 0 these 4 points take 0.4 s.
  std::vector<Ref<Transform>> points{platforms.back()->GetTransform()};
  points.insert(points.end(), pathWaypoints.begin(), pathWaypoints.end());
  points.emplace_back(platforms.front()->GetTransform());
  player.Move(points, 0);
  DispatchOnMoveStarted();
  if (const auto sounds = SnakesAndLaddersSoundsPlayer::Instance) sounds->PlayGoDownSound();
  Follow(player);
}

void MoveStraight::Describe(TypeBuilder<MoveStraight>& type) {
  type.Base<SpecialMove>().Field("moveBy", &MoveStraight::moveBy).Field("duration", &MoveStraight::duration);
}

void MoveStraight::Execute(Player& player, PlatformsHolder& holder) {
  const auto platforms = Span(player, holder, moveBy);
  // Only the two ends become points, so the platforms between them are passed in one line, in
  // `duration` seconds.
  player.Move(Points({platforms.front(), platforms.back()}), duration);
  DispatchOnMoveStarted();
  Follow(player);
  if (const auto sounds = SnakesAndLaddersSoundsPlayer::Instance) sounds->PlayClimbSound();
}

void Platform::Describe(TypeBuilder<Platform>& type) {
  type.Base<Behaviour>()
      .Field("specialMove", &Platform::specialMove)
      .Field("waypoints", &Platform::waypoints)
      .Property("Index", [](Platform& platform) { return platform.Index; });
}

// Needs a platform for which HasSpecialMove is true. The move is returned so that the caller can
// listen for its end or abandon it.
SpecialMove& Platform::ExecuteSpecialMove(Player& player, PlatformsHolder& holder) {
  specialMove->Execute(player, holder);
  return *specialMove;
}

// Three waypoints a, b, c give the jump points c, b; with one waypoint or none the list is empty.
// The change stays until ResetWaypoints, which GetPlatformsByIndex calls on each platform it
// returns.
void Platform::ReverseWaypoints() {
  _jumpWaypoints.clear();
  // The first jump point is left out: it belongs to the hop that lands here, not to the one that leaves.
  for (std::size_t i = waypoints.size(); i > 1; --i) _jumpWaypoints.push_back(waypoints[i - 1]);
}

void PlatformsHolder::Describe(TypeBuilder<PlatformsHolder>& type) {
  type.Base<Behaviour>()
      .Property("PlatformsCount", &PlatformsHolder::PlatformsCount)
      .Property("OverflowMovesCounter", [](PlatformsHolder& holder) { return holder.OverflowMovesCounter; });
}

void PlatformsHolder::OnFirstFrame() {
  _platforms = GetComponentsInChildren<Platform>();
  // The index is the place in the list of children, so reordering them in the scene changes the
  // board. Before this frame the holder has no platforms.
  for (std::size_t i = 0; i < _platforms.size(); ++i) _platforms[i]->Index = static_cast<int>(i);
}

std::vector<Ref<Platform>> PlatformsHolder::GetPlatformsByIndex(int startIndex, int endIndex) {
  OverflowMovesCounter = 0;
  // On a board of 100, a call from 97 to 103 leaves the counter at 3 and returns 97, 98 and 99.
  // Each call starts the counter anew, so it has to be read before the next one.
  if (endIndex >= PlatformsCount()) {
    OverflowMovesCounter = endIndex - PlatformsCount();
    endIndex = PlatformsCount();
  }
  std::vector<Ref<Platform>> platforms;
  for (int i = startIndex; i < endIndex; ++i) {
    _platforms.at(i)->ResetWaypoints();
    platforms.push_back(_platforms.at(i));
  }
  return platforms;
}

// From 99 to 96 this returns 99, 98 and 97; reaching platform 0 takes an `endIndex` of -1. The
// overflow counter keeps its value.
std::vector<Ref<Platform>> PlatformsHolder::GetPlatformsByIndexReversed(int startIndex, int endIndex) {
  std::vector<Ref<Platform>> platforms;
  for (int i = startIndex; i > endIndex; --i) {
    _platforms.at(i)->ReverseWaypoints();
    platforms.push_back(_platforms.at(i));
  }
  return platforms;
}

void Player::Describe(TypeBuilder<Player>& type) {
  type.Base<Behaviour>()
      .Field("type", &Player::type)
      .Field("shadow", &Player::shadow, Required)
      .Property("CurrentPositionIndex", &Player::CurrentPositionIndex)
      .Property("IsMoving", &Player::IsMoving);
}

void Player::Move(const std::vector<Ref<Platform>>& platforms, float overrideDuration) {
  std::vector<Vec3> points;
  _playSoundOnWaypoints.clear();
  for (std::size_t i = 0; i < platforms.size(); ++i) {
    const Platform& platform = *platforms[i];
    // The path starts at the first platform, so the hop onto it is left out, except on platform 0.
    // For platforms 4 and 5, with two jump points on 5, the points are 4, both jump points and 5,
    // and only the platforms sound a step. The list must not be empty.
    if (i > 0 || platform.Index == 0) {
      for (const auto& point : platform.JumpWaypoints()) {
        points.push_back(point->Position());
        _playSoundOnWaypoints.push_back(false);
      }
    }
    points.push_back(platform.GetTransform().Position());
    _playSoundOnWaypoints.push_back(true);
  }
  _lastPlatformMovedTo = platforms.back();
  StartTweenPath(std::move(points), overrideDuration);
}

void Player::MoveBack(const std::vector<Ref<Platform>>& platforms, float overrideDuration) {
  std::vector<Vec3> points;
  _playSoundOnWaypoints.clear();
  for (std::size_t i = 0; i < platforms.size(); ++i) {
    points.push_back(platforms[i]->GetTransform().Position());
    _playSoundOnWaypoints.push_back(true);
    // Reversed jump points lead away from their platform to the next lower one, so those of the
    // last platform would carry the piece past its goal.
    if (i + 1 == platforms.size()) continue;
    for (const auto& point : platforms[i]->JumpWaypoints()) {
      points.push_back(point->Position());
      _playSoundOnWaypoints.push_back(false);
    }
  }
  _lastPlatformMovedTo = platforms.back();
  points.push_back(_lastPlatformMovedTo->GetTransform().Position());
  _playSoundOnWaypoints.push_back(true);
  StartTweenPath(std::move(points), overrideDuration);
}

void Player::Move(const std::vector<Ref<Transform>>& objects, float overrideDuration) {
  std::vector<Vec3> points;
  for (const auto& object : objects) points.push_back(object->Position());
  _playSoundOnWaypoints.assign(points.size(), false);
  // The last object must carry a Platform, since its index becomes the piece's position on
  // arrival. The points of such a path make no step sound.
  _lastPlatformMovedTo = objects.back()->GetComponent<Platform>();
  StartTweenPath(std::move(points), overrideDuration);
}

void Player::StartTweenPath(std::vector<Vec3> points, float duration) {
  _isMoving = true;
  // The count has to be read before the points are moved into the tween below.
  if (duration == 0) duration = static_cast<float>(points.size()) * MoveDuration;
  _moveTween = Tweens::Path(GetTransform(), std::move(points), duration, {.type = PathType::Linear, .resolution = 10})
                   .SetEase(Ease::Linear)
                   .OnWaypoint(this, &Player::MoveTween_OnWaypointChange)
                   .OnComplete(this, &Player::MoveTween_OnComplete);
  OnMoveStarted.Raise();
  DeactivateShadow();
}

void Player::MoveTween_OnWaypointChange(int index) {
  // The list runs parallel to the path's points. The range check also covers a callback that comes
  // after the list was cleared.
  if (index >= 0 && index < static_cast<int>(_playSoundOnWaypoints.size()) && _playSoundOnWaypoints[index]) PlayStep();
}

void Player::MoveTween_OnComplete() {
  _moveTween.ClearOnComplete();
  _playSoundOnWaypoints.clear();
  _isMoving = false;
  // Until here CurrentPositionIndex still names the platform the piece set out from. It is updated
  // before OnMoveEnded, because a listener may start a special move, whose span is counted from
  // it.
  _currentPositionIndex = _lastPlatformMovedTo->Index;
  OnMoveEnded.Raise(*this);
  ActivateShadow();
}

// Shifts the piece along y from where it is now. IsMoving and the position index do not change,
// and OnMoveEnded is not raised.
void Player::MoveSideways(float moveBy) {
  Tweens::MoveY(GetTransform(), GetTransform().Position().y + moveBy, MoveSidewaysDuration);
}

void Player::StopMoving() {
  // Cleared before the kill, so that MoveTween_OnComplete cannot run: the index stays at the last
  // platform reached and OnMoveEnded is not raised. A special move following the piece therefore
  // counts as running until it is abandoned.
  _moveTween.ClearOnComplete();
  _moveTween.Kill();
  // Also ends a shift begun by MoveSideways, which `_moveTween` does not hold.
  Tweens::Kill(GetTransform());
  _isMoving = false;
}

void Player::StandOn(const Platform& platform) {
  // Has to come first, or a running tween would pull the piece off its new place. The shadow is
  // switched on below because an interrupted walk had hidden it.
  StopMoving();
  GetTransform().SetPosition(platform.GetTransform().Position());
  _currentPositionIndex = platform.Index;
  ActivateShadow();
}

}  // namespace Game
