/*
 * Drives the screen that shows cards and has a single button, which asks the handler for the
 * StickersWithButtons screen. The button is listened to only while the screen is enabled, and
 * tweens on the cards are killed whenever it goes.
 */
#include "game/collections/stickers/fortune_wheel_stickers_screen.h"

#include "engine/tween/tweens.h"
#include "game/collections/stickers/animated_sticker.h"
#include "game/collections/stickers/fortune_wheel_screens.h"

namespace Game {

using namespace Engine;
using ScreenTypes = FortuneWheelBaseScreen::ScreenTypes;

REGISTER_TYPE(FortuneWheelStickersScreen, "FortuneWheelStickersScreen");

void FortuneWheelStickersScreen::Describe(TypeBuilder<FortuneWheelStickersScreen>& type) {
  type.Base<FortuneWheelBaseScreen>()
      .Field("stickers", &FortuneWheelStickersScreen::stickers)
      .Field("moveToNextScreenButton", &FortuneWheelStickersScreen::moveToNextScreenButton, Required)
      .Method("MoveToNextScreenButton_OnClick", &FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick);
}

void FortuneWheelStickersScreen::OnEnable() {
  // This override replaces the base one, so it has to raise the shown event itself.
  DispatchOnShownEvent();
  moveToNextScreenButton->onClick.Subscribe(this, &FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick);
}

void FortuneWheelStickersScreen::OnDisable() {
  DispatchOnHiddenEvent();
  moveToNextScreenButton->onClick.Unsubscribe(this, &FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick);
  KillCardTweens();
}

void FortuneWheelStickersScreen::OnDestroy() {
  // The button may already be gone during destruction, which OnDisable doesn't expect.
  if (moveToNextScreenButton) {
    moveToNextScreenButton->onClick.Unsubscribe(this, &FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick);
  }
  KillCardTweens();
}

void FortuneWheelStickersScreen::KillCardTweens() {
  for (const Ref<AnimatedSticker>& card : stickers) {
    if (!card) continue;
    // A card can be animated on its own transform and on its inner card transform, so both are
    // cleared.
    Tweens::Kill(&card->GetTransform());
    Tweens::Kill(&card->CardTransform());
  }
}

void FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick() {
  // The handler is set by Initialize, after the first enabling; until then a click does nothing.
  if (fortuneWheelScreensHandler) fortuneWheelScreensHandler->ShowScreen(ScreenTypes::StickersWithButtons);
}

}  // namespace Game
