/*
 * Adds a next level button to the end popup and records in the preferences how the player left.
 * Moving on saves the raised level and sets a flag, while closing clears the flag and unloads the
 * mini game. Whoever asks through TakeClosedByPlayButton gets that answer once.
 */
#include "game/minigames/popups/mini_game_end_level_pop_up.h"

#include "engine/platform/preferences.h"
#include "game/minigames/mini_games_manager.h"

namespace Game {

using namespace Engine;

namespace {

constexpr std::string_view ClosedByPlayButtonKey = "closedByPlayButton";
/// So that the last taps of the level don't answer it.
constexpr float ButtonsDelay = 1.5f;

}  // namespace

REGISTER_TYPE(MiniGameEndLevelPopUp, "MiniGameEndLevelPopUp");

void MiniGameEndLevelPopUp::Describe(TypeBuilder<MiniGameEndLevelPopUp>& type) {
  type.Base<MiniGameEndPopup>()
      .Field("nextLevelButton", &MiniGameEndLevelPopUp::nextLevelButton, Required)
      .Field("CurrentLevel", &MiniGameEndLevelPopUp::CurrentLevel);
}

bool MiniGameEndLevelPopUp::TakeClosedByPlayButton() {
  const bool closed = Preferences::GetInt(ClosedByPlayButtonKey) == 1;
  Preferences::SetInt(ClosedByPlayButtonKey, 0);
  return closed;
}

void MiniGameEndLevelPopUp::OnFirstFrame() {
  MiniGameEndPopup::OnFirstFrame();
  nextLevelButton->onClick.Subscribe(this, &MiniGameEndLevelPopUp::NextLevelButton_OnClick);
  ShowButtons(false);
  CallLater("EnablePlayButton", ButtonsDelay, [this] { ShowButtons(true); });
}

void MiniGameEndLevelPopUp::ShowButtons(bool show) {
  closeButton->GetGameObject().SetActive(show);
  nextLevelButton->GetGameObject().SetActive(show);
}

void MiniGameEndLevelPopUp::NextLevelButton_OnClick() {
  // Comes first, so that a second tap while the popup hides can't skip a level.
  nextLevelButton->onClick.UnsubscribeAll(this);
  // The field is raised before it is saved: from level 2, 3 is stored.
  Preferences::SetInt(CurrentLevelKey, ++CurrentLevel);
  Preferences::SetInt(ClosedByPlayButtonKey, 1);
  GetPopup()->Hide();
}

void MiniGameEndLevelPopUp::CloseButton_OnClick() {
  Preferences::SetInt(ClosedByPlayButtonKey, 0);
  // The base class sets the saved level back to 0 and hides the popup before the game is unloaded.
  MiniGameEndPopup::CloseButton_OnClick();
  MiniGamesManager::Find()->UnloadCurrentMiniGame();
}

}  // namespace Game
