/*
 * Moves a pet along a list of waypoints by sliding the socket it sits in, and adds two stations
 * that tie taps, particles and a timer to that ride. Receiving a pet notes where it was let go,
 * puts the socket on a starting waypoint and starts a coroutine that moves, turns and pauses
 * waypoint by waypoint, then throws the pet out. Removing the pet schedules a reset, which clears
 * the routine handle and brings the socket home; a new ride needs that handle cleared.
 */
#include "game/stations/play/waypoint_ride.h"

#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/actor_shadow.h"
#include "game/actors/animation/actor_animator.h"
#include "game/minigames/timer_with_mini_game_button.h"
#include "services/analytics/analytics_sender.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(WaypointFollowerInteractable, "WaypointFollowerInteractable");
REGISTER_TYPE(TreehouseInteractable, "TreehouseInteractable");
REGISTER_TYPE(Sandbox, "Sandbox");

void WaypointFollowerInteractable::Describe(TypeBuilder<WaypointFollowerInteractable>& type) {
  using Self = WaypointFollowerInteractable;
  type.Base<Interactable>()
      .Field("_clickable", &Self::_clickable, FromChildren)
      .Field("_socketHolder", &Self::_socketHolder, Required)
      .Field("_waypointsArray", &Self::_waypointsArray)
      .Field("_hideShadow", &Self::_hideShadow)
      .Field("_startAtClosestWaypoint", &Self::_startAtClosestWaypoint)
      .Field("_loops", &Self::_loops)
      .Property("IsRiding", &Self::IsRiding);
}

Transform& WaypointFollowerInteractable::ShadowAutomaticParent() const {
  return Occupant() ? Occupant()->GetTransform() : GetSocket()->GetTransform();
}

void WaypointFollowerInteractable::OnFirstFrame() {
  Interactable::OnFirstFrame();
  ResetInteractable();
}

void WaypointFollowerInteractable::OnDestroy() { Tweens::Kill(GetSocket()->GetTransform()); }

// Adds the holder's position and nothing else, so it matches the socket's place only under a
// holder that is neither rotated nor scaled.
Vec2 WaypointFollowerInteractable::WorldPoint(const InteractableWaypoint& waypoint) const {
  return Vec2(_socketHolder->Position()) + waypoint.Position;
}

// Searches from the spot where the pet was let go. The strict comparison keeps the earlier of two
// equally near waypoints. With the holder at (1, 0), a drop at (3, 0) and waypoints (0, 0), (2.5,
// 0) and (5, 0), the distances are 2, 0.5 and 3, so the result is 1.
int WaypointFollowerInteractable::GetClosestWaypointIndex() const {
  float best = 99999;
  int closest = -1;
  for (int i = 0; i < std::ssize(_waypointsArray); ++i) {
    const float distance = glm::distance(WorldPoint(_waypointsArray[i]), _actorDropOffPosition);
    if (distance < best) best = distance, closest = i;
  }
  if (closest < 0) Log::Warning("Could not find closest waypoint!");
  return closest;
}

// Mirrors by the sign of the x scale and keeps its size. The absolute value makes the call
// repeatable: a scale of -0.8 becomes 0.8 for 1 and stays -0.8 for -1.
void WaypointFollowerInteractable::SetSocketDirection(int direction) {
  Transform& socket = GetSocket()->GetTransform();
  const Vec3 scale = socket.LocalScale();
  socket.SetLocalScale(Vec3(std::abs(scale.x) * static_cast<float>(direction), scale.y, scale.z));
}

void WaypointFollowerInteractable::OnActorReceivingHandler(Actor& actor) {
  // The last rider left less than the reset's delay ago: reset now, or the reset would stop this pet's ride.
  if (IsCallPending("ResetInteractable")) ResetInteractable();
  // Read before the base handler, so it is the drop point whatever that handler does with the pet;
  // the closest waypoint is chosen from it.
  _actorDropOffPosition = actor.GetTransform().Position();
  Interactable::OnActorReceivingHandler(actor);
  if (const auto shadow = ActorShadow::GetShadow(actor)) shadow->SetParentAndReset(&actor.GetTransform());
}

