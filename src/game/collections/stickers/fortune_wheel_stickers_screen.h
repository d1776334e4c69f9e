/*
 * Declares the card screen that stands between a choice of pack and its opening, adding a button
 * and card clean-up to the base screen.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/sticker_wheel.h"

namespace Game {

class AnimatedSticker;

/// Shows cards, and leads on to the opened pack.
class FortuneWheelStickersScreen : public FortuneWheelBaseScreen {
 public:
  static void Describe(Engine::TypeBuilder<FortuneWheelStickersScreen>& type);

  ScreenTypes Type() const override { return ScreenTypes::Stickers; }
  void MoveToNextScreenButton_OnClick();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void KillCardTweens();

  // Not a required field: the list may be empty, and null entries are skipped.
  std::vector<Engine::Ref<AnimatedSticker>> stickers;
  Engine::Ref<Engine::Button> moveToNextScreenButton;
};

}  // namespace Game
