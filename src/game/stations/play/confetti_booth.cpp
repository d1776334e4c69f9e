/*
 * Floats a pet on a chain of socket tweens while a moving blower trigger kicks confetti balls
 * upwards. ActorFloat starts one rise, counts it in _idleJumps and hangs its own next call on the
 * rise's completion. A tap clears the count and asks for a flip, so the stay ends after a run of
 * rises without a tap, when DiscardActor opens the booth and throws the pet out a second later.
 * _floating tells the removal handler whether that ending has already been played. Balls that
 * leave the booth are replaced at once.
 */
#include "game/stations/play/confetti_booth.h"

#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ConfettiBall, "ConfettiBall");
REGISTER_TYPE(ConfettiBooth, "ConfettiBooth");

void ConfettiBall::Describe(TypeBuilder<ConfettiBall>& type) {
  type.Base<LooseBall>()
      .Field("_rigidBody", &ConfettiBall::_rigidBody, FromChildren | Required)
      .Field("_shadowSortingGroup", &ConfettiBall::_shadowSortingGroup)
      .Field("_inAirYLimit", &ConfettiBall::_inAirYLimit)
      .Field("_shadowOffsetInBooth", &ConfettiBall::_shadowOffsetInBooth)
      .Field("ForceRange", &ConfettiBall::ForceRange);
}

void ConfettiBall::OnFrame() {
  Framework::SortingGroupExtensions::SortByYPosition(*_sortingGroup);
  UpdateShadow();
}

void ConfettiBall::UpdateShadow() {
  if (!_shadowSortingGroup) return;
  Transform& shadow = _shadowRenderer->GetTransform();
  const Vec3 ball = _spriteRenderer->GetTransform().Position();
  // A ball in the air has its shadow at the lowest order and at the height it already had; only x
  // follows the ball.
  _shadowSortingGroup->SetSortingOrder(MinSortingOrder);
  Vec3 place(ball.x, shadow.Position().y, shadow.Position().z);
  if (ball.y < _inAirYLimit) {
    // Low in the booth the shadow sits right behind its ball: at order 40 it gets 39, and with the
    // ball at height 1 and an offset of 0.2 it lies at 0.8.
    _shadowSortingGroup->SetSortingOrder(_sortingGroup->SortingOrder() - 1);
    place.y = ball.y - _shadowOffsetInBooth;
  }
  shadow.SetPosition(place);
  shadow.SetAngle(0);
}

// Only the blower kicks: the booth's other areas (its inside, its seat, its glass) are triggers too.
void ConfettiBall::OnTriggerEnter(Collider& other) {
  if (const auto booth = other.GetComponentInParent<ConfettiBooth>(); booth && booth->IsBlower(other)) AddForceToBall();
}

void ConfettiBall::AddForceToBall() {
  // An impulse changes the speed at once, whatever the length of the step, which suits a kick
  // given once on entry.
  _rigidBody->AddForce({0, Chance().Range(ForceRange.x, ForceRange.y)}, ForceMode::Impulse);
}

void ConfettiBooth::Describe(TypeBuilder<ConfettiBooth>& type) {
  using Self = ConfettiBooth;
  type.Base<Interactable>()
      .Field("_clickable", &Self::_clickable, FromChildren | Required)
      .Field("_triggerCollider", &Self::_triggerCollider, Required)
      .Field("_colliderMovementAnimationCurve", &Self::_colliderMovementAnimationCurve)
      .Field("_confettiBoothSound", &Self::_confettiBoothSound)
      .Field("_ballsParent", &Self::_ballsParent, Required)
      .Field("_ballTemplate", &Self::_ballTemplate, Required)
      .Field("_minBallsInBooth", &Self::_minBallsInBooth)
      .Field("_ballSpawnPoints", &Self::_ballSpawnPoints)
      .Field("_idleJumpCount", &Self::_idleJumpCount)
      .Field("_backSkeleton", &Self::_backSkeleton)
      .Field("_openCloseBackAnimation", &Self::_openCloseBackAnimation)
      .Field("_frontSkeleton", &Self::_frontSkeleton)
      .Field("_openCloseFrontAnimation", &Self::_openCloseFrontAnimation)
      .Field("_shadowParent", &Self::_shadowParent, Required)
      .Field("_receiveData", &Self::_receiveData)
      .Field("_jumpingCurve", &Self::_jumpingCurve)
      .Field("_halfFlippingCurve", &Self::_halfFlippingCurve)
      .Field("_jumpingHeight", &Self::_jumpingHeight)
      .Field("_jumpingDuration", &Self::_jumpingDuration)
      .Field("_flippingHeight", &Self::_flippingHeight)
      .Field("_flippingDuration", &Self::_flippingDuration)
      .Property("BallsCount", &Self::BallsCount)
      .Property("IdleJumps", &Self::IdleJumps)
      .Property("IsFloating", &Self::IsFloating);
}

