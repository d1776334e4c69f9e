/*
 * Runs two toys that hold one pet each: a belt that taps speed up and a hinged horse that taps
 * push. For both, receiving a pet stops its state switching, fixes its facing, opens the tap
 * controls and starts a timer that puts it off; each tap restarts that timer. Too many taps fling
 * the pet from the belt, while on the horse the hinge speed, checked every frame, decides the
 * fall. The removal handlers undo what the receive handlers set up, so a change to one needs its
 * counterpart in the other.
 */
#include "game/stations/play/exercise.h"

#include "engine/tween/tweens.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(TreadMill, "TreadMill");
REGISTER_TYPE(RockingHorse, "RockingHorse");

namespace {

// Names the pending call that ends the sparkles. Both toys reschedule under it, so quick taps keep
// one burst going instead of letting an earlier tap's timer cut it short.
constexpr std::string_view StopSparkles = "StopSparklesParticleSystem";

}  // namespace

void TreadMill::Describe(TypeBuilder<TreadMill>& type) {
  using Self = TreadMill;
  type.Base<Interactable>()
      .Field("_treadmillClickable", &Self::_treadmillClickable, FromChildren | Required)
      .Field("_swipeCollider", &Self::_swipeCollider)
      .Field("_dustParticleSystem", &Self::_dustParticleSystem)
      .Field("_skeletonAnimation", &Self::_skeletonAnimation, FromChildren)
      .Field("_treadmillAnimation", &Self::_treadmillAnimation)
      .Field("_treadmillSound", &Self::_treadmillSound)
      .Field("_brokenTreadMillDiscardPoint", &Self::_brokenTreadMillDiscardPoint)
      .Field("_actorBaseSpeed", &Self::_actorBaseSpeed)
      .Field("_treadmillBaseSpeed", &Self::_treadmillBaseSpeed)
      .Field("_treadmillPitchBase", &Self::_treadmillPitchBase)
      .Field("_defaultDiscardTime", &Self::_defaultDiscardTime)
      .Property("Speed", &Self::Speed);
}

// Taps count only while a pet is on the belt, so the colliders start disabled; the receive handler
// enables them and the removal handler disables them again.
void TreadMill::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _treadmillClickable->onPointerTap.Subscribe(this, &TreadMill::OnTap);
  _treadmillClickable->clickableCollider->SetEnabled(false);
  if (_swipeCollider) _swipeCollider->SetEnabled(false);
  SetBeltPitch(0);
}

// Sets the pitch on the sound group itself, as a pair of equal values. A hum that is already
// playing is changed through its controller instead, as OnTap does.
void TreadMill::SetBeltPitch(float pitch) const {
  if (_treadmillSound) _treadmillSound->pitch = {pitch, pitch};
}

// Dragging is turned off for the whole ride, and only the removal handler turns it back on, so
// every way off the belt has to end there.
void TreadMill::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetDraggable()->SetEnabled(false);
  if (const TrackEntryPtr walk = actor.GetActorAnimator()->SetState(ActorAnimationType::Walk)) {
    walk->timeScale = _actorBaseSpeed * static_cast<float>(_speed);
  }
  actor.GetActorStates()->StopSwitchingStates();
  HoldFacing(actor, -1);
  _treadmillClickable->clickableCollider->SetEnabled(true);
  if (_swipeCollider) _swipeCollider->SetEnabled(true);
  SetBeltPitch(0);
  PlayTreadmillAnimation();
  // The walk and belt rates above have already been worked out from _speed, so they count on the
  // removal handler having left it at 1 after the last ride.
  _speed = 1;
  ThrowOutAfter(_defaultDiscardTime);
  RequestInterstitial();
}

