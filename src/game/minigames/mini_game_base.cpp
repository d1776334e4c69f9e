/*
 * Runs what the mini-games have in common: start and end, pausing, popups, rewards and analytics.
 * InitializeMiniGame takes the manager and the game's id, which later lookups and events depend
 * on, so it must come first. One popup is current at a time, and TakePopup replaces it. The end
 * popups go through Reward, which shows the amounts and then adds them to the saved currencies.
 * The flags _over and _paid close the way to further popups, and _goesToCar tells OnDestroy to
 * leave the inputs alone.
 */
#include "game/minigames/mini_game_base.h"

#include "framework/utility/values/scriptable_values_system.h"
#include "game/minigames/popups/mini_game_end_level_pop_up.h"
#include "game/minigames/popups/popup_pause_mini_game.h"
#include "game/ui/popups/popup_open.h"
#include "services/analytics/event_helpers.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using Framework::SavableIntValue;
using Analytics = MiniGameStateAnalyticsEventHelper;

namespace {

void Add(Ref<SavableIntValue> currency, int amount) {
  // Not every currency field is required; a missing one is skipped.
  if (currency) currency->SetValue(currency->Value() + amount);
}

}  // namespace

REGISTER_TYPE(MiniGameBase, "Framework.MiniGames.MiniGameBase");

void MiniGameBase::Describe(TypeBuilder<MiniGameBase>& type) {
  using Self = MiniGameBase;
  type.Base<Behaviour>()
      .Field("coinsCurrency", &Self::coinsCurrency, Required)
      .Field("fuelCurrency", &Self::fuelCurrency, Required)
      .Field("rewardCoins", &Self::rewardCoins)
      .Field("premiumCurrency", &Self::premiumCurrency)
      .Field("closeButton", &Self::closeButton, Required)
      .Property("GamePaused", &Self::GamePaused)
      .Property("TasksCompleted", &Self::TasksCompleted)
      .Property("FuelGained", [](Self& self) { return self.fuelGained; });
}

void MiniGameBase::InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo) {
  // The manager and id are set before StartMiniGame, so the game can already look up its power-ups
  // there.
  miniGamesManager = manager;
  _miniGameId = miniGameInfo.localizationKey;
  inputManager = Managers::FindManager<Managers::InputManager>();
  inputManager->ToggleInputs(false, true);
  StartMiniGame();
  DispatchOnGameStarted();
  // The counter is cleared after StartMiniGame, so a value set there doesn't last.
  if (rewardCoins) rewardCoins->SetValue(0);
  closeButton->onClick.Subscribe(this, [this] { CloseButton_OnClick(); });
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::ScenesOrder);
}

void MiniGameBase::OnDestroy() {
  if (Runtime::Current().IsStopping()) return;
  // Gives back the inputs switched off at the start, except on the way to the car, where they are
  // left as they are.
  if (inputManager && !_goesToCar) inputManager->ToggleInputs(true, true);
  HideCurrentlyVisibilePopUp();
}

// Losing focus pauses the game unless a popup is already up. A false CanUnfocus skips one loss of
// focus, after which it is true again.
void MiniGameBase::OnFocus(bool focused) {
  if (focused) return;
  if (miniGamesManager && !_currentVisiblePopUp && CanUnfocus) ShowPausePopup();
  CanUnfocus = true;
}

void MiniGameBase::HandleGameWon() {
  MarkAsOver();
  DispatchOnGameWon();
  EndMiniGame();
  HideCurrentlyVisibilePopUp();
}

// Differs from a win in restarting the mini-game instead of ending it.
void MiniGameBase::HandleGameLost() {
  MarkAsOver();
  DispatchOnGameLost();
  RestartMiniGame();
  HideCurrentlyVisibilePopUp();
}

void MiniGameBase::HandleGamePaused() {
  _gamePaused = true;
  DispatchOnGamePaused();
}

void MiniGameBase::HandleGameResumed() {
  _gamePaused = false;
  DispatchOnGameResumed();
}

void MiniGameBase::HandleCompleteTask() {
  ++tasksCompleted;
  DispatchOnCompletedTask();
}