void ConfettiBooth::OnFirstFrame() {
  Interactable::OnFirstFrame();
  GetSocket()->receiveData = _receiveData;
  _clickable->onPointerTap.Subscribe(this, &ConfettiBooth::OnPointerTap);
  _clickable->GetGameObject().SetActive(false);
  _triggerCollider->SetEnabled(false);
  PlayOpenBoothAnimation();
  // SpawnBall draws an index into this list, so it must hold at least one point.
  if (_ballSpawnPoints.empty()) _ballSpawnPoints.emplace_back(0);
}

void ConfettiBooth::OnEnable() { CallLater("SpawnBalls", SpawnBallsDelay, &ConfettiBooth::SpawnBalls); }

void ConfettiBooth::OnDisable() { CancelCalls("SpawnBalls"); }

void ConfettiBooth::OnDestroy() {
  if (_clickable) _clickable->onPointerTap.Unsubscribe(this, &ConfettiBooth::OnPointerTap);
  // The blower's move is finished before the booth goes, so that no tween is left to drive its
  // transform.
  if (_triggerCollider) Tweens::Complete(_triggerCollider->GetTransform());
}

void ConfettiBooth::PlayOpenBoothAnimation() {
  // Both halves move or neither does: one missing skeleton or animation skips the whole step.
  if (!_backSkeleton || !_frontSkeleton || !_openCloseBackAnimation || !_openCloseFrontAnimation) return;
  for (const auto& [skeleton, animation] :
       {std::pair(_backSkeleton, &_openCloseBackAnimation), {_frontSkeleton, &_openCloseFrontAnimation}}) {
    // One clip holds both movements. Opening plays its first part and stops at this point, while
    // closing starts from a later setting and runs to the end.
    skeleton->Play(0, *animation, false)->end = StopOpenBoothAnimationPoint;
  }
}

void ConfettiBooth::PlayCloseBoothAnimation() {
  if (!_backSkeleton || !_frontSkeleton || !_openCloseBackAnimation || !_openCloseFrontAnimation) return;
  for (const auto& [skeleton, animation] :
       {std::pair(_backSkeleton, &_openCloseBackAnimation), {_frontSkeleton, &_openCloseFrontAnimation}}) {
    skeleton->Play(0, *animation, false)->start = StartCloseBoothAnimationPoint;
  }
}

void ConfettiBooth::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  actor.GetActorStates()->StopSwitchingStates();
  actor.BlockChangeFacingDirection = true;
  if (const auto group = actor.GetComponent<SortingGroup>()) {
    Framework::SortingGroupExtensions::SortByYPosition(*group, actor.GetTransform(), 2);
  }
  _triggerCollider->SetEnabled(true);
  _clickable->GetGameObject().SetActive(true);
  PlayCloseBoothAnimation();
  // Cleared before ActorFloat, which counts its first rise at once; a count left from the last pet
  // would shorten this stay.
  _idleJumps = 0;
  ActorFloat();
  MoveTriggerCollider();
  if (_confettiBoothSound) {
    if (_confettiBoothSoundController) _confettiBoothSoundController->Stop();
    _confettiBoothSoundController = PlayUnmuted(_confettiBoothSound);
  }
  RequestInterstitial();
}

void ConfettiBooth::ActorFloat() {
  // A tween still moving the pet itself would add to the motion of the socket that carries it.
  if (const Ref<Actor> actor = Occupant()) Tweens::Kill(actor->GetTransform());
  Transform& socket = GetSocket()->GetTransform();
  _floating = true;
  // Read before the exchange below clears the flag, since height and duration both depend on it.
  const bool flip = _readyToFlip;
  const float duration = flip ? _flippingDuration : _jumpingDuration;
  Tween rise = Tweens::LocalMoveY(socket, flip ? _flippingHeight : _jumpingHeight, duration).SetEase(_jumpingCurve);
  ++_idleJumps;
  if (std::exchange(_readyToFlip, false)) FlipSocket(_flippingDuration, _halfFlippingCurve);
  // The count includes the rise just started. With a limit of 3, three rises play, and the fourth
  // call kills its own tween and ends the stay.
  if (_idleJumps > _idleJumpCount) {
    rise.Kill();
    if (const Ref<Actor> actor = Occupant()) actor->GetActorAnimator()->SetState(ActorAnimationType::Idle);
    // Clears _floating ahead of the throw, so the removal handler does not open the booth a second
    // time.
    ResetSocket();
    DiscardActor();
    return;
  }
  // The chain hangs on this tween alone, so killing the socket's tweens in ResetSocket breaks it.
  rise.OnComplete(this, &ConfettiBooth::ActorFloat);
}

