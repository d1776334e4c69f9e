#pragma once

#include "game/actors/feeding/actor_feeding.h"

namespace Game {

/// Where the pets sit in the dining scene: the outer two move apart as the screen widens.
class TableDiningSeats : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<TableDiningSeats>& type);

  /// Relative to this object: left, middle, right, and then any places to wait in.
  std::vector<Engine::Vec3> Seats;
  float LeaveDistance = 17;

  /// 0 on a square screen, and 1 on a wide one.
  float LerpedSeatPosition() const { return _lerpedSeatPosition; }
  float GetLeavePosition(float x, int index) const {
    return x - LeaveDistance - _lerpedSeatPosition * static_cast<float>(index);
  }
  float GetSeatPositionX(int index) const { return Seats.at(index).x; }
  void SpreadSeatsToFillScreen();

 private:
  void OnCreate() override { SpreadSeatsToFillScreen(); }

  /// The two extremes of each.
  Engine::Vec2 _seatsLimitsX, _seatsLimitsY;
  Engine::Curve _seatsVerticalCurve;
  float _lerpedSeatPosition = 0;
};

/// Brings the doubles of the seated pets into the dining scene. In content it follows the seats and the animations.
class TableDiningActors : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<TableDiningActors>& type);

  /// Both get the seat's place in the world.
  Engine::Event<ActorFeeding&, Engine::Vec3> OnActorAddedToScene, OnActorMovedToSeat;
  Engine::Event<> AllActorsWereFed;
  /// Those that are not yet full, in the order of their seats.
  std::vector<Engine::Ref<ActorFeeding>> DiningActorsFeeding;

 private:
  void OnCreate() override;
  void HandleFed(ActorFeeding& fed);

  Engine::Ref<Engine::Transform> _actorsParent;
  Engine::Ref<TableDiningSeats> _seats;
  /// How many have yet to be given one of the three seats at the table.
  int _waiting = 0;
};

}  // namespace Game
