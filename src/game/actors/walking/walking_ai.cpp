/*
 * Takes a step towards the destination in each frame of a walk, and tells listeners when the walk
 * starts and stops. Arrival and an outside call both end it through StopWalking.
 */
#include "game/actors/walking/walking_ai.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(WalkingAI, "WalkingAI");

void WalkingAI::Describe(TypeBuilder<WalkingAI>& type) {
  type.Base<Behaviour>()
      .Field("ShouldShowPathfinding", &WalkingAI::ShouldShowPathfinding)
      .Property("IsWalking", &WalkingAI::IsWalking);
}

void WalkingAI::StartWalking(Vec2 destination) {
  _destination = destination;
  _isWalking = true;
  OnChangedWalkingState.Raise(true);
}

// Raises the event even when no walk was under way, so listeners must bear repeated stops.
void WalkingAI::StopWalking() {
  _isWalking = false;
  if (_line) _line->SetEnabled(false);
  OnChangedWalkingState.Raise(false);
}

bool WalkingAI::CheckIfArrived() const {
  return glm::distance(Vec2(GetTransform().Position()), _destination) < MinimumDistanceToDestination;
}

void WalkingAI::OnFrame() {
  if (!_isWalking) return;
  const Vec2 position = GetTransform().Position();
  _velocity = Normalized(_destination - position);
  // The step is capped at the destination, so a long frame cannot carry the object past it.
  GetTransform().SetPosition(MoveTowards(position, _destination, WalkingSpeed * Time::Delta()));
  ShowPath();
  if (CheckIfArrived()) StopWalking();
}

void WalkingAI::ShowPath() {
  if (ShouldShowPathfinding && !_line) {
    _line = GetGameObject().AddComponent<LineRenderer>();
    _line->SetWidth(LineWith);
  }
  if (!_line) return;
  _line->SetEnabled(ShouldShowPathfinding);
  _line->SetPoints({GetTransform().Position(), ToVec3(_destination)});
}

}  // namespace Game
