#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/sticker_wheel.h"

namespace Game {

class AnimatedSticker;
class AnimatedStickerWithReward;

/// Opens one pack into three cards, saves what is new, pays for what was had, and sends the cards to the book.
class FortuneWheelStickersWithButtonsScreen : public FortuneWheelBaseScreen {
 public:
  static constexpr std::string_view BookSceneName = "Book 1";
  static constexpr float EndPositionCards = 180, StickerBookButtonStarPulse = 2.2f, BookButtonPulseScale = 1.15f,
                         BookButtonPulseDuration = 1.2f, autoFlipDelay = 0.3f, flyToBookDelay = 0.05f,
                         StickerStartPositionX = 20, cardFlyToBook_Duration = 0.7f, cardFlyToBook_EndScaleValue = 0.3f;

  static void Describe(Engine::TypeBuilder<FortuneWheelStickersWithButtonsScreen>& type);

  ScreenTypes Type() const override { return ScreenTypes::StickersWithButtons; }
  bool AllFlipped() const;
  void GetStickersPack();
  /// None when there is nothing to open.
  std::optional<std::vector<StickerInfo>> GetStickerInfos(std::vector<StickerInfo> list);
  bool IsStickerDuplicate(const std::vector<StickerInfo>& stickers, int i, const std::string& bookId) const;
  bool CheckFirstPack() const;
  void FlipAllCards();
  void CheckmarkButton_Clicked();
  void StickerPackButton_OnClick();
  void WatchAdButton_OnClick();
  void GoToBookScreen_OnClick() { CardsFlyToBook(true); }
  void CloseButton_OnClick() { CardsFlyToBook(true); }
  void CardsFlyToBook(bool closePopupOrOpenBookScene);
  /// Whether back may close the popup now: the pack's cards have all turned over.
  bool CanLeave() const { return AllFlipped(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ListenToButtons();
  void ListenToCards();
  void StopListeningToCards();
  void ResumeAfterPutAway();
  void ResetAnimation();
  void Sticker_OnTapped(AnimatedSticker& card);
  void Sticker_OnFlipped(AnimatedSticker& card);
  void AllStickerCardsShown();
  void StartBookButtonPulse();
  void GoToPopupRewardScreen();
  void ClosePopupOrOpenBookScene();
  /// The corner that holds the watch-ad button, shown once every card has turned.
  Engine::Ref<Engine::GameObject> cornerStickerPacksParent() const;
  Framework::Core::Managers::SaveSystem::SaveManager& Saves() const;

  std::vector<Engine::Ref<AnimatedStickerWithReward>> animatedStickersWithRewards;
  Engine::Ref<Engine::Button> watchAdButton, goToBookScreenButton, stickerPackButton, checkmarkButton, closeButton;
  Engine::Curve animationCurveY{std::vector<Engine::Curve::Key>{{0, 1}, {1, 0}}};
  Engine::Curve _cardAnimationCurve;
  Engine::Ref<FortuneWheelScreensHandler> _fortuneWheelScreensHandler;
  Engine::Ref<CasualFirebase::GenericEvent> stickerCardsAnalytics;
  Engine::Ref<StickerSpritesHolder> _stickerSpritesHolder;
  std::optional<StickerPackJsonInfo> _firstUnopenedPack;
};

}  // namespace Game
