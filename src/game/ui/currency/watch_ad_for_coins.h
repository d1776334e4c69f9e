#pragma once

#include "engine/ui/controls.h"
#include "framework/localization/localized_text.h"
#include "framework/utility/values/savable_value.h"
#include "services/analytics/remote_data.h"

namespace Game {

class CoinsUIPopup;

/// A popup's offer of coins for an ad. They are paid at once, also if the popup has gone, and then fly for show.
class WatchAdForCoins : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<WatchAdForCoins>& type);
  /// A one-time offer, which ends with the next reward or with the button.
  static bool ShouldGiveDoubleCoins();
  static void SetShouldGiveDoubleCoins(bool doubled);

  /// After the coins are paid, if the button is still there.
  Engine::Event<> OnAdWatched;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { SetShouldGiveDoubleCoins(false); }
  int Amount() const { return ShouldGiveDoubleCoins() ? _multipliedCoinRewardAmount : _coinRewardAmount; }
  void ApplyRemoteSettings();
  void ShowAmount();
  /// Returns whether the device is online.
  bool RefreshLook();
  void Watch();
  static Engine::Task<> WatchAd(Engine::Ref<Framework::SavableIntValue> coins, int amount,
                                Engine::Ref<WatchAdForCoins> button);
  Engine::Routine FlyCoins(int amount);

  int _coinRewardAmount = 5, _multiplier = 2;
  Engine::Ref<Framework::SavableIntValue> _value;
  Engine::Ref<Engine::Button> _buyCoinsButton;
  Engine::Ref<LanguageLocalization::Core::LocalizedInGameCurrencyRichText> _localizedInGameText;
  Engine::Ref<Engine::GameObject> _noInternetObject, _watchAdObject;
  /// Where the coins fly from.
  Engine::Ref<Engine::GameObject> _watchAdVisualButton;
  Engine::Ref<Services::GeneralSettingsRemoteData> remoteDataHolder;
  int _multipliedCoinRewardAmount = 0;
  Engine::Ref<CoinsUIPopup> _coinsUIPopUP;
};

}  // namespace Game
