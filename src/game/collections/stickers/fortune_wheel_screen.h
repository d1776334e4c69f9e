#pragma once

#include "engine/ui/controls.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/sticker_wheel.h"

namespace Game {

class ButtonFeedback;

/// The wheel with its spin button, or the button that earns a token with an ad, or a sign that there is no network.
class FortuneWheelScreen : public FortuneWheelBaseScreen {
 public:
  static constexpr float GoToRewardsScreenDelay = 1;
  static constexpr std::string_view WatchAdReason = "GainSpinTokens";

  static void Describe(Engine::TypeBuilder<FortuneWheelScreen>& type);

  ScreenTypes Type() const override { return ScreenTypes::Main; }
  void SpinButton_OnClick();
  void WatchAdButton_OnClick() { TryWatchAd(); }
  void TryWatchAd();
  void UpdateButtonsState();
  static Engine::Task<> ShowAd(Engine::Ref<Framework::SavableIntValue> tokens, Engine::Ref<FortuneWheelScreen> screen);

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void FortuneWheel_OnStartedQuickSpinAnimation();
  void FortuneWheel_OnFinishedQuickSpinAnimation();
  void GoToRewardsScreen();
  void ButtonRefresh();
  void SetButtons(bool spin, bool watchAd, bool offline);

  Engine::Ref<Framework::SavableIntValue> _spinTokens;
  /// They act once their press has played.
  Engine::Ref<ButtonFeedback> _spinItButton, _watchAdButton;
  Engine::Ref<Engine::GameObject> _noInternetFakeButton;
  bool _watchAdListening = true;
};

}  // namespace Game
