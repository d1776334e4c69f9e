#pragma once

#include "game/actors/actor_info.h"
#include "game/minigames/mini_game_task.h"

namespace Game {

/// Shows which pet to knock down.
class WhackTheMoleTask : public MiniGameTask {
 public:
  static void Describe(Engine::TypeBuilder<WhackTheMoleTask>& type);

  /// It shows from the next `SetNewTask`.
  void AssignNewTask(Engine::Ref<ActorInfo> actor, int count);
  void SetNewTask() override;
  // Both are ignored during the completion animation.
  void DoRightMoleKnockedOutAnimation(int molesToKnockOut);
  void DoWrongMoleKnockedOutAnimation();

 private:
  void CompleteTask() override;

  Engine::Ref<ActorInfo> _currentTaskActorInfo;
};

}  // namespace Game
