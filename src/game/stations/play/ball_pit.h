#pragma once

#include "game/stations/interactable.h"
#include "game/stations/play/loose_ball.h"

namespace Game {

/// A ball of the pit. Outside it bounces on the floor with a sound, its shadow on what lies below.
class BallpitBall : public LooseBall, public Engine::ICollisionListener {
 public:
  static constexpr float ShadowOffsetInPit = 0.15f;
  /// Seconds that it passes through the swimmer after a push.
  static constexpr float IgnoreSeconds = 0.3f;

  static void Describe(Engine::TypeBuilder<BallpitBall>& type);

  void SetCollisionIgnore(Engine::Collider& other);
  void UnsetCollisionIgnore();

 private:
  void OnFrame() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;

  void UpdateOutsideThePit();
  void UpdateShadowOutsideOfThePit();

  Engine::Ref<Engine::SoundGroup> _ballBouncingOutSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::Collider> _collider;
  Engine::LayerMask _raycastMask;

  Engine::Ref<Engine::Collider> _ignoredCollider;
};

class BallpitVolume : public LooseBallVolume {
 public:
  static void Describe(Engine::TypeBuilder<BallpitVolume>& type);
};

/// A basin of balls. A pet dropped in swims from one waypoint to another, now and then jumps, and blows the balls
/// about; after its last waypoint it is thrown out. The pit tops itself up a few balls at a time.
class Ballpit : public Interactable {
 public:
  static constexpr float SpawnBallsDelay = 1;

  /// A stop of a swim: `Position` is in units of the pit's edge distance.
  struct Waypoint {
    static void Describe(Engine::TypeBuilder<Waypoint>& type);

    float Time = 1;
    float Position = 0;
    bool Jump = false;
  };

  static void Describe(Engine::TypeBuilder<Ballpit>& type);

  int BallsCount() const { return static_cast<int>(_balls.size()); }
  bool IsSwimming() const { return _swimRoutine.IsRunning(); }

  void SpawnBalls();
  void SpawnBallIfNeeded();
  void ExplodeBalls(float strengthMultiplier);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void SpawnBall();
  void UnspawnBall(LooseBall& ball);
  void Prepare();
  void Unprepare();
  Engine::Routine Animation();
  const Waypoint& SelectWaypoint(const Waypoint* previous) const;

  Engine::Ref<BallpitBall> _ballTemplate;
  Engine::Ref<Engine::Transform> _ballParent;
  Engine::LayerMask _layerMask;
  Engine::Ref<Engine::SoundGroup> _ballpitSound;
  int _minBallsInPit = 25;
  float _ballsCheckInterval = 0.5f;
  int _ballsMaxSpawnCount = 5;
  std::vector<Engine::Vec3> _ballSpawnPoints;
  Engine::Ref<Engine::Collider> _actorCollider;
  float _edgeDistance = 1;
  int _waypointsToVisit = 10;
  std::vector<Waypoint> _waypoints;
  float _jumpingHeight = 3, _jumpingDuration = 0.5f;
  Engine::Curve _jumpingCurve{Engine::Ease::Linear};
  float _explosionRadius = 1;
  Engine::Vec2 _explosionStrengthX, _explosionStrengthY;
  float _smallerExplosion = 0.7f;

  std::vector<Engine::Ref<BallpitBall>> _balls;
  Engine::Ref<Engine::SoundController> _ballpitSoundController;
  float _timer = 0;
  float _actorY = 0;
  Engine::RoutineHandle _swimRoutine;
  Engine::Vec3 _socketStartingPosition;
};

}  // namespace Game
