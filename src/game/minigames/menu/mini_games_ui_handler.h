#pragma once

#include "engine/ui/image.h"
#include "framework/core/popups/popup_base.h"
#include "game/minigames/mini_games_data.h"
#include "game/ui/widgets/button_feedback.h"
#include "services/analytics/remote_data.h"

namespace Game {

/// One game in the menu. While it is locked it shows, and shakes, the egg that unlocks it.
class StartMiniGameButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StartMiniGameButton>& type);

  /// Only for the press that starts the game.
  Engine::Event<StartMiniGameButton&> OnClicked;

  /// An `adOption` of 1 unlocks the game for good.
  void SetInfo(const MiniGameInfo& miniGameInfo, int adOption);

 private:
  bool IsUnlocked() const { return _miniGameInfo->unlockMiniGame->Value(); }
  void ShowLook();
  void HandleUnlocked();
  void StartButton_OnClick();
  void EggButton_OnClick();

  Engine::Ref<Engine::Image> iconImage, iconEgg;
  Engine::Ref<Engine::GameObject> iconRibon, iconReward, greenFakeButton, grayFakeButton;
  Engine::Ref<ButtonFeedback> _buttonFeedback;
  const MiniGameInfo* _miniGameInfo = nullptr;
};

/// The popup that lists the games.
class MiniGamesUIHandler : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "Mini Games";

  static void Describe(Engine::TypeBuilder<MiniGamesUIHandler>& type);

 private:
  void OnFirstFrame() override;

  Engine::Ref<StartMiniGameButton> entryTemplate;
  Engine::Ref<Engine::Transform> miniGamesGrid;
  Engine::Ref<Services::GeneralSettingsRemoteData> firebaseRemoteDataHolder;
};

}  // namespace Game