// Keeps the looping track in _entity and the hum in _treadmillController so that OnTap can change
// both while they run. Without a skeleton neither starts, and both stay null.
void TreadMill::PlayTreadmillAnimation() {
  if (!_skeletonAnimation) return;
  _entity = _skeletonAnimation->Play(0, _treadmillAnimation, true);
  if (_entity) _entity->timeScale = _treadmillBaseSpeed * static_cast<float>(_speed);
  if (!_treadmillSound) return;
  _treadmillController = PlaySound(_treadmillSound);
  SetBeltPitch(_treadmillPitchBase * static_cast<float>(_speed));
}

// Raises the level by one and rescales pet, belt and hum from their base values, so rates grow in
// even steps and don't compound. With the default bases, the third tap brings level 4: the pet
// walks at 1.2 * 4 = 4.8, the belt runs at 4 and the pitch is 0.75 * 4 = 3.
void TreadMill::OnTap() {
  ++_speed;
  const float speed = static_cast<float>(_speed);
  if (const Ref<Actor> actor = Occupant()) {
    if (const TrackEntryPtr walk = actor->GetActorAnimator()->SetState(ActorAnimationType::Walk)) {
      walk->timeScale = _actorBaseSpeed * speed;
    }
  }
  if (_entity) {
    _entity->timeScale = _treadmillBaseSpeed * speed;
    if (_treadmillController) _treadmillController->SetPitch(_treadmillPitchBase * speed);
  }
  // Tested for equality so that the dust starts once, on reaching the level, and not again on a
  // later tap.
  if (_speed == DustSpeed && _dustParticleSystem) _dustParticleSystem->Play();
  // Level 5, the fourth tap from 1, ends the ride. The throw-out timer is cancelled first so that
  // it can't fire after the fling, and the early return keeps a new one from being set.
  if (_speed >= FlingSpeed) {
    CancelThrowOut();
    PushActorOffTreadMill();
    if (_dustParticleSystem) _dustParticleSystem->Stop();
    return;
  }
  StartSparklesParticleSystem();
  Reschedule(StopSparkles, 1, &TreadMill::StopSparklesParticleSystem);
  ThrowOutAfter(_defaultDiscardTime);
}

// The occupant is fetched before the socket is emptied, because the push still needs the pet once
// it no longer sits there.
void TreadMill::PushActorOffTreadMill() {
  const Ref<Actor> actor = Occupant();
  if (!actor) return;
  GetSocket()->TryToRemoveAll(true, false);
  PushAway(*actor, _brokenTreadMillDiscardPoint.x);
  StopBelt();
  _treadmillClickable->clickableCollider->SetEnabled(false);
}

// May be called twice in a row, as when a fling and the removal handler both stop the belt: the
// handles are nulled, so the second call finds no hum to stop. A null _entity also keeps OnTap
// from scaling a cleared track.
void TreadMill::StopBelt() {
  if (_skeletonAnimation) _skeletonAnimation->GetTracks().Clear(0);
  _entity = nullptr;
  if (_treadmillController) _treadmillController->Stop();
  _treadmillController = nullptr;
}

// The common end of a ride. It gives back dragging and free facing, satisfies the pet's current
// state, counts the daily action and returns the speed to 1 for the next rider.
void TreadMill::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  actor.GetDraggable()->SetEnabled(true);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Walk);
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  actor.BlockChangeFacingDirection = false;
  _treadmillClickable->clickableCollider->SetEnabled(false);
  if (_swipeCollider) _swipeCollider->SetEnabled(false);
  StopBelt();
  _speed = 1;
  if (_dustParticleSystem) _dustParticleSystem->Stop();
}

