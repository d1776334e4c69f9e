/*
 * Runs a toilet cabin whose door, lid, sounds and pet animation are tied together by named delayed
 * calls. A tap opens the empty cabin, which closes by itself after a while. Once a pet is accepted
 * the door shuts, the lid goes up and the pet's animation repeats until the stay ends or the pet
 * leaves. Opening and closing have separate call names, so one can be cancelled without the other.
 */
#include "game/stations/restroom.h"

#include "engine/core/random.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/ui/widgets/button_feedback.h"

namespace Game {

using namespace Engine;

namespace {

constexpr std::string_view PoopCycle = "PlayActorPoopAnimation";

std::string_view DoorCall(bool open) { return open ? "OpenRestroomDoor" : "CloseRestroomDoor"; }
std::string_view LidCall(bool open) { return open ? "OpenRestroomLid" : "CloseRestroomLid"; }

}  // namespace

REGISTER_TYPE(Restroom, "Restroom");

void Restroom::Describe(TypeBuilder<Restroom>& type) {
  type.Base<InteractableWithClock>()
      .Field("_receivingActorCollider", &Restroom::_receivingActorCollider, Required)
      .Field("_openDoorSound", &Restroom::_openDoorSound)
      .Field("_closeDoorSound", &Restroom::_closeDoorSound)
      .Field("_flushSound", &Restroom::_flushSound)
      .Field("_onToiletSound", &Restroom::_onToiletSound)
      .Field("_skeleton", &Restroom::_skeleton, FromChildren | Required)
      .Field("_restroomAnimation", &Restroom::_restroomAnimation)
      .Field("_smellAnimator", &Restroom::_smellAnimator, FromChildren | Required)
      .Field("_smellAnimation", &Restroom::_smellAnimation)
      .Field("_lidDown", &Restroom::_lidDown, Required)
      .Field("_lidUp", &Restroom::_lidUp, Required)
      .Field("_buttonFeedback", &Restroom::_buttonFeedback)
      .Property("IsDoorOpen", [](Restroom& restroom) { return restroom._doorOpened; });
}

void Restroom::OnFirstFrame() {
  InteractableWithClock::OnFirstFrame();
  // Set directly, because SetDoor(false) returns early on a door that already counts as closed.
  _receivingActorCollider->SetEnabled(false);
  SetLid(false);
}

// One animation serves both ways: opening plays it up to 0.6, closing from 1 to its end. Without a
// track the collider and the sound still follow the door.
void Restroom::SetDoor(bool open) {
  // Its animation would start from the other end.
  if (std::exchange(_doorOpened, open) == open) return;
  _receivingActorCollider->SetEnabled(open);
  const TrackEntryPtr swing = _skeleton->Play(0, _restroomAnimation, false);
  if (swing && open) swing->end = OpenRestroomDoorAnimationStopPoint;
  if (swing && !open) swing->time = CloseRestroomDoorAnimationStartPoint;
  PlaySound(open ? _openDoorSound : _closeDoorSound);
}

void Restroom::SetLid(bool open) {
  _lidUp->SetEnabled(open);
  _lidDown->SetEnabled(!open);
}

void Restroom::SetDoorAfter(float seconds, bool open) {
  Reschedule(DoorCall(open), seconds, [this, open] { SetDoor(open); });
}

void Restroom::SetLidAfter(float seconds, bool open) {
  Reschedule(LidCall(open), seconds, [this, open] { SetLid(open); });
}

// Traced from an opening tap at 0 s: lid up at 0.25, door shut at 5, lid down at 5.25. The pending
// close is cancelled first, or one left from an earlier opening could shut the door too soon.
void Restroom::OnPointerTap() {
  if (_buttonFeedback && _buttonFeedback->IsActiveAndEnabled()) _buttonFeedback->OnButtonClicked();
  if (Occupant()) return InteractableWithClock::OnPointerTap();
  CancelCalls(DoorCall(false));
  SetDoor(!_doorOpened);
  SetLidAfter(OpenCloseRestroomLidDelay, _doorOpened);
  if (!_doorOpened) return;
  SetDoorAfter(CloseRestroomDoorAutoTime, false);
  SetLidAfter(CloseRestroomDoorAutoTime + OpenCloseRestroomLidDelay, false);
}

void Restroom::OnActorReceivingHandler(Actor& actor) {
  InteractableWithClock::OnActorReceivingHandler(actor);
  actor.GetActorAnimator()->SkeletonAnimation()->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
}

void Restroom::OnActorReceivedHandler(Actor& actor) {
  InteractableWithClock::OnActorReceivedHandler(actor);
  if (!IsAutoInteracting && !IsEntitled(actor)) return Refuse(actor);
  HoldFacing(actor, 1);
  PlayActorPoopAnimation();
  // The tap that opened the door also left a call to lower the lid, which would fall due during
  // the visit. The door now shuts at 0.5 s and the lid rises at 0.75 s.
  CancelCalls(LidCall(false));
  SetDoorAfter(OpenCloseRestroomDoorDelay, false);
  SetLidAfter(OpenCloseRestroomDoorDelay + OpenCloseRestroomLidDelay, true);
  // Not for a stay put back with the room, which was counted when it began.
  if (BeginStay(actor, actor.Info->PoopTime)) CountDailyAction(PerformActionDailyChallenge::Type::Toilet);
}

// Schedules itself again for the end of each animation, until the cabin is empty or the call is
// cancelled. The sound plays only while the counter is 0 or 1, and removal clears the counter.
void Restroom::PlayActorPoopAnimation() {
  if (!Occupant()) return;
  ActorAnimator& animator = *Occupant()->GetActorAnimator();
  if (const auto* effort = animator.AnimationInfo()->GetPoopAnimationModule()) {
    animator.SetState(effort->Type);
    Reschedule(PoopCycle, effort->Asset.Duration(), &Restroom::PlayActorPoopAnimation);
  }
  if (Random::Range(0, 2) == 1) {
    CallLater("PlaySmellAnimation", SmellAnimationDelay, [this] { _smellAnimator->Play(_smellAnimation); });
  }
  if (_onToiletSoundPlayerCount++ < PlatOnToiletSoundTimes) PlayUnmuted(_onToiletSound);
}

void Restroom::OnStayEnded(Actor&) {
  CancelCalls(PoopCycle);
  // Opens the door half a second before AwakeningTime is up.
  SetDoorAfter(AwakeningTime - OpenCloseRestroomDoorDelay, true);
  PlayUnmuted(_flushSound);
}

void Restroom::OnActorRemovedHandler(Actor& actor) {
  InteractableWithClock::OnActorRemovedHandler(actor);
  actor.GetActorAnimator()->SkeletonAnimation()->SetMaskInteraction(MaskInteraction::None);
  CancelCalls(PoopCycle);
  // A pet taken out early could leave this opening pending, and the door would then swing open on
  // an empty cabin.
  CancelCalls(DoorCall(true));
  SetDoorAfter(OpenCloseRestroomDoorDelay, false);
  SetLidAfter(OpenCloseRestroomLidDelay, false);
  _onToiletSoundPlayerCount = 0;
}

}  // namespace Game
