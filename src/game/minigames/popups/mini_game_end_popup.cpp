/*
 * Shows what a game has won and carries it over to the fuel and coin counters. SetRewardedValues
 * stores the rewards and starts everything: rows with nothing to show are switched off, and each
 * of the others grows in, pulses and counts up its amount. The counter animations hang on the end
 * of the fuel and coin pulses. They read the stored rewards, so these must be in place first. Both
 * ways out raise their own event before the popup hides.
 */
#include "game/minigames/popups/mini_game_end_popup.h"

#include "engine/platform/preferences.h"
#include "game/minigames/mini_games_manager.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float CountersDelay = 1, CounterSlide = 240, CounterSlideSeconds = 0.1f;
constexpr float PulseScale = 1.1f, PulseSeconds = 0.9f;

void PlayHeadline(Transform& headline, float peak) {
  headline.SetLocalScale(0.0f);
  // The punch takes only the part above full size: a peak of 1.2 gives a strength of 0.2.
  Sequence(headline)
      .Append(Tweens::Scale(headline, 1.0f, 0.5f))
      .Append(Tweens::PunchScale(headline, Vec3(peak - 1), 0.4f, 1, 0.3f));
}

}  // namespace

REGISTER_TYPE(MiniGameEndPopup, "MiniGameEndPopup");
REGISTER_TYPE(MiniGameEndPopUpBackgroundMover, "MiniGameEndPopUpBackgroundMover");

void MiniGameEndPopup::Describe(TypeBuilder<MiniGameEndPopup>& type) {
  using Self = MiniGameEndPopup;
  type.Base<PopupBase>()
      .Field("closeButton", &Self::closeButton, Required)
      .Field("goToCarFuelButton", &Self::goToCarFuelButton, Required)
      .Field("coinsUI", &Self::coinsUI, Required)
      .Field("_buddyPassUnlocked", &Self::_buddyPassUnlocked, Required)
      .Field("_wonTextObject", &Self::_wonTextObject, Required)
      .Field("_gotTextObject", &Self::_gotTextObject, Required)
      .Field("_coinsUIText", &Self::_coinsUIText, Required)
      .Field("_coinUIEffects", &Self::_coinUIEffects)
      .Field("_fuelUIEffect", &Self::_fuelUIEffect, Required)
      .Field("_coinItem", &Self::_coinItem)
      .Field("_fuelItem", &Self::_fuelItem)
      .Field("_ticketItem", &Self::_ticketItem);
}

void MiniGameEndPopup::OnCreate() {
  PopupBase::OnCreate();
  // The call is virtual, so a derived popup's own close handling runs.
  closeButton->onClick.Subscribe(this, [this] { CloseButton_OnClick(); });
}

// A derived popup that returns 1 here gets rows without a multiplier.
int MiniGameEndPopup::Multiplier() const { return MiniGamesManager::Find()->miniGamesData->CurrentMultiplier(); }

void MiniGameEndPopup::SetRewardedValues(const MiniGameEndRewardsInfo& info) {
  _miniGameEndPopUpInfo = info;
  // A negative fuel amount starts no animation at all, while 0 still plays the coins. The car
  // button answers taps only if fuel was won.
  if (info.fuelAmountWon >= 0) StartAnimations();
  if (info.fuelAmountWon > 0) {
    goToCarFuelButton->Button->onClick.Subscribe(this, &MiniGameEndPopup::GoToCarButton_OnClick);
  }
}

void MiniGameEndPopup::StartAnimations() {
  const int fuel = _miniGameEndPopUpInfo.fuelAmountWon, coins = _miniGameEndPopUpInfo.coinsAmountWon;
  if (fuel == 0) {
    _gotTextObject->GetGameObject().SetActive(false);
    _fuelItem.DisableItem();
  }
  if (coins == 0) _coinItem.DisableItem();
  // The ticket row repeats the coin amount, so it needs both coins and the unlocked pass.
  if (coins == 0 || !_buddyPassUnlocked->Value()) _ticketItem.DisableItem();

  // The counters come in after 1 second, ahead of their rows' pulses ending: the coin pulse ends
  // at 0.5 + 1.8 = 2.3 seconds and the fuel pulse at 1.2 + 1.8 = 3.
  if (_fuelItem.IsShown()) CallLater("ShowFuelUI", CountersDelay, [this] { goToCarFuelButton->Show(false); });
  if (_coinItem.IsShown()) CallLater("ShowCoinsUI", CountersDelay, &MiniGameEndPopup::ShowCoinsUI);
  PlayHeadline(*_wonTextObject, 1.2f);
  PlayHeadline(*_gotTextObject, 1.1f);
  PlayRow(_fuelItem, fuel, 0.2f, 1.2f).OnComplete(this, &MiniGameEndPopup::AnimateFuelUI);
  PlayRow(_coinItem, coins, 0, 0.5f).OnComplete(this, &MiniGameEndPopup::AnimateCoinsUI);
  PlayRow(_ticketItem, coins, 0.4f, 1.9f);
}