void RockingHorse::Describe(TypeBuilder<RockingHorse>& type) {
  using Self = RockingHorse;
  type.Base<Interactable>()
      .Field("_rockingHorseClickable", &Self::_rockingHorseClickable, FromChildren | Required)
      .Field("_hingeJoint", &Self::_hingeJoint, FromChildren | Required)
      .Field("_rigidBody", &Self::_rigidBody, FromChildren | Required)
      .Field("_colliderSwipeDetector", &Self::_colliderSwipeDetector)
      .Field("_dizzyParticleSystem", &Self::_dizzyParticleSystem)
      .Field("_throwActorOffAnimationCurve", &Self::_throwActorOffAnimationCurve)
      .Field("_DizzyParticleSystemAnimationCurve", &Self::_DizzyParticleSystemAnimationCurve)
      .Field("_addTorque", &Self::_addTorque)
      .Field("_jumpOffTime", &Self::_jumpOffTime)
      .Property("HasFallen", &Self::HasFallen)
      .Method("AddTorqueToRockingHorse", &Self::AddTorqueToRockingHorse)
      .Method("DiscardActor", &Self::DiscardActor)
      .Method("DiscardFallenActor", &Self::DiscardFallenActor);
}

void RockingHorse::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _rockingHorseClickable->onPointerTap.Subscribe(this, &RockingHorse::OnTap);
  EnableControls(false);
  // The connected anchor is worked out from where the horse stands at the first frame, so the
  // hinge holds it at its place in the scene.
  _hingeJoint->SetConnectedAnchor(Vec2(GetTransform().Position()) + _hingeJoint->Anchor());
  if (_dizzyParticleSystem) {
    Transform& stars = _dizzyParticleSystem->GetTransform();
    stars.SetPosition(Vec2(GetTransform().Position()) + DiscardingPoint() + Vec2(0, DizzyParticleSystemYOffset));
    // Read back after the world position is set, since the later rise is a local move.
    // DoActorDizzy starts every rise from this height.
    _dizzyStarsHeight = stars.LocalPosition().y;
  }
}

// The stars' rise may still be running when the horse goes, so it is stopped here.
void RockingHorse::OnDestroy() {
  if (_dizzyParticleSystem) Tweens::Kill(_dizzyParticleSystem->GetTransform());
}

void RockingHorse::EnableControls(bool enabled) const {
  _rockingHorseClickable->clickableCollider->SetEnabled(enabled);
  if (_colliderSwipeDetector) _colliderSwipeDetector->SetEnabled(enabled);
}

// The base is parented to the horse rather than left under the pet, and OnFrame then keeps it in
// place while the pet rocks. The first push comes at once, without a tap, and the climb-off timer
// starts with it.
void RockingHorse::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  actor.GetActorStates()->StopSwitchingStates();
  actor.Base()->SetParent(GetTransform());
  actor.Base()->SetLocalPosition(Vec3(0));
  HoldFacing(actor, -1);
  EnableControls(true);
  AddTorqueToRockingHorse();
  Reschedule("DiscardActor", _jumpOffTime, &RockingHorse::DiscardActor);
  _hasFallen = false;
}

void RockingHorse::AddTorqueToRockingHorse() { _rigidBody->AddTorque(_addTorque); }

// Pushes add up in the rigid body, so taps in step with the swing build up speed, while each one
// also gives the pet another _jumpOffTime on the horse.
void RockingHorse::OnTap() {
  if (!Occupant()) return;
  StartSparklesParticleSystem();
  Reschedule(StopSparkles, 1, &RockingHorse::StopSparklesParticleSystem);
  AddTorqueToRockingHorse();
  Reschedule("DiscardActor", _jumpOffTime, &RockingHorse::DiscardActor);
}

// Watches the hinge while a pet rides. The absolute value makes both directions count: -370 throws
// the pet just as 370 does. Once _hasFallen is set nothing more happens here, so one ride has at
// most one fall.
void RockingHorse::OnFrame() {
  const Ref<Actor> actor = Occupant();
  if (!actor || _hasFallen) return;
  KeepBaseUnder(*actor);
  if (std::abs(_hingeJoint->JointSpeed()) >= HingeJointSpeedCutoffPoint) DoActorFall();
}

