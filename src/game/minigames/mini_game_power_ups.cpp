/*
 * Builds the power-up menu when the game starts, one button for each of the game's records, and
 * takes each button through getting, using and giving up its power-up. A click uses one from
 * stock; with none left it watches an ad or buys, depending on the badge, and what it gets goes
 * into stock and takes another click to use. Uses and cancellations go through MiniGameBase, whose
 * events come back to the buttons, so that starting one power-up ends the others. SetButtonInfo
 * must run before anything reads a button's record, which is null until then.
 */
#include "game/minigames/mini_game_power_ups.h"

#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "framework/save/save_manager.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/ui/popups/popup_open.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using Services::AdsCaller;

namespace {

constexpr float LockedAlpha = 0.5f, PulseScale = 1.2f, PulseSeconds = 0.4f;
constexpr float AdOfferDelay = 5, AdsCheckInterval = 10;
// The names under which the delayed calls are started, and by which CancelCalls finds them again.
constexpr std::string_view AdOfferCall = "SetButtonToWatchAds", AdsCheckCall = "CheckForAdsProviders";

bool IsOnline() { return Service<Device>().IsReachable(); }
bool CanOfferAd() { return IsOnline() && AdsCaller::HasRewardedAdProvider(); }

}  // namespace

REGISTER_TYPE(MiniGamePowerUpButton, "MiniGamePowerUpButton");
REGISTER_TYPE(MiniGamePowerUpsHandler, "MiniGamePowerUpsHandler");

void MiniGamePowerUpButton::Describe(TypeBuilder<MiniGamePowerUpButton>& type) {
  using Self = MiniGamePowerUpButton;
  type.Base<Behaviour>()
      .Field("_watchAdVisualButtonTransform", &Self::_watchAdVisualButtonTransform, Required)
      .Field("_buyVisualButtonTransform", &Self::_buyVisualButtonTransform, Required)
      .Field("_buyVisualButtonPriceLabel", &Self::_buyVisualButtonPriceLabel, Required)
      .Field("_countLabel", &Self::_countLabel, FromChildren | Required)
      .Field("_fuelMultiplierTransform", &Self::_fuelMultiplierTransform, Required)
      .Field("_fuelMultiplierLabel", &Self::_fuelMultiplierLabel, Required)
      .Field("_powerUpImage", &Self::_powerUpImage, Required)
      .Field("_powerUpButton", &Self::_powerUpButton, FromChildren | Required)
      .Field("_closeButton", &Self::_closeButton, Required)
      .Field("_closeButtonAnimationCurve", &Self::_closeButtonAnimationCurve)
      .Field("objectStateAnalytics", &Self::objectStateAnalytics)
      .Field("currencyChangedAnalytics", &Self::currencyChangedAnalytics, Required)
      .Property("InUse", &Self::InUse)
      .Property("Count", [](Self& self) { return self._powerUpInfo ? self._powerUpInfo->count : 0; })
      .Method("StopUsingPowerUp", &Self::StopUsingPowerUp)
      .Method("SetButtonToUseCoins", &Self::SetButtonToUseCoins);
}

void MiniGamePowerUpButton::OnFirstFrame() {
  // Read before the first pulse, which scales from this value and would otherwise build on an
  // already swollen one.
  _closeButtonInitialLocalScale = _closeButton->GetTransform().LocalScale();
  _powerUpButton->onClick.Subscribe(this, &MiniGamePowerUpButton::PowerUpButton_OnClick);
  _closeButton->onClick.Subscribe(this, &MiniGamePowerUpButton::CloseButton_OnClick);
}

