#pragma once

#include "framework/core/input/clickable.h"
#include "game/stations/interactable.h"

namespace Game {

class TimerWithMiniGameButton;

/// Carries its socket, with the pet in it, along a path of waypoints for some laps, then throws the pet out. The
/// waypoints are relative to the socket holder, which is the socket's parent.
class WaypointFollowerInteractable : public Interactable {
 public:
  static constexpr float ResetInteractableDelay = 0.1f;

  static void Describe(Engine::TypeBuilder<WaypointFollowerInteractable>& type);

  /// -1 without waypoints.
  int GetClosestWaypointIndex() const;
  /// 1 faces right, -1 left.
  void SetSocketDirection(int direction);
  void PlayWaypointsAnimation(int startingWaypoint);
  void StopWaypointsAnimation();
  void StopAndFinishWaypointsAnimation();
  bool IsRiding() const { return _waypointsAnimationRoutine && _waypointsAnimationRoutine->IsRunning(); }

 protected:
  Engine::Transform& ShadowAutomaticParent() const override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnActorReceivingHandler(Actor& actor) override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  virtual void MoveToWaypoint(const InteractableWaypoint& waypoint);
  virtual void DoPauseBeforeReachingWaypoint(InteractableWaypoint& waypoint);
  virtual void DoReachedWaypoint(const InteractableWaypoint& waypoint);
  virtual void DoPauseAfterReachingWaypoint(const InteractableWaypoint& waypoint);
  virtual void FinishWaypointsAnimation();
  virtual void ResetInteractable();

  /// Plays the pet's animation of that kind, if one sits here.
  void Animate(ActorAnimationType type) const;
  /// The tap area, if there is one.
  void EnableClickableCollider(bool enabled) const;

  Engine::Ref<Framework::Core::Clickable> _clickable;

 private:
  Engine::Routine IE_WaypointsAnimation(int startingWaypoint);
  Engine::Vec2 WorldPoint(const InteractableWaypoint& waypoint) const;

  Engine::Ref<Engine::Transform> _socketHolder;
  std::vector<InteractableWaypoint> _waypointsArray;
  bool _hideShadow = true, _startAtClosestWaypoint = true;
  int _loops = 1;
  Engine::Vec2 _actorDropOffPosition;
  /// Kept, once started, until it is stopped, also after it has ended by itself.
  std::optional<Engine::RoutineHandle> _waypointsAnimationRoutine;
};

/// A ride of the treehouse: taps make it sparkle, and the pet does something cute wherever it stops.
class TreehouseInteractable : public WaypointFollowerInteractable {
 public:
  static void Describe(Engine::TypeBuilder<TreehouseInteractable>& type);

 private:
  void OnFirstFrame() override;
  void OnPointerTap() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;
  void DoPauseBeforeReachingWaypoint(InteractableWaypoint& waypoint) override;
  void FinishWaypointsAnimation() override;
  void ResetInteractable() override;
};

/// A sandbox that the pet digs its way round, with puffs of sand where it stops, and a timer whose icon opens a
/// mini-game; the ride ends when the timer does.
class Sandbox : public WaypointFollowerInteractable {
 public:
  static void Describe(Engine::TypeBuilder<Sandbox>& type);

 private:
  void OnFirstFrame() override;
  void OnPointerTap() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;
  void DoPauseBeforeReachingWaypoint(InteractableWaypoint& waypoint) override;
  void DoReachedWaypoint(const InteractableWaypoint& waypoint) override;
  void ResetInteractable() override;

  void Clock_OnTimerFinished();
  void StopPlayingPauseBeforeWaypointParticleSystem();

  Engine::Ref<TimerWithMiniGameButton> _clockWithMiniGameButton;
  Engine::Ref<Engine::ParticleSystem> _reachedWaypointParticleSystem, _pauseBeforeWaypointParticleSystem;
  bool enableMiniGameButton = false;
};

}  // namespace Game
