#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/popups/popup_base.h"
#include "game/collections/stickers/sticker_wheel.h"
#include "game/economy/gifts/gift_popups.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class ButtonFeedback;
class FortuneWheelScreensHandler;
class FuelAnimation;
class UIShine;

/// The sounds of the sticker popup, for it, its wheel and its screens.
class PopupStickersSystemSoundsHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<PopupStickersSystemSoundsHandler>& type);
  static Engine::Ref<PopupStickersSystemSoundsHandler> Instance() { return _instance; }

  void PlayOpenStickerPackSound() { Play(_openStickerPackSound); }
  void PlayReceiveStickerPackSound() { Play(_receiveStickerPackSound); }
  /// The one that plays now, which a spin raises the pitch of.
  Engine::Ref<Engine::AudioSource> PlaySpinFortuneWheelSound();
  void StopSpinFortuneWheelSound();

 private:
  void OnCreate() override;
  Engine::Ref<Engine::AudioSource> Play(Engine::Ref<Engine::SoundGroup> group);

  static inline Engine::Ref<PopupStickersSystemSoundsHandler> _instance;
  Engine::Ref<Engine::SoundGroup> _openStickerPackSound, _receiveStickerPackSound, _spinFortuneWheelSound;
  Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
  Engine::Ref<Engine::AudioSource> _spinFortuneWheelSoundController;
};

/// One card of an opened pack: face down, it rocks; tapped or told to, it flips to show its sticker.
class AnimatedSticker : public Engine::Behaviour {
 public:
  static constexpr float scaleMultiplier = 0.7f, idleAnimation_RotationAmount = 2.5f, idleAnimation_MoveDuration = 1,
                         idleAnimation_MoveAmount = 10, idleAnimation_RotationDuration = 2,
                         cardPunchAnimationDuration = 0.1f, cardMinScaleXValue = 0.1f, cardMaxScaleXValue = 1,
                         cardHalfTimeScaleXDuration = 0.2f;

  static void Describe(Engine::TypeBuilder<AnimatedSticker>& type);

  Engine::Event<AnimatedSticker&> OnCardTapped, OnCardFlipped;
  bool isflipped = false, isDuplicate = false;

  void Initialize(Engine::Ref<Engine::Picture> cardFrontSprite, Engine::Ref<Engine::Picture> stickerSprite,
                  StickerType stickerType, bool duplicate);
  void IdleAnimation();
  void FlipCard(float delay);
  void ResetCardTransform();
  Engine::Transform& CardTransform() const { return *cardTransform; }
  bool IsAnimating() const { return _isAnimating; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Transform> cardTransform;
  Engine::Ref<Engine::Image> background, sticker;
  Engine::Ref<Engine::GameObject> cardForegroundMask;
  Engine::Ref<Engine::Picture> cardBackSprite;
  Engine::Ref<Engine::Button> cardButton;
  Engine::Ref<Engine::Picture> _cardFrontSprite;
  Engine::Ref<Engine::GameObject> _particleSystem;
  Engine::Ref<UIShine> _shine;
  StickerType _stickerType = StickerType::Common;

 private:
  Engine::Routine Flip(float delay);
  bool _isAnimating = false;
};

/// A card that says whether its sticker is new, and pays stars for one the player had.
class AnimatedStickerWithReward : public AnimatedSticker {
 public:
  static constexpr int CommonDuplicate = 10, SpecialDuplicate = 20, RareDuplicate = 40;
  static constexpr std::string_view DuplicateLocalizationKey = "duplicate", NewLocalizationKey = "new";

  static void Describe(Engine::TypeBuilder<AnimatedStickerWithReward>& type);

  int GetFuelRewardAmount() const;
  void MarkCardAsDuplicate();
  void MarkCardAsNew();
  void HideMarks();