// Turns the ride into a fall: the pet is placed upright under the horse's transform and its base
// goes back under the pet, so that both travel together to the discarding point. The pet still
// occupies the socket until DiscardFallenActor.
void RockingHorse::DoActorFall() {
  const Ref<Actor> actor = Occupant();
  if (!actor) return;
  _hasFallen = true;
  // The climb-off timer would otherwise release the pet in the middle of its fall or while it lies
  // dizzy.
  CancelCalls("DiscardActor");
  EnableControls(false);
  Transform& body = actor->GetTransform();
  body.SetParent(GetTransform());
  body.SetAngle(0);
  actor->GetActorAnimator()->SetState(ActorAnimationType::Hold);
  Transform& base = *actor->Base();
  base.SetParent(body);
  base.SetAsFirstSibling();
  base.SetLocalAngle(0);
  base.SetLocalPosition(Vec3(0));
  const Vec2 ground = DiscardingPoint();
  // Height and sideways movement are separate tweens so that the curve shapes only the drop. Both
  // last equally long, and only this one carries the completion, so DoActorDizzy runs once.
  Tweens::LocalMoveY(body, ground.y, ThrowDizzyActorOffTime)
      .SetEase(_throwActorOffAnimationCurve)
      .OnComplete(this, &RockingHorse::DoActorDizzy);
  Tweens::LocalMoveX(body, ground.x, ThrowDizzyActorOffTime);
}

void RockingHorse::DoActorDizzy() {
  const Ref<Actor> actor = Occupant();
  if (!actor) return;
  actor->GetActorAnimator()->SetState(ActorAnimationType::Sleepy);
  if (_dizzyParticleSystem) {
    _dizzyParticleSystem->Play();
    Transform& stars = _dizzyParticleSystem->GetTransform();
    Tweens::Kill(stars);
    // From their own height every time: each rise ends 0.2 higher, so starting from where the last one left them
    // would carry the stars a little further above the pet at every fall.
    stars.SetLocalPosition(Vec2(stars.LocalPosition().x, _dizzyStarsHeight));
    Tweens::LocalMoveY(stars, _dizzyStarsHeight + DizzyParticleSystemYAnimationOffset, DizzyTime)
        .SetEase(_DizzyParticleSystemAnimationCurve);
  }
  // Starts once the pet has landed, so a fall takes 0.5 + 5 = 5.5 seconds from the throw to the
  // release.
  Reschedule("DiscardFallenActor", DizzyTime, &RockingHorse::DiscardFallenActor);
}

void RockingHorse::DiscardActor() { ThrowActorOutFromInteractable(); }

void RockingHorse::DiscardFallenActor() {
  GetSocket()->TryToRemoveAll(true, false);
  StopDizzyStars();
}

// Clear follows Stop because stopping only ends the emission; stars already in the air would
// otherwise linger after the pet has got up.
void RockingHorse::StopDizzyStars() const {
  if (!_dizzyParticleSystem) return;
  _dizzyParticleSystem->Stop();
  _dizzyParticleSystem->Clear();
  Tweens::Kill(_dizzyParticleSystem->GetTransform(), true);
}

// Serves a pet that climbs off, one that gets up after a fall and one taken away midway, so it
// cancels the timers of all these paths. The base returns under the pet as first sibling, as it
// has to leave with it.
void RockingHorse::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  SatisfyActorCurrentState(actor);
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Play);
  actor.Base()->SetParent(actor.GetTransform());
  actor.Base()->SetAsFirstSibling();
  actor.BlockChangeFacingDirection = false;
  EnableControls(false);
  CancelCalls("DiscardActor");
  // A pet taken away while it falls or lies dizzy takes its fall, its stars and its getting up with it: left
  // running, the fall would make nobody dizzy and the pending release would throw out the next rider.
  Tweens::Kill(actor.GetTransform());
  CancelCalls("DiscardFallenActor");
  // The flag is cleared only after this test, which needs it to tell whether there was a fall.
  if (_hasFallen) StopDizzyStars();
  _hasFallen = false;
}

}  // namespace Game