/// Returns the row's pulse, which is empty for a row that is switched off.
Tween MiniGameEndPopup::PlayRow(CurrencyItem& row, int amount, float introDelay, float pulseDelay) {
  if (!row.IsShown()) return {};
  const int multiplier = Multiplier();
  if (multiplier > 1) row.SetRewardMultiplier(multiplier);
  // The amount already includes the multiplier. For 30 at x3 the row first shows 10 and then
  // counts up to 30. The division drops a remainder, but the count still ends on the full amount.
  row.SetAmountText(amount / multiplier);
  row.PlayIntroAnimation(introDelay);
  // The pulse drives the same scale as the intro, so its delay must be no shorter than the intro's
  // delay plus its 0.5 seconds. The coin row, at 0 and 0.5, just meets this.
  return Tweens::Scale(row.rewardObject->GetTransform(), PulseScale, PulseSeconds)
      .SetEase(Ease::InExpo)
      .SetLoops(2, LoopType::Yoyo)
      .SetDelay(pulseDelay)
      .OnStart(this,
               [&row, amount, multiplier] {
                 row.PlayEffectAnimation();
                 if (multiplier > 1) row.PlayMultiplierAnimation(amount);
               })
      .OnComplete(this, [&row] { row.PlayIconToTargetAnimation(); });
}

void MiniGameEndPopup::ShowCoinsUI() {
  // Shows the coins from before the reward, which is where AnimateCoinsUI starts counting.
  _coinsUIText->SetText(std::to_string(_miniGameEndPopUpInfo.initialCoins));
  // The slide is relative to where the counter stands, so each further call would push it another
  // 240.
  Tweens::LocalMoveX(*coinsUI, coinsUI->LocalPosition().x + CounterSlide, CounterSlideSeconds);
}

void MiniGameEndPopup::AnimateFuelUI() {
  const int fuel = _miniGameEndPopUpInfo.fuelAmountWon;
  // More fuel takes longer, up to a limit: 5 units take 1.15 seconds, and 20 or more take 2.2.
  const float seconds = 0.8f + 0.07f * static_cast<float>(std::min(fuel, 20));
  goToCarFuelButton->IncreaseBy(_miniGameEndPopUpInfo.initialFuel, fuel, seconds, 1);
  PlayGlow(*_fuelUIEffect);
}

void MiniGameEndPopup::AnimateCoinsUI() {
  const int before = _miniGameEndPopUpInfo.initialCoins;
  // With 100 coins before and 30 won, the label runs from 100 to 130; only the display changes
  // here.
  _coinItem.CountUp(*_coinsUIText, "", before, before + _miniGameEndPopUpInfo.coinsAmountWon);
  for (const auto& glow : _coinUIEffects) PlayGlow(*glow);
}

void MiniGameEndPopup::CloseButton_OnClick() {
  OnCloseClicked.Raise();
  // Closing gives up the level progress, so the saved level starts again from 0.
  Preferences::SetInt(CurrentLevelKey, 0);
  GetPopup()->Hide();
}

void MiniGameEndPopup::GoToCarButton_OnClick() {
  // Without enough fuel the tap is ignored and the button stays live for another try.
  if (!goToCarFuelButton->HasEnoughFuel()) return;
  // Keeps a second tap during the hiding from raising the event again.
  goToCarFuelButton->Button->onClick.UnsubscribeAll(this);
  goToCarFuelButton->Hide(false);
  OnGoToCarClicked.Raise();
  GetPopup()->Hide();
}

void MiniGameEndPopUpBackgroundMover::Describe(TypeBuilder<MiniGameEndPopUpBackgroundMover>& type) {
  using Self = MiniGameEndPopUpBackgroundMover;
  type.Base<Behaviour>()
      .Field("TweenDurations", &Self::TweenDurations)
      .Field("Background", &Self::Background, Required)
      .Field("EndPositionX", &Self::EndPositionX)
      .Field("EndPositionY", &Self::EndPositionY);
}

void MiniGameEndPopUpBackgroundMover::OnFirstFrame() {
  // Linear easing keeps the speed even within each pass, with no slowing towards its end.
  Tweens::LocalMove(*Background, Vec2(EndPositionX, EndPositionY), static_cast<float>(TweenDurations))
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever);
}

}  // namespace Game
