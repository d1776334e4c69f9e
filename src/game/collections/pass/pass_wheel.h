#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/core/popups/back_button_handler.h"
#include "framework/core/popups/popup_base.h"
#include "game/collections/pass/pass_rewards.h"
#include "game/collections/wheel/base_fortune_wheel.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class ButtonFeedback;
class CoinsUIPopup;
class DailyManager;

/// A prize of the premium wheel, which writes its amount on itself.
class PremiumPassWheelItem : public FortuneWheelItem {
 public:
  static void Describe(Engine::TypeBuilder<PremiumPassWheelItem>& type);

 private:
  void OnCreate() override;
  Engine::Ref<Engine::Text> _amount;
};

/// The premium wheel's scene: a spin costs a token, a watched ad gives one; a spin wins tickets or, with half of the
/// whole track's tickets gathered, the VIP pass.
class PremiumPassFortuneWheelManager : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static constexpr std::string_view WatchAdReason = "GainSpinTokens", FreeSpinAnalytics = "BuddyPassFreeSpin";
  static constexpr float ShowRewardDelay = 1;

  static void Describe(Engine::TypeBuilder<PremiumPassFortuneWheelManager>& type);

  bool HandlesBack() const override { return true; }
  void HandleBackButton() override;
  static bool HasInternetAccess();
  void InitializeWheel();
  void TryWatchAd();
  void UpdateButtonsState();
  void SpinButton_OnClick();
  Engine::Ref<FortuneWheelType> DetermineReward();
  void GoToRewardsScreen();
  void ButtonRefresh();
  void CloseButton_OnClick();
  void AdWatchedSuccessfully();
  /// From a spin until its prize is shown; leaving then would spend the token for nothing.
  bool IsBusy() const { return _busy; }
  /// The prize drawn nearest the pointer's tip, as the child sees it; none while the wheel has no items.
  Engine::Ref<FortuneWheelItem> ItemUnderPointer() const;

  /// The spin's prize is on the disk: its token is no longer owed back.
  static void SpinPaid();
  /// Gives back the token of a spin whose prize never reached the disk, say because the game was killed meanwhile.
  static void RefundUnpaidSpin(Framework::SavableIntValue& tokens);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Setup();
  void HandleSpinStarted();
  void HandleSpinFinished();
  void SetButtons(bool spin, bool watchAd, bool offline);
  static Engine::Task<> ShowAd(Engine::Ref<Framework::SavableIntValue> tokens,
                               Engine::Ref<PremiumPassFortuneWheelManager> manager);

  Engine::Ref<Framework::SavableIntValue> _spinTokens;
  Engine::Ref<ButtonFeedback> _spinItButton, _watchAdButton, _buttonClose;
  Engine::Ref<Engine::GameObject> _noInternetFakeButton;
  Engine::Ref<BaseFortuneWheel> _fortuneWheel;
  Engine::Ref<BaseFortuneWheelStick> _fortuneWheelStick;
  Engine::Ref<Framework::SavableBoolValue> _hasReceivedSlimeTokens;
  Engine::Ref<PremiumWheelDataHolder> PremiumWheelDataHolder;
  Engine::Ref<CasualFirebase::GenericEvent> analytics;
  Engine::Ref<DailyManager> _dailyManager;
  bool _watchAdListening = true, _busy = false, _leaving = false;
};

/// Shows what the premium wheel gave: tickets that fly into its counter, twice for a VIP holder, or the VIP pass.
class PopupPremiumPassWheelReward : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopupName = "PopupPremiumPassWheelReward";
  static constexpr int COINS_DIVIDER = 5, MAGIC_NUMBER = 10;
  static constexpr float END_VALUE_SINGLE_REWARD = 0, END_VALUE_DOUBLE_REWARD_NORMAL = 300,
                         END_VALUE_DOUBLE_REWARD_EXTRA = -300, REWARD_WINDOW_ANIMATION_DURATION = 0.3f;

  static void Describe(Engine::TypeBuilder<PopupPremiumPassWheelReward>& type);

  void Initialize(const FortuneWheelItem& prize);
  void ClosePopup();

 private:
  void OnDestroy() override;
  void Slide(Engine::Transform& window, float x, float delay, bool flyTickets, bool lastBatch);
  void FlyTickets(Engine::Transform& window, bool lastBatch);

  Engine::Ref<Engine::Text> _normalRewardAmountText, _extraRewardAmountText;
  Engine::Ref<Game::PremiumWheelDataHolder> PremiumWheelDataHolder;
  Engine::Ref<Engine::Transform> normalReward, extraReward, vipReward;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;
  Engine::Ref<CoinsUIPopup> _coinsUiPopUp;
  int _rewardAmount = 0;
};

/// The small wheel in the pass that leads to the premium wheel, and greets the player with flying tickets on return.
class BuddyPassFreeSpinBehaviour : public Engine::Behaviour {
 public:
  static constexpr float WHEEL_ANIMATION_DURATION = 1.2f, WHEEL_END_VALUE_ROTATION = 1440,
                         WHEEL_PIN_END_VALUE_ROTATION = 10, CURRENCY_ANIMATION_PATH_DURATION = 0.5f,
                         CURRENCY_ANIMATION_SCALE_DURATION = 0.3f, CURRENCY_ANIMATION_LOOPS_DELAY = 0.1f,
                         TicketScaleValue = 0.8f;
  static constexpr int WHEEL_PIN_LOOPS = 6, CURRENCY_ANIMATION_LOOPS = 5;

  static void Describe(Engine::TypeBuilder<BuddyPassFreeSpinBehaviour>& type);

  void FreeSpinAnimation();
  void AnimateWheel(bool afterReward);
  void LoadScene();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Engine::Routine Spin();
  Engine::Routine FlyTickets();

  Engine::Ref<Engine::Button> spinButton, watchAdButton;
  Engine::Ref<Framework::SavableIntValue> spinTokens;
  Engine::Ref<Framework::SavableBoolValue> hasReceivedCurrency;
  Engine::Ref<Engine::GameObject> currencyTemplate;
  std::vector<Engine::Ref<Engine::Transform>> _waypoints;
  std::string openingSceneName = "PremiumPassWheel", closingSceneName = "BuddyPass";
  Engine::Ref<Engine::Transform> rouletteWheel, rouletteWheelPin;
  Engine::Ref<Engine::AudioSource> audioSource, flyingTicketsAudioSource;
  bool _leaving = false;
};

}  // namespace Game