void ConfettiBooth::OnPointerTap() {
  MoveTriggerCollider();
  StartSparklesParticleSystem();
  Reschedule("StopSparklesParticleSystem", SparklesParticleSystemDuration, &ConfettiBooth::StopSparklesParticleSystem);
  // The flip waits for the next rise, and several taps within one rise give a single flip. With a
  // limit of 3, the pet gets three more rises after the current one.
  _readyToFlip = true;
  _idleJumps = 0;
}

void ConfettiBooth::MoveTriggerCollider() {
  Transform& blower = _triggerCollider->GetTransform();
  // The new target is measured from the blower's present position. Finishing the running move
  // first keeps quick taps from measuring it from somewhere halfway.
  Tweens::Complete(blower);
  Tweens::LocalMoveY(blower, blower.LocalPosition().y + TriggerColliderMovementOffset, TriggerColliderMovementDuration)
      .SetEase(_colliderMovementAnimationCurve);
}

void ConfettiBooth::ResetSocket() {
  Transform& socket = GetSocket()->GetTransform();
  // Killed before the position is set, or the tween would overwrite it on its next update.
  Tweens::Kill(socket);
  socket.SetLocalPosition(Vec3(0));
  socket.SetLocalAngle(0);
  _floating = false;
}

void ConfettiBooth::DiscardActor() {
  PlayOpenBoothAnimation();
  // Taps are shut off for the second before the throw, as one would move the blower and set a flip
  // for a float that has ended.
  _clickable->GetGameObject().SetActive(false);
  ThrowOutAfter(1);
}

void ConfettiBooth::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  actor.BlockChangeFacingDirection = false;
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  _triggerCollider->SetEnabled(false);
  _clickable->GetGameObject().SetActive(false);
  Tweens::Kill(actor.GetTransform());
  if (const Ref<SoundController> sound = std::exchange(_confettiBoothSoundController, nullptr)) sound->Stop();
  // The floats stop with the stay, and the throw still pending is cancelled with it (the base does that): a pet let
  // in soon after gets a chain and a stay of its own.
  if (_floating) {
    // Reached when the pet leaves in mid-float. After a normal ending the socket has been reset
    // and the booth opened already.
    ResetSocket();
    PlayOpenBoothAnimation();
  }
  // A tap meant for this pet must not flip the next one on its first rise.
  _readyToFlip = false;
}

void ConfettiBooth::SpawnBalls() {
  while (BallsCount() < _minBallsInBooth) SpawnBall();
}

void ConfettiBooth::SpawnBall() {
  const Ref<GameObject> root = Instantiate(*_ballTemplate, _ballsParent.Get());
  Ref<ConfettiBall> ball = root->GetComponent<ConfettiBall>();
  // The ball component may sit on the template's root or on a child of it.
  if (!ball) ball = root->GetComponentInChildren<ConfettiBall>();
  if (!ball) return Log::Error("{} has no confetti ball in its template", Name());
  const int spot = LooseBall::Chance().Range(0, static_cast<int>(_ballSpawnPoints.size()));
  ball->GetTransform().SetLocalPosition(_ballSpawnPoints[spot]);
  ball->OnInsideChanged.Subscribe(this, &ConfettiBooth::UnspawnBall);
  // The whole instantiated object is recorded as the parent, which matters when the ball is only a
  // child inside it.
  ball->Parent = &root->GetTransform();
  _balls.push_back(ball);
}

void ConfettiBooth::UnspawnBall(LooseBall& ball) {
  const auto listed = std::find_if(_balls.begin(), _balls.end(), [&](const auto& b) { return b.Get() == &ball; });
  // The event comes for entering as well as leaving, and only a listed ball that is now outside
  // goes on.
  if (listed == _balls.end() || ball.IsInside()) return;
  ball.OnInsideChanged.Unsubscribe(this, &ConfettiBooth::UnspawnBall);
  _balls.erase(listed);
  // Has to follow the erase: with 10 wanted, the count must already read 9 for the loop to add
  // one.
  SpawnBalls();
}

}  // namespace Game