void MiniGameBase::HandleGameQuit() {
  // Set before anything else, so that the loss of focus that may follow quitting doesn't bring up
  // the pause popup.
  CanUnfocus = false;
  HideCurrentlyVisibilePopUp();
  DispatchOnQuitGameEvent();
  Data().stateAnalyticsEvent->SendEvent(Analytics::Source::UserInput, {}, Analytics::State::Left, _miniGameId);
}

// Without a popup, back pauses the game. With the pause popup it closes that and resumes. Another
// popup is one of the end popups, whose reward is already given, so back finishes the game as won.
void MiniGameBase::HandleDeviceBackButton() {
  if (_over) return;
  if (!_currentVisiblePopUp) return ShowPausePopup();
  if (!_currentVisiblePopUp->GetComponent<PopupPauseMiniGame>()) return HandleGameWon();
  HideCurrentlyVisibilePopUp();
  HandleGameResumed();
}

std::span<const MiniGamePowerUpInfo> MiniGameBase::powerUpInfoArray() const {
  const MiniGameInfo* game = miniGamesManager->GetMiniGameInfo(_miniGameId);
  // An unknown id gives an empty span, so callers can loop over the result without a check.
  return game ? game->miniGamePowerUpInfos : std::span<const MiniGamePowerUpInfo>();
}

const MiniGamePowerUpInfo* MiniGameBase::GetPowerUpInfo(std::string_view id) const {
  MiniGameInfo* game = miniGamesManager->GetMiniGameInfo(_miniGameId);
  const MiniGamePowerUpInfo* powerUp = game ? game->FindPowerUp(id) : nullptr;
  if (!powerUp) Log::Warning("Could not find {} in {}!", id, _miniGameId);
  return powerUp;
}

void MiniGameBase::ModifyPowerUpCountValue(const MiniGamePowerUpInfo& info, int value) {
  miniGamesManager->ModifyPowerUpCountValue(_miniGameId, info, value);
}

int MiniGameBase::CalculateCoinsReward(int fuelAmountWon) const {
  // The integer division comes first, so an incomplete batch of fuel earns nothing. If a batch
  // were 10 fuel for 2 coins, 25 fuel would give 2 batches and 4 coins.
  return fuelAmountWon / FuelRequiredForCoinsReward * CoinsRewardedPerFuel;
}

void MiniGameBase::HideCurrentlyVisibilePopUp() {
  if (_currentVisiblePopUp) _currentVisiblePopUp->Hide();
}

// Hides the old popup and makes the named one current without showing it, so the caller can
// subscribe and fill it in first. When it isn't found, the current popup is null and the caller
// has to stop.
bool MiniGameBase::TakePopup(std::string_view name) {
  HideCurrentlyVisibilePopUp();
  _currentVisiblePopUp = TryGetPopup(name);
  if (!_currentVisiblePopUp) Log::Warning("{} Could not find the popup {}!", GetType().Name(), name);
  return _currentVisiblePopUp != nullptr;
}

void MiniGameBase::ShowPausePopup() {
  // The flags are tested before TakePopup, which would otherwise hide an end popup that is still
  // open.
  if (_over || _paid || !TakePopup(PopupPauseMiniGame::PopUpName)) return;
  if (const auto popup = _currentVisiblePopUp->GetComponent<PopupBase>()) {
    popup->OnDestroyPopup.Subscribe(this, [this](PopupBase& gone) { MiniGamePausePopUp_OnDestroyPopup(gone); });
  }
  if (const auto pause = _currentVisiblePopUp->GetComponent<PopupPauseMiniGame>()) {
    pause->Initialize(this);
  } else {
    Log::Warning("You need to add a PopupPauseMiniGame component on {}!", GetType().Name());
  }
  _currentVisiblePopUp->Show();
  HandleGamePaused();
}

