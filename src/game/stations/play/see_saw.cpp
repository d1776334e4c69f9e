/*
 * Plays a see-saw for two pets, one on each seat. The seats handle taps, sockets and their own
 * leave timers, while the see-saw listens to their arrivals and removals and drives the beam. With
 * both seats taken, a loop runs through tween completions: the beam tilts, the pet on the raised
 * seat hops, and the end of the hop tilts the beam the other way. A tap on a seat turns its next
 * hop into a flip, and too many hops without one end the game for both.
 */
#include "game/stations/play/see_saw.h"

#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(SeeSawPlatform, "SeeSawPlatform");
REGISTER_TYPE(SeeSaw, "SeeSaw");

void SeeSawPlatform::Describe(TypeBuilder<SeeSawPlatform>& type) {
  using Self = SeeSawPlatform;
  type.Base<Interactable>()
      .Field("_parent", &Self::_parent, Required)
      .Field("_socketPosition", &Self::_socketPosition)
      .Field("_seeSaw", &Self::_seeSaw, FromParents | Required)
      .Field("_seeSawClickable", &Self::_seeSawClickable, Required)
      .Field("_receiveData", &Self::_receiveData)
      .Field("_jumpX", &Self::_jumpX)
      .Field("_defaultJumpOffTime", &Self::_defaultJumpOffTime)
      .Property("ReadyToFlip", &Self::ReadyToFlip)
      .Method("DiscardActor", &Self::DiscardActor);
}

void SeeSawPlatform::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _seeSawClickable->onPointerTap.Subscribe(this, &SeeSawPlatform::OnTap);
  GetSocket()->receiveData = _receiveData;
  EnableClickable(false);
}

// Hops and flips are tweens on the socket's transform, and a hop's completion calls into the
// see-saw, so they are stopped with the seat.
void SeeSawPlatform::OnDestroy() {
  if (_seeSawClickable) _seeSawClickable->onPointerTap.Unsubscribe(this, &SeeSawPlatform::OnTap);
  Tweens::Kill(GetSocket()->GetTransform());
}

void SeeSawPlatform::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  actor.GetActorStates()->StopSwitchingStates();
  actor.Base()->SetParent(*_parent, true);
  EnableClickable(true);
  // A pet that sits alone leaves when this runs out. In play, each hop of this seat restarts it,
  // so the time has to be longer than the gap between two hops of the same seat.
  Reschedule("DiscardActor", _defaultJumpOffTime, &SeeSawPlatform::DiscardActor);
}

// The socket is put back first, as the pet may be taken off in mid-hop. The pet itself was
// counter-rotated against the beam, so that tween is killed and its local rotation eased back to
// zero.
void SeeSawPlatform::OnActorRemovedHandler(Actor& actor) {
  ResetSocket();
  Interactable::OnActorRemovedHandler(actor);
  CancelCalls("DiscardActor");
  actor.Base()->SetParent(actor.GetTransform(), true);
  actor.Base()->SetAsFirstSibling();
  EnableClickable(false);
  Tweens::Kill(actor.GetTransform());
  Tweens::LocalRotate(actor.GetTransform(), Vec3(0), 0.1f);
  _readyToFlip = false;
}

// Only notes the wish to flip; the see-saw reads and clears it when this seat's next hop begins.
void SeeSawPlatform::OnTap() {
  if (!Occupant()) return;
  StartSparklesParticleSystem();
  Reschedule("StopSparklesParticleSystem", 1, &SeeSawPlatform::StopSparklesParticleSystem);
  _readyToFlip = true;
}

// Moves the socket rather than the pet. Its completion keeps the loop going through RotateAgain,
// so a hop that is killed halfway also ends the chain.
void SeeSawPlatform::Jump(float height, float duration, const Curve& curve) {
  Tweens::LocalMove(GetSocket()->GetTransform(), Vec3(_jumpX, height, 0), duration)
      .SetEase(curve)
      .OnComplete(_seeSaw.Get(), &SeeSaw::RotateAgain);
  Reschedule("DiscardActor", _defaultJumpOffTime, &SeeSawPlatform::DiscardActor);
}