void WaypointFollowerInteractable::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  const auto shadow = ActorShadow::GetShadow(actor);
  if (_hideShadow && shadow) shadow->GetGameObject().SetActive(false);
  if (_waypointsArray.empty()) return Log::Warning("Could not find closest waypoint!");
  // A search without a result gives -1, which max turns into the first waypoint.
  const int start = _startAtClosestWaypoint ? std::max(GetClosestWaypointIndex(), 0) : 0;
  const InteractableWaypoint& first = _waypointsArray[start];
  Transform& socket = GetSocket()->GetTransform();
  socket.SetLocalPosition(Vec3(first.Position, socket.Position().z));
  actor.GetTransform().SetLocalPosition(Vec3(0));
  // Starts with the direction the waypoint before would have left: for start 2 that is FaceRight
  // of waypoint 1. The first waypoint has none before it and begins facing right.
  SetSocketDirection(start == 0 || _waypointsArray[start - 1].FaceRight ? 1 : -1);
  HoldFacing(actor, 1);
  PlayWaypointsAnimation(start);
}

void WaypointFollowerInteractable::OnActorRemovedHandler(Actor& actor) {
  Tweens::Kill(*actor.Base());
  actor.Base()->SetLocalPosition(Vec3(0));
  actor.BlockChangeFacingDirection = false;
  // Detached before the reset, which moves and mirrors the socket and would take along a pet still
  // parented to it.
  actor.GetTransform().SetParent(nullptr);
  if (const auto shadow = ActorShadow::GetShadow(actor); _hideShadow && shadow) {
    shadow->GetGameObject().SetActive(true);
  }
  Interactable::OnActorRemovedHandler(actor);
  // The pointer names the base method, yet the call is virtual and reaches a subclass's reset. The
  // delay also lets a routine that has just thrown the pet out run to its end.
  Reschedule("ResetInteractable", ResetInteractableDelay, &WaypointFollowerInteractable::ResetInteractable);
}

// Does nothing while a handle is kept, even one whose routine has ended, so StopWaypointsAnimation
// has to come before a second ride; the reset sees to that.
void WaypointFollowerInteractable::PlayWaypointsAnimation(int startingWaypoint) {
  if (!_waypointsAnimationRoutine) _waypointsAnimationRoutine = StartRoutine(IE_WaypointsAnimation(startingWaypoint));
}

void WaypointFollowerInteractable::StopWaypointsAnimation() {
  if (const auto routine = std::exchange(_waypointsAnimationRoutine, std::nullopt)) routine->Stop();
}

void WaypointFollowerInteractable::StopAndFinishWaypointsAnimation() {
  StopWaypointsAnimation();
  FinishWaypointsAnimation();
}

// Drives one ride as a coroutine, each wait lasting as long as the move, pause or animation just
// begun. Only the first lap begins at start: with 4 waypoints, start 2 and 2 loops it visits 2, 3,
// then 0, 1, 2, 3. With -1 loops it goes round until it is stopped.
Routine WaypointFollowerInteractable::IE_WaypointsAnimation(int start) {
  Transform& socket = GetSocket()->GetTransform();
  for (int lap = 0; _loops == -1 || lap < _loops; ++lap, start = 0) {
    for (int j = start; j < std::ssize(_waypointsArray); ++j) {
      InteractableWaypoint& waypoint = _waypointsArray[j];
      // The socket already stands on the starting waypoint, so the move and its wait are skipped
      // there, while the stops below still take place.
      if (glm::distance(waypoint.Position, Vec2(socket.LocalPosition())) > std::numeric_limits<float>::epsilon()) {
        MoveToWaypoint(waypoint);
        co_await Seconds(waypoint.Time);
      }
      // With this flag the socket turns on arrival, before the stops; without it, after them, just
      // ahead of the next move.
      if (waypoint.ChangeDirectionBeforeReachingWaypoint) SetSocketDirection(waypoint.FaceRight ? 1 : -1);
      if (waypoint.PauseBeforeReachingWaypoints) {
        DoPauseBeforeReachingWaypoint(waypoint);
        co_await Seconds(waypoint.PauseBeforeReachingWaypointDuration);
      }
      // A pet without an animation of this type skips the step and its wait. The length comes from
      // the pet's own asset, so it can differ between pets.
      if (waypoint.PlayReachedWaypointAnimation && Occupant()) {
        if (const AnimationReference reached =
                Occupant()->GetActorAnimator()->GetAnimationAsset(waypoint.ReachedWaypointAnimationType)) {
          DoReachedWaypoint(waypoint);
          co_await Seconds(reached.Duration());
        }
      }
      if (waypoint.PauseAfterReachingWaypoints) {
        DoPauseAfterReachingWaypoint(waypoint);
        co_await Seconds(waypoint.PauseAfterReachingWaypointDuration);
      }
      if (!waypoint.ChangeDirectionBeforeReachingWaypoint) SetSocketDirection(waypoint.FaceRight ? 1 : -1);
    }
  }
  FinishWaypointsAnimation();
}

