/*
 * Runs the screen that holds the wheel: it picks which one of three buttons is offered, starts a
 * quick spin or an ad for a token, and moves on to the reward screen after the wheel's finish
 * event. The token count and the network state decide the button through UpdateButtonsState, which
 * runs again after whatever may have changed them. A spin's start clears _watchAdListening, so no
 * ad can begin until ButtonRefresh sets it again, after the reward screen has been asked for.
 */
#include "game/collections/stickers/fortune_wheel_screen.h"

#include "engine/platform/device.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/collections/wheel/base_fortune_wheel.h"
#include "game/ui/widgets/button_feedback.h"

namespace Game {

using namespace Engine;
using ScreenTypes = FortuneWheelBaseScreen::ScreenTypes;

REGISTER_TYPE(FortuneWheelScreen, "FortuneWheelScreen");

void FortuneWheelScreen::Describe(TypeBuilder<FortuneWheelScreen>& type) {
  type.Base<FortuneWheelBaseScreen>()
      .Field("_spinTokens", &FortuneWheelScreen::_spinTokens, Required)
      .Field("_spinItButton", &FortuneWheelScreen::_spinItButton, Required)
      .Field("_watchAdButton", &FortuneWheelScreen::_watchAdButton, Required)
      .Field("_noInternetFakeButton", &FortuneWheelScreen::_noInternetFakeButton, Required)
      .Method("WatchAdButton_OnClick", &FortuneWheelScreen::WatchAdButton_OnClick);
}

void FortuneWheelScreen::OnFirstFrame() {
  // These subscriptions are made once, on the first frame, and OnDisable leaves them in place, so
  // hiding and showing the screen neither loses nor doubles a handler.
  _spinItButton->OnButtonFinishedAnimation.Subscribe(this, &FortuneWheelScreen::SpinButton_OnClick);
  _watchAdButton->OnButtonFinishedAnimation.Subscribe(this, &FortuneWheelScreen::WatchAdButton_OnClick);
  const Ref<FortuneWheel> wheel = Popup().FortuneWheel();
  wheel->OnStartedQuickSpinAnimation.Subscribe(this, &FortuneWheelScreen::FortuneWheel_OnStartedQuickSpinAnimation);
  wheel->OnFinishedQuickSpinAnimation.Subscribe(this, &FortuneWheelScreen::FortuneWheel_OnFinishedQuickSpinAnimation);
  UpdateButtonsState();
}

void FortuneWheelScreen::OnEnable() {
  DispatchOnShownEvent();
  PopupStickersSystem& popup = Popup();
  if (const Ref<Game::FortuneWheelStick> stick = popup.FortuneWheelStick()) stick->GetGameObject().SetActive(true);
  popup.EnableCloseButton();
  UpdateButtonsState();
}

void FortuneWheelScreen::OnDisable() {
  DispatchOnHiddenEvent();
  // Checks the instance for null, where Popup() would dereference it: a screen can be disabled
  // while its popup is going away.
  if (const Ref<PopupStickersSystem> popup = PopupStickersSystem::Instance()) {
    if (const Ref<Game::FortuneWheelStick> stick = popup->FortuneWheelStick()) stick->GetGameObject().SetActive(false);
  }
}

void FortuneWheelScreen::SetButtons(bool spin, bool watchAd, bool offline) {
  _spinItButton->GetGameObject().SetActive(spin);
  if (_spinItButton->Button) _spinItButton->Button->SetInteractable(spin);
  _watchAdButton->GetGameObject().SetActive(watchAd);
  if (_watchAdButton->Button) _watchAdButton->Button->SetInteractable(watchAd);
  _noInternetFakeButton->SetActive(offline);
}

// Tokens come before the network: with 1 token the spin button shows even offline. With 0 tokens
// it is the ad button if the network is reachable, else the offline sign.
void FortuneWheelScreen::UpdateButtonsState() {
  if (_spinTokens->Value() >= 1) return SetButtons(true, false, false);
  if (Service<Device>().IsReachable()) return SetButtons(false, true, false);
  SetButtons(false, false, true);
}

void FortuneWheelScreen::SpinButton_OnClick() {
  const Ref<FortuneWheel> wheel = Popup().FortuneWheel();
  // Both conditions are asked at the moment of acting, because the click arrives only after the
  // press animation, and a spin may have begun or the token gone by then.
  if (!wheel->IsQuickSpinning() && _spinTokens->Value() >= 1) wheel->PlayQuickSpinAnimation();
}

void FortuneWheelScreen::TryWatchAd() {
  if (!_watchAdListening || Popup().FortuneWheel()->IsQuickSpinning()) return;
  if (Service<Device>().IsReachable()) ShowAd(_spinTokens, this);
  // Runs whether or not an ad was started, so a network lost since the last refresh swaps the ad
  // button for the offline sign.
  UpdateButtonsState();
}

// Static, with both references taken by value, so the coroutine holds its own copies across the
// wait and touches no member of a screen that may be gone. The token is added even then; only the
// button refresh needs the screen.
Task<> FortuneWheelScreen::ShowAd(Ref<Framework::SavableIntValue> tokens, Ref<FortuneWheelScreen> screen) {
  if (!co_await WatchAdForSpinToken("FortuneWheelScreen")) co_return;
  // Reads the count after the ad, not before it, so a change made meanwhile is kept: 0 becomes 1,
  // and the spin button returns.
  tokens->SetValue(tokens->Value() + 1);
  if (screen) screen->UpdateButtonsState();
}

void FortuneWheelScreen::FortuneWheel_OnStartedQuickSpinAnimation() {
  _watchAdListening = false;
  UpdateButtonsState();
}

void FortuneWheelScreen::FortuneWheel_OnFinishedQuickSpinAnimation() {
  CallLater("GoToRewardsScreen", GoToRewardsScreenDelay, [this] { GoToRewardsScreen(); });
}

void FortuneWheelScreen::GoToRewardsScreen() {
  // Called on this screen, which showing another deactivates: the refresh waits on the popup's handler instead.
  const Ref<FortuneWheelScreensHandler> handler = Popup().ScreensHandler();
  handler->ShowScreen(ScreenTypes::Reward);
  handler->CallLater("ButtonRefresh", 1, [screen = Ref<FortuneWheelScreen>(this)] {
    if (screen) screen->ButtonRefresh();
  });
}

void FortuneWheelScreen::ButtonRefresh() {
  _watchAdListening = true;
  UpdateButtonsState();
}

}  // namespace Game
