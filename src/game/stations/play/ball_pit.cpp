/*
 * Keeps a pit stocked with physics balls and takes a pet through a timed swim among them. OnFrame
 * tops up the balls on a timer, and UnspawnBall drops a ball from the count once it is outside. On
 * arrival Prepare starts the Animation routine, which moves the socket rather than the pet and
 * pushes nearby balls through ExplodeBalls. The socket's transform is shared by the tweens, the
 * centre of the pushes and the reset on removal, so Unprepare has to stop the first before the
 * last.
 */
#include "game/stations/play/ball_pit.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "game/actors/actor.h"
#include "game/actors/actor_shadow.h"
#include "game/actors/animation/actor_animator.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(BallpitBall, "BallpitBall");
REGISTER_TYPE(BallpitVolume, "BallpitVolume");
REGISTER_TYPE(Ballpit, "Ballpit");

namespace {

/// Below this a ball has fallen out of the world; above that it stops climbing.
constexpr float LowestY = -10, HighestY = 20;
constexpr float ShadowRayLength = 10;

}  // namespace

void BallpitBall::Describe(TypeBuilder<BallpitBall>& type) {
  type.Base<LooseBall>()
      .Field("_ballBouncingOutSound", &BallpitBall::_ballBouncingOutSound)
      .Field("_audioMixerGroup", &BallpitBall::_audioMixerGroup)
      .Field("_collider", &BallpitBall::_collider, FromSelf | Required)
      .Field("_raycastMask", &BallpitBall::_raycastMask);
}

void BallpitBall::OnFrame() {
  if (IsInside()) return FollowInside(ShadowOffsetInPit);
  UpdateOutsideThePit();
}

void BallpitBall::UpdateOutsideThePit() {
  const Vec3 position = GetTransform().Position();
  if (position.y < LowestY) return Destroy(&GetGameObject());
  if (position.y > HighestY) {
    // Only the vertical speed is cleared; the ball keeps drifting sideways.
    if (const auto body = _collider->AttachedRigidbody()) body->SetVelocity({body->Velocity().x, 0});
  }
  UpdateShadowOutsideOfThePit();
}

// Puts the shadow on the first hit below the ball, at most ten units down. With no hit in reach
// the loop leaves the shadow's position alone.
void BallpitBall::UpdateShadowOutsideOfThePit() {
  Transform& shadow = _shadowRenderer->GetTransform();
  const ContactFilter solid(_raycastMask, Triggers::Skip);
  for (const CastHit& hit : Physics::Raycast(GetTransform().Position(), {0, -1}, ShadowRayLength, solid)) {
    // The ray starts at the ball's own position, so its own collider can be among the hits.
    if (hit.collider == _collider) continue;
    shadow.SetPosition(Vec3(hit.point, 0));
    break;
  }
  shadow.SetAngle(0);
  // The ball sorts by the shadow's height on the ground and not by its own, so a bounce does not
  // change what it is drawn in front of.
  Framework::SortingGroupExtensions::SortByYPosition(*_sortingGroup, shadow);
}

void BallpitBall::OnCollisionEnter(const Collision&) {
  if (!IsInside() && _ballBouncingOutSound) _ballBouncingOutSound->Play(GetTransform(), _audioMixerGroup);
}

void BallpitBall::SetCollisionIgnore(Collider& other) {
  // One ignored collider is remembered at a time, so the old pair is restored before the field is
  // overwritten. A second push also restarts the wait: pushes at 0 and 0.2 seconds let the ball
  // through until 0.5.
  UnsetCollisionIgnore();
  _ignoredCollider = &other;
  Physics::IgnoreCollision(*_collider, other);
  CallLater("UnsetCollisionIgnore", IgnoreSeconds, &BallpitBall::UnsetCollisionIgnore);
}

void BallpitBall::UnsetCollisionIgnore() {
  CancelCalls("UnsetCollisionIgnore");
  // The field is emptied as it is read, so a further call finds nothing to restore.
  if (const Ref<Collider> other = std::exchange(_ignoredCollider, nullptr)) {
    Physics::IgnoreCollision(*_collider, *other, false);
  }
}

void BallpitVolume::Describe(TypeBuilder<BallpitVolume>& type) { type.Base<LooseBallVolume>(); }

void Ballpit::Waypoint::Describe(TypeBuilder<Waypoint>& type) {
  type.Field("Time", &Waypoint::Time).Field("Position", &Waypoint::Position).Field("Jump", &Waypoint::Jump);
}

