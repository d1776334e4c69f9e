/*
 * Holds a pet in the socket for the length of a timer and brings that stay back after a load. A
 * new stay begins when BeginStay starts the clock; the clock's end leads through TimeFinished to a
 * delayed throw, and the removal handler then meets the need and resets the state. For a restored
 * stay, Load supplies the pet's ID and Restore puts the pet back once the clock has loaded too.
 * The flags _staying and isLoading tell these paths apart, so the order in which they are set and
 * cleared matters.
 */
#include "game/stations/interactable_with_clock.h"

#include "engine/ui/popup.h"
#include "framework/core/input/clickable.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/animation/actor_animator.h"
#include "game/ui/currency/watch_ads_handler.h"
#include "game/ui/widgets/clock.h"

namespace Game {

using namespace Engine;
using namespace BinarySerialization;
using namespace Framework::Core;

REGISTER_TYPE(InteractableWithClock, "InteractableWithClock");

void InteractableWithClock::Describe(TypeBuilder<InteractableWithClock>& type) {
  using Self = InteractableWithClock;
  type.Base<Interactable>()
      .Field("_id", &Self::_id)
      .Field("showAdsButton", &Self::showAdsButton)
      .Field("ClockYOffset", &Self::ClockYOffset)
      .Field("PrepareInteractableForRemoving", &Self::PrepareInteractableForRemoving)
      .Field("_clock", &Self::_clock, FromChildren | Required)
      .Field("_clockClickable", &Self::_clockClickable, FromChildren | Required);
}

void InteractableWithClock::OnLoad() {
  if (_id == 0) _id = Managers::SaveSystem::DefaultBehaviourId(*this);
}

void InteractableWithClock::OnCreate() {
  _clock->OnLoaded.Subscribe(this, [this] {
    _isClockLoaded = true;
    CheckIfInteractableAndClockAreLoaded();
  });
  _clock->OnTimeFinished.Subscribe(this, &InteractableWithClock::TimeFinished);
  if (PrepareInteractableForRemoving) GetSocket()->SetEnabled(false);
}

void InteractableWithClock::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _clockClickable->onPointerTap.Subscribe(this, &InteractableWithClock::OnPointerTap);
  // Subscribing to the same clickable twice would run OnPointerTap twice for one tap.
  if (_clock->Clickable && _clock->Clickable != _clockClickable) {
    _clock->Clickable->onPointerTap.Subscribe(this, &InteractableWithClock::OnPointerTap);
  }
  _clock->SetClickableActive(false);
}

void InteractableWithClock::OnActorReceivingHandler(Actor& actor) {
  Interactable::OnActorReceivingHandler(actor);
  actor.GetDraggable()->SetEnabled(false);
}

void InteractableWithClock::OnActorReceivedHandler(Actor& actor) {
  actor.GetActorAnimator()->GetActorBones()->PlaceAboveHat(_clock->GetTransform(), ClockYOffset);
  Interactable::OnActorReceivedHandler(actor);
}

bool InteractableWithClock::BeginStay(Actor& actor, int seconds) {
  _staying = true;
  actor.Base()->SetLocalPosition(Vec3(0));
  _clock->SetClickableActive(showAdsButton);
  // Restore leaves isLoading set for this call, and using it up here makes the next pet start a
  // fresh clock. IsEntitled reads the same flag, so it has to be asked before BeginStay.
  if (std::exchange(isLoading, false)) return false;
  _savedString = actor.Info->ID;
  _clock->StartTimer(static_cast<float>(seconds));
  return true;
}

// Also runs shortly after a pet has left, because leaving finishes the clock.
void InteractableWithClock::TimeFinished() {
  OnTimeFinished.Raise(*this);
  const Ref<Actor> actor = Occupant();
  if (!std::exchange(_staying, false) || !actor) return;
  actor->GetDraggable()->SetEnabled(true);
  actor->GetActorAnimator()->SetState(ActorAnimationType::Idle);
  ThrowOutAfter(AwakeningTime);
  OnStayEnded(*actor);
}

void InteractableWithClock::OnActorRemovedHandler(Actor& actor) {
  // Cleared before Finish, since TimeFinished could otherwise take this for a stay that ran out
  // and schedule a throw for a pet that is leaving already.
  _staying = isLoading = false;
  _clock->Finish();
  Interactable::OnActorRemovedHandler(actor);
  SatisfyActorCurrentState(actor);
  actor.GetDraggable()->SetEnabled(true);
  _savedString = "";
  _clock->SetClickableActive(false);
}

void InteractableWithClock::OnPointerTap() {
  if (!_staying || !showAdsButton || !_clock->IsRunning() || !Occupant()) return;
  const auto popup = Service<Popups>().Get(WatchAdsHandler::PopUpName);
  popup->GetComponent<WatchAdsHandler>()->Initialize(*Occupant()->Info, *_clock, Reason());
  popup->Show();
  _clock->Pause();
}

void InteractableWithClock::Save(BinarySerializer&, SerializerOutput& output) { output.WriteString(_savedString); }

void InteractableWithClock::Load(BinarySerializer&, int bytesLength, SerializerInput& input) {
  try {
    // Takes the whole record off the input before parsing, so a string that can't be read still
    // leaves the input at the record's end.
    _savedString = SerializerInput(input.ReadBytes(static_cast<std::size_t>(bytesLength))).ReadString();
    // A save of an earlier build names the pet by its earlier ID.
    if (_savedString && !_savedString->empty()) _savedString = ActorInfo::CurrentID(*_savedString);
  } catch (const SerializationError& error) {
    Log::Warning("{} starts empty: its saved pet can't be read ({})", Path(), error.what());
    _savedString.reset();
  }
  // Set after a failed read as well, so that Restore still runs and ends a clock left running.
  _isInteractableLoaded = true;
  CheckIfInteractableAndClockAreLoaded();
}

// Load and the clock's OnLoaded may come in either order; the later of the two gets past the test.
void InteractableWithClock::CheckIfInteractableAndClockAreLoaded() {
  // A frame later, since the pet's own record may come after this one and would take it out of the socket again.
  if (_isInteractableLoaded && _isClockLoaded) Reschedule("Restore", 0, &InteractableWithClock::Restore);
}

void InteractableWithClock::Restore() {
  const auto manager = ActorManager::Instance();
  const Ref<Actor> actor = manager && !_clock->IsExpired() ? manager->GetActorByID(_savedString.value_or("")) : nullptr;
  // Set before TryToReceive, so that IsEntitled already lets the pet in, whatever its need, when
  // the receiving handlers run.
  isLoading = MuteNextPlaySound = true;
  if (actor && GetSocket()->TryToReceive(*actor->GetSocketHandler())) return;

  // Left set, isLoading would make the next pet's BeginStay return without starting the clock.
  isLoading = MuteNextPlaySound = false;
  _savedString = "";
  // With no stay begun, this finish raises OnTimeFinished but schedules no throw.
  if (_clock->IsRunning()) _clock->Finish();
  if (const auto leftover = GetSocket()->GetComponentInChildren<DraggableSocketHandler>()) {
    leftover->GetTransform().SetParent(nullptr);
  }
}

}  // namespace Game