void MiniGameBase::ShowEndGamePopUp(int fuelAmountWon) {
  if (_over || _paid || !TakePopup(MiniGameEndPopup::PopUpName)) return;
  // Set after the popup was found, so a failed try doesn't use up the reward, and before paying,
  // so a second call can't pay again.
  _paid = true;
  MiniGameEndPopup& popup = *_currentVisiblePopUp->GetComponent<MiniGameEndPopup>();
  popup.OnCloseClicked.Subscribe(this, &MiniGameBase::MiniGameEndPopUp_OnCloseClicked);
  // The multiplier is applied before the coins are worked out, so they grow with it, and batches
  // can fill up that the bare amount would leave incomplete.
  const int fuel = fuelAmountWon * Data().CurrentMultiplier();
  Reward(popup, fuel);
  Data().stateAnalyticsEvent->SendEvent(Analytics::Source::MiniGameMenu, {}, Analytics::State::Ended, _miniGameId);
  SendCurrencyEarnerAnalyitcs(fuel, CalculateCoinsReward(fuel));
}

// Pays for one level, without the multiplier. _paid is left as it is, so later levels and the
// final end can still pay.
void MiniGameBase::ShowEndLevelPopUp(int fuelAmountWon) {
  if (_over || _paid || !TakePopup(MiniGameEndLevelPopUp::PopUpName)) return;
  MiniGameEndPopup& popup = *_currentVisiblePopUp->GetComponent<MiniGameEndPopup>();
  popup.OnDestroyPopup.Subscribe(this, [this](PopupBase& gone) { MiniGameEndLevelPopUp_OnDestroyPopup(gone); });
  Reward(popup, fuelAmountWon);
  SendCurrencyEarnerAnalyitcs(fuelAmountWon, CalculateCoinsReward(fuelAmountWon));
}

void MiniGameBase::Reward(MiniGameEndPopup& popup, int fuel) {
  const int coins = CalculateCoinsReward(fuel);
  popup.OnGoToCarClicked.Subscribe(this, [this] { MiniGameEndPopUp_OnGoToCarClicked(); });
  // The balances are read before the reward is added, so the popup gets the old amounts next to
  // the gains.
  popup.SetRewardedValues({fuel, coins, fuelCurrency->Value(), coinsCurrency->Value()});
  _currentVisiblePopUp->Show();
  // The coins, fuel and tickets of one end are one reward: each is told at once, as always, but the three reach the
  // disk in one write, so that a kill can't keep some of them and lose the rest.
  const Framework::ValuesSavedLast together;
  AddCoinsCurrency(coins);
  AddFuelCurrency(fuel);
  AddPremiumCurrency(coins);
}

void MiniGameBase::MiniGameEndPopUp_OnGoToCarClicked() {
  // Set first, because winning may lead to OnDestroy, which reads it.
  _goesToCar = true;
  HandleGameWon();
  auto& trip = *Data().goToCarButtonClickScriptable;
  // The flip makes each click a change of value, whichever value it was; setting true again would
  // change nothing.
  trip.SetValue(!trip.Value());
}

void MiniGameBase::AddCoinsCurrency(int amount) { Add(coinsCurrency, amount); }
void MiniGameBase::AddFuelCurrency(int amount) { Add(fuelCurrency, amount); }
void MiniGameBase::AddPremiumCurrency(int amount) { Add(premiumCurrency, amount); }

void MiniGameBase::UnlockItems(std::span<const Ref<Framework::SavableBoolValue>> itemsToUnlock) const {
  // A null entry is logged and passed over, so the remaining items are still unlocked.
  for (const auto& flag : itemsToUnlock) {
    if (flag) {
      flag->SetValue(true);
    } else {
      Log::Error("{} null item to unlock!", GetType().Name());
    }
  }
}

void MiniGameBase::SendCurrencyEarnerAnalyitcs(int fuelAmountWon, int coinsAmountWon) const {
  using Helper = CurrencyChangedAnalyticsEventHelper;
  const auto send = [this](Helper::CurrencyType currency, int amount) {
    Data().currencyChangedAnalytics->SendEvent(currency, Helper::CurrencyEarnedSourceType::MiniGame, {}, _miniGameId,
                                               amount);
  };
  send(Helper::CurrencyType::Coin, coinsAmountWon);
  send(Helper::CurrencyType::Fuel, fuelAmountWon);
  // Tickets are reported with the coin amount, since Reward adds the same number to both
  // currencies.
  send(Helper::CurrencyType::Tickets, coinsAmountWon);
}

}  // namespace Game