void WaypointFollowerInteractable::Animate(ActorAnimationType type) const {
  if (const Ref<Actor> actor = Occupant()) actor->GetActorAnimator()->SetState(type);
}

// Each axis has its own curve, so the way between two points can be an arc. The tweens last the
// same Time that the routine waits, and an override must keep to it.
void WaypointFollowerInteractable::MoveToWaypoint(const InteractableWaypoint& waypoint) {
  if (!Occupant()) return;
  Animate(waypoint.MovingAnimationType);
  Transform& socket = GetSocket()->GetTransform();
  Tweens::LocalMoveX(socket, waypoint.Position.x, waypoint.Time).SetEase(waypoint.XMovementCurve);
  Tweens::LocalMoveY(socket, waypoint.Position.y, waypoint.Time).SetEase(waypoint.YMovementCurve);
}

void WaypointFollowerInteractable::DoPauseBeforeReachingWaypoint(InteractableWaypoint& waypoint) {
  Animate(waypoint.PauseBeforeReachingWaypointLoopAnimationType);
}

void WaypointFollowerInteractable::DoReachedWaypoint(const InteractableWaypoint& waypoint) {
  Animate(waypoint.ReachedWaypointAnimationType);
}

void WaypointFollowerInteractable::DoPauseAfterReachingWaypoint(const InteractableWaypoint& waypoint) {
  Animate(waypoint.PauseAfterReachingWaypointLoopAnimationType);
}

void WaypointFollowerInteractable::FinishWaypointsAnimation() {
  if (Occupant()) ThrowActorOutFromInteractable();
}

// Runs on the first frame, after the delay, or early when a new pet arrives, hence the cancelled
// call. The tweens are killed before the socket goes to zero, because a live one would pull it
// away again.
void WaypointFollowerInteractable::ResetInteractable() {
  CancelCalls("ResetInteractable");
  StopWaypointsAnimation();
  SetSocketDirection(1);
  Transform& socket = GetSocket()->GetTransform();
  Tweens::Kill(socket);
  socket.SetLocalPosition(Vec3(0));
  if (!_waypointsArray.empty()) _actorDropOffPosition = WorldPoint(_waypointsArray.front());
}

void WaypointFollowerInteractable::EnableClickableCollider(bool enabled) const {
  if (_clickable) _clickable->clickableCollider->SetEnabled(enabled);
}

void TreehouseInteractable::Describe(TypeBuilder<TreehouseInteractable>& type) {
  type.Base<WaypointFollowerInteractable>();
}

void TreehouseInteractable::OnFirstFrame() {
  WaypointFollowerInteractable::OnFirstFrame();
  if (_clickable) _clickable->onPointerTap.Subscribe(this, &TreehouseInteractable::OnPointerTap);
  EnableClickableCollider(false);
}

void TreehouseInteractable::OnPointerTap() {
  if (Occupant()) StartSparklesParticleSystem();
}

void TreehouseInteractable::OnActorReceivedHandler(Actor& actor) {
  WaypointFollowerInteractable::OnActorReceivedHandler(actor);
  EnableClickableCollider(true);
  RequestInterstitial();
}

void TreehouseInteractable::OnActorRemovedHandler(Actor& actor) {
  WaypointFollowerInteractable::OnActorRemovedHandler(actor);
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  EnableClickableCollider(false);
}

// Swaps the waypoint's pause animation for the pet's cute one. The parameter is not const because
// the choice is written into the ride's own array, where it stays; a pet without a cute module
// plays the type it finds there.
void TreehouseInteractable::DoPauseBeforeReachingWaypoint(InteractableWaypoint& waypoint) {
  if (const Ref<Actor> actor = Occupant()) {
    if (const auto cute = actor->GetActorAnimator()->AnimationInfo()->GetCuteAnimationModule()) {
      waypoint.PauseBeforeReachingWaypointLoopAnimationType = cute->Type;
    }
  }
  WaypointFollowerInteractable::DoPauseBeforeReachingWaypoint(waypoint);
}

