/*
 * Decides when and where a pet walks, and leaves the steps to its walker. It either roams, with a
 * random pause between walks, or follows a command to one point, which takes precedence until it
 * is ended. Both kinds of walk begin in SetOff, which refuses while the pet is held still, and
 * StopRoaming cuts them short. OnFrame starts whatever is due next, while the trigger handlers
 * turn the pet round, push it free, let it bounce or have it greet another.
 */
#include "game/actors/walking/walking_controller.h"

#include "engine/core/random.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"

namespace Game {

using namespace Engine;
using Tags = WalkingControllerTags::Tags;

namespace {

// Names the delayed call, so that SetOff and StopRoaming can cancel a walk that is still pending.
constexpr std::string_view NextWalk = "StartRoamingDelayed";
/// How fast overlapping pets drift apart, in units a second.
constexpr float PartingSpeed = 1;

// Empty for a collider without a tag. The trigger handlers ignore such a collider, but NearestHit
// takes it for an obstacle.
std::optional<Tags> TagOf(const Collider& collider) {
  const auto tags = collider.GetComponent<WalkingControllerTags>();
  return tags ? std::optional(tags->Tag) : std::nullopt;
}

}  // namespace

REGISTER_ENUM(Tags, "WalkingControllerTags+Tags", Jump, Character, Obstacle, Socket, Null);
REGISTER_TYPE(WalkingControllerTags, "WalkingControllerTags");
REGISTER_TYPE(WalkingController, "WalkingController");

void WalkingControllerTags::Describe(TypeBuilder<WalkingControllerTags>& type) {
  type.Base<Behaviour>().Field("Tag", &WalkingControllerTags::Tag);
}

void WalkingController::Describe(TypeBuilder<WalkingController>& type) {
  type.Base<Behaviour>()
      .Field("_interactPercentage", &WalkingController::_interactPercentage)
      .Field("_maxPauseDuration", &WalkingController::_maxPauseDuration)
      .Field("_minPauseDuration", &WalkingController::_minPauseDuration)
      .Field("_delayValueUntilNextInteraction", &WalkingController::_delayValueUntilNextInteraction)
      .Field("CanWalk", &WalkingController::CanWalk)
      .Field("IsLocked", &WalkingController::IsLocked)
      .Field("_actor", &WalkingController::_actor, FromSelf | Required)
      .Field("_roamingSpeed", &WalkingController::_roamingSpeed)
      .Field("_bounds", &WalkingController::_bounds)
      .Field("_walker", &WalkingController::_walker, FromSelf | Required)
      .Field("_capsule", &WalkingController::_capsule, FromChildren | Required)
      .Property("IsInteracting", &WalkingController::IsInteracting)
      .Method("StopRoaming", &WalkingController::StopRoaming)
      .Property("IsWaitingUntilCarried", &WalkingController::IsWaitingUntilCarried)
      .Method("ActivateForceRun", &WalkingController::ActivateForceRun)
      .Method("DeactivateForceRun", &WalkingController::DeactivateForceRun)
      .Method("CancelAllMovementAndGoToSpecificDestination",
              [](WalkingController& walking, float x, float y) {
                walking.CancelAllMovementAndGoToSpecificDestination({x, y});
              })
      .Method("EndWalkingToSpecificDestination", &WalkingController::EndWalkingToSpecificDestination)
      .Method("TogglePathfindingVisibility", &WalkingController::TogglePathfindingVisibility)
      // For scenarios: it stays where it is put, but can still be carried.
      .Method("Stay", [](WalkingController& walking) {
        // The lock stops random walks only: StartRoamingToPosition does not look at it, so a
        // command still moves the pet.
        walking.IsLocked = true;
        walking.StopRoaming();
      });
}

void WalkingController::OnCreate() {
  // The scene may have no bounds either, which is why later code tests for null before it uses
  // them.
  if (!_bounds) _bounds = Scenes::FindComponent<WalkingBounds>();
  _walker->OnChangedWalkingState.Subscribe(this, &WalkingController::HandleWalkingState);
}

// A command outlives being disabled, so a pet that was carried off on its way sets out for the
// same point again. Otherwise it roams.
void WalkingController::OnEnable() {
  StopRoaming();
  _walker->SetEnabled(true);
  if (_isWalkingToSpecificDestination) {
    ReissueCommandedWalk();
  } else {
    StartRoaming();
  }
}

// Picks a target afresh, now that WalkingBounds has cut its area to the open room.
void WalkingController::OnFirstFrame() { StartRoaming(); }

void WalkingController::OnDisable() {
  // Carried, or taken by a station: whatever it waited for has come.
  _waitingUntilCarried = false;
  StopRoaming();
  _walker->SetEnabled(false);
}

void WalkingController::OnFrame() {
  if (_interactCounter < _delayValueUntilNextInteraction) {
    _interactCounter += Time::Delta();
  } else {
    _canInteract = true;
  }
  // A partner that is disabled during a greeting, for instance because it is carried off, ends the
  // pause early. The pending EndInteraction call is left in place and still restarts the needs.
  if (_interactionPause && _lastWalkingController && !_lastWalkingController->Enabled()) _interactionPause = false;
  if (IsHeldStill()) return;

  if (_isWalkingToSpecificDestination) {
    // At the point it waits, unless its arrival is still to be told: a walk that began there, under a finger, tells it
    // once it gets going.
    if (CheckIfWalkerIsRoaming() || (IsAtSpecificDestination() && !_arrivalDue)) return;
    // Not while walks are forbidden: reissued every frame, it would only stop again, and start its stop animation
    // over and over.
    if (CanWalk) ReissueCommandedWalk();
    return;
  }
  if (_actor->InSocket() || !CanWalk || _interactionPause || CheckIfWalkerIsRoaming() || _waiting) return;
  _waiting = _isRoaming = true;
  // Left set, it would make CheckIfWalkerIsRoaming raise onStopRoaming in every frame of the
  // pause.
  _shouldStop = false;
  CallLater(NextWalk, Random::Range(_minPauseDuration, _maxPauseDuration), [this] {
    // Cleared even if the walk is refused, so that it tries again.
    _waiting = false;
    StartRoaming();
  });
}

// Not a mere query: it brings _isRoaming in line with the walker and raises onStopRoaming when the
// pet no longer counts as roaming. If the walker has arrived by itself, walking is false and
// _isRoaming still true, so the stop is told here, and the next call returns early. A pending
// _shouldStop overrides a walker that still moves.
bool WalkingController::CheckIfWalkerIsRoaming() {
  const bool walking = _walker->IsWalking();
  if (walking == _isRoaming && !_shouldStop) return _isRoaming;
  _isRoaming = walking && !_shouldStop;
  if (!_isRoaming) onStopRoaming.Raise();
  return _isRoaming;
}

bool WalkingController::IsFacingLeft() const { return _actor->IsFacingLeft(); }

void WalkingController::StartRoaming() {
  if (IsLocked) return;
  IsRunning = false;
  _canJump = true;
  if (!CanWalk || _isWalkingToSpecificDestination) return;
  const Vec2 target = RandomPositionGen();
  SetOff(target, ShouldRunTo(target));
}

// For commands and for getting out of the way: it checks neither the lock nor a running command,
// and runs only when forced, never by chance.
void WalkingController::StartRoamingToPosition(Vec2 position) {
  IsRunning = false;
  _canJump = true;
  if (CanWalk) SetOff(position, _forceRun);
}

bool WalkingController::IsHeldStill() const {
  // Pressed, it stays under the finger until it is lifted or let go.
  return _waitingUntilCarried || _actor->UnderFinger();
}

// From here SetOff refuses every walk, until the pet is disabled or a new command clears the flag.
void WalkingController::WaitUntilCarried() {
  StopRoaming();
  _waitingUntilCarried = true;
}

void WalkingController::SetOff(Vec2 target, bool run) {
  if (IsHeldStill()) return;
  // A roaming walk still pending would otherwise fire during this one and replace its target.
  CancelCalls(NextWalk);
  _waiting = false;
  IsRunning = run;
  WalkingSpeed = _roamingSpeed * (run ? RunSpeedMultiplier : 1);
  // WalkingSpeed keeps the value without the base factor, while the walker gets the product, in
  // world units a second.
  _walker->WalkingSpeed = WalkingSpeed * RoamingBaseSpeed;
  _walker->StartWalking(target);
  _shouldStop = false;
  onStartRoaming.Raise();
}

// Stopping the walker runs HandleWalkingState at once, so an arrival that is due can be reported
// from in here. Callers that do not want that clear _arrivalDue first. onStopRoaming is raised
// even if the pet was standing.
void WalkingController::StopRoaming() {
  CancelCalls(NextWalk);
  _waiting = false;
  _walker->StopWalking();
  _shouldStop = true;
  onStopRoaming.Raise();
}

// _arrivalDue is cleared before the stop, since a pet already near the new point would otherwise
// report its arrival before it set out. Both flags are set at the end even if SetOff refused, so
// that OnFrame issues the walk again once the pet is free.
void WalkingController::CancelAllMovementAndGoToSpecificDestination(Vec2 position) {
  _waitingUntilCarried = false;
  _arrivalDue = false;
  _specificDestination = position;
  StopRoaming();
  StartRoamingToPosition(position);
  _isWalkingToSpecificDestination = _arrivalDue = true;
}

void WalkingController::ReissueCommandedWalk() {
  // An arrival is reported once: a pet that is still where it arrived is not reported again.
  const bool reported = !_arrivalDue && IsAtSpecificDestination();
  CancelAllMovementAndGoToSpecificDestination(_specificDestination);
  if (reported) _arrivalDue = false;
}

void WalkingController::EndWalkingToSpecificDestination() {
  // Cleared before the stop, which could otherwise report an arrival for a command that has just
  // been ended.
  _isWalkingToSpecificDestination = _arrivalDue = false;
  StopRoaming();
}

bool WalkingController::IsAtSpecificDestination() const {
  return glm::distance(Position(), _specificDestination) <= DistanceThreshold;
}

// Hears each stop of the walker, whatever its cause, and takes it for an arrival only if one is
// due and the pet is close enough. The flag is cleared before the event, so that a listener can
// stop the pet without a second report, or give a new command whose flag then stays set.
void WalkingController::HandleWalkingState(bool walking) {
  if (walking || !_arrivalDue || !IsAtSpecificDestination()) return;
  _arrivalDue = false;
  OnReachedSpecificDestination.Raise(*_actor);
  onStopRoaming.Raise();
}

// Used for random walks. A short one is walked even when running is forced.
bool WalkingController::ShouldRunTo(Vec2 target) const {
  if (glm::distance(Position(), target) < MinimumDistanceForRunning) return false;
  return _forceRun || Random::Range(0, 100) <= ProbabilityToRun;
}

// Sweeps the capsule sideways and returns the first hit that blocks, which relies on the hits
// coming nearest first. Jump, Socket and Null colliders are passed over.
std::optional<float> WalkingController::NearestHit(float direction) const {
  for (const CastHit& hit : _capsule->Cast({direction, 0}, LayerMask::Of({WalkingControllerLayer}), RayCastLength)) {
    const Tags tag = TagOf(*hit.collider).value_or(Tags::Obstacle);
    if (tag == Tags::Character || tag == Tags::Obstacle) return hit.distance;
  }
  return std::nullopt;
}

// Needs bounds. Equal ends fix x and leave only the height to chance, which StepAside makes use
// of.
Vec2 WalkingController::RandomPoint(float fromX, float toX) const {
  const Bounds& area = _bounds->WalkBounds();
  const float x = Random::Range(fromX, toX);
  return {x, Random::Range(area.Min().y, area.Max().y)};
}

Vec2 WalkingController::RandomPointTowards(float direction) const {
  const Bounds& area = _bounds->WalkBounds();
  return RandomPoint(Position().x, direction < 0 ? area.Min().x : area.Max().x);
}

// Blocked on both sides, the pet keeps its height and goes as far as the farther hit: with 3 free
// on the left and 1 on the right, it goes 3 to the left. Blocked on one side, it picks a point on
// the other, and with both sides free, one anywhere in the area. Only the last two cases need
// bounds.
Vec2 WalkingController::RandomPositionGen() const {
  const std::optional<float> left = NearestHit(-1), right = NearestHit(1);
  if (left && right) {
    // Towards the farther of the two; only when the left is not the farther do the two count as level, and then it
    // goes right, a little past the nearer.
    if (*left > *right) return Position() - Vec2(*left, 0);
    if (std::abs(*left - *right) < EqualDistanceTolerance) {
      return Position() + Vec2(*left + SmallPositionToleranceDifference, 0);
    }
    return Position() + Vec2(*right, 0);
  }
  if (!_bounds) {
    Log::Warning("{} No direction to move and no bounds defined!", GetType().ShortName());
    return {0, 0};
  }
  if (left || right) return RandomPointTowards(left ? 1 : -1);
  return RandomPoint(_bounds->WalkBounds().Min().x, _bounds->WalkBounds().Max().x);
}

// Gives a direction along x: for a thing at 5 and a pet at 3 the result is -1, to the left.
float WalkingController::AwayFrom(const Component& thing) const {
  return -Sign(thing.GetTransform().Position().x - Position().x);
}

void WalkingController::OnTriggerEnter(Collider& other) {
  const std::optional<Tags> tag = TagOf(other);
  // Comes before the return below, which would skip it for a pet in a socket.
  if (tag == Tags::Socket && _isRoaming && _actor->InSocket()) StopRoaming();
  if (_actor->InSocket() || _interactionPause) return;

  if (tag == Tags::Jump && IsFlying()) {
    BounceOff();
  } else if (tag == Tags::Obstacle && !_actor->InAir()) {
    StopRoaming();
    if (_bounds) StartRoamingToPosition(RandomPointTowards(AwayFrom(other)));
  } else if (tag == Tags::Character) {
    const auto partner = other.GetComponentInParent<WalkingController>();
    if (partner && !partner->_actor->InSocket()) MeetCharacter(*partner);
  }
}

// Frees a pet from an overlap that entering did not resolve, a little in each call.
void WalkingController::OnTriggerStay(Collider& other) {
  if (!Enabled() || !_actor->IsOnFloor() || IsHeldStill() || _interactionPause) return;
  const std::optional<Tags> tag = TagOf(other);
  if (tag == Tags::Obstacle) {
    const float away = AwayFrom(other);
    GetTransform().Translate({away * RemoveFromRestrictedTimeSpeedMultiplier * Time::Delta(), 0, 0});
    const Bounds own = _capsule->GetBounds();
    const float edge = away < 0 ? own.Min().x : own.Max().x;
    // Aims just beyond the pet's own leading edge. The target is set anew while the contact lasts,
    // so it moves along with the pet.
    StartRoamingToPosition(WithinArea({edge + away * SmallPositionToleranceDifference, Position().y}));
  } else if (tag == Tags::Character) {
    const auto partner = other.GetComponentInParent<WalkingController>();
    if (!partner || partner->_actor->InSocket()) return;
    // One unit a second: a frame of 0.02 seconds gives a step of 0.02. The move below is no longer
    // than this step, so a pet outside the area drifts back instead of jumping to the edge.
    const Vec2 step = Normalized(Position() - partner->Position()) * PartingSpeed * Time::Delta();
    // A crowd must not push anyone off the floor.
    GetTransform().SetPosition(MoveTowards(Position(), WithinArea(Position() + step), glm::length(step)));
    partner->RestartCooldown();
    RestartCooldown();
    // It may bounce again only after the next call that starts a walk.
    _canJump = false;
  }
}

Vec2 WalkingController::WithinArea(Vec2 point) const {
  return _bounds ? Vec2(_bounds->WalkBounds().ClosestPoint(ToVec3(point))) : point;
}

// A pet in the hand is off the floor too, but must not bounce.
bool WalkingController::IsFlying() const { return _actor->InAir() && !_actor->InHand(); }

void WalkingController::MeetCharacter(WalkingController& other) {
  if (IsFlying()) {
    BounceOff();
    other.RestartCooldown();
  } else if (Random::Value() * 100 <= _interactPercentage && _canInteract) {
    StopRoaming();
    TryInteraction(other);
  } else {
    StepAside(other);
  }
}

// Goes as far as the first hit on the far side, or a fixed distance if there is none. With too
// little room, or a target outside the area, it just stands, and OnFrame picks the next walk.
void WalkingController::StepAside(const WalkingController& other) {
  StopRoaming();
  if (!_bounds) return;
  const float away = AwayFrom(other);
  const float room = NearestHit(away).value_or(RoamingPositionDifference);
  if (room <= DistanceThreshold) return;
  const float x = Position().x + away * room;
  const Bounds& area = _bounds->WalkBounds();
  if (x > area.Min().x && x < area.Max().x) StartRoamingToPosition(RandomPoint(x, x));
}

void WalkingController::BounceOff() {
  StopRoaming();
  // The exchange allows one jump for each time that a walk re-arms it, however many contacts
  // follow.
  if (std::exchange(_canJump, false)) {
    Rigidbody& body = *_actor->GetRigidbody();
    // A kinematic body ignores forces. The velocity is zeroed as well, so that the jump does not
    // depend on how fast the pet was falling.
    body.SetIsKinematic(false);
    body.SetVelocity({0, 0});
    body.AddForce({JumpForceX, JumpForceY});
  }
  RestartCooldown();
}

void WalkingController::RestartCooldown() {
  _canInteract = false;
  _interactCounter = 0;
}

// Does not greet the same partner twice running: another has to come between. Both pets are set up
// in one go with this pet's greeting, so they play the same type and their pauses last equally
// long.
void WalkingController::TryInteraction(WalkingController& other) {
  if (_lastWalkingController == &other || !_actor->IsFaceToFaceWith(*other._actor, FacingMaxX, FacingMaxY)) return;
  const auto* greeting = _actor->Info->CurrentForm().EvolutionAnimationInfo->GetInteractionAnimationModule();
  if (!greeting) return;
  for (const auto& [self, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
    self->_lastWalkingController = partner;
    self->RestartCooldown();
    self->StopRoaming();
    self->_interactionPause = true;
    self->CallLater("EndInteraction", greeting->Asset.Duration(), &WalkingController::EndInteraction);
    // Set after StopRoaming, whose event starts the stop animation that would otherwise replace
    // the greeting.
    self->_actor->GetActorAnimator()->SetState(greeting->Type);
    self->_actor->GetActorStates()->StopSwitchingStates();
  }
}

void WalkingController::EndInteraction() {
  _interactionPause = false;
  // A station that has taken the pet meanwhile is serving the need that it had.
  if (!_actor->InSocket()) _actor->GetActorStates()->StartSwitchingRandomStates();
}

}  // namespace Game
