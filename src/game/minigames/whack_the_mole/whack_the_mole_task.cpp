/*
 * Keeps the asked-for pet and count for the task display and passes knockouts on to the base's
 * animations. The game assigns a task first; the icon changes when SetNewTask runs.
 */
#include "game/minigames/whack_the_mole/whack_the_mole_task.h"

#include "game/minigames/whack_the_mole/whack_the_mole_main.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(WhackTheMoleTask, "WhackTheMoleTask");

void WhackTheMoleTask::Describe(TypeBuilder<WhackTheMoleTask>& type) { type.Base<MiniGameTask>(); }

void WhackTheMoleTask::AssignNewTask(Ref<ActorInfo> actor, int count) {
  _currentTaskActorInfo = actor;
  _objectsToTap = count;
}

void WhackTheMoleTask::SetNewTask() {
  _taskObjectIconImage->SetPicture(_currentTaskActorInfo->EvolutionDataArray.at(0).ThumbnailSprite);
  UpdateTaskUIText(true);
}

void WhackTheMoleTask::DoRightMoleKnockedOutAnimation(int molesToKnockOut) {
  if (_playingOnCompletedTaskAnimation) return;
  // Set before the animation starts, so that it works with the new count.
  _objectsToTap = molesToKnockOut;
  DoRightTapAnimation();
}

void WhackTheMoleTask::DoWrongMoleKnockedOutAnimation() {
  if (!_playingOnCompletedTaskAnimation) DoWrongTapAnimation();
}

// The base finishes its own part before the game is told.
void WhackTheMoleTask::CompleteTask() {
  MiniGameTask::CompleteTask();
  WhackTheMoleMain::Instance->HandleCompleteTask();
}

}  // namespace Game
