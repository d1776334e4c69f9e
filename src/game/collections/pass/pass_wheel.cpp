/*
 * Runs the pass's prize wheel, from spending a token to paying the prize. The small wheel in the
 * pass swaps to the big one's scene, where SpinButton_OnClick takes a token, picks the prize and
 * starts the animation; the wheel's finished event then leads, through delayed calls, to the popup
 * that pays. Token and prize are saved at different moments, so a note in Preferences spans the
 * gap: it is written as the token is spent, cleared by SpinPaid once the prize is saved, and
 * turned back into a token by RefundUnpaidSpin when either scene starts.
 */
#include "game/collections/pass/pass_wheel.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/popup.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/utility/collections/list_extensions.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/collections/pass/pass_progress.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/ui/currency/coins_ui.h"
#include "game/ui/widgets/button_feedback.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::BackButtonHandler;
using Framework::Core::Managers::FindManager;

REGISTER_TYPE(PremiumPassWheelItem, "PremiumPassWheelItem");
REGISTER_TYPE(PremiumPassFortuneWheelManager, "PremiumPassFortuneWheelManager");
REGISTER_TYPE(PopupPremiumPassWheelReward, "PopupPremiumPassWheelReward");
REGISTER_TYPE(BuddyPassFreeSpinBehaviour, "BuddyPassFreeSpinBehaviour");

namespace {

/// Set while a spin paid with a token has a prize that is not on the disk yet.
constexpr std::string_view UnpaidSpinKey = "PremiumWheelUnpaidSpin";

}  // namespace

void PremiumPassWheelItem::Describe(TypeBuilder<PremiumPassWheelItem>& type) {
  type.Base<FortuneWheelItem>().Field("_amount", &PremiumPassWheelItem::_amount);
}

// The text is optional. The amount paid comes from RewardAmmount, so an item without a text still
// works as a prize.
void PremiumPassWheelItem::OnCreate() {
  if (_amount) _amount->SetText(std::to_string(RewardAmmount));
}

// The wheel's scene.

void PremiumPassFortuneWheelManager::Describe(TypeBuilder<PremiumPassFortuneWheelManager>& type) {
  using Self = PremiumPassFortuneWheelManager;
  // The analytics field is the one reference here that isn't Required, which is why its uses test
  // it first.
  type.Base<Behaviour>()
      .Field("_spinTokens", &Self::_spinTokens, Required)
      .Field("_spinItButton", &Self::_spinItButton, Required)
      .Field("_watchAdButton", &Self::_watchAdButton, Required)
      .Field("_buttonClose", &Self::_buttonClose, Required)
      .Field("_noInternetFakeButton", &Self::_noInternetFakeButton, Required)
      .Field("_fortuneWheel", &Self::_fortuneWheel, Required)
      .Field("_fortuneWheelStick", &Self::_fortuneWheelStick, Required)
      .Field("_hasReceivedSlimeTokens", &Self::_hasReceivedSlimeTokens, Required)
      .Field("PremiumWheelDataHolder", &Self::PremiumWheelDataHolder, Required)
      .Field("analytics", &Self::analytics)
      .Property("IsBusy", &Self::IsBusy)
      .Property("PrizeAmount",
                [](Self& self) {
                  // No target item reads as 0, so a caller can't tell it from a prize worth
                  // nothing.
                  const Ref<FortuneWheelItem> prize = self._fortuneWheelStick->TargetItem();
                  return prize ? prize->RewardAmmount : 0;
                })
      .Property("PrizeIsVip",
                [](Self& self) {
                  const Ref<FortuneWheelItem> prize = self._fortuneWheelStick->TargetItem();
                  return prize && prize->Type == self.PremiumWheelDataHolder->WinningPremiumPass;
                })
      .Property("IsSpinning", [](Self& self) { return self._fortuneWheel->IsQuickSpinning(); })
      .Property("AmountUnderPointer",
                [](Self& self) {
                  const Ref<FortuneWheelItem> item = self.ItemUnderPointer();
                  return item ? item->RewardAmmount : 0;
                })
      .Property("VipUnderPointer", [](Self& self) {
        const Ref<FortuneWheelItem> item = self.ItemUnderPointer();
        return item && item->Type == self.PremiumWheelDataHolder->WinningPremiumPass;
      });
}

