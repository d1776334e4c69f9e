/*
 * Turns collected garbage and reward coins into coins flying to the counter, and keeps the number
 * in a popup's counter. OnCreate calls the virtual Subscribe after the base setup, so the popup
 * listens for arrivals in place of collections. Its number goes up on arrival events and is capped
 * by the currency's real value.
 */
#include "game/ui/currency/coins_ui.h"

#include "framework/rooms/garbage_handler.h"
#include "game/economy/rewards/rewarded_coin.h"
#include "game/ui/currency/coin_to_coins_ui_animator.h"

namespace Game {

using Framework::Core::GarbageItem;

REGISTER_TYPE(CoinsUI, "CoinsUI");

void CoinsUI::OnCreate() {
  CurrencyUI::OnCreate();
  Subscribe();
}

void CoinsUI::Subscribe() {
  Framework::Core::GarbageHandler::OnCollected().Subscribe(this, [this](GarbageItem& item) {
    Fly(item.GetTransform().Position(), {.value = GarbageItem::CoinsPerGarbageItem});
  });
  RewardedCoin::OnCollected().Subscribe(
      this, [this](RewardedCoin& coin) { Fly(coin.GetTransform().Position(), {.value = coin.rewardCurrencyValue}); });
}

REGISTER_TYPE(CoinsUIPopup, "CoinsUIPopup");

void CoinsUIPopup::Describe(Engine::TypeBuilder<CoinsUIPopup>& type) {
  type.Base<CoinsUI>().Field("_coinsText", &CoinsUIPopup::_coinsText, Engine::Required);
}

// Collections are left to the HUD's counter, or they would be paid twice.
void CoinsUIPopup::Subscribe() {
  // With 10 shown and 13 in the currency, a coin of 3 brings the number to 13. Another coin of 3
  // that was already counted would make 16, and the cap holds it at 13.
  CoinToCoinsUIAnimator::OnCoinReachedCoinsUI().Subscribe(this,
                                                          [this](int value, Framework::SavableIntValue& currency) {
                                                            // A coin that was paid before the popup opened is in the
                                                            // number already.
                                                            if (CurrencySavableIntValue() == &currency)
                                                              Show(std::min(_shownValue + value, currency.Value()));
                                                          });
  Show(CurrencySavableIntValue()->Value());
}

void CoinsUIPopup::CurrencyScriptable_ValueChanged() {
  CoinsUI::CurrencyScriptable_ValueChanged();
  // Spending lowers the number at once, from 50 to 20 for example. A gain leaves it alone here,
  // until the arrival event raises it.
  Show(std::min(_shownValue, CurrencySavableIntValue()->Value()));
}

void CoinsUIPopup::Show(int value) {
  _shownValue = value;
  _coinsText->SetText(std::to_string(value));
}

}  // namespace Game
