/*
 * Turns a tap or the back button into one call on the game it was given, with the same closing
 * steps for either answer.
 */
#pragma once

#include "game/minigames/mini_game_base.h"

namespace Game {

/// Resumes or quits a game. Only its first answer counts.
class PopupPauseMiniGame : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "PauseMiniGame";

  static void Describe(Engine::TypeBuilder<PopupPauseMiniGame>& type);

  void Initialize(Engine::Ref<MiniGameBase> miniGameBase);
  void HandleBackButton() override { Resume(); }

 private:
  void OnFirstFrame() override;
  void Resume() { Answer(&MiniGameBase::HandleGameResumed); }
  void Quit() { Answer(&MiniGameBase::HandleGameQuit); }
  // `handler` is all that differs between resuming and quitting. With no game set it is skipped,
  // and the popup still hides.
  void Answer(void (MiniGameBase::*handler)());
  void SetInteractable(bool interactable);

  Engine::Ref<Engine::Button> _resumeButton, _quitButton, _xButton;
  Engine::Ref<MiniGameBase> _miniGameBase;
};

}  // namespace Game
