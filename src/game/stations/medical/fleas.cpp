/*
 * Drives fleas that wander until a chemical item is used, then leap along their waypoints and run
 * off. The item calls the controller, which passes Jump on to its fleas; from there a flea's own
 * tweens carry it from Jump to Run.
 */
#include "game/stations/medical/fleas.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/stations/medical/medical_cabinet_dragged_item.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float WanderRadius = 0.3f, WanderSeconds = 4;
constexpr float MinLeapDelay = 0.2f, MaxLeapDelay = 2, MinLeapSeconds = 0.2f, MaxLeapSeconds = 1;
constexpr float RunDistance = 20, RunSeconds = 3;

class FleaChemicalDraggedItem : public MedicalCabinetDraggedItem {
 public:
  static void Describe(TypeBuilder<FleaChemicalDraggedItem>& type) {
    type.Base<MedicalCabinetDraggedItem>().Method("MakeFleasJump", &FleaChemicalDraggedItem::MakeFleasJump);
  }

  void MakeFleasJump() { _fleasController->Jump(); }

 private:
  void OnCreate() override {
    MedicalCabinetDraggedItem::OnCreate();
    _fleasController = Scenes::FindComponent<FleasController>();
  }

  void HandleOnDownAnimation() override {
    MakeFleasJump();
    // The item finishes on the controller's time, a field separate from the constants above. The
    // slowest flea takes 2 s of delay, 1 s of leap and 3 s of run, 6 s in all.
    FinishAfter(_fleasController->AnimationDuration);
  }

  Ref<FleasController> _fleasController;
};

}  // namespace

REGISTER_ENUM(FleaAnimator::FleaStates, "FleaAnimator+FleaStates", Idle, Hurt, Jump, Run);
REGISTER_TYPE(FleaAnimator, "FleaAnimator");
REGISTER_TYPE(FleasController, "FleasController");
REGISTER_TYPE(FleaChemicalDraggedItem, "FleaChemicalDraggedItem");

void FleaAnimator::Describe(TypeBuilder<FleaAnimator>& type) {
  type.Base<Behaviour>()
      .Field("skeletonAnimation", &FleaAnimator::skeletonAnimation, FromSelf | Required)
      .Field("_waypoints", &FleaAnimator::_waypoints)
      .Property("CurrentState", &FleaAnimator::CurrentState);
}

std::vector<Vec3> FleaAnimator::WaypointsPositions() const {
  std::vector<Vec3> positions;
  positions.reserve(_waypoints.size());
  for (const Ref<Transform>& waypoint : _waypoints) positions.push_back(waypoint->Position());
  return positions;
}

void FleaAnimator::SetState(FleaStates state, bool loop) {
  currentState = state;
  // The enumerator's name doubles as the animation's name, so renaming a state means renaming it
  // in the skeleton too.
  skeletonAnimation->Play(0, EnumName(state), loop);
}

void FleaAnimator::WalkIdle() {
  SetState(FleaStates::Idle, true);
  // The target is a local position within 0.3 of the parent's origin, not an offset from where the
  // flea is. Yoyo then takes it back and forth, 4 s each way.
  Tweens::LocalMove(GetTransform(), ToVec3(Random::InsideUnitCircle() * WanderRadius), WanderSeconds)
      .SetLoops(Tween::Forever, LoopType::Yoyo)
      .SetEase(Ease::InOutQuad);
}

void FleaAnimator::Jump() {
  if (currentState != FleaStates::Idle) return;
  // The wandering tween repeats forever and would go on pulling at the position during the leap.
  Tweens::Kill(GetTransform());
  SetState(FleaStates::Jump, false);
  const float delay = Random::Range(MinLeapDelay, MaxLeapDelay);
  const float seconds = Random::Range(MinLeapSeconds, MaxLeapSeconds);
  Tweens::Path(GetTransform(), WaypointsPositions(), seconds, {.type = PathType::CatmullRom, .faceForward = true})
      .SetEase(Ease::InQuad)
      .SetDelay(delay)
      .OnComplete(this, &FleaAnimator::Run);
}

void FleaAnimator::Run() {
  SetState(FleaStates::Run, true);
  // The sign of the x scale picks the side: at 1 the flea runs to local x -20, mirrored at -1 to
  // +20.
  Tweens::LocalMoveX(GetTransform(), -RunDistance * GetTransform().LocalScale().x, RunSeconds).SetEase(Ease::InQuad);
}

void FleasController::Describe(TypeBuilder<FleasController>& type) {
  type.Base<Behaviour>()
      .Field("_boneUtility", &FleasController::_boneUtility, Required)
      .Field("boneFollower", &FleasController::boneFollower, FromSelf | Required)
      .Field("fleas", &FleasController::fleas)
      .Field("AnimationDuration", &FleasController::AnimationDuration);
}

void FleasController::Jump() {
  for (const Ref<FleaAnimator>& flea : fleas) flea->Jump();
}

void FleasController::SetBoneFollower() { boneFollower->SetBoneName(_boneUtility->ReferenceBone()); }

}  // namespace Game