void MiniGamePowerUpButton::SetButtonInfo(const MiniGamePowerUpInfo& powerUpInfo, MiniGameBase& miniGameBase) {
  // Keeps the address, so the record must outlive the button, and later changes to its count are
  // seen here.
  _powerUpInfo = &powerUpInfo;
  _miniGameBase = miniGameBase;
  GetGameObject().SetName(powerUpInfo.id);
  _powerUpImage->SetPicture(powerUpInfo.iconSprite);
  _buyVisualButtonPriceLabel->SetText(std::to_string(powerUpInfo.coinsCurrencyPrice));
  _fuelMultiplierLabel->SetText(fmt::format("x{}", powerUpInfo.rewardMultiplier));
  // A multiplier of 1 adds nothing, so its label stays hidden; 2 shows "x2".
  _fuelMultiplierTransform->SetActive(powerUpInfo.rewardMultiplier > 1);

  miniGameBase.OnInvokedPowerUp.Subscribe(this, [this](const MiniGamePowerUpInfo& invoked) {
    if (invoked.id != _powerUpInfo->id) StopUsingPowerUp();
  });
  miniGameBase.OnCancelledPowerUp.Subscribe(this, [this](const MiniGamePowerUpInfo& cancelled) {
    if (cancelled.id == _powerUpInfo->id) StopUsingPowerUp();
  });

  UpdatePowerUpButtonState();
  if (powerUpInfo.count != 0 || !powerUpInfo.unlocked) return;
  // Replaces the badge just chosen: with no stock, a new button starts with its price even if an
  // ad is available. When online, a call five seconds later turns it into the ad offer, unless
  // stock arrives first and cancels it.
  SetButtonToUseCoins();
  if (IsOnline()) CallLater(AdOfferCall, AdOfferDelay, [this] { ShowBadge(Badge::WatchAd); });
}

// The badge also decides what a click does without stock: under WatchAd it plays an ad, under any
// other it buys.
void MiniGamePowerUpButton::ShowBadge(Badge badge) {
  _useAdToAquire = badge == Badge::WatchAd;
  _watchAdVisualButtonTransform->SetActive(badge == Badge::WatchAd);
  _buyVisualButtonTransform->SetActive(badge == Badge::Buy);
  _countLabel->GetTransform().Parent()->GetGameObject().SetActive(badge == Badge::Count);
}

void MiniGamePowerUpButton::UpdatePowerUpButtonState() {
  const MiniGamePowerUpInfo& info = PowerUpInfo();
  _closeButton->GetGameObject().SetActive(_inUse);
  _powerUpImage->SetAlpha(info.unlocked ? 1 : LockedAlpha);
  // Each refresh drops the old poll first, so polls don't pile up, and none can put the ad badge
  // on a button that is in use or has stock.
  CancelCalls(AdsCheckCall);
  if (_inUse || !info.unlocked) return ShowBadge(Badge::None);
  if (info.count > 0) {
    CancelCalls(AdOfferCall);
    _countLabel->SetText(std::to_string(info.count));
    return ShowBadge(Badge::Count);
  }
  ShowBadge(CanOfferAd() ? Badge::WatchAd : Badge::Buy);
  if (!AdsCaller::HasRewardedAdProvider()) {
    // Without a provider the price stays up, and every ten seconds the poll looks again until one
    // appears.
    CallRepeating(AdsCheckCall, AdsCheckInterval, AdsCheckInterval, &MiniGamePowerUpButton::CheckForAdsProviders);
  }
}

void MiniGamePowerUpButton::CheckForAdsProviders() {
  if (!AdsCaller::HasRewardedAdProvider()) return;
  ShowBadge(Badge::WatchAd);
  CancelCalls(AdsCheckCall);
}

void MiniGamePowerUpButton::PowerUpButton_OnClick() {
  if (_inUse) {
    Transform& close = _closeButton->GetTransform();
    // Back to the rest scale before each pulse, so quick taps all swell to 1.2 times rest instead
    // of growing further.
    Tweens::Kill(close);
    close.SetLocalScale(_closeButtonInitialLocalScale);
    Tweens::Scale(close, _closeButtonInitialLocalScale * PulseScale, PulseSeconds).SetEase(_closeButtonAnimationCurve);
    return;
  }
  // Nothing is sold that couldn't be used.
  if (!PowerUpInfo().unlocked) return;
  if (PowerUpInfo().count > 0) {
    TryUsePowerUp();
  } else if (_useAdToAquire) {
    TryWatchAd();
  } else {
    TryBuyPowerUp();
  }
  UpdatePowerUpButtonState();
}

void MiniGamePowerUpButton::TryUsePowerUp() {
  // Set before the game is told, so that a game cancelling the power-up from within the call below
  // still clears it. Using the last one leaves a count of 0, but while this is set no offer is
  // shown.
  _inUse = true;
  if (objectStateAnalytics) {
    objectStateAnalytics->SendEvent({}, {}, ObjectStateAnalyticsEventHelper::State::PowerupUsed, PowerUpInfo().id);
  }
  _miniGameBase->HandleUsePowerUp(PowerUpInfo());
  _miniGameBase->ModifyPowerUpCountValue(PowerUpInfo(), -1);
}