// Compares world positions and doesn't ask the stick for its target, so it can answer while the
// wheel is turning. The prize that gets paid comes from TargetItem, not from here.
Ref<FortuneWheelItem> PremiumPassFortuneWheelManager::ItemUnderPointer() const {
  const Vec3 tip = _fortuneWheelStick->GetTransform().Position();
  Ref<FortuneWheelItem> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Ref<FortuneWheelItem>& item : _fortuneWheel->Items()) {
    if (!item) continue;
    const float distance = glm::distance(item->GetTransform().Position(), tip);
    // The comma keeps both assignments under the one condition. With a strict comparison, the
    // earlier of two equally near items wins.
    if (distance < best) best = distance, nearest = item;
  }
  return nearest;
}

bool PremiumPassFortuneWheelManager::HasInternetAccess() { return Service<Device>().IsReachable(); }

// The refund has to come before the token count is read: a token given back here leaves the count
// above 0, so the player gets the spin button and not an ad straight away.
void PremiumPassFortuneWheelManager::OnFirstFrame() {
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::ScenesOrder);
  RefundUnpaidSpin(*_spinTokens);
  Setup();
  if (_spinTokens->Value() == 0) TryWatchAd();
  UpdateButtonsState();
  _dailyManager = FindManager<DailyManager>();
  // Daily gifts stay off for as long as this scene lives; OnDestroy turns them on again.
  if (_dailyManager) _dailyManager->EnableDailyGifts = false;
}

void PremiumPassFortuneWheelManager::OnDestroy() {
  BackButtonHandler::Handler().RemoveHandler(this);
  if (_dailyManager) _dailyManager->EnableDailyGifts = true;
}

// The handlers run when a button's own animation has finished, not at the press itself, so the
// state may have changed in between. Each handler therefore checks again whether it may act.
void PremiumPassFortuneWheelManager::Setup() {
  _spinItButton->OnButtonFinishedAnimation.Subscribe(this, &PremiumPassFortuneWheelManager::SpinButton_OnClick);
  _watchAdButton->OnButtonFinishedAnimation.Subscribe(this, &PremiumPassFortuneWheelManager::TryWatchAd);
  _buttonClose->OnButtonFinishedAnimation.Subscribe(this, &PremiumPassFortuneWheelManager::CloseButton_OnClick);
  _fortuneWheel->OnStartedQuickSpinAnimation.Subscribe(this, &PremiumPassFortuneWheelManager::HandleSpinStarted);
  _fortuneWheel->OnFinishedQuickSpinAnimation.Subscribe(this, &PremiumPassFortuneWheelManager::HandleSpinFinished);
  InitializeWheel();
}

// Reads VipUnlocked at the time of the call, so it must run again once the pass has been won for
// the wheel to show the premium set.
void PremiumPassFortuneWheelManager::InitializeWheel() {
  const auto& data = *PremiumWheelDataHolder;
  _fortuneWheel->InstantiateItems(data.VipUnlocked->Value() ? data.PremiumWheelItemSet : data.NonPremiumWheelItemSet);
}

void PremiumPassFortuneWheelManager::SetButtons(bool spin, bool watchAd, bool offline) {
  _spinItButton->GetGameObject().SetActive(spin);
  _spinItButton->Button->SetInteractable(spin);
  _watchAdButton->GetGameObject().SetActive(watchAd);
  _watchAdButton->Button->SetInteractable(watchAd);
  _noInternetFakeButton->SetActive(offline);
}

void PremiumPassFortuneWheelManager::UpdateButtonsState() {
  if (_spinTokens->Value() > 0) return SetButtons(true, false, false);
  if (HasInternetAccess()) return SetButtons(false, true, false);
  SetButtons(false, false, true);
}

// Ads are refused from the start of a spin until ButtonRefresh, even if the ad button is already
// visible. The buttons are updated when offline too, which swaps the ad button for the offline
// one.
void PremiumPassFortuneWheelManager::TryWatchAd() {
  if (!_watchAdListening || _fortuneWheel->IsQuickSpinning()) return;
  if (HasInternetAccess()) ShowAd(_spinTokens, this);
  UpdateButtonsState();
}

// Static, with its own references to the token value and the manager, because the scene may be
// left while the ad is still playing. After the wait it must not touch members without testing the
// manager.
Task<> PremiumPassFortuneWheelManager::ShowAd(Ref<Framework::SavableIntValue> tokens,
                                              Ref<PremiumPassFortuneWheelManager> manager) {
  if (!co_await WatchAdForSpinToken("PremiumPassFortuneWheelManager")) co_return;
  // The token is kept even if the wheel has gone in the meantime.
  tokens->SetValue(tokens->Value() + 1);
  if (manager) manager->UpdateButtonsState();
}

