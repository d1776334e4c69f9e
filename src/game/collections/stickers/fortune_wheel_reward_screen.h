/*
 * Declares the screen between winning a pack and seeing its stickers. It is fed either by
 * Initialize, which prefers the wheel's last hit, or by ShowFirstUnopenedPack, which asks
 * GetPackType; both end in ShowReward. From there a button tap leads through the hide animation to
 * the next screen.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/sticker_wheel.h"

namespace Game {

class FortuneWheelStickerPackAnimation;

/// Shows the pack that was won or waits, and opens it.
class FortuneWheelRewardScreen : public FortuneWheelBaseScreen {
 public:
  // Times are in seconds. HideRewardAnimationDelay is how long the tearing may play before the
  // screen gives way to the next.
  static constexpr float ShowRewardAnimationDuration = 0.25f, HideRewardAnimationDelay = 1.5f,
                         HoverAnimationYPosition = 10, HoverAnimationDuration = 1;

  static void Describe(Engine::TypeBuilder<FortuneWheelRewardScreen>& type);

  ScreenTypes Type() const override { return ScreenTypes::Reward; }
  void Initialize(FortuneWheelScreensHandler& handler) override;
  void ShowReward(StickerPackType type);
  void ShowFirstUnopenedPack() { ShowReward(GetPackType()); }
  // Only looks up a type and takes nothing from the queue; with no pack waiting it returns Mixed.
  StickerPackType GetPackType() const;
  void CheckmarkButton_Clicked();
  void RewardButton_OnClick();
  bool IsOpening() const { return _opening; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SetPack(StickerPackType type);
  void DoShowRewardAnimation();
  /// Sways `target` between 10 units above and 10 below the middle of its parent, after `delayInMs`.
  void StartHoveringAnimation(Engine::Transform& target, int delayInMs);
  void DoHideRewardAnimation();
  void ResetRewardTransform();
  Engine::Routine FinishHideRewardAnimation();

  Engine::Ref<Engine::Image> _rewardPackImage;
  Engine::Ref<Engine::Button> _rewardButton;
  Engine::Ref<Engine::Image> _packTopImage, _packBottomImage;
  Engine::Curve _showRewardAnimationCurve;
  Engine::Ref<StickerSpritesHolder> _stickerSpritesHolder;
  Engine::Ref<FortuneWheelStickerPackAnimation> _fortuneWheelStickerPackAnimation;
  Engine::Ref<Engine::Button> checkmarkButton;
  Engine::Ref<CasualFirebase::GenericEvent> stickerPackAnalytics;
  // The scale can be set through the described field, while the position is read from the
  // transform in OnCreate.
  Engine::Vec3 _rewardInitialScale{1, 1, 1}, _rewardInitialLocalPosition{};
  // True from the accepted tap until the routine finishes or OnDisable cuts it short.
  bool _opening = false;
};

}  // namespace Game