// Idle is set before the base throws the pet out, as Animate reaches only a pet that still sits
// here.
void TreehouseInteractable::FinishWaypointsAnimation() {
  Animate(ActorAnimationType::Idle);
  WaypointFollowerInteractable::FinishWaypointsAnimation();
}

void TreehouseInteractable::ResetInteractable() {
  WaypointFollowerInteractable::ResetInteractable();
  StopSparklesParticleSystem();
}

void Sandbox::Describe(TypeBuilder<Sandbox>& type) {
  type.Base<WaypointFollowerInteractable>()
      .Field("_clockWithMiniGameButton", &Sandbox::_clockWithMiniGameButton, FromChildren | Required)
      .Field("_reachedWaypointParticleSystem", &Sandbox::_reachedWaypointParticleSystem)
      .Field("_pauseBeforeWaypointParticleSystem", &Sandbox::_pauseBeforeWaypointParticleSystem)
      .Field("enableMiniGameButton", &Sandbox::enableMiniGameButton);
}

void Sandbox::OnFirstFrame() {
  WaypointFollowerInteractable::OnFirstFrame();
  _clockWithMiniGameButton->GetGameObject().SetActive(enableMiniGameButton);
  EnableClickableCollider(false);
  if (_clickable) _clickable->onPointerTap.Subscribe(this, &Sandbox::OnPointerTap);
}

void Sandbox::OnPointerTap() { StartSparklesParticleSystem(); }

// With the mini-game on, the ride ends with its laps or with the timer, whichever comes first;
// with it off, no timer is started.
void Sandbox::OnActorReceivedHandler(Actor& actor) {
  WaypointFollowerInteractable::OnActorReceivedHandler(actor);
  RequestInterstitial();
  if (enableMiniGameButton) {
    _clockWithMiniGameButton->StartTimer();
    _clockWithMiniGameButton->OnTimeFinished.Subscribe(this, &Sandbox::Clock_OnTimerFinished);
  }
  if (const auto sender = Framework::Core::AnalyticsSender::Instance()) {
    sender->SendToyUsedEvent(actor.Name(), _clockWithMiniGameButton->Id());
  }
}

// Unsubscribes before the throw-out, so one ride reacts to the timer once. The removal handler
// unsubscribes too, for rides that end without the timer.
void Sandbox::Clock_OnTimerFinished() {
  _clockWithMiniGameButton->OnTimeFinished.Unsubscribe(this, &Sandbox::Clock_OnTimerFinished);
  StopAndFinishWaypointsAnimation();
}

void Sandbox::OnActorRemovedHandler(Actor& actor) {
  WaypointFollowerInteractable::OnActorRemovedHandler(actor);
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  if (enableMiniGameButton) {
    EnableClickableCollider(false);
    _clockWithMiniGameButton->OnTimeFinished.Unsubscribe(this, &Sandbox::Clock_OnTimerFinished);
    _clockWithMiniGameButton->StopTimer();
  }
  StopSparklesParticleSystem();
}

// The particles are stopped by a call set to the same length as the routine's pause. If the ride
// is broken off in the middle, the reset stops them.
void Sandbox::DoPauseBeforeReachingWaypoint(InteractableWaypoint& waypoint) {
  if (_pauseBeforeWaypointParticleSystem) _pauseBeforeWaypointParticleSystem->Play();
  Reschedule("StopPlayingPauseBeforeWaypointParticleSystem", waypoint.PauseBeforeReachingWaypointDuration,
             &Sandbox::StopPlayingPauseBeforeWaypointParticleSystem);
  WaypointFollowerInteractable::DoPauseBeforeReachingWaypoint(waypoint);
}

void Sandbox::StopPlayingPauseBeforeWaypointParticleSystem() {
  if (_pauseBeforeWaypointParticleSystem) _pauseBeforeWaypointParticleSystem->Stop();
}

void Sandbox::DoReachedWaypoint(const InteractableWaypoint& waypoint) {
  if (_reachedWaypointParticleSystem) _reachedWaypointParticleSystem->Play();
  WaypointFollowerInteractable::DoReachedWaypoint(waypoint);
}

void Sandbox::ResetInteractable() {
  WaypointFollowerInteractable::ResetInteractable();
  if (_reachedWaypointParticleSystem) _reachedWaypointParticleSystem->Stop();
  StopPlayingPauseBeforeWaypointParticleSystem();
}

}  // namespace Game
