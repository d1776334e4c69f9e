#pragma once

#include "framework/core/popups/popup_base.h"
#include "game/minigames/go_to_car_fuel_button.h"
#include "game/minigames/mini_games_data.h"
#include "game/minigames/popups/currency_item.h"

namespace Game {

/// Shows what a game has paid flying to its counters. It pays nothing itself, so it can be closed at any moment.
class MiniGameEndPopup : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "EndMiniGame";
  static constexpr std::string_view CurrentLevelKey = "miniGameCurrentLevel";

  static void Describe(Engine::TypeBuilder<MiniGameEndPopup>& type);

  Engine::Event<> OnGoToCarClicked, OnCloseClicked;

  /// Starts the show.
  void SetRewardedValues(const MiniGameEndRewardsInfo& info);
  void HandleBackButton() override { CloseButton_OnClick(); }

 protected:
  void OnCreate() override;
  virtual void CloseButton_OnClick();
  /// What the amounts were multiplied by before they were handed over.
  virtual int Multiplier() const;

  Engine::Ref<Engine::Button> closeButton;

 private:
  void StartAnimations();
  Engine::Tween PlayRow(CurrencyItem& row, int amount, float introDelay, float pulseDelay);
  void ShowCoinsUI();
  void AnimateFuelUI();
  void AnimateCoinsUI();
  void GoToCarButton_OnClick();

  Engine::Ref<GoToCarFuelButton> goToCarFuelButton;
  Engine::Ref<Engine::Transform> coinsUI, _wonTextObject, _gotTextObject;
  Engine::Ref<Framework::SavableBoolValue> _buddyPassUnlocked;
  Engine::Ref<Engine::Text> _coinsUIText;
  std::vector<Engine::Ref<Engine::Image>> _coinUIEffects;
  Engine::Ref<Engine::Image> _fuelUIEffect;
  CurrencyItem _coinItem, _fuelItem, _ticketItem;
  MiniGameEndRewardsInfo _miniGameEndPopUpInfo;
};

/// Lets a pattern drift behind a popup, over and over.
class MiniGameEndPopUpBackgroundMover : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MiniGameEndPopUpBackgroundMover>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { Engine::Tweens::Kill(Background); }

  /// The seconds of one drift.
  int TweenDurations = 100;
  Engine::Ref<Engine::Transform> Background;
  float EndPositionX = 0, EndPositionY = 0;
};

}  // namespace Game
