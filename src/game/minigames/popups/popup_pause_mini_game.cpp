/*
 * Connects the three buttons of the pause popup to the game it was opened for. Initialize has to
 * hand over that game; a tap then goes through Resume or Quit to Answer, which tells the game and
 * closes the popup.
 */
#include "game/minigames/popups/popup_pause_mini_game.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(PopupPauseMiniGame, "PopupPauseMiniGame");

void PopupPauseMiniGame::Describe(TypeBuilder<PopupPauseMiniGame>& type) {
  type.Base<PopupBase>()
      .Field("_resumeButton", &PopupPauseMiniGame::_resumeButton, Required)
      .Field("_quitButton", &PopupPauseMiniGame::_quitButton, Required)
      .Field("_xButton", &PopupPauseMiniGame::_xButton, Required);
}

void PopupPauseMiniGame::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  _resumeButton->onClick.Subscribe(this, &PopupPauseMiniGame::Resume);
  _quitButton->onClick.Subscribe(this, &PopupPauseMiniGame::Quit);
  _xButton->onClick.Subscribe(this, &PopupPauseMiniGame::Resume);
}

void PopupPauseMiniGame::Initialize(Ref<MiniGameBase> miniGameBase) {
  // Without a game the popup keeps the one it had, and its buttons stay as they were.
  if (!miniGameBase) return Log::Warning("MiniGameBase should not be null!");
  _miniGameBase = miniGameBase;
  SetInteractable(true);
}

void PopupPauseMiniGame::Answer(void (MiniGameBase::*handler)()) {
  if (_miniGameBase) std::invoke(handler, *_miniGameBase);
  // Locks the buttons while the popup goes away; the next Initialize unlocks them.
  SetInteractable(false);
  GetPopup()->Hide();
}

void PopupPauseMiniGame::SetInteractable(bool interactable) {
  for (const auto& button : {_resumeButton, _quitButton, _xButton}) button->SetInteractable(interactable);
}

}  // namespace Game