void PremiumPassFortuneWheelManager::AdWatchedSuccessfully() {
  _spinTokens->SetValue(_spinTokens->Value() + 1);
  UpdateButtonsState();
}

// _busy outlasts the animation, as it is cleared only in GoToRewardsScreen. It blocks a second
// spin in the pause between the wheel stopping and the popup showing.
void PremiumPassFortuneWheelManager::SpinButton_OnClick() {
  if (_busy || _fortuneWheel->IsQuickSpinning() || _spinTokens->Value() <= 0) return;
  _busy = true;
  {
    // The token is spent on the disk at once, while the prize is paid only once the popup shows it, seconds later:
    // noted with the token, so that a spin whose prize a kill took is given back. The note reaches the disk first.
    const Framework::ValuesSavedLast noteFirst;
    // RefundUnpaidSpin looks for exactly this 1. One note is enough, since _busy lets no second
    // spin start before the first prize is handed over.
    Preferences::SetInt(UnpaidSpinKey, 1);
    _spinTokens->SetValue(_spinTokens->Value() - 1);
    Preferences::Flush();
  }
  // Sent after the token is spent, so it reports what is left: 2 for a player who had 3.
  if (analytics) analytics->SendEvent(FreeSpinAnalytics, {}, {}, {}, _spinTokens->Value());
  _buttonClose->GetGameObject().SetActive(false);
  // The prize is settled before the wheel moves. The animation is handed its type, and
  // GoToRewardsScreen later reads the actual item from the stick.
  _fortuneWheel->PlayQuickSpinAnimation(DetermineReward());
}

// A VIP holder draws from the whole premium set. Anyone else gets the VIP pass outright once
// enough tickets are gathered, and draws a lesser prize until then. Null means that the set has
// nothing to draw.
Ref<FortuneWheelType> PremiumPassFortuneWheelManager::DetermineReward() {
  const auto& data = *PremiumWheelDataHolder;
  if (data.VipUnlocked->Value()) {
    if (data.PremiumWheelItemSet.empty()) return nullptr;
    return Framework::ListExtensions::GetRandomItem(data.PremiumWheelItemSet)->Type;
  }
  const int levels = static_cast<int>(data.buddyPassRewardsDatabase->ScriptableRewards().size());
  // With 20 levels at 10 tickets each, the whole track takes 200, so a balance of 100 or more wins
  // the pass without a draw.
  if (data.CurrencyPremiumPass->Value() >= levels * data.requiredToLevelUp / 2) {
    if (analytics) {
      const std::string name = data.WinningPremiumPass ? data.WinningPremiumPass->Name() + " (FortuneWheelType)" : "";
      analytics->SendEvent("BuddyPassVIP", "BuddyPass", "Won", name);
    }
    return data.WinningPremiumPass;
  }
  const auto& items = data.NonPremiumWheelItemSet;
  // A single item would be the VIP area alone, leaving nothing to draw. With 8 items the draw
  // covers indexes 0 to 6.
  if (items.size() < 2) return nullptr;
  // The last area holds the VIP pass, which is won by the rule above and never drawn.
  return items[Random::Range(0, static_cast<int>(items.size()) - 1)]->Type;
}

// Static, so that the popup can call it without knowing the manager. It may be called again
// without harm: with no note left it returns before the write to disk.
void PremiumPassFortuneWheelManager::SpinPaid() {
  if (!Preferences::HasKey(UnpaidSpinKey)) return;
  Preferences::DeleteKey(UnpaidSpinKey);
  Preferences::Flush();
}

// Both scenes call this as they start. Deleting the note makes the second call find nothing, so
// one lost spin gives back one token.
void PremiumPassFortuneWheelManager::RefundUnpaidSpin(Framework::SavableIntValue& tokens) {
  if (Preferences::GetInt(UnpaidSpinKey) != 1) return;
  Preferences::DeleteKey(UnpaidSpinKey);
  // The token is saved at once, before the note's end is.
  tokens.SetValue(tokens.Value() + 1);
  Preferences::Flush();
}

// The token is already spent here, so after the last one the ad button or the offline one may
// appear during the spin. Clearing _watchAdListening first keeps a press on the ad button without
// effect.
void PremiumPassFortuneWheelManager::HandleSpinStarted() {
  _watchAdListening = false;
  UpdateButtonsState();
}