 private:
  Engine::Ref<Engine::Text> newRewardText, duplicateAmountText;
  Engine::Ref<Engine::GameObject> duplicateReward;
  Engine::Ref<Framework::SavableIntValue> fuelCurrency;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;
  Engine::Ref<FuelAnimation> _fuelAnimation;
};

/// One of the popup's screens.
class FortuneWheelBaseScreen : public Engine::Behaviour {
 public:
  enum class ScreenTypes { Main = 0, Reward = 1, Stickers = 2, StickersWithButtons = 3 };

  static void Describe(Engine::TypeBuilder<FortuneWheelBaseScreen>& type);

  Engine::Event<ScreenTypes> OnShown, OnHidden;

  virtual ScreenTypes Type() const = 0;
  virtual void Initialize(FortuneWheelScreensHandler& handler) { fortuneWheelScreensHandler = &handler; }
  void DispatchOnShownEvent() { OnShown.Raise(Type()); }
  void DispatchOnHiddenEvent() { OnHidden.Raise(Type()); }

 protected:
  void OnEnable() override { DispatchOnShownEvent(); }
  void OnDisable() override { DispatchOnHiddenEvent(); }
  /// The popup this screen belongs to.
  PopupStickersSystem& Popup() const;

  Engine::Ref<FortuneWheelScreensHandler> fortuneWheelScreensHandler;
  /// Set while the handler switches to this screen; an enabling without it is the popup coming back as it was.
  bool _switchedTo = false;

 private:
  friend class FortuneWheelScreensHandler;
};

/// Shows one screen of the popup at a time.
class FortuneWheelScreensHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FortuneWheelScreensHandler>& type);

  Engine::Event<FortuneWheelBaseScreen::ScreenTypes> OnScreenShown, OnScreenHidden;

  Engine::Ref<FortuneWheelBaseScreen> ShowScreen(FortuneWheelBaseScreen::ScreenTypes type);
  void HideScreen(FortuneWheelBaseScreen::ScreenTypes type);
  Engine::Ref<FortuneWheelBaseScreen> CurrentlyShownScreen() const { return _currentlyShownScreen; }

 private:
  std::vector<Engine::Ref<FortuneWheelBaseScreen>> fortuneWheelScreens;
  Engine::Ref<FortuneWheelBaseScreen> _currentlyShownScreen;
};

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

/// Tears a pack open: the halves fly apart after a shake.
class FortuneWheelStickerPackAnimation : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FortuneWheelStickerPackAnimation>& type);

  void StartUnpackAnimation();
  void StopUnpackAnimation();
  void ResetAnimation();
  void CompleteAnimation() { ResetAnimation(); }
  void StopPS();

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Transform> _topImage, _bottomImage;
  Engine::Ref<Engine::GameObject> _ps;
  float _shakeStrength = 20;
  int _shakeSpeed = 20;
  float _shakeDuration = 0.5f;
  Engine::Vec3 _scale{1.2f, 1.2f, 1};
  float _scaleBackSpeed = 0.2f;
  float _moveDuration = 0.6f;
  Engine::Vec2 _topEndPosition{0, 400}, _bottomEndPosition{0, -400};
  Engine::Curve _moveEase;
  Engine::Vec3 _topInitialPosition{}, _bottomInitialPosition{};
};

/// Shows the pack that was won or waits, and opens it.
class FortuneWheelRewardScreen : public FortuneWheelBaseScreen {
 public:
  static constexpr float ShowRewardAnimationDuration = 0.25f, HideRewardAnimationDelay = 1.5f,
                         HoverAnimationYPosition = 10, HoverAnimationDuration = 1;

  static void Describe(Engine::TypeBuilder<FortuneWheelRewardScreen>& type);

  ScreenTypes Type() const override { return ScreenTypes::Reward; }
  void Initialize(FortuneWheelScreensHandler& handler) override;
  void ShowReward(StickerPackType type);
  void ShowFirstUnopenedPack() { ShowReward(GetPackType()); }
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
  Engine::Vec3 _rewardInitialScale{1, 1, 1}, _rewardInitialLocalPosition{};
  bool _opening = false;
};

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

  std::vector<Engine::Ref<AnimatedSticker>> stickers;
  Engine::Ref<Engine::Button> moveToNextScreenButton;
};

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
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void ListenToButtons();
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