void MiniGamePowerUpButton::TryBuyPowerUp() {
  using Helper = CurrencyChangedAnalyticsEventHelper;
  const int price = PowerUpInfo().coinsCurrencyPrice;
  // A balance equal to the price is enough: 100 coins buy at a price of 100.
  if (_miniGameBase->coinsCurrency->Value() < price) {
    TryShowPopup("PopupNotEnoughCoins");
    return;
  }
  {
    // The power-up reaches the disk before the coins that paid for it: a kill between the two writes may leave it
    // got for nothing, never the coins spent and nothing got.
    const Framework::ValuesSavedLast gainsFirst;
    // gainsFirst lives until the block closes, so it covers both changes and the write.
    _miniGameBase->AddCoinsCurrency(-price);
    _miniGameBase->ModifyPowerUpCountValue(PowerUpInfo(), 1);
    // So that what the coins bought can't wait for the next pause.
    MiniGamesManager::Find()->GetSaveManager().WriteGameData();
  }
  currencyChangedAnalytics->SendEvent(Helper::CurrencyType::Coin, Helper::CurrencySpentSourceType::PowerUp, {},
                                      PowerUpInfo().id, -price);
}

void MiniGamePowerUpButton::TryWatchAd() {
  // The badge may be out of date by now. If so, nothing is paused, and the refresh at the end of
  // the click puts the price back.
  if (!CanOfferAd()) return;
  _miniGameBase->HandleGamePaused();
  ShowAd();
}

Task<> MiniGamePowerUpButton::ShowAd() {
  _miniGameBase->CanUnfocus = false;
  const bool watched =
      co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::MiniGameReward, PowerUpInfo().id,
                                              AdsCaller::RewardedType::MiniGamePowerUps, PowerUpInfo().id);
  // An ad that never took the focus must not excuse the next real loss of it.
  _miniGameBase->CanUnfocus = true;
  // Undoes the pause from TryWatchAd whether or not the ad was watched to the end; only the reward
  // depends on that.
  _miniGameBase->HandleGameResumed();
  if (!watched) co_return;
  _miniGameBase->ModifyPowerUpCountValue(PowerUpInfo(), 1);
  // The click's own refresh doesn't wait for the ad, so the new stock needs another one here.
  UpdatePowerUpButtonState();
}

void MiniGamePowerUpButton::StopUsingPowerUp() {
  // Does nothing when not in use, so CloseButton_OnClick can call it and then have the cancel
  // event call it again.
  if (std::exchange(_inUse, false)) UpdatePowerUpButtonState();
}

void MiniGamePowerUpButton::CloseButton_OnClick() {
  StopUsingPowerUp();
  _miniGameBase->HandleStopUsingPowerUp(PowerUpInfo());
}

void MiniGamePowerUpsHandler::Describe(TypeBuilder<MiniGamePowerUpsHandler>& type) {
  using Self = MiniGamePowerUpsHandler;
  type.Base<Behaviour>()
      .Field("_miniGameBase", &Self::_miniGameBase, Required)
      .Field("_powerUpButtonTemplate", &Self::_powerUpButtonTemplate, Required)
      .Field("_buttonsHolder", &Self::_buttonsHolder, Required)
      .Field("_scrollSnapRect", &Self::_scrollSnapRect, FromSelf | Required);
}

void MiniGamePowerUpsHandler::OnCreate() {
  _miniGameBase->OnGameStarted.Subscribe(this, &MiniGamePowerUpsHandler::InitializePowerUpsMenu);
  // It lays out its elements only once.
  _scrollSnapRect->SetEnabled(false);
}

void MiniGamePowerUpsHandler::InitializePowerUpsMenu() {
  for (const MiniGamePowerUpInfo& info : _miniGameBase->powerUpInfoArray()) {
    Instantiate(*_powerUpButtonTemplate, _buttonsHolder.Get())->SetButtonInfo(info, *_miniGameBase);
  }
  // Only after the loop, so that its single layout finds every button in place.
  _scrollSnapRect->SetEnabled(true);
}

}  // namespace Game
