/*
 * Turns the events of the diners and the plates into tweens. A new diner jumps up onto its seat, a
 * fed one walks off, and a waiting one walks to the freed place and ends with the same jump.
 * Plates either appear at once with a fade or slide along a curved path. A slide locks the
 * carousel at its start and unlocks it when it ends, so this class and the plates call each other.
 */
#include "engine/tween/tweens.h"
#include "game/stations/dining/table_dining_actors.h"
#include "game/stations/dining/table_dining_plates.h"
#include "game/ui/widgets/jiggler.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float SeatJumpSeconds = 0.5f, PlateFadeSeconds = 0.5f;
/// Closer than this is the same place.
constexpr float Tolerance = 0.1f;

/// 0 is left, 1 the middle and 2 right.
int SideOf(float x) { return x < -Tolerance ? 0 : x > Tolerance ? 2 : 1; }

/// Which of the two eases moves x, and which y, so that a plate swings round the table rather than across it.
std::pair<int, int> EasesFor(Vec2 from, Vec2 to, int direction) {
  // Without a turn, as when a plate was removed and the others close the gap, x gets the second
  // ease for a plate that starts at or below zero height.
  if (direction == 0) return {from.y <= 0 ? 1 : 0, 0};
  // A move along one axis has nothing to swing round, so both axes share the first ease.
  if (from.x == to.x || from.y == to.y) return {0, 0};
  // True for right and down, or left and up. From (0, 0) to (2, -1) it is true, so direction -1
  // gives x the first ease and y the second, and direction 1 swaps them.
  const bool alongFallingDiagonal = (from.x < to.x) == (from.y > to.y);
  return alongFallingDiagonal == (direction < 0) ? std::pair(0, 1) : std::pair(1, 0);
}

/// Moves the pets and the plates of the dining scene to where they are sent.
class TableDiningAnimations : public Behaviour {
 public:
  static void Describe(TypeBuilder<TableDiningAnimations>& type) {
    type.Base<Behaviour>()
        .Field("_actorAppearing", &TableDiningAnimations::_actorAppearing)
        .Field("_walkingY", &TableDiningAnimations::_walkingY)
        .Field("_leaveDuration", &TableDiningAnimations::_leaveDuration)
        .Field("_actorLeave", &TableDiningAnimations::_actorLeave)
        .Field("_arriveDuration", &TableDiningAnimations::_arriveDuration)
        .Field("_arriveOffsetY", &TableDiningAnimations::_arriveOffsetY)
        .Field("_dynamicSpeedByIndex", &TableDiningAnimations::_dynamicSpeedByIndex)
        .Field("_actorArrive", &TableDiningAnimations::_actorArrive)
        .Field("_arriveAtTableSound", &TableDiningAnimations::_arriveAtTableSound)
        .Field("_audioMixerGroup", &TableDiningAnimations::_audioMixerGroup)
        .Field("_platesDuration", &TableDiningAnimations::_platesDuration)
        .Field("_platesJiggleTime", &TableDiningAnimations::_platesJiggleTime)
        .Field("_platesEases", &TableDiningAnimations::_platesEases)
        .Field("_utils", &TableDiningAnimations::_utils, FromSelf | Required)
        .Field("_plates", &TableDiningAnimations::_plates, FromSelf | Required)
        .Field("_actors", &TableDiningAnimations::_actors, FromSelf | Required);
  }

 private:
  void Check(Findings& findings) const override {
    // SideOf gives 0 to 2 and the curves are read with at(), so a shorter list would throw at the
    // first walk on the side it lacks.
    if (_actorLeave.size() != 3 || _actorArrive.size() != 3)
      findings.Report("pets need a curve for each of three sides");
    if (_platesEases.size() < 2) findings.Report("plates need two eases");
  }

  void OnCreate() override {
    _actors->OnActorAddedToScene.Subscribe(this, [this](ActorFeeding& actor, Vec3 seat) {
      actor.OnActorLeaveScene.Subscribe(this, &TableDiningAnimations::Leave);
      JumpOntoSeat(actor, seat);
    });
    _actors->OnActorMovedToSeat.Subscribe(this, &TableDiningAnimations::MoveToSeat);
    _plates->OnPlatePositionChanged.Subscribe(this, &TableDiningAnimations::MovePlate);
  }

  void JumpOntoSeat(ActorFeeding& actor, Vec3 seat) {
    // A diner can come here straight from a walk, whose vertical tween runs as long as the
    // sideways one that ended it. Killing what is left keeps two tweens from pulling at the same
    // height.
    Tweens::Kill(actor.GetTransform());
    Tweens::MoveY(actor.GetTransform(), seat.y, SeatJumpSeconds).SetEase(_actorAppearing).OnComplete(this, [this] {
      if (_arriveAtTableSound) _arriveAtTableSound->Play(GetTransform(), _audioMixerGroup);
    });
    actor.PlayIdleAnimation();
  }