void PremiumPassFortuneWheelManager::HandleSpinFinished() {
  CallLater("GoToRewardsScreen", ShowRewardDelay, [this] { GoToRewardsScreen(); });
}

// If the popup or the prize is missing, nothing is paid and the note stays, so the token is given
// back when one of the scenes next starts.
void PremiumPassFortuneWheelManager::GoToRewardsScreen() {
  const Ref<Popup> popup = Service<Popups>().Get(PopupPremiumPassWheelReward::PopupName);
  const Ref<FortuneWheelItem> prize = _fortuneWheelStick->TargetItem();
  if (popup && prize) {
    popup->Show();
    _hasReceivedSlimeTokens->SetValue(true);
    if (const auto reward = popup->GetComponent<PopupPremiumPassWheelReward>()) reward->Initialize(*prize);
    // This must follow Initialize, which sets VipUnlocked; before it, the wheel would be filled
    // with the non-premium set again. It also comes after the last use of the prize item.
    if (prize->Type == PremiumWheelDataHolder->WinningPremiumPass) InitializeWheel();
  }
  // Cleared even when no popup was shown, or the player could neither spin again nor leave.
  _busy = false;
  CallLater("ButtonRefresh", ShowRewardDelay, [this] { ButtonRefresh(); });
}

// Undoes what the spin switched off: ads are accepted again and the close button returns.
void PremiumPassFortuneWheelManager::ButtonRefresh() {
  _watchAdListening = true;
  UpdateButtonsState();
  _buttonClose->GetGameObject().SetActive(true);
}

void PremiumPassFortuneWheelManager::HandleBackButton() {
  // Leaving while the wheel turns, or before its prize is shown, would spend the token and lose the prize.
  if (_busy || _fortuneWheel->IsQuickSpinning()) return;
  CloseButton_OnClick();
}

// _leaving is not cleared again, so pressing back after the close button can't start a second
// swap.
void PremiumPassFortuneWheelManager::CloseButton_OnClick() {
  if (_leaving || _busy) return;
  _leaving = true;
  BuddyPassScenes::Swap(std::string(PremiumWheelDataHolder::FortuneWheelSceneName),
                        std::string(PremiumWheelDataHolder::BuddyPassSceneName));
}

// The prize popup.

void PopupPremiumPassWheelReward::Describe(TypeBuilder<PopupPremiumPassWheelReward>& type) {
  using Self = PopupPremiumPassWheelReward;
  type.Base<PopupBase>()
      .Field("_normalRewardAmountText", &Self::_normalRewardAmountText, Required)
      .Field("_extraRewardAmountText", &Self::_extraRewardAmountText, Required)
      .Field("PremiumWheelDataHolder", &Self::PremiumWheelDataHolder, Required)
      .Field("normalReward", &Self::normalReward, Required)
      .Field("extraReward", &Self::extraReward, Required)
      .Field("vipReward", &Self::vipReward, Required)
      .Field("currencyChangedAnalytics", &Self::currencyChangedAnalytics)
      .Field("_coinsUiPopUp", &Self::_coinsUiPopUp);
}

// Works out and starts the payout for one prize. The item is read only during the call and not
// kept, since the wheel may be refilled right afterwards; the later steps use _rewardAmount.
void PopupPremiumPassWheelReward::Initialize(const FortuneWheelItem& prize) {
  const auto& data = *PremiumWheelDataHolder;
  // Each kind pays only itself. Taking whatever was not tickets for the VIP pass gave the pass away for any other
  // prize, with the tickets window left empty.
  if (prize.Type != data.WinningPremiumPass && prize.Type != data.TicketsPremiumPass) {
    Log::Error("The premium wheel gave a prize of a kind that it has no window for: {}", prize.GetGameObject().Name());
    ClosePopup();
    return;
  }
  if (prize.Type == data.WinningPremiumPass) {
    // The pass is granted before the note is cleared. The other way round, a kill between the two
    // lines would lose both the token and the pass.
    data.VipUnlocked->SetValue(true);
    PremiumPassFortuneWheelManager::SpinPaid();
    Tweens::LocalMoveX(*vipReward, END_VALUE_SINGLE_REWARD, REWARD_WINDOW_ANIMATION_DURATION)
        .SetDelay(0.5f)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this] { CallLater("ClosePopup", 3, [this] { ClosePopup(); }); });
    return;
  }
  _rewardAmount = prize.RewardAmmount;
  // Reports the amount of one window, even for a VIP holder, who is paid twice.
  if (currencyChangedAnalytics)
    currencyChangedAnalytics->SendEvent("Tickets", "BuddyPassFortuneWheel", {}, {}, _rewardAmount);
  _normalRewardAmountText->SetText(std::to_string(_rewardAmount));
  // A VIP holder gets the amount in each of two windows, so a prize of 50 pays 100. The second
  // window is the last batch: it closes the popup and clears the note, which the first must not
  // do.
  if (!PremiumWheelDataHolder->VipUnlocked->Value()) {
    Slide(*normalReward, END_VALUE_SINGLE_REWARD, 0.5f, true, true);
    return;
  }
  _extraRewardAmountText->SetText(std::to_string(_rewardAmount));
  Slide(*normalReward, END_VALUE_DOUBLE_REWARD_NORMAL, 0.5f, true, false);
  Slide(*extraReward, END_VALUE_DOUBLE_REWARD_EXTRA, 1.2f, true, true);
}

