/*
 * Gives each pet at the table a diner in the dining scene and keeps the queue for the places
 * there. The seats must be spread first, as a diner's spot is read from them once, when it is
 * created. Nothing here moves a diner: events hand it and its goal to listeners, who must have
 * subscribed before the diners are made. A fed diner leaves the list, and the next in line is sent
 * to its place.
 */
#include "game/stations/dining/table_dining_actors.h"

#include "engine/platform/screen.h"
#include "game/actors/actor.h"
#include "game/stations/dining/table.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float NarrowestAspect = 1, WidestAspect = 1.7f;
constexpr int SeatsAtTable = 3;
/// A pet pops up from under the table.
const Vec3 ArrivalOffset(0, -2, 0);

}  // namespace

REGISTER_TYPE(TableDiningSeats, "TableDiningSeats");
REGISTER_TYPE(TableDiningActors, "TableDiningActors");

void TableDiningSeats::Describe(TypeBuilder<TableDiningSeats>& type) {
  type.Base<Behaviour>()
      .Field("Seats", &TableDiningSeats::Seats)
      .Field("_seatsLimitsX", &TableDiningSeats::_seatsLimitsX)
      .Field("_seatsLimitsY", &TableDiningSeats::_seatsLimitsY)
      .Field("_seatsVerticalCurve", &TableDiningSeats::_seatsVerticalCurve)
      .Field("LeaveDistance", &TableDiningSeats::LeaveDistance);
}

void TableDiningSeats::SpreadSeatsToFillScreen() {
  // An aspect of 1.35 gives (1.35 - 1) / 0.7 = 0.5, which puts the outer seats halfway between
  // their x limits.
  _lerpedSeatPosition = InverseLerp(NarrowestAspect, WidestAspect, Service<Screen>().Aspect());
  const float x = Lerp(_seatsLimitsX.x, _seatsLimitsX.y, _lerpedSeatPosition);
  const float y = Lerp(_seatsLimitsY.x, _seatsLimitsY.y, 1 - _seatsVerticalCurve.Evaluate(_lerpedSeatPosition));
  if (!Seats.empty()) Seats[0] = {-x, y, 0};
  if (Seats.size() >= SeatsAtTable) Seats[2] = {x, y, 0};
}

void TableDiningActors::Describe(TypeBuilder<TableDiningActors>& type) {
  type.Base<Behaviour>()
      .Field("_actorsParent", &TableDiningActors::_actorsParent, Required)
      .Field("_seats", &TableDiningActors::_seats, FromSelf | Required);
}

void TableDiningActors::OnCreate() {
  ActorFeeding::ActorWasFed().Subscribe(this, &TableDiningActors::HandleFed);
  const std::vector<Ref<Actor>> actors = Table::GetActors();
  for (std::size_t i = 0; i < std::min(actors.size(), _seats->Seats.size()); ++i) {
    const Ref<ActorInfo> info = actors[i]->Info;
    const Vec3 seat = GetTransform().Position() + _seats->Seats[i];
    ActorFeeding& diner = *Instantiate(*info->Feeding, {.parent = _actorsParent, .position = seat + ArrivalOffset});
    diner.Info = info;
    // Named by the pet asset, as its pet is "Actor_" and that name.
    diner.GetGameObject().SetName("Diner_" + info->Name());
    diner.GetGameObject().SetActive(true);
    DiningActorsFeeding.emplace_back(diner);
    OnActorAddedToScene.Raise(diner, seat);
  }
  // Five diners leave 2 waiting. The cast comes before the subtraction, since an unsigned 2 - 3
  // would wrap round to a huge number.
  _waiting = std::max(static_cast<int>(DiningActorsFeeding.size()) - SeatsAtTable, 0);
}

void TableDiningActors::HandleFed(ActorFeeding& fed) {
  std::erase(DiningActorsFeeding, &fed);
  // The first three in the list are those at the table. If B of A, B, C, D, E is fed, the list
  // becomes A, C, D, E, and index 2 is D, the first in the queue, who gets B's place. B must still
  // be at its seat here, as its position is the goal.
  if (_waiting > 0 && DiningActorsFeeding.size() >= SeatsAtTable) {
    --_waiting;
    OnActorMovedToSeat.Raise(*DiningActorsFeeding[SeatsAtTable - 1], fed.GetTransform().Position());
  }
  if (DiningActorsFeeding.empty()) AllActorsWereFed.Raise();
}

}  // namespace Game
