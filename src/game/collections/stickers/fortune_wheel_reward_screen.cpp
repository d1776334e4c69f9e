/*
 * Presents a sticker pack, lets it hover, and tears it open on a tap of either button. ShowReward
 * sets the pictures and starts the entrance; both click handlers lead to DoHideRewardAnimation,
 * whose routine waits, puts the screen away and asks the handler for the stickers screen. The
 * _opening flag ties these steps together: it blocks a second opening and tells OnDisable whether
 * the tearing was cut short. Entrance, hover and reset all work on the screen's own transform.
 */
#include "game/collections/stickers/fortune_wheel_reward_screen.h"

#include "engine/tween/tweens.h"
#include "framework/save/save_manager.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/fortune_wheel_sticker_pack_animation.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/collections/stickers/popup_stickers_system_sounds_handler.h"
#include "game/collections/stickers/sticker_popup_helpers.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using ScreenTypes = FortuneWheelBaseScreen::ScreenTypes;
using namespace StickerPopupHelpers;

REGISTER_TYPE(FortuneWheelRewardScreen, "FortuneWheelRewardScreen");

void FortuneWheelRewardScreen::Describe(TypeBuilder<FortuneWheelRewardScreen>& type) {
  type.Base<FortuneWheelBaseScreen>()
      .Field("_rewardPackImage", &FortuneWheelRewardScreen::_rewardPackImage, Required)
      .Field("_rewardButton", &FortuneWheelRewardScreen::_rewardButton, Required)
      .Field("_packTopImage", &FortuneWheelRewardScreen::_packTopImage, Required)
      .Field("_packBottomImage", &FortuneWheelRewardScreen::_packBottomImage, Required)
      .Field("_showRewardAnimationCurve", &FortuneWheelRewardScreen::_showRewardAnimationCurve)
      .Field("_stickerSpritesHolder", &FortuneWheelRewardScreen::_stickerSpritesHolder, Required)
      .Field("_fortuneWheelStickerPackAnimation", &FortuneWheelRewardScreen::_fortuneWheelStickerPackAnimation,
             Required)
      .Field("checkmarkButton", &FortuneWheelRewardScreen::checkmarkButton, Required)
      .Field("stickerPackAnalytics", &FortuneWheelRewardScreen::stickerPackAnalytics)
      .Field("_rewardInitialScale", &FortuneWheelRewardScreen::_rewardInitialScale);
}

void FortuneWheelRewardScreen::OnCreate() {
  // Taken before any hover moves the screen, since ResetRewardTransform returns it to this place.
  _rewardInitialLocalPosition = GetTransform().LocalPosition();
  _packTopImage->GetGameObject().SetActive(false);
  _packBottomImage->GetGameObject().SetActive(false);
}

void FortuneWheelRewardScreen::OnEnable() {
  DispatchOnShownEvent();
  if (const auto sounds = PopupStickersSystemSoundsHandler::Instance()) sounds->PlayReceiveStickerPackSound();
  Popup().DisableCloseButton();
  // CheckmarkButton_Clicked hides this button, so each new showing has to bring it back.
  checkmarkButton->GetGameObject().SetActive(true);
  checkmarkButton->onClick.Subscribe(this, &FortuneWheelRewardScreen::CheckmarkButton_Clicked);
  _rewardButton->onClick.Subscribe(this, &FortuneWheelRewardScreen::RewardButton_OnClick);
}

void FortuneWheelRewardScreen::OnDisable() {
  DispatchOnHiddenEvent();
  checkmarkButton->onClick.Unsubscribe(this, &FortuneWheelRewardScreen::CheckmarkButton_Clicked);
  _rewardButton->onClick.Unsubscribe(this, &FortuneWheelRewardScreen::RewardButton_OnClick);
  // Ends the hover, which would otherwise loop on, and leaves the screen at its resting place for
  // the next showing.
  ResetRewardTransform();
  // Put away while it tore open (the popup hidden at once by a change of view), the pack was never opened and its
  // routine is gone: it waits closed, with both buttons, for when the popup is shown again as it was.
  if (std::exchange(_opening, false)) {
    StopRoutines("IE_FinishHideRewardAnimation");
    _fortuneWheelStickerPackAnimation->StopUnpackAnimation();
    _fortuneWheelStickerPackAnimation->StopPS();
    Show(_rewardPackImage, true);
    _rewardButton->SetInteractable(true);
    checkmarkButton->SetInteractable(true);
  }
}

void FortuneWheelRewardScreen::OnDestroy() {
  StopRoutines("IE_FinishHideRewardAnimation");
  ResetRewardTransform();
  _fortuneWheelStickerPackAnimation->StopUnpackAnimation();
}

void FortuneWheelRewardScreen::Initialize(FortuneWheelScreensHandler& handler) {
  FortuneWheelBaseScreen::Initialize(handler);
  const Ref<Game::FortuneWheelStick> stick = Popup().FortuneWheelStick();
  // The pack the wheel last hit takes precedence; with no stick or no hit, the type comes from the
  // packs still waiting.
  const Ref<StickerPack> won = stick ? stick->LastHitStickerPack() : nullptr;
  ShowReward(won ? won->packType : GetPackType());
}

