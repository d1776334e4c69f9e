#pragma once

#include "engine/ui/controls.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/popups/popup_base.h"
#include "game/minigames/mini_games_manager.h"

namespace Game {

class MiniGameEndPopup;

/// The controller at the root of a mini-game's scene. It keeps the town's input off, opens the pause and end popups
/// and pays the rewards; docs/minigames.md says what a game adds.
class MiniGameBase : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static constexpr int FuelRequiredForCoinsReward = 50, CoinsRewardedPerFuel = 20;

  static void Describe(Engine::TypeBuilder<MiniGameBase>& type);

  Engine::Ref<Framework::SavableIntValue> coinsCurrency, fuelCurrency, rewardCoins, premiumCurrency;
  Engine::Event<> OnGameStarted, OnGameWon, OnGameLost, OnGamePaused, OnGameResumed, OnQuitGame;
  /// Carries how many have been completed.
  Engine::Event<int> OnCompletedTask;
  Engine::Event<const MiniGamePowerUpInfo&> OnInvokedPowerUp, OnCancelledPowerUp;
  /// Cleared, it lets one loss of focus pass without pausing.
  bool CanUnfocus = true;

  bool GamePaused() const { return _gamePaused; }
  bool HasPlayerClickedGoToCarButton() const { return _goesToCar; }
  const std::string& MiniGameId() const { return _miniGameId; }
  int TasksCompleted() const { return tasksCompleted; }

  bool HandlesBack() const override { return true; }
  void HandleBackButton() override { HandleDeviceBackButton(); }

  /// The manager calls it between the scene's create hooks and its first frame.
  virtual void InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo);
  /// The scene is on its way out: from now on nothing pauses the game or pays for it.
  void MarkAsOver() { _over = true; }

  // Either one leaves for the town.
  virtual void HandleGameWon();
  virtual void HandleGameLost();

  virtual void HandleGamePaused();
  virtual void HandleGameResumed();
  virtual void HandleCompleteTask();
  /// The pause popup's quit. Games replace it, usually with `ShowEndGamePopUp`.
  virtual void HandleGameQuit();

  std::span<const MiniGamePowerUpInfo> powerUpInfoArray() const;
  /// Null, and a warning, for an unknown id.
  const MiniGamePowerUpInfo* GetPowerUpInfo(std::string_view id) const;
  virtual void HandleUsePowerUp(const MiniGamePowerUpInfo& info) { InvokePowerUp(info); }
  virtual void HandleStopUsingPowerUp(const MiniGamePowerUpInfo& info) { CancelPowerUp(info); }
  virtual void ModifyPowerUpCountValue(const MiniGamePowerUpInfo& info, int value);

  virtual int CalculateCoinsReward(int fuelAmountWon) const;
  virtual void ShowPausePopup();
  /// Pays, once a run.
  virtual void ShowEndGamePopUp(int fuelAmountWon);
  /// Pays without the multiplier. The game resumes when the popup has gone.
  virtual void ShowEndLevelPopUp(int fuelAmountWon);
  void HideCurrentlyVisibilePopUp();

  void AddCoinsCurrency(int amount);
  void AddFuelCurrency(int amount);
  void AddPremiumCurrency(int amount);
  void UnlockItems(std::span<const Engine::Ref<Framework::SavableBoolValue>> itemsToUnlock) const;
  void SendCurrencyEarnerAnalyitcs(int fuelAmountWon, int coinsAmountWon) const;

 protected:
  virtual void StartMiniGame() = 0;
  /// After a loss.
  virtual void RestartMiniGame() = 0;
  /// After a win: stop timers and spawners. A replay unloads the scene without it.
  virtual void EndMiniGame() = 0;

  virtual void DispatchOnGameWon() { OnGameWon.Raise(); }
  virtual void DispatchOnGameLost() { OnGameLost.Raise(); }
  virtual void DispatchOnGameStarted() { OnGameStarted.Raise(); }
  virtual void DispatchOnGamePaused() { OnGamePaused.Raise(); }
  virtual void DispatchOnGameResumed() { OnGameResumed.Raise(); }
  virtual void DispatchOnCompletedTask() { OnCompletedTask.Raise(tasksCompleted); }
  virtual void DispatchOnQuitGameEvent() { OnQuitGame.Raise(); }
  virtual void InvokePowerUp(const MiniGamePowerUpInfo& info) { OnInvokedPowerUp.Raise(info); }
  virtual void CancelPowerUp(const MiniGamePowerUpInfo& info) { OnCancelledPowerUp.Raise(info); }

  virtual void MiniGamePausePopUp_OnDestroyPopup(Framework::Core::PopupBase&) {}
  virtual void MiniGameEndLevelPopUp_OnDestroyPopup(Framework::Core::PopupBase&) { HandleGameResumed(); }
  /// For games to subscribe.
  virtual void MiniGameEndPopUp_OnDestroyPopup(Framework::Core::PopupBase&) { HandleGameWon(); }
  virtual void MiniGameEndPopUp_OnGoToCarClicked();
  void MiniGameEndPopUp_OnCloseClicked() { HandleGameWon(); }
  virtual void CloseButton_OnClick() { ShowPausePopup(); }
  virtual void HandleDeviceBackButton();

  void OnFocus(bool focused) override;
  void OnDestroy() override;

  /// The pause button, which a game may hide while pausing makes no sense.
  Engine::Button& CloseButton() const { return *closeButton; }

  int tasksCompleted = 0;
  /// For games to keep their totals in.
  int coinsGained = 0, fuelGained = 0;
  Engine::Ref<MiniGamesManager> miniGamesManager;
  Engine::Ref<Framework::Core::Managers::InputManager> inputManager;

 private:
  MiniGamesData& Data() const { return *miniGamesManager->miniGamesData; }
  /// Replaces the visible popup with one that is not shown yet. False, and a warning, if there is none of that name.
  bool TakePopup(std::string_view name);
  void Reward(MiniGameEndPopup& popup, int fuel);

  Engine::Ref<Engine::Button> closeButton;
  std::string _miniGameId;
  Engine::Ref<Engine::Popup> _currentVisiblePopUp;
  bool _gamePaused = false, _goesToCar = false, _paid = false, _over = false;
};

}  // namespace Game
