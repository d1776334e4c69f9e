#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/actors/walking/walking_ai.h"
#include "game/actors/walking/walking_bounds.h"

namespace Game {

class Actor;

/// Says what a collider is to a walking pet.
class WalkingControllerTags : public Engine::Behaviour {
 public:
  enum class Tags { Jump = 0, Character = 1, Obstacle = 2, Socket = 3, Null = 4 };

  static void Describe(Engine::TypeBuilder<WalkingControllerTags>& type);

  Tags Tag = Tags::Jump;
};

/// Decides where a pet goes: it picks a point, walks or runs there, pauses, and picks again. It keeps clear of
/// obstacles and sometimes greets a pet that it meets. Disabled, it leaves the pet where it is.
class WalkingController : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static constexpr float RoamingBaseSpeed = 0.5f, RunSpeedMultiplier = 3;
  static constexpr float FacingMaxY = 0.2f, FacingMaxX = 0.3f;
  static constexpr float RayCastLength = 2;
  static constexpr float SmallPositionToleranceDifference = 0.2f;
  static constexpr float RemoveFromRestrictedTimeSpeedMultiplier = 10;
  static constexpr float DistanceThreshold = 0.1f;
  static constexpr float RoamingPositionDifference = 1;
  static constexpr float EqualDistanceTolerance = 0.005f;
  static constexpr float JumpForceX = 290, JumpForceY = 250;
  static constexpr float MinimumDistanceForRunning = 2;
  static constexpr int ProbabilityToRun = 25;
  static constexpr std::string_view WalkingControllerLayer = "ACTOR_INTERACT";

  static void Describe(Engine::TypeBuilder<WalkingController>& type);

  Engine::Event<> onStartRoaming, onStopRoaming;
  Engine::Event<Actor&> OnReachedSpecificDestination;

  /// Of the current walk; also the time scale of its animation.
  float WalkingSpeed = 0;
  bool CanWalk = true;
  bool IsRunning = false;
  /// Refuses walks of its own choosing, but not commanded ones.
  bool IsLocked = false;

  bool IsInteracting() const { return _interactionPause; }
  bool CanInteract() const { return _canInteract; }
  void SetCanInteract(bool can) { _canInteract = can; }
  bool IsWalkingToSpecificDestination() const { return _isWalkingToSpecificDestination; }
  bool IsFacingLeft() const;

  void StartRoaming();
  void StartRoamingToPosition(Engine::Vec2 position);
  /// It sets off again after its usual pause, unless something forbids that.
  void StopRoaming();
  /// Stops, and walks again only once something has taken it away: a finger, a station, a commanded walk.
  void WaitUntilCarried();
  bool IsWaitingUntilCarried() const { return _waitingUntilCarried; }
  /// Keeps heading there, whatever interrupts it, until `EndWalkingToSpecificDestination`.
  void CancelAllMovementAndGoToSpecificDestination(Engine::Vec2 position);
  void EndWalkingToSpecificDestination();
  void ActivateForceRun() { _forceRun = true; }
  void DeactivateForceRun() { _forceRun = false; }
  void TogglePathfindingVisibility(bool visible) { _walker->ShouldShowPathfinding = visible; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerStay(Engine::Collider& other) override;
  /// Under a finger or waiting to be carried, nothing moves it.
  bool IsHeldStill() const;

  Engine::Vec2 Position() const { return GetTransform().Position(); }
  bool IsAtSpecificDestination() const;
  /// Heads for the commanded point again.
  void ReissueCommandedWalk();
  void HandleWalkingState(bool walking);
  bool CheckIfWalkerIsRoaming();
  void SetOff(Engine::Vec2 target, bool run);
  bool ShouldRunTo(Engine::Vec2 target) const;
  Engine::Vec2 RandomPositionGen() const;
  /// A point of the walking area between two x.
  Engine::Vec2 RandomPoint(float fromX, float toX) const;
  Engine::Vec2 RandomPointTowards(float direction) const;
  Engine::Vec2 WithinArea(Engine::Vec2 point) const;
  /// How far it can go that way (-1 or 1) before it touches something; nothing if the way is clear.
  std::optional<float> NearestHit(float direction) const;
  /// The way (-1 or 1) that leads away from `thing`.
  float AwayFrom(const Engine::Component& thing) const;

  /// Thrown or falling.
  bool IsFlying() const;
  void MeetCharacter(WalkingController& other);
  void StepAside(const WalkingController& other);
  void BounceOff();
  void RestartCooldown();
  void TryInteraction(WalkingController& other);
  void EndInteraction();

  float _interactPercentage = 10;
  /// In seconds.
  float _maxPauseDuration = 7, _minPauseDuration = 4, _delayValueUntilNextInteraction = 4;
  float _roamingSpeed = 1;
  Engine::Ref<Actor> _actor;
  Engine::Ref<WalkingBounds> _bounds;
  Engine::Ref<WalkingAI> _walker;
  /// What it feels its way with.
  Engine::Ref<Engine::CapsuleCollider> _capsule;

  Engine::Ref<WalkingController> _lastWalkingController;
  float _interactCounter = 0;
  bool _forceRun = false;
  bool _isRoaming = false, _shouldStop = false, _waiting = false;
  bool _interactionPause = false;
  bool _canJump = true, _canInteract = true;
  bool _isWalkingToSpecificDestination = false;
  /// A commanded walk has yet to report its arrival.
  bool _arrivalDue = false;
  bool _waitingUntilCarried = false;
  Engine::Vec2 _specificDestination;
};

}  // namespace Game
