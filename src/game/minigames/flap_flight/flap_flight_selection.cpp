/*
 * Lets the player choose who flies and on what, and gives the ride its effects in the air. The pet
 * popup writes the chosen skin and skeleton into the mini game, then either readies the flight or
 * has the ride popup opened, where an entry stores its template and closes the selection. The mini
 * game makes the ride from that template under the flyer, and the ride then answers the flyer's
 * OnTapUp with sound and flame.
 */
#include "game/minigames/flap_flight/flap_flight_selection.h"

#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(FlapFlightActorSelectController,
              "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightActorSelectController");
REGISTER_TYPE(FlapFlightTransportElementSelect,
              "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightTransportElementSelect");
REGISTER_TYPE(FlapFlightTransportSelectPopup, "FlapFlightTransportSelectPopup");
REGISTER_TYPE(FlapFlightTransportationBase, "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightTransportationBase");

namespace {

// A pet on offer; form is an index into its info's EvolutionDataArray.
struct Candidate {
  Ref<ActorInfo> info;
  int form = 0;
};

/// The town's pets, each in its present form. Before the first egg has hatched there is none to fly, so a new player
/// is offered every kind of pet in its first form rather than an empty popup that can't be left.
std::vector<Candidate> Pets() {
  // The list is built afresh on each call, so a position held by the popup means the same pet only
  // while the set and order of unlocked pets stay as they are.
  std::vector<Candidate> pets;
  const Ref<ActorManager> manager = ActorManager::Instance();
  if (!manager) return pets;
  for (const Ref<Actor>& pet : manager->LoadedUnlockedActors()) {
    if (pet && pet->Info) pets.push_back({pet->Info, pet->Info->actorExperienceInfo->GetEvolutionFormIndex()});
  }
  if (pets.empty()) {
    for (const Ref<ActorInfo>& info : manager->ActorsInfos) {
      // A kind without evolution data is left out, since UpdateSkin reads entry 0 with at(), which
      // throws on an empty array.
      if (info && !info->EvolutionDataArray.empty()) pets.push_back({info, 0});
    }
  }
  return pets;
}

}  // namespace

void FlapFlightActorSelectController::Describe(TypeBuilder<FlapFlightActorSelectController>& type) {
  using Self = FlapFlightActorSelectController;
  type.Base<PopupBase>()
      .Field("_leftButton", &Self::_leftButton, Required)
      .Field("_rightButton", &Self::_rightButton, Required)
      .Field("_okButton", &Self::_okButton, Required)
      .Field("SkeletonGraphicAdult", &Self::SkeletonGraphicAdult, Required)
      .Property("CurrentPosition", &Self::CurrentPosition);
}

void FlapFlightActorSelectController::OnCreate() {
  PopupBase::OnCreate();
  _base = Scenes::FindComponent<FlapFlightMiniGame>();
  _leftButton->onClick.Subscribe(this, &FlapFlightActorSelectController::MoveLeft);
  _rightButton->onClick.Subscribe(this, &FlapFlightActorSelectController::MoveRight);
  _okButton->onClick.Subscribe(this, &FlapFlightActorSelectController::Selected);
  // With no pets the preview stays as it is: UpdateSkin would throw on position 0 of an empty
  // list.
  if (!Pets().empty()) {
    UpdateSkin(0);
    _currentPosition = 0;
  }
}

void FlapFlightActorSelectController::OnDestroy() {
  PopupBase::OnDestroy();
  for (const auto& button : {_leftButton, _rightButton, _okButton}) {
    if (button) button->onClick.UnsubscribeAll(this);
  }
  PlayHidePopupSound();
}

void FlapFlightActorSelectController::UpdateSkin(int position) {
  const Candidate pet = Pets().at(position);
  // The preview also holds the choice: Selected reads the skin and skeleton back from it.
  pet.info->EvolutionDataArray.at(pet.form).ApplyTo(*SkeletonGraphicAdult);
  SkeletonGraphicAdult->Play(0, "Happy", true);
}

void FlapFlightActorSelectController::MoveRight() {
  const int count = static_cast<int>(Pets().size());
  if (count == 0) return;
  // Wraps at the end: with 3 pets, position 2 goes to 3 % 3 = 0.
  _currentPosition = (_currentPosition + 1) % count;
  UpdateSkin(_currentPosition);
}

