#pragma once

#include "game/minigames/mini_game_with_modes.h"
#include "game/minigames/whack_the_mole/whack_the_mole_button.h"
#include "game/minigames/whack_the_mole/whack_the_mole_info.h"
#include "game/minigames/whack_the_mole/whack_the_mole_task.h"
#include "game/minigames/whack_the_mole/whack_the_mole_water_bucket.h"

namespace Game {

/// Pets pop out of a vegetable patch, and knocking down the one that is asked for earns fuel. It goes on until a bomb
/// is tapped or the player quits.
class WhackTheMoleMain : public MiniGameWithModes<WhackTheMoleMode> {
 public:
  static void Describe(Engine::TypeBuilder<WhackTheMoleMain>& type);
  static inline Engine::Ref<WhackTheMoleMain> Instance;

  Engine::Ref<WhackTheMoleInfo> Info;

  void InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo) override;
  void HandleGameQuit() override;
  void HandleGamePaused() override;
  void HandleGameResumed() override;

 private:
  void StartMiniGame() override;
  void RestartMiniGame() override;
  void EndMiniGame() override;
  void EnterGameMode(GameMode mode) override;

  void AssignNewTask();
  /// Gives pets to free holes, at random, until the mode's number is out.
  void ShowItems();
  void ShowItem(WhackTheMoleButton& hole);
  void PauseAllMoleButtons();
  void Douse(WhackTheMoleButton& hole);
  void MoleButton_OnHit(WhackTheMoleButton& hole);
  void MoleButton_OnKnockedMoleOut(WhackTheMoleButton& hole);

  std::vector<Engine::Ref<WhackTheMoleButton>> moleButtons;
  Engine::Ref<WhackTheMoleTask> _whackTheMoleTask;
  Engine::Ref<WhackTheMoleWaterBucket> _waterBucketTemplate;
  Engine::Ref<Engine::Transform> _waterBucketHolder;

  Engine::Ref<ActorInfo> _currentTaskActorInfo;
  int _currentTaskMolesToKnockOut = 0, _waterBucketsLeft = 0;
  bool _exploded = false;
};

}  // namespace Game