/// "Fortune wheel": the sticker-pack wheel and its screens.
class PopupStickersSystem : public Framework::Core::PopupBase, public IStickerPackPopup {
 public:
  static constexpr std::string_view PopUpName = "Fortune wheel";

  static void Describe(Engine::TypeBuilder<PopupStickersSystem>& type);
  static Engine::Ref<PopupStickersSystem> Instance() { return _instance; }

  Engine::Event<StickerPack&> OnStickerPackedRecived;
  /// For the stickers book when it is open: which book a pack just filled.
  Engine::Event<const std::string&> OnPackOpened;

  Engine::Ref<FortuneWheelStick> FortuneWheelStick() const { return _fortuneWheelStick; }
  Engine::Ref<Game::StickerQueueHolder> StickerQueueHolder() const { return _stickerQueueHolder; }
  Engine::Ref<Game::FortuneWheel> FortuneWheel() const { return _fortuneWheel; }
  Engine::Ref<Game::StickerPacksHolder> StickerPacksHolder() const { return _stickerPacksHolder; }
  Engine::Ref<FortuneWheelScreensHandler> ScreensHandler() const { return _fortuneWheelScreensHandler; }

  void DisplayNextUnopenedPack() override;
  /// After a pack is opened: whatever shows waiting packs and stickers looks again.
  void PacksChanged(const std::string& bookId);
  void Hide();
  void DisableCloseButton();
  void EnableCloseButton();
  void CloseButton_OnClick();
  /// Back is ignored while the wheel spins and until an opened pack's cards have turned; otherwise it closes the
  /// popup as its button does.
  void HandleBackButton() override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void QuickSpinStarted() { DisableCloseButton(); }
  void QuickSpinEnded();

  static inline Engine::Ref<PopupStickersSystem> _instance;
  Engine::Ref<Game::StickerPacksHolder> _stickerPacksHolder;
  Engine::Ref<Game::FortuneWheel> _fortuneWheel;
  Engine::Ref<Game::FortuneWheelStick> _fortuneWheelStick;
  Engine::Ref<FortuneWheelScreensHandler> _fortuneWheelScreensHandler;
  Engine::Ref<Game::StickerQueueHolder> _stickerQueueHolder;
  /// It closes the popup once its press has played.
  Engine::Ref<ButtonFeedback> _closedButton;
  Engine::Ref<Framework::Utility::ScriptableBoolValue> IsBookActionNecessary;
  bool _showMainScreenAtStart = true;
};

/// How many packs wait, with the picture of the next; a tap opens it in the sticker popup.
class ShowStickerPacks : public Engine::Behaviour {
 public:
  static constexpr std::string_view FortuneWheelPopupName = "Fortune wheel";

  static void Describe(Engine::TypeBuilder<ShowStickerPacks>& type);

  void CheckPacks();
  int PackCount() const { return _packCount; }
  /// The number waiting, and the kind of the next, by the scripted queue while it lasts and the saved packs after.
  static int CountUnopenedPacks(const Game::StickerQueueHolder& queue, const std::vector<StickerPackJsonInfo>& saved,
                                std::optional<StickerPackType>& next);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OpenPopupRewardScreenButtonPress();
  void OpenPopupButtonPress();

  Engine::Ref<Engine::Button> _wheelButton, _wheelPackButton;
  Engine::Ref<Engine::Text> _textCount;
  Engine::Ref<Engine::Image> _packImage;
  Engine::Ref<StickerSpritesHolder> _stickerSpritesHolder;
  int _packCount = 0;
  bool IsInStickerPopup = false;
  Engine::Ref<FortuneWheelScreensHandler> _fortuneWheelScreensHandler;
  Engine::Ref<Game::StickerQueueHolder> _stickerQueueHolder;
  /// Pulsed whenever packs or stickers may newly wait.
  Engine::Ref<Framework::Utility::ScriptableBoolValue> IsBookActionNecessary;
  bool _started = false;
};

}  // namespace Game