  /// Gives the tween that takes it sideways.
  static Tween Walk(ActorFeeding& actor, Vec2 to, float seconds, const Curve& verticalEase) {
    // Both tweens last equally long. Sideways speed is steady, so the curve for the height alone
    // shapes the path, and callers can hang what comes next on the returned tween.
    actor.PlayWalkingAnimation();
    Tweens::MoveY(actor.GetTransform(), to.y, seconds).SetEase(verticalEase);
    return Tweens::MoveX(actor.GetTransform(), to.x, seconds).SetEase(Ease::Linear);
  }

  void Leave(ActorFeeding& actor) {
    const float x = actor.GetTransform().Position().x;
    const int side = SideOf(x);
    // The way out is to the left from each side. With x = 4, side 2, a leave distance of 17 and a
    // seat spread of 0.5, the goal is 4 - 17 - 0.5 * 2 = -14.
    Walk(actor, {_utils->GetLeavePosition(x, side), _walkingY}, _leaveDuration, _actorLeave.at(side))
        .OnComplete(&actor, &ActorFeeding::TweenLeftScene);
  }

  void MoveToSeat(ActorFeeding& actor, Vec3 seat) {
    const int side = SideOf(seat.x);
    // With the default values a walk to the left seat takes 5 seconds and one to the right seat 5
    // + 0.5 * 2 = 6.
    const float seconds = _arriveDuration + _dynamicSpeedByIndex * static_cast<float>(side);
    // The walk starts on the ground line, so the diner first drops there from its waiting height
    // and keeps its x.
    actor.GetTransform().SetPosition(Vec2(actor.GetTransform().Position().x, _walkingY));
    // With the negative default offset the walk ends a little below the seat, which leaves the
    // closing jump some height to climb.
    Walk(actor, {seat.x, seat.y + _arriveOffsetY}, seconds, _actorArrive.at(side))
        .OnComplete(this, [this, walker = Ref(&actor), seat] { JumpOntoSeat(*walker, seat); });
  }

  void MovePlate(Transform& plate, Vec2 to, int direction, bool instant) {
    if (instant) {
      // A slide still under way would drag the plate off again after it was placed. This branch
      // leaves the scroll lock alone, as ShowNewPlates opens it before asking for an instant
      // placement.
      Tweens::Kill(plate);
      plate.SetPosition(to);
      for (Image* image : plate.GetComponentsInChildren<Image>(Inactive::Include)) {
        image->SetColor(image->GetColor().WithAlpha(0));
        Tweens::Fade(*image, 1, PlateFadeSeconds);
      }
      return;
    }
    // This locks scrolling in the middle of a placement, yet the remaining plates are still sent,
    // because AssignFoodToPlatePosition tests the lock just once, before its loop.
    _plates->PlateSetActive(false);
    const Vec2 from = plate.Position();
    const auto [easeX, easeY] = EasesFor(from, to, direction);
    Tweens::MoveX(plate, to.x, _platesDuration).SetEase(_platesEases.at(easeX));
    // Both axes take the same time, so the end of this tween stands for the whole move. The
    // distance is measured beforehand, as the plate has reached its goal by then. A plate sent
    // from parking to parking gets no jiggle but still reports its end.
    Tweens::MoveY(plate, to.y, _platesDuration)
        .SetEase(_platesEases.at(easeY))
        .OnComplete(this, [this, moved = Ref(&plate), jiggle = glm::distance(from, to) > Tolerance] {
          if (jiggle) Jiggler::JiggleTransformScale(moved, _platesJiggleTime);
          _plates->PlateSetActive(true);
        });
  }

  Curve _actorAppearing;
  /// In the world.
  float _walkingY = 0.1f;
  float _leaveDuration = 5, _arriveDuration = 5;
  float _arriveOffsetY = -0.5f;
  /// Seconds more for each seat further to the right.
  float _dynamicSpeedByIndex = 0.5f;
  /// By side.
  std::vector<Curve> _actorLeave = std::vector<Curve>(3), _actorArrive = std::vector<Curve>(3);
  Ref<SoundGroup> _arriveAtTableSound;
  Ref<MixerGroup> _audioMixerGroup;
  float _platesDuration = 0.5f, _platesJiggleTime = 0.2f;
  std::vector<Curve> _platesEases;
  Ref<TableDiningSeats> _utils;
  Ref<TableDiningPlates> _plates;
  Ref<TableDiningActors> _actors;
};

}  // namespace

REGISTER_TYPE(TableDiningAnimations, "TableDiningAnimations");

}  // namespace Game