void FlapFlightActorSelectController::MoveLeft() {
  const int count = static_cast<int>(Pets().size());
  if (count == 0) return;
  // Adding count first keeps the left side from going negative, as -1 % 3 is -1 in C++. With 3
  // pets, position 0 goes to (0 + 3 - 1) % 3 = 2.
  _currentPosition = (_currentPosition + count - 1) % count;
  UpdateSkin(_currentPosition);
}

bool FlapFlightActorSelectController::CheckIfActorCanFly(int position) const {
  return Pets().at(position).info->CanFly;
}

void FlapFlightActorSelectController::Selected() {
  if (Pets().empty() || !_base) return;
  // The arrows stop working before the choice is read, so paging can't change the preview while
  // the popup closes.
  _leftButton->onClick.UnsubscribeAll(this);
  _rightButton->onClick.UnsubscribeAll(this);
  _base->ActorSkin = SkeletonGraphicAdult->SkinName();
  _base->ActorSkeletonData = SkeletonGraphicAdult->Data();
  // A pet that flies by itself skips the ride popup and goes straight to the flight; for the
  // others the mini game opens that popup after a short delay.
  if (CheckIfActorCanFly(_currentPosition)) {
    _base->UIPopupCloseActor(false);
    _base->ActorInitialize(false);
  } else {
    _base->UIPopupCloseActor(true);
  }
}

void FlapFlightTransportElementSelect::Describe(TypeBuilder<FlapFlightTransportElementSelect>& type) {
  using Self = FlapFlightTransportElementSelect;
  type.Base<Behaviour>()
      .Field("IsWings", &Self::IsWings)
      .Field("_transportationBase", &Self::_transportationBase, Required)
      .Field("_okButton", &Self::_okButton, FromSelf | Required);
}

void FlapFlightTransportElementSelect::OnCreate() {
  _okButton->onClick.Subscribe(this, &FlapFlightTransportElementSelect::Selected);
}

void FlapFlightTransportElementSelect::OnDestroy() {
  if (_okButton) _okButton->onClick.UnsubscribeAll(this);
}

void FlapFlightTransportElementSelect::Selected() {
  const Ref<FlapFlightMiniGame> game = Scenes::FindComponent<FlapFlightMiniGame>();
  // A template already stored means a ride has been chosen, and later presses change nothing.
  if (!game || game->TransportationBase) return;
  // Both values must be set before UIPopupCloseTransport, which makes the ride from the template
  // at once. The wings flag is read later, to pick the death animation.
  game->TransportationAreWings = IsWings;
  game->TransportationBase = _transportationBase;
  game->UIPopupCloseTransport();
}

void FlapFlightTransportSelectPopup::Describe(TypeBuilder<FlapFlightTransportSelectPopup>& type) {
  type.Base<PopupBase>();
}

void FlapFlightTransportationBase::Describe(TypeBuilder<FlapFlightTransportationBase>& type) {
  type.Base<Behaviour>().Field("_part", &FlapFlightTransportationBase::_part);
}

void FlapFlightTransportationBase::OnCreate() {
  // Works because the ride is created under the flyer's socket. Without a flyer above it the ride
  // stays silent and its flame hidden.
  _actorController = GetComponentInParent<FlapFlightActorController>();
  if (_actorController) _actorController->OnTapUp.Subscribe(this, &FlapFlightTransportationBase::OnTapUp);
  if (_part) _part->SetActive(false);
}

void FlapFlightTransportationBase::OnDestroy() {
  if (_actorController) _actorController->OnTapUp.UnsubscribeAll(this);
  CancelCalls("Finish");
}

void FlapFlightTransportationBase::OnTapUp() {
  FlapFlightAudio::Instance->PlayJetBurstSound();
  if (_part) _part->SetActive(true);
  // Each lift restarts the wait, so quick taps keep the flame lit: lifts at 0 and 0.15 s put it
  // out at 0.35 s, not at 0.2 s.
  CancelCalls("Finish");
  CallLater("Finish", _delay, &FlapFlightTransportationBase::Finish);
}

void FlapFlightTransportationBase::Finish() {
  CancelCalls("Finish");
  if (_part) _part->SetActive(false);
}

}  // namespace Game
