/*
 * Puts pets to sleep in beds and lets a sofa join two beds into one piece of furniture. A bed
 * checks whether the pet may stay, sets the sleep animation, begins the stay and counts it for the
 * daily challenge. The sofa listens to both beds, turns and remembers each pet, replays the
 * settling of both when one arrives, and restores a pet's scale when it leaves.
 */
#include "game/stations/bed.h"

#include "engine/tween/tweens.h"
#include "framework/core/managers/manager_runner.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/animation/actor_animator.h"
#include "game/economy/dailies/daily_manager.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(Bed, "Bed");
REGISTER_TYPE(Sofa, "Sofa");

void Bed::OnActorReceivedHandler(Actor& actor) {
  InteractableWithClock::OnActorReceivedHandler(actor);
  // An automatic interaction skips the entitlement check. A refused pet gets no sleep animation
  // and no stay.
  if (!IsAutoInteracting && !IsEntitled(actor)) return Refuse(actor);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Sleep);
  // A stay put back with the room was counted when it began: counting it again would let every return to the room,
  // and every restart, count one more sleep.
  if (!BeginStay(actor, ActorManager::Instance()->TotalSleepTime())) return;
  CountEnabledDailyAction(PerformActionDailyChallenge::Type::Sleep);
}

void Sofa::Describe(TypeBuilder<Sofa>& type) {
  type.Base<Behaviour>()
      .Field("_bedLeft", &Sofa::_bedLeft, Required)
      .Field("_bedRight", &Sofa::_bedRight, Required)
      .Field("_skeletonAnimation", &Sofa::_skeletonAnimation)
      .Field("_animation", &Sofa::_animation)
      .Field("_positionCurve", &Sofa::_positionCurve)
      .Field("_scaleCurve", &Sofa::_scaleCurve);
}

void Sofa::OnFirstFrame() {
  // The two sides face opposite ways, 1 on the left and -1 on the right.
  Watch(*_bedLeft, _left, 1);
  Watch(*_bedRight, _right, -1);
}

// The handlers keep references to the bed and the seat, so both have to live as long as the
// subscriptions.
void Sofa::Watch(Bed& bed, Seat& seat, int facing) {
  bed.OnActorReceived.Subscribe(this, [this, &bed, &seat, facing](Actor& actor) {
    actor.ChangeFacingDirection(facing);
    actor.BlockChangeFacingDirection = true;
    // Taken after the turn, or leaving would flip the pet behind its own back.
    seat = {actor, actor.GraphicsTransform()->LocalScale()};
    if (_skeletonAnimation && _animation) {
      // The pet already seated moves again with the newcomer, as the whole sofa gives way under
      // both. An empty seat is skipped.
      for (const auto& seated : {_left.actor, _right.actor}) {
        if (seated) Settle(*seated);
      }
      // Two arrivals within 0.1 seconds share one run of the sofa's animation, timed from the
      // later one.
      CancelCalls("PlayBedAnimation");
      CallLater("PlayBedAnimation", 0.1f, [this] { _skeletonAnimation->Play(0, _animation, false); });
    }
    OnReceivedActor.Raise(bed, actor);
  });
  bed.OnActorRemoved.Subscribe(this, [this, &bed, &seat](Actor& actor) {
    // The seat is cleared before the event, so listeners find the pet back at its original scale.
    Vacate(seat);
    OnRemovedActor.Raise(bed, actor);
  });
}

// Old tweens are killed first, so that a second arrival does not leave two of them pulling at the
// same pet.
void Sofa::Settle(Actor& actor) const {
  Transform &body = actor.GetTransform(), &graphics = *actor.GraphicsTransform();
  Tweens::Kill(body);
  Tweens::LocalMoveY(body, BedReceiveYOffset, BedReceiveAnimationDuration).SetEase(_positionCurve);
  Tweens::Kill(graphics);
  Tweens::Scale(graphics, graphics.LocalScale() * BedReceiveRescale, BedReceiveAnimationDuration).SetEase(_scaleCurve);
}

void Sofa::Vacate(Seat& seat) {
  // Emptied at once, so that a later arrival on the other side does not settle a pet that has
  // left. A seat that is already empty ends here.
  const Ref<Actor> actor = std::exchange(seat.actor, nullptr);
  if (!actor) return;
  // The tweens have to go before the scale is restored, or a running one would overwrite it.
  Tweens::Kill(actor->GraphicsTransform());
  Tweens::Kill(actor->GetTransform());
  actor->GraphicsTransform()->SetLocalScale(seat.originalScale);
}

}  // namespace Game