// Has to be called before Jump, as CheckHeightAndTime does: the Kill here would otherwise stop the
// hop as well, and RotateAgain would not be reached.
void SeeSawPlatform::Flip(float duration) {
  Transform& socket = GetSocket()->GetTransform();
  Tweens::Kill(socket);
  const Ref<Actor> actor = Occupant();
  const Ref<Transform> graphics = actor ? actor->GraphicsTransform() : nullptr;
  // The art faces left, so a positive width is a pet looking left.
  const float sign = graphics && graphics->LocalScale().x > 0 ? 1.0f : -1.0f;
  Tweens::LocalRotate(socket, {0, 0, sign * 360}, duration, RotateMode::LocalAxisAdd).SetEase(Ease::OutCubic);
}

// Reached from the seat's own timer and from the see-saw when play ends. An empty seat only loses
// its pending flip.
void SeeSawPlatform::DiscardActor() {
  if (Occupant()) {
    ThrowActorOutFromInteractable();
    ResetSocket();
  }
  _readyToFlip = false;
}

void SeeSawPlatform::ResetSocket() {
  Transform& socket = GetSocket()->GetTransform();
  Tweens::Kill(socket);
  socket.SetLocalPosition(Vec3(0));
  socket.SetLocalAngle(0);
}

void SeeSaw::Describe(TypeBuilder<SeeSaw>& type) {
  type.Base<Behaviour>()
      .Field("_leftSeat", &SeeSaw::_leftSeat, Required)
      .Field("_rightSeat", &SeeSaw::_rightSeat, Required)
      .Field("_seeSawTransform", &SeeSaw::_seeSawTransform, Required)
      .Field("_seeSawCurve", &SeeSaw::_seeSawCurve)
      .Field("_jumpingCurve", &SeeSaw::_jumpingCurve)
      .Field("_jumpingHeight", &SeeSaw::_jumpingHeight)
      .Field("_jumpingDuration", &SeeSaw::_jumpingDuration)
      .Field("_flippingHeight", &SeeSaw::_flippingHeight)
      .Field("_flippingDuration", &SeeSaw::_flippingDuration)
      .Field("_thumpSound", &SeeSaw::_thumpSound)
      .Field("_playTimes", &SeeSaw::_playTimes)
      .Field("_timeToRotate", &SeeSaw::_timeToRotate)
      .Field("_angle", &SeeSaw::_angle)
      .Property("PlayedTimes", &SeeSaw::PlayedTimes)
      .Property("LeftDown", &SeeSaw::LeftDown)
      .Property("Tilt", [](SeeSaw& self) {
        // Brings the angle to a signed range, so that 340 reads as -20 and the sign tells the
        // side.
        const float angle = self._seeSawTransform->LocalAngle();
        return angle > 180 ? angle - 360 : angle;
      });
}

void SeeSaw::OnFirstFrame() {
  _leftSeat->OnActorReceived.Subscribe(this, [this](Actor& actor) { OnActorReceived(_actorLeft, actor, 1); });
  _leftSeat->OnActorRemoved.Subscribe(this, [this](Actor& actor) { OnActorRemoved(_actorLeft, actor); });
  _rightSeat->OnActorReceived.Subscribe(this, [this](Actor& actor) { OnActorReceived(_actorRight, actor, -1); });
  _rightSeat->OnActorRemoved.Subscribe(this, [this](Actor& actor) { OnActorRemoved(_actorRight, actor); });
}

void SeeSaw::OnDestroy() {
  for (const Ref<SeeSawPlatform>& seat : {_leftSeat, _rightSeat}) {
    if (!seat) continue;
    seat->OnActorReceived.UnsubscribeAll(this);
    seat->OnActorRemoved.UnsubscribeAll(this);
  }
  if (_seeSawTransform) Tweens::Kill(*_seeSawTransform);
}

// The side is filled before CheckState, which looks only at the two actor references to decide
// what the beam does. The facing is locked after the turn so that it holds during play.
void SeeSaw::OnActorReceived(Ref<Actor>& side, Actor& actor, int facing) {
  side = &actor;
  CheckState();
  // Each faces the other across the beam.
  actor.ChangeFacingDirection(facing);
  actor.BlockChangeFacingDirection = true;
}