// The tickets set off only when the window has arrived: for a delay of 0.5 and a slide of 0.3,
// that is 0.8 after the call.
void PopupPremiumPassWheelReward::Slide(Transform& window, float x, float delay, bool flyTickets, bool lastBatch) {
  Tweens::LocalMoveX(window, x, REWARD_WINDOW_ANIMATION_DURATION)
      .SetDelay(delay)
      .SetEase(Ease::OutBack)
      .OnComplete(this, [this, target = Ref<Transform>(&window), flyTickets, lastBatch] {
        if (flyTickets && target) FlyTickets(*target, lastBatch);
      });
}

// With no counter or no amount, the note is left in place, so the spin's token is still owed back.
void PopupPremiumPassWheelReward::FlyTickets(Transform& window, bool lastBatch) {
  if (!_coinsUiPopUp || _rewardAmount <= 0) return;
  // An amount of 50 makes 10 tickets of 5 each.
  const int tickets = _rewardAmount / COINS_DIVIDER;
  // The counter pays what is still on its way if the popup goes first, by back or otherwise. The last batch's wait
  // to close starts once its last ticket has set off.
  std::function<void()> close;
  if (lastBatch) {
    close = [popup = Ref<PopupPremiumPassWheelReward>(this)] {
      if (popup) popup->ClosePopup();
    };
  }
  _coinsUiPopUp->DoCoinAnimations(window.Position(), tickets * COINS_DIVIDER, COINS_DIVIDER, 0.2f, std::move(close));
  // The stream has saved its tickets.
  if (lastBatch) PremiumPassFortuneWheelManager::SpinPaid();
}

void PopupPremiumPassWheelReward::ClosePopup() { Service<Popups>().Hide(PopupName); }

// The slides' completion callbacks use this popup, so their tweens are killed along with it.
void PopupPremiumPassWheelReward::OnDestroy() {
  PopupBase::OnDestroy();
  Tweens::Kill(normalReward.Get());
  Tweens::Kill(extraReward.Get());
  Tweens::Kill(vipReward.Get());
}

// The small wheel in the pass.

void BuddyPassFreeSpinBehaviour::Describe(TypeBuilder<BuddyPassFreeSpinBehaviour>& type) {
  using Self = BuddyPassFreeSpinBehaviour;
  type.Base<Behaviour>()
      .Field("spinButton", &Self::spinButton, Required)
      .Field("watchAdButton", &Self::watchAdButton, Required)
      .Field("spinTokens", &Self::spinTokens, Required)
      .Field("hasReceivedCurrency", &Self::hasReceivedCurrency, Required)
      .Field("currencyTemplate", &Self::currencyTemplate, Required)
      .Field("_waypoints", &Self::_waypoints)
      .Field("openingSceneName", &Self::openingSceneName)
      .Field("closingSceneName", &Self::closingSceneName)
      .Field("rouletteWheel", &Self::rouletteWheel, Required)
      .Field("rouletteWheelPin", &Self::rouletteWheelPin, Required)
      .Field("audioSource", &Self::audioSource)
      .Field("flyingTicketsAudioSource", &Self::flyingTicketsAudioSource);
}

// Refunds first, so that a returned token counts in the choice of button. That choice is made
// once, here.
void BuddyPassFreeSpinBehaviour::OnFirstFrame() {
  PremiumPassFortuneWheelManager::RefundUnpaidSpin(*spinTokens);
  if (spinTokens->Value() != 0) {
    watchAdButton->GetGameObject().SetActive(false);
    spinButton->onClick.Subscribe(this, &BuddyPassFreeSpinBehaviour::FreeSpinAnimation);
  } else {
    spinButton->GetGameObject().SetActive(false);
    watchAdButton->onClick.Subscribe(this, &BuddyPassFreeSpinBehaviour::LoadScene);
  }
  if (hasReceivedCurrency->Value()) {
    // Cleared before the animation starts, so the tickets fly once for each time the flag was set.
    hasReceivedCurrency->SetValue(false);
    AnimateWheel(true);
  }
}