void Ballpit::Describe(TypeBuilder<Ballpit>& type) {
  type.Base<Interactable>()
      .Field("_ballTemplate", &Ballpit::_ballTemplate, Required)
      .Field("_ballParent", &Ballpit::_ballParent, Required)
      .Field("_layerMask", &Ballpit::_layerMask)
      .Field("_ballpitSound", &Ballpit::_ballpitSound)
      .Field("_minBallsInPit", &Ballpit::_minBallsInPit)
      .Field("_ballsCheckInterval", &Ballpit::_ballsCheckInterval)
      .Field("_ballsMaxSpawnCount", &Ballpit::_ballsMaxSpawnCount)
      .Field("_ballSpawnPoints", &Ballpit::_ballSpawnPoints)
      .Field("_actorCollider", &Ballpit::_actorCollider, Required)
      .Field("_edgeDistance", &Ballpit::_edgeDistance)
      .Field("_waypointsToVisit", &Ballpit::_waypointsToVisit)
      .Field("_waypoints", &Ballpit::_waypoints)
      .Field("_jumpingHeight", &Ballpit::_jumpingHeight)
      .Field("_jupingDuration", &Ballpit::_jumpingDuration)
      .Field("_jumpingCurve", &Ballpit::_jumpingCurve)
      .Field("_explosionRadius", &Ballpit::_explosionRadius)
      .Field("_explosionStrengthX", &Ballpit::_explosionStrengthX)
      .Field("_explosionStrengthY", &Ballpit::_explosionStrengthY)
      .Field("_smallerExplosion", &Ballpit::_smallerExplosion)
      .Property("BallsCount", &Ballpit::BallsCount)
      .Property("IsSwimming", &Ballpit::IsSwimming);
}

void Ballpit::OnCreate() {
  _actorCollider->SetEnabled(false);
  // A starting value only; the reception handler replaces it with the height of the pet that comes
  // in.
  _actorY = _actorCollider->GetTransform().Position().y;
  Transform& socket = GetSocket()->GetTransform();
  _socketStartingPosition = socket.LocalPosition();
  if (const auto group = socket.GetComponent<SortingGroup>())
    Framework::SortingGroupExtensions::SortByYPosition(*group);
  // SelectWaypoint indexes this list without a check, so an empty one gets a default stop: one
  // second, at the centre, no jump.
  if (_waypoints.empty()) _waypoints.push_back({});
  if (_ballSpawnPoints.empty()) _ballSpawnPoints.emplace_back(0);
}

void Ballpit::OnEnable() { CallLater("SpawnBalls", SpawnBallsDelay, &Ballpit::SpawnBalls); }

void Ballpit::OnDisable() { CancelCalls("SpawnBalls"); }

void Ballpit::OnDestroy() { Tweens::Kill(GetSocket()->GetTransform()); }

void Ballpit::OnFrame() {
  if ((_timer += Time::Delta()) >= _ballsCheckInterval) {
    // The overshoot is dropped and not carried over: a timer that reaches 0.53 starts again from
    // 0.
    _timer = 0;
    SpawnBallIfNeeded();
  }
  if (const Ref<Actor> actor = Occupant(); actor && actor->InSocket()) {
    // The base follows the pet sideways but keeps the height stored on arrival, so a jump lifts
    // the pet and leaves its base behind.
    actor->Base()->SetPosition(Vec3(actor->GetTransform().Position().x, _actorY, 0));
  }
}

void Ballpit::SpawnBalls() {
  while (BallsCount() < _minBallsInPit) SpawnBall();
}

void Ballpit::SpawnBallIfNeeded() {
  // With 25 wanted, 12 present and at most 5 a check, three checks add 5, 5 and 3. A surplus makes
  // this negative and the loop does not run.
  const int missing = _minBallsInPit - BallsCount();
  for (int i = 0; i < std::min(missing, _ballsMaxSpawnCount); ++i) SpawnBall();
}

void Ballpit::SpawnBall() {
  const Ref<BallpitBall> ball = Instantiate(*_ballTemplate, _ballParent.Get());
  // The draw serves directly as an index, which is why OnCreate makes sure that there is at least
  // one spawn point.
  const int spot = LooseBall::Chance().Range(0, static_cast<int>(_ballSpawnPoints.size()));
  ball->GetTransform().SetLocalPosition(_ballSpawnPoints[spot]);
  ball->OnInsideChanged.Subscribe(this, &Ballpit::UnspawnBall);
  ball->Parent = _ballParent;
  // A ball counts from the moment it is spawned, before it has reported being inside, so the spawn
  // loops see their own progress.
  _balls.push_back(ball);
}

void Ballpit::UnspawnBall(LooseBall& ball) {
  const auto listed = std::find_if(_balls.begin(), _balls.end(), [&](const auto& b) { return b.Get() == &ball; });
  // The event also comes when a ball goes in, which must not remove it. Once dropped, a ball is
  // not listed again, even if it falls back in.
  if (listed == _balls.end() || ball.IsInside()) return;
  ball.OnInsideChanged.Unsubscribe(this, &Ballpit::UnspawnBall);
  _balls.erase(listed);
}