void SeeSaw::OnActorRemoved(Ref<Actor>& side, Actor& actor) {
  side = nullptr;
  CheckState();
  actor.BlockChangeFacingDirection = false;
  // Set after CheckState. The pet left behind may still be in mid-hop, and this makes the end of
  // that hop stop in RotateAgain instead of tilting the beam again. Only a new pair clears it.
  _forceStop = true;
}

// Chooses the beam's motion by how many seats are taken: two start the loop, one sinks its own
// side, none levels the beam.
void SeeSaw::CheckState() {
  if (_actorLeft && _actorRight) {
    _forceStop = false;
    // A pet taken off during its hop takes the hop with it, and the count it would have cleared stays: the new pair
    // starts its own.
    _playedTimes = 0;
    // The newcomer's side goes down. If the left pet sat alone, _leftDown was true; it turns
    // false, the right side sinks and the left pet hops first.
    _leftDown = !_leftDown;
    RotateSeeSaw(true);
  } else if (_actorLeft || _actorRight) {
    _leftDown = _actorLeft != nullptr;
    RotateSeeSaw(false);
  } else {
    Tweens::Kill(*_seeSawTransform);
    Tweens::LocalRotate(*_seeSawTransform, Vec3(0), _timeToRotate);
  }
}

// Tilts the beam towards the side _leftDown names. With play set, it either goes on to a hop or,
// when the count is used up, sends both pets off.
void SeeSaw::RotateSeeSaw(bool play) {
  const Vec3 target = _leftDown ? _angle : -_angle;
  // The pets stay upright on the tilting beam.
  for (const Ref<Actor>& actor : {_actorLeft, _actorRight}) {
    // The opposite angle cancels the tilt: with the beam turning to 20, the pets turn to -20.
    if (actor) Tweens::LocalRotate(actor->GetTransform(), -target, _timeToRotate);
  }
  Tweens::Kill(*_seeSawTransform);
  // The count has to exceed the limit. With _playTimes at 3, the fourth hop in a row without a
  // flip makes it 4, and both pets leave. No tilt is started here, as the removals call
  // CheckState, which moves the beam.
  if (play && _playedTimes > _playTimes) {
    _playedTimes = 0;
    _leftSeat->DiscardActor();
    _rightSeat->DiscardActor();
    return;
  }
  Tween tilt = Tweens::LocalRotate(*_seeSawTransform, target, _timeToRotate).SetEase(_seeSawCurve);
  if (_thumpSound) tilt.OnComplete(this, [this] { _thumpSound->Play(*_seeSawTransform); });
  if (play) tilt.OnComplete(this, &SeeSaw::Jump);
}

void SeeSaw::Jump() {
  // The raised seat is the one opposite the lowered side.
  SeeSawPlatform& seat = _leftDown ? *_rightSeat : *_leftSeat;
  if (!seat.Occupant()) return;
  CheckHeightAndTime(seat);
  seat.Jump(_height, _duration, _jumpingCurve);
}

// Must run before the seat's Jump, which uses the height and duration chosen here. A flip sets the
// count to 0, and RotateAgain then makes it 1 when that hop ends, so the flip itself is the first
// hop of the new count.
void SeeSaw::CheckHeightAndTime(SeeSawPlatform& seat) {
  if (seat.ReadyToFlip()) {
    _height = _flippingHeight;
    _duration = _flippingDuration;
    _playedTimes = 0;
    seat.Flip(_duration);
    seat.ClearReadyToFlip();
  } else {
    _height = _jumpingHeight;
    _duration = _jumpingDuration;
  }
}

// Closes the loop after each finished hop by counting it and swapping sides, unless a pet has left
// in the meantime.
void SeeSaw::RotateAgain() {
  if (_forceStop) {
    _playedTimes = 0;
    return;
  }
  ++_playedTimes;
  _leftDown = !_leftDown;
  RotateSeeSaw(true);
}

}  // namespace Game
