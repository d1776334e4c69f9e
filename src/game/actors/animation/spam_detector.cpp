/*
 * Counts quick taps and lets a pet bloat in answer to them. Both detectors feed CountTap and
 * differ in what they listen to and in their threshold. The handler listens to the draggable one:
 * it halts the pet's walking, plays Bloat, and leaves it to a delayed call to restore what it
 * switched off.
 */
#include "game/actors/animation/spam_detector.h"

#include "framework/core/drag/draggable.h"
#include "framework/core/input/clickable.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/walking/walking_controller.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(SpamDetectorDraggable, "SpamDetectorDraggable");
REGISTER_TYPE(SpamDetectorClickable, "SpamDetectorClickable");
REGISTER_TYPE(ActorSpamTapAnimationHandler, "ActorSpamTapAnimationHandler");

void SpamDetector::CountTap(int threshold) {
  const float now = Time::Now();
  // The exchange stores the time of this tap and yields that of the last. Taps at 5.0, 5.4 and 5.9
  // seconds count 0, 1 and 2, so with a threshold of 2 the third raises the event. A tap at 7.0
  // starts again at 0.
  _tapsCount = now - std::exchange(_lastTapTime, now) > TAP_TIME_THRESHOLD ? 0 : _tapsCount + 1;
  // Raised for each further tap of the run too, not only when the threshold is reached.
  if (_tapsCount >= threshold) OnPointerTapSpam.Raise(_tapsCount);
}

void SpamDetectorDraggable::Describe(TypeBuilder<SpamDetectorDraggable>& type) {
  type.Base<Behaviour>().Field("_draggable", &SpamDetectorDraggable::_draggable, FromSelf | Required);
}

void SpamDetectorDraggable::OnFirstFrame() {
  _draggable->onPointerTap.Subscribe(this, [this] { CountTap(TAPS_COUNT_THRESHOLD); });
}

void SpamDetectorClickable::Describe(TypeBuilder<SpamDetectorClickable>& type) {
  type.Base<Behaviour>().Field("_clickable", &SpamDetectorClickable::_clickable, FromSelf | Required);
}

void SpamDetectorClickable::OnFirstFrame() {
  _clickable->onPointerTap.Subscribe(this, [this] { CountTap(TAPS_COUNT_THRESHOLD); });
}

void ActorSpamTapAnimationHandler::Describe(TypeBuilder<ActorSpamTapAnimationHandler>& type) {
  type.Base<Behaviour>().Field("_actor", &ActorSpamTapAnimationHandler::_actor, FromSelf | Required);
}

void ActorSpamTapAnimationHandler::OnFirstFrame() {
  _actor->GetSpamDetectorDraggable()->OnPointerTapSpam.Subscribe(this, &ActorSpamTapAnimationHandler::Bloat);
}

void ActorSpamTapAnimationHandler::Bloat() {
  WalkingController& walking = *_actor->ActorAI;
  // Leaves before anything has changed, so no ResumeWalking is owed.
  if (!_actor->IsOnFloor() || walking.IsInteracting() || walking.IsWalkingToSpecificDestination()) return;
  walking.StopRoaming();
  walking.SetEnabled(false);
  // Not switched off, only kept from being picked up: a child who goes on tickling a bloated pet still hears it
  // giggle and sees its hearts, where a switched-off pet would answer nothing. Tickled again, it bloats again.
  _actor->GetDraggable()->canBeCarried = false;
  // While a resume is pending, CanInteract returns the false that was set by the last bloat.
  // Saving that would leave the pet unable to interact afterwards. The question has to come before
  // CancelCalls, which ends the pending state.
  if (!IsCallPending("ResumeWalking")) _canInteractPreviousValue = walking.CanInteract();
  walking.SetCanInteract(false);

  ActorAnimator& animator = *_actor->GetActorAnimator();
  // Follows StopRoaming, whose event can make the animator choose a resting animation that would
  // replace this one.
  animator.SetState(ActorAnimationType::Bloat);
  // The wait starts over, so the pet resumes after its latest bloat and not in the middle of it.
  CancelCalls("ResumeWalking");
  CallLater("ResumeWalking", animator.GetAnimationAsset(ActorAnimationType::Bloat).Duration(),
            &ActorSpamTapAnimationHandler::ResumeWalking);
}

void ActorSpamTapAnimationHandler::ResumeWalking() {
  // The pet may have entered a socket in the meantime, where its walking stays off.
  _actor->ActorAI->SetEnabled(!_actor->InSocket());
  _actor->GetDraggable()->canBeCarried = true;
  _actor->ActorAI->SetCanInteract(_canInteractPreviousValue);
}

}  // namespace Game
