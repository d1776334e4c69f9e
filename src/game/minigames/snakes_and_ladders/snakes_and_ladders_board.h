#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Game {

class Player;
class PlatformsHolder;

/// A snake or a ladder, which starts on one platform and takes a piece to another.
class SpecialMove : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SpecialMove>& type) {
    type.Base<Engine::Behaviour>().Property("IsRunning", &SpecialMove::IsRunning);
  }

  Engine::Event<> OnMoveStarted;
  Engine::Event<SpecialMove&> OnMoveEnded;

  virtual void Execute(Player& player, PlatformsHolder& platformsHolder) = 0;
  virtual void DispatchOnMoveEnded() { OnMoveEnded.Raise(*this); }
  /// A piece is on its way along it.
  bool IsRunning() const { return _player != nullptr; }
  /// Lets go of a piece that is on its way, which then stops where it is.
  void Abandon();

 protected:
  void DispatchOnMoveStarted() { OnMoveStarted.Raise(); }
  /// Listens for the piece's arrival.
  void Follow(Player& player);

 private:
  void OnDestroy() override { Abandon(); }

  Engine::Ref<Player> _player;
};

/// A snake: down along its body.
class MoveByPath : public SpecialMove {
 public:
  static void Describe(Engine::TypeBuilder<MoveByPath>& type);

  void Execute(Player& player, PlatformsHolder& platformsHolder) override;

 private:
  int moveBy = -1;
  /// From its head to its tail.
  std::vector<Engine::Ref<Engine::Transform>> pathWaypoints;
};

/// A ladder: straight up.
class MoveStraight : public SpecialMove {
 public:
  static void Describe(Engine::TypeBuilder<MoveStraight>& type);

  void Execute(Player& player, PlatformsHolder& platformsHolder) override;

 private:
  int moveBy = 1;
  float duration = 1;
};

/// One field of the board, with the hop onto it from the one before.
class Platform : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<Platform>& type);

  int Index = 0;

  bool HasSpecialMove() const { return specialMove != nullptr; }
  const std::vector<Engine::Ref<Engine::Transform>>& JumpWaypoints() const { return _jumpWaypoints; }
  SpecialMove& ExecuteSpecialMove(Player& player, PlatformsHolder& holder);
  void ResetWaypoints() { _jumpWaypoints = waypoints; }
  /// The hop backwards: from the last point down to the second.
  void ReverseWaypoints();

 private:
  Engine::Ref<SpecialMove> specialMove;
  std::vector<Engine::Ref<Engine::Transform>> waypoints;
  std::vector<Engine::Ref<Engine::Transform>> _jumpWaypoints;
};

/// The goal.
class EndPlatform : public Platform {
 public:
  static void Describe(Engine::TypeBuilder<EndPlatform>& type) { type.Base<Platform>(); }
};

/// The board: its platforms in the order of the hierarchy.
class PlatformsHolder : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<PlatformsHolder>& type);

  int OverflowMovesCounter = 0;

  int PlatformsCount() const { return static_cast<int>(_platforms.size()); }
  /// From `startIndex` up to `endIndex` excluded, cut at the last platform; counts the steps past it.
  std::vector<Engine::Ref<Platform>> GetPlatformsByIndex(int startIndex, int endIndex);
  /// From `startIndex` down to `endIndex` excluded.
  std::vector<Engine::Ref<Platform>> GetPlatformsByIndexReversed(int startIndex, int endIndex);
  Platform& GetPlatformByIndex(int index) { return *_platforms.at(index); }

 private:
  void OnFirstFrame() override;

  std::vector<Engine::Ref<Platform>> _platforms;
};

/// A piece, which hops from platform to platform.
class Player : public Engine::Behaviour {
 public:
  enum class Type { User = 0, Opponent = 1 };

  static constexpr float MoveDuration = 0.1f, MoveSidewaysDuration = 0.2f;

  static void Describe(Engine::TypeBuilder<Player>& type);

  Engine::Event<> OnMoveStarted;
  Engine::Event<Player&> OnMoveEnded;
  Type type = Type::User;

  int CurrentPositionIndex() const { return _currentPositionIndex; }
  bool IsMoving() const { return _isMoving; }

  /// A duration of 0 takes 0.1 s a point.
  void Move(const std::vector<Engine::Ref<Platform>>& platforms, float overrideDuration);
  void Move(const std::vector<Engine::Ref<Engine::Transform>>& points, float overrideDuration);
  void MoveBack(const std::vector<Engine::Ref<Platform>>& platforms, float overrideDuration);
  void MoveSideways(float moveBy);
  void ActivateShadow() { shadow->SetActive(true); }
  void DeactivateShadow() { shadow->SetActive(false); }
  /// Stops where it is, and tells nobody.
  void StopMoving();
  /// Sets the piece down on a platform at once, without a walk and without running the platform's snake or ladder.
  void StandOn(const Platform& platform);

 private:
  void OnDestroy() override { StopMoving(); }
  void StartTweenPath(std::vector<Engine::Vec3> points, float duration);
  void MoveTween_OnWaypointChange(int index);
  void MoveTween_OnComplete();

  Engine::Ref<Engine::GameObject> shadow;
  int _currentPositionIndex = 0;
  bool _isMoving = false;
  Engine::Tween _moveTween;
  Engine::Ref<Platform> _lastPlatformMovedTo;
  std::vector<bool> _playSoundOnWaypoints;
};

}  // namespace Game