// Spends no token; the premium wheel's own spin button does that. Both handlers are removed so
// that a second press can't start another Spin.
void BuddyPassFreeSpinBehaviour::FreeSpinAnimation() {
  spinButton->onClick.Unsubscribe(this, &BuddyPassFreeSpinBehaviour::FreeSpinAnimation);
  watchAdButton->onClick.Unsubscribe(this, &BuddyPassFreeSpinBehaviour::LoadScene);
  StartRoutine(Spin(), "Spin");
}

Routine BuddyPassFreeSpinBehaviour::Spin() {
  if (audioSource) audioSource->Play();
  AnimateWheel(false);
  // The wheel turns for 1.2 seconds, so the scene changes during the slow end of its turn.
  co_await Seconds(1);
  if (audioSource) audioSource->Stop();
  LoadScene();
}

void BuddyPassFreeSpinBehaviour::AnimateWheel(bool afterReward) {
  Tweens::LocalRotate(*rouletteWheel, {0, 0, WHEEL_END_VALUE_ROTATION}, WHEEL_ANIMATION_DURATION,
                      RotateMode::FastBeyond360)
      .SetEase(Ease::OutExpo);
  Tweens::LocalRotate(*rouletteWheelPin, {0, 0, WHEEL_PIN_END_VALUE_ROTATION}, 0.1f)
      .SetEase(Ease::InOutCirc)
      .SetLoops(WHEEL_PIN_LOOPS, LoopType::Restart)
      .OnComplete(this, [this, afterReward] {
        // Restarting loops leave the pin tilted at 10 degrees, so it is set upright by hand.
        rouletteWheelPin->SetLocalEulerAngles(Vec3(0));
        if (afterReward) StartRoutine(FlyTickets(), "FlyTickets");
      });
}

// Only for show: no balance changes here, as the tickets were paid in the popup.
Routine BuddyPassFreeSpinBehaviour::FlyTickets() {
  if (audioSource) audioSource->Play();
  std::vector<Vec3> path;
  for (const Ref<Transform>& waypoint : _waypoints) {
    if (waypoint) path.push_back(waypoint->Position());
  }
  // Counts from 0 to 5 inclusive, which makes six tickets, 0.1 seconds apart.
  for (int i = 0; i <= CURRENCY_ANIMATION_LOOPS; ++i) {
    Transform& ticket = Instantiate(*currencyTemplate, &GetTransform())->GetTransform();
    if (!path.empty()) ticket.SetPosition(path.front());
    // Starts invisible; the two yoyo loops below grow the ticket to 0.8 and shrink it again.
    ticket.SetLocalScale(Vec3(0, 0, 1));
    Tweens::Path(ticket, path, CURRENCY_ANIMATION_PATH_DURATION, {.type = PathType::CatmullRom, .resolution = 10})
        .OnComplete(this, [this, target = Ref<Transform>(&ticket)] {
          if (flyingTicketsAudioSource) flyingTicketsAudioSource->Play();
          if (target) Destroy(target->GetGameObject());
        });
    Tweens::Scale(ticket, Vec3(TicketScaleValue, TicketScaleValue, 1), CURRENCY_ANIMATION_SCALE_DURATION)
        .SetEase(Ease::OutExpo)
        .SetLoops(2, LoopType::Yoyo);
    co_await Seconds(CURRENCY_ANIMATION_LOOPS_DELAY);
  }
}

// Reached from the ad button directly or at the end of Spin; _leaving lets just the first call
// swap the scenes.
void BuddyPassFreeSpinBehaviour::LoadScene() {
  if (_leaving) return;
  _leaving = true;
  BuddyPassScenes::Swap(closingSceneName, openingSceneName, BuddyPassScenes::SwapOrder::UnloadFirst);
}

// Stopping Spin keeps its wait from ending in LoadScene after this object has gone.
void BuddyPassFreeSpinBehaviour::OnDestroy() {
  StopRoutines("Spin");
  if (audioSource && audioSource->IsPlaying()) audioSource->Stop();
}

}  // namespace Game