// Looks in the scripted set first, then through the saved packs in the order they load. With
// counts 0, 2 and 1, the second entry gives the type.
StickerPackType FortuneWheelRewardScreen::GetPackType() const {
  const StickerQueueHolder& queue = *Popup().StickerQueueHolder();
  // A counter out of its range is mended as the values load; still, a missing set is never read.
  if (const auto* set = queue.InScriptedPhase() ? queue.GetUnopenedPackSet() : nullptr) return set->PackType;
  for (const StickerPackJsonInfo& pack : Popup().StickerPacksHolder()->GetSaveManager().LoadPacksInfo()) {
    if (pack.PackCount > 0) return pack.Type;
  }
  // Nothing waits: the pack shown is a mixed one, and opening it finds nothing to open.
  return StickerPackType::Mixed;
}

void FortuneWheelRewardScreen::ShowReward(StickerPackType type) {
  Log::Warning("{}", EnumName(type));
  SetPack(type);
  Show(_rewardPackImage, true);
  GetGameObject().SetActive(true);
  DoShowRewardAnimation();
  if (stickerPackAnalytics) {
    stickerPackAnalytics->SendEvent(type, "FortuneWheelRewardScreen",
                                    Framework::Core::StickerPacksAnalyticsEventHelper::State::Consumed, "", 0);
  }
}

// All three pictures come from one type, so the torn halves match the whole pack.
void FortuneWheelRewardScreen::SetPack(StickerPackType type) {
  _rewardPackImage->SetPicture(_stickerSpritesHolder->GetStickerPackSpriteByRarity(type));
  _packTopImage->SetPicture(_stickerSpritesHolder->GetStickerPackTopSpriteByRarity(type));
  _packBottomImage->SetPicture(_stickerSpritesHolder->GetStickerPackBottomSpriteByRarity(type));
}

void FortuneWheelRewardScreen::DoShowRewardAnimation() {
  Transform& self = GetTransform();
  // ShowReward may be called while an earlier hover still runs; without the kill, two hovers would
  // pull at the same position.
  Tweens::Kill(&self);
  StartHoveringAnimation(self, 0);
  // The pack grows from nothing to its initial scale in 0.25 seconds. Hover changes only the
  // position, so both tweens can run together.
  self.SetLocalScale(0.0f);
  Tweens::Scale(self, _rewardInitialScale, ShowRewardAnimationDuration).SetEase(_showRewardAnimationCurve);
}

void FortuneWheelRewardScreen::StartHoveringAnimation(Transform& target, int delayInMs) {
  // Up first, then up and down for ever. The wait is the first tween's own delay, so that killing the target's tweens
  // also ends a hover that has not begun yet.
  Tweens::LocalMoveY(target, HoverAnimationYPosition, HoverAnimationDuration)
      .SetDelay(static_cast<float>(delayInMs) / 1000.0f)
      .OnComplete(&target, [target = Ref(&target)] {
        // The target may be gone by the time the first rise ends, so it is tested before the
        // endless sway from 10 to -10 begins.
        if (!target) return;
        Tweens::LocalMoveY(*target, -HoverAnimationYPosition, HoverAnimationDuration)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
      });
}

void FortuneWheelRewardScreen::CheckmarkButton_Clicked() {
  // Both handlers go at once, so neither button can start another opening; OnEnable subscribes
  // them again.
  checkmarkButton->onClick.Unsubscribe(this, &FortuneWheelRewardScreen::CheckmarkButton_Clicked);
  _rewardButton->onClick.Unsubscribe(this, &FortuneWheelRewardScreen::RewardButton_OnClick);
  checkmarkButton->GetGameObject().SetActive(false);
  DoHideRewardAnimation();
}

void FortuneWheelRewardScreen::RewardButton_OnClick() {
  // Here the buttons stay visible but stop responding until the routine, or an interrupted
  // OnDisable, makes them interactable again.
  _rewardButton->SetInteractable(false);
  checkmarkButton->SetInteractable(false);
  DoHideRewardAnimation();
}

void FortuneWheelRewardScreen::DoHideRewardAnimation() {
  // A second request while the pack tears is dropped, so the sound, the animation and the routine
  // start once.
  if (_opening) return;
  _opening = true;
  // Paused, not killed: the pack tears where the hover had brought it, and ResetRewardTransform
  // kills the tweens later.
  Tweens::Pause(&GetTransform());
  Show(_rewardPackImage, false);
  _fortuneWheelStickerPackAnimation->StartUnpackAnimation();
  StartRoutine(FinishHideRewardAnimation(), "IE_FinishHideRewardAnimation");
  if (const auto sounds = PopupStickersSystemSoundsHandler::Instance()) sounds->PlayOpenStickerPackSound();
}

Routine FortuneWheelRewardScreen::FinishHideRewardAnimation() {
  co_await Seconds(HideRewardAnimationDelay);
  // Restored before the screen is hidden, so that the next pack finds both buttons working.
  _rewardButton->SetInteractable(true);
  checkmarkButton->SetInteractable(true);
  // Kept in a local so that the next screen can still be requested after this one has been
  // deactivated.
  const Ref<FortuneWheelScreensHandler> handler = fortuneWheelScreensHandler;
  // Cleared before SetActive(false); otherwise OnDisable would take this finished opening for an
  // interrupted one and close the pack again.
  _opening = false;
  GetGameObject().SetActive(false);
  if (handler) handler->ShowScreen(ScreenTypes::StickersWithButtons);
}

void FortuneWheelRewardScreen::ResetRewardTransform() {
  Transform& self = GetTransform();
  // The kill comes first, and also removes tweens that were only paused; a live one would move the
  // transform away from the values set below.
  Tweens::Kill(&self);
  self.SetLocalScale(_rewardInitialScale);
  self.SetLocalPosition(_rewardInitialLocalPosition);
}

}  // namespace Game