void Ballpit::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  _actorY = actor.GetTransform().Position().y;
  if (const Ref<ActorShadow> shadow = ActorShadow::GetShadow(actor)) {
    Transform& place = shadow->GetTransform();
    // Under the pit's transform the shadow does not rise with the pet when it jumps.
    place.SetParent(GetTransform());
    place.SetPosition(Vec3(place.Position().x, _actorY, place.Position().z));
  }
  Prepare();
  if (_ballpitSound) {
    if (_ballpitSoundController) _ballpitSoundController->Stop();
    _ballpitSoundController = PlayUnmuted(_ballpitSound);
  }
  RequestInterstitial();
}

void Ballpit::Prepare() {
  // Two routines would pull the same socket to different waypoints.
  if (_swimRoutine.IsRunning()) return Log::Error("The swim of the ball pit {} is already running", Name());
  _actorCollider->SetEnabled(true);
  Tweens::Kill(GetSocket()->GetTransform());
  _swimRoutine = StartRoutine(Animation());
}

void Ballpit::Unprepare() {
  // Tweens run on their own once started, so stopping the routine is not enough: one left alive
  // would move the socket again after the removal handler has put it back.
  Tweens::Kill(GetSocket()->GetTransform());
  _actorCollider->SetEnabled(false);
  _swimRoutine.Stop();
  _swimRoutine = {};
}

// With the default ten stops of one second and no jumps, a swim lasts eleven seconds, the closing
// wait included; a jump adds its own duration.
Routine Ballpit::Animation() {
  Transform& socket = GetSocket()->GetTransform();
  ExplodeBalls(_smallerExplosion);
  // Points into _waypoints, so that list must not change during a swim.
  const Waypoint* previous = nullptr;
  for (int i = 0; i < _waypointsToVisit; ++i) {
    const Waypoint& waypoint = SelectWaypoint(previous);
    // A Position of -1 with an edge distance of 3 sends the socket to local x = -3. The routine
    // does not wait on the tween itself, so the wait below has to use the same time.
    Tweens::LocalMoveX(socket, waypoint.Position * _edgeDistance, waypoint.Time);
    co_await Seconds(waypoint.Time);
    // The last two stops do not jump: of ten, only those with i from 0 to 7 can.
    if (waypoint.Jump && i < _waypointsToVisit - 2) {
      ExplodeBalls(_smallerExplosion);
      Tweens::LocalMoveY(socket, _jumpingHeight, _jumpingDuration).SetEase(_jumpingCurve);
      co_await Seconds(_jumpingDuration);
      ExplodeBalls(1);
    }
    previous = &waypoint;
  }
  // The handle stays set through this last wait, so that a pet taken out now stops the throw with the routine;
  // otherwise the throw would fall on the next pet to come in.
  co_await Seconds(1);
  ThrowActorOutFromInteractable();
}

const Ballpit::Waypoint& Ballpit::SelectWaypoint(const Waypoint* previous) const {
  const int count = static_cast<int>(_waypoints.size());
  for (int draw = 0; draw < 10; ++draw) {
    const Waypoint& waypoint = _waypoints[Random::Range(0, count)];
    // Compares addresses, so two stops with equal values still count as different. With a single
    // waypoint the ten draws all repeat it, and the fallback below returns it again.
    if (&waypoint != previous) return waypoint;
  }
  return previous ? *previous : _waypoints.front();
}

void Ballpit::ExplodeBalls(float strengthMultiplier) {
  const Vec2 centre = GetSocket()->GetTransform().Position();
  for (const Ref<Collider>& collider : Physics::OverlapCircle(centre, _explosionRadius, ContactFilter(_layerMask))) {
    const Ref<Rigidbody> body = collider->AttachedRigidbody();
    if (!body) continue;
    // How many balls lie in reach follows the physics, which may part in its last digits between processors: their
    // pushes draw from the balls' own chance and leave the game's draws alone.
    const float fx = LooseBall::Chance().Range(_explosionStrengthX.x, _explosionStrengthX.y);
    const float fy = LooseBall::Chance().Range(_explosionStrengthY.x, _explosionStrengthY.y);
    // The push fades with distance: at a quarter of the radius a ball gets three quarters of the
    // force. A collider can touch the circle while its body's position lies outside, and without
    // the clamp the negative factor would pull that ball inwards.
    const float t = std::clamp(glm::distance(body->Position(), centre) / _explosionRadius, 0.0f, 1.0f);
    // Looked up after the two draws, so bodies that are not balls use up draws too; moving this
    // check would change the sequence for the balls that follow.
    const Ref<BallpitBall> ball = body->GetComponent<BallpitBall>();
    if (!ball) continue;
    // Without this the pushed ball would knock against the swimmer's collider on its way out.
    ball->SetCollisionIgnore(*_actorCollider);
    body->AddForce(Vec2(fx, fy) * (1 - t) * strengthMultiplier);
  }
}

void Ballpit::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  Unprepare();
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  if (const Ref<SoundController> sound = std::exchange(_ballpitSoundController, nullptr)) sound->Stop();
  GetSocket()->GetTransform().SetLocalPosition(_socketStartingPosition);
}

}  // namespace Game
