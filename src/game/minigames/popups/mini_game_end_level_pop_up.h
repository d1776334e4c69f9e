#pragma once

#include "game/minigames/popups/mini_game_end_popup.h"

namespace Game {

/// The end popup of a game with levels: it leads on to the next one, or back to the town.
class MiniGameEndLevelPopUp : public MiniGameEndPopup {
 public:
  static constexpr std::string_view PopUpName = "EndLevelPopUp";

  static void Describe(Engine::TypeBuilder<MiniGameEndLevelPopUp>& type);
  /// Whether the last one was left for the next level. Reading it clears it, so that it can't speak for a later one.
  static bool TakeClosedByPlayButton();

 private:
  void OnFirstFrame() override;
  void CloseButton_OnClick() override;
  int Multiplier() const override { return 1; }
  void NextLevelButton_OnClick();
  void ShowButtons(bool show);

  Engine::Ref<Engine::Button> nextLevelButton;
  int CurrentLevel = 0;
};

}  // namespace Game
