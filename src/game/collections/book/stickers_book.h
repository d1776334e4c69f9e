#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "engine/ui/text.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "framework/core/popups/back_button_handler.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace Engine {
class CanvasGroup;
class SoundGroup;
class MixerGroup;
class Outline;
}  // namespace Engine

namespace Game {

class ActorInfo;
class DressingRoomNewCosmeticsHolder;
class FuelAnimation;
class PossessionInfo;
class UIShine;
class UnloadZoomedInScene;

/// A book whose sheets are turned by dragging a corner across: from the right one to see the next spread, from the
/// left one to go back. Paper n shows pages 2n - 1 and 2n; papers count from 1.
class BookController : public Engine::Behaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
 public:
  static void Describe(Engine::TypeBuilder<BookController>& type);

  /// The scene wires the sound of a turning sheet to it.
  Engine::WiredEvent<> OnPageTurned;

  int CurrentPaper() const { return _currentPaper; }
  int PaperCount() const { return static_cast<int>(papers.size()); }
  /// At once, without turning sheets.
  void JumpToPage(int page);
  /// Animated, as a drag does. False at either end, or while a sheet turns.
  bool TurnForward();
  bool TurnBack();
  bool IsTurning() const { return _turning; }
  static int PaperOfPage(int page) { return (page + 1) / 2; }

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 private:
  void OnFirstFrame() override;
  void ShowPaper(int paper);
  Engine::Routine Turn(int to, bool forward);

  std::vector<Engine::Ref<Engine::GameObject>> papers;
  /// The sheet drawn while it turns, over the spread: it folds about the spine.
  Engine::Ref<Engine::RectTransform> _turningSheet;
  /// Share of the book's width a drag must cross to turn a sheet.
  float _turnShare = 0.2f;
  float _turnDuration = 0.45f;
  int _currentPaper = 1;
  bool _turning = false;
  std::optional<int> _dragFromSide;
};

/// One book of the shelf slider.
struct BookList {
  static void Describe(Engine::TypeBuilder<BookList>& type);

  std::string BookId;
  Engine::Ref<Engine::GameObject> BookFakePopupIcon;
  Engine::Ref<Engine::Transform> BookIcon;
  Engine::Ref<Engine::Button> SelectBookButton;
  Engine::Ref<Engine::GameObject> BookTemplate;
  Engine::Ref<Engine::Button> BookButton;
  Engine::Ref<BookController> BookController;
  Engine::Ref<Engine::GameObject> ProgressBar;
  Engine::Ref<Engine::Transform> ProgressBarImage;
  Engine::Ref<Engine::Button> ProgressBarButton;
  Engine::Ref<Engine::GameObject> ImplementedObject, NonImplementedObject;
};

class StickerSocketManager;

/// The stickers book's scene: the shelf slider, the fades into and out of a book, and the back button.
class BookInteractManager : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static constexpr std::string_view BookSceneName = "Book 1";
  static constexpr float BookSlideMoveDuration = 0.5f, BookSlideDuration = 0.4f, BookSlideScale = 0.5f;

  static void Describe(Engine::TypeBuilder<BookInteractManager>& type);
  static Engine::Ref<BookInteractManager> Instance() { return _instance; }

  Engine::Event<> OnBookOpening, OnBookClosing;

  /// True while the slider shows, false while a book is open.
  bool IsBookOpened = true;
  int CurrentBook() const { return _currentBook; }
  bool Closing() const { return _closing; }
  bool Fading() const { return _fading; }
  int NonVisibleCount() const;
  const std::vector<BookList>& Books() const { return BooksList; }

  Engine::Task<> Fade(bool enter, bool movePage, std::string bookId);
  void MoveToCardPage(int page, const std::string& bookId);
  void SetSwipeDetectorState(bool state);
  void UnloadBookScene();
  void SetClosing();
  void ButtonMoveRight();
  void ButtonMoveLeft();
  /// False when the slide is refused: while fading, closing, or past either end.
  bool MoveRight();
  bool MoveLeft();
  void MoveToBook(int position);
  void OnBookButtonPress() { Fade(true, false, "1"); }
  /// The current book's bar offers more stickers for it.
  void OnPercentageBarButtonPress();
  void OnBackToBookListButtonPress();
  void BackToMainRoomButtonPress();
  void SetBookPercentageBar(const std::string& bookId, float value);
  void OnBookPageDone(const std::string& bookId, int page);
  void SetVisible(const std::string& bookId);
  void UnlockBook(const std::string& bookId);

  bool HandlesBack() const override { return true; }
  void HandleBackButton() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  int LastVisible() const;
  void StopMoving();
  void WireCurrent(BookList& book, bool wired);
  void MoveAside(BookList& book, Engine::Transform& slot);
  void MoveToMiddle(BookList& book);
  void Away(BookList& book);
  void ComeIn(BookList& book);

  static inline Engine::Ref<BookInteractManager> _instance;
  Engine::Ref<Engine::Image> _fadeImage;
  float _fadeDuration = 0.7f;
  Engine::Ref<Engine::Button> _backToBookListButton, _backToGameButton;
  Engine::Ref<UnloadZoomedInScene> _unloadZoomedInScene;
  Engine::Ref<Engine::GameObject> _bookSliderObject;
  Engine::Ref<Engine::Transform> _bookOneSocketObject, _bookTwoSocketObject, _bookThreeSocketObject;
  Engine::Ref<Engine::Button> _buttonLeft, _buttonRight;
  /// Where placed stickers send their stars; shown only while a book is open.
  Engine::Ref<FuelAnimation> _fuelAnimation;
  std::vector<Engine::Ref<Framework::Core::ColliderSwipeDetector>> _colliderSwipeDetectors;
  std::vector<BookList> BooksList;
  Engine::Ref<GeneralBookDataHolder> BookDataHolder;
  Engine::Ref<StickerPacksHolder> _stickerPacksHolder;
  int _currentBook = 0;
  bool _fading = false, _moving = false, _closing = false;
};

class StickerSocket;

/// The small popups that the book draws itself: buy a missing sticker for stars, get more stickers for a book or for
/// this page (both lead to the sticker wheel), and a filled page's prize. One at a time; while one is open the book
/// holds still.
class FakePopupStickers : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  enum class BookPopups { BuyStickers = 0, BuyAlbum = 1, TryMiniGame = 2, CompleteThisPage = 3 };

  static void Describe(Engine::TypeBuilder<FakePopupStickers>& type);
  static Engine::Ref<FakePopupStickers> Instance() { return _instance; }

  bool PopupEnabled = false;

  /// A filled page's prize popup goes, by its button, to the toy of that page or, for clothes, to the dressing room.
  void OpenBookPopups(BookPopups type, Engine::Ref<Engine::Picture> icon, int price,
                      std::optional<StickerJsonInfo> currentSticker, Engine::Ref<StickerSocket> stickerSocket,
                      Engine::Ref<Engine::GameObject> prizeTemplate = nullptr, bool shouldShowButton = false,
                      bool goToClothes = false);
  /// The toy of the last page completed, kept in the preferences.
  static constexpr std::string_view ToysIdKey = "ToysID";
  void OnBuyStickerButton();
  void CompletePageButton_OnClick();
  void BuyAlbumButton_OnClick();
  void RestoreSwipeDetection();
  bool HandlesBack() const override { return true; }
  void HandleBackButton() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  bool AnyShown() const;
  void GoToToy();
  void GoToDressingRoom();
  void GoToFortuneWheel();
  void UnwireCloseButtons();
  void WireClose(Engine::Button& close, Engine::Ref<Engine::GameObject> popup);
  static void ReplaceChildren(Engine::Transform& parent, Engine::Ref<Engine::GameObject> prizeTemplate);

  static inline Engine::Ref<FakePopupStickers> _instance;
  Engine::Ref<Engine::GameObject> _buyStickers;
  Engine::Ref<Engine::Text> _textBuyStickers;
  Engine::Ref<Engine::Image> _stickerIcon;
  Engine::Ref<Engine::Button> _buyStickerButton, _closeButton_BuySticker;
  Engine::Ref<Framework::SavableIntValue> _currency;
  Engine::Ref<Engine::GameObject> _buyAlbum;
  Engine::Ref<Engine::Button> _buyAlbumButton, _closeButton_BuyAlbum;
  Engine::Ref<Engine::Transform> _parentObjectBuyAlbum;
  Engine::Ref<Engine::GameObject> _tryMiniGame;
  Engine::Ref<Engine::Button> _tryMiniGameButton, _closeButton_TryMinigame;
  Engine::Ref<Engine::Transform> _parentObjectTryMiniGame;
  Engine::Ref<Engine::GameObject> _completeThisPage;
  Engine::Ref<Engine::Button> _completeThisPageButton, _closeButton_CompleteThisPage;
  Engine::Ref<Engine::Transform> _parentObjectCompletePage;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;
  Engine::Ref<StickerQueueHolder> _stickerQueueHolder;
  Engine::Ref<StickerSocket> _currentStickerSocket;
  std::optional<StickerJsonInfo> _currentSticker;
};

/// Only knows the sticker catalogue, for the scene's sake.
class StickerBookHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerBookHandler>& type);

  Engine::Ref<StickerPacksHolder> packsHolder;
};

/// The sounds of the book's scene: sliding the shelf, opening a book, turning a sheet and sticking a sticker.
class BookSceneSoundsManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BookSceneSoundsManager>& type);
  static Engine::Ref<BookSceneSoundsManager> Instance() { return _instance; }

  void PlayScrollBooksSound() { Play(_scrollBooks); }
  void PlayEnterBookSound() { Play(_enterBookSound); }
  void PlayTurnBookPageSound() { Play(_turnBookPageSound); }
  void PlayPlaceStickerSound() { Play(_placeStickerSound); }

 private:
  void OnCreate() override;
  void Play(Engine::Ref<Engine::SoundGroup> group);

  static inline Engine::Ref<BookSceneSoundsManager> _instance;
  Engine::Ref<Engine::SoundGroup> _scrollBooks, _enterBookSound, _turnBookPageSound, _placeStickerSound;
  Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
};

/// Decides once per player how books unlock: for half of the new players every book is open from the start (A), the
/// others open them by filling the one before (B). Players who had stickers before get every book.
class BookUnlockManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BookUnlockManager>& type);

 private:
  void OnFirstFrame() override;
  void Send(std::string variant);

  Engine::Ref<CasualFirebase::GenericEvent> AnalyticsSender;
  Engine::Ref<Framework::SavableIntValue> AbVariantSavableIntValue;
  Engine::Ref<GeneralBookDataHolder> BookDataHolder;
};

/// Marks, once, whether the player is new to stickers (1) or not (-1).
class StickerSortDecider : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerSortDecider>& type);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Framework::SavableIntValue> StickerListVariant;
};

/// A place on a page for one sticker.
class StickerSocket : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  static constexpr float FadeDuration = 1, FadeEndValue = 0.15f;

  static void Describe(Engine::TypeBuilder<StickerSocket>& type);

  Engine::Event<> OnFound;
  int StickerID = 0;
  bool IsFound = false;

  void SetStickerSocketToFound();
  /// The stars a sticker stuck here sends to the counter.
  void StartFuelAnimation();
  void StartImageFadeLoop();
  void StopImageFadeLoop();
  void OnPointerClick(Engine::PointerEvent& event) override;

 private:
  void OnDestroy() override { StopImageFadeLoop(); }

  Engine::Ref<Engine::Image> image;
  Engine::Ref<UIShine> shine;
  /// Drawn round the place while it blinks.
  Engine::Ref<Engine::Outline> outline;
  /// In stars.
  int _stickerPrice = 4000;
};

/// One page: its places, and the prize that filling them all pays once.
class StickerSocketSet : public Engine::Behaviour {
 public:
  struct PageRewardPossessionInfo {
    static void Describe(Engine::TypeBuilder<PageRewardPossessionInfo>& type);
    int Amount = 0;
    Engine::Ref<PossessionInfo> PossessionInfoRewards;
  };
  struct PagePowerUpData {
    static void Describe(Engine::TypeBuilder<PagePowerUpData>& type);
    int Amount = 0;
    std::string id;
  };
  struct BookPageRewardsHolder {
    static void Describe(Engine::TypeBuilder<BookPageRewardsHolder>& type);
    std::vector<PageRewardPossessionInfo> ListOfPossessionInfoRewards;
    int AmountOfCoinsToGive = 0;
    Engine::Ref<Framework::SavableIntValue> Currency;
    std::vector<PagePowerUpData> PowerUps;
  };

  static constexpr float fadeDuration = 0.5f, shineDuration = 1.5f, CallUnloadBookDelay = 0.2f;

  static void Describe(Engine::TypeBuilder<StickerSocketSet>& type);

  int Page = 0;
  std::vector<Engine::Ref<StickerSocket>> StickerSocketList;
  /// Told of the page's completion; the page manager gives it.
  Engine::Ref<CasualFirebase::GenericEvent> AnalyticsSender;

  bool IsComplete() const;
  /// Silently, at the scene's start, it only puts the prize's marks back.
  void CheckComplete(bool showPopup);
  void AfterPageCompleted(bool showPopup);
  std::string BookId() const;
  bool Celebrating() const { return _celebrating; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void SocketFound() { CheckComplete(true); }
  void BadgePressed();
  void SetCelebration(float alpha);
  void PayRewards();
  void ShowPopup();
  /// Both close the book and take the town's camera to the egg, or to the pet that hatched from it.
  void MoveToHatch();
  void MoveToActor();

  Engine::Ref<Framework::SavableBoolValue> unlockMiniGame;
  BookPageRewardsHolder PossessionsRewardHolder;
  Engine::Ref<Engine::GameObject> _iconBadgeCheckImage;
  Engine::Ref<Engine::Button> _badgeButton;
  /// What the page gives, shown in the popup after it; a toy prize carries a `ToysID`.
  Engine::Ref<Engine::GameObject> _popupPrizeObject;
  bool _shouldShowButtonPrize = false;
  /// A page whose prize is a pet's egg shows the egg on the page and sends it to the town.
  bool _IsEggImage = false;
  Engine::Ref<Engine::GameObject> _EggImage;
  Engine::Ref<ActorInfo> _actorInfo;
  Engine::Ref<Engine::CanvasGroup> backgroundFade;
  Engine::Ref<UIShine> shine;
  std::vector<Engine::Ref<Engine::Button>> buttonsToDisable;
  /// From a page's completion until its prize is paid.
  bool _celebrating = false;
  /// The prize just paid holds clothes won in the album: the popup's button leads to the dressing room.
  bool _openDressingRoom = false;
};

/// Ties the pages together: puts placed stickers back, finds places and reports each book's progress.
class StickerSocketManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerSocketManager>& type);
  static Engine::Ref<StickerSocketManager> Instance() { return _instance; }

  Engine::Event<const std::string&, float> OnBookSocketedSticker;
  Engine::Event<const std::string&, int> OnBookPageDone;

  Engine::Ref<StickerPacksHolder> Holder() const { return StickerPacksHolder; }
  /// What a page has just awarded for the dressing room to show first; optional.
  Engine::Ref<DressingRoomNewCosmeticsHolder> NewCosmetics() const { return DressingRoomCosmeticsHolder; }
  Engine::Ref<StickerSocket> FindSticker(int page, int stickerId) const;
  void SetFade(bool on, int page, int stickerId);
  void UpdateStickerSockets(const std::string& bookId);
  void TryUpdateUiElements(const std::string& bookId);
  void CallOnBookSocketedSticker(const std::string& bookId);
  void CallOnBookPageDone(const std::string& bookId, int page) { OnBookPageDone.Raise(bookId, page); }
  /// `amount` stars, one every 100 ms after the first 100, from `starTransform` to the counter.
  void StartFuelAnimation(Engine::Transform& starTransform, int amount);
  Framework::Core::Managers::SaveSystem::SaveManager& GetSaveManager() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  static inline Engine::Ref<StickerSocketManager> _instance;
  std::vector<Engine::Ref<StickerSocketSet>> StickerSocketSetList;
  Engine::Ref<Game::StickerPacksHolder> StickerPacksHolder;
  Engine::Ref<FuelAnimation> _fuelAnimation;
  int CurrentBookCount = 2;
  /// Of completed pages; every page is given it.
  Engine::Ref<CasualFirebase::GenericEvent> AnalyticsSender;
  Engine::Ref<DressingRoomNewCosmeticsHolder> DressingRoomCosmeticsHolder;
};

class StickerCardHoldManager;

/// The sticker on the top card of the deck, which the child drags onto its place.
class Sticker : public Engine::Behaviour,
                public Engine::IBeginDragHandler,
                public Engine::IDragHandler,
                public Engine::IEndDragHandler {
 public:
  static constexpr float FingerMaxClampDeviation = 2;

  static void Describe(Engine::TypeBuilder<Sticker>& type);

  int Page = 0, Position = 0, Book = 0, StickerID = 0;
  bool IsDraggable = false;
  StickerType StickerRarityValue = StickerType::Common;

  bool CanMove() const;
  void SetParameters(bool isDraggable, StickerType rarity, Engine::Ref<Engine::Picture> sprite, int stickerId, int page,
                     int position, int bookNumber);
  void ResetPosition() { GetTransform().SetLocalPosition(Engine::Vec3(0)); }
  Engine::Ref<StickerSocket> CheckSocket() const;
  void SetStickerPlaced(Engine::Ref<StickerSocket> socket);
  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 private:
  Engine::Ref<Engine::Image> Image;
  Engine::Ref<CasualFirebase::GenericEvent> stickerCardsAnalytics;
  Engine::Vec2 _colliderSize{0.6f, 0.6f};
  Engine::Vec2 _colliderOffset{};
  Engine::Vec3 _transformPosition{};
  bool _restKnown = false;
};

/// A card of the deck, in the picture of its sticker's rarity.
class StickerCard : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerCard>& type);
  void SetCardRarityBySticker(const Sticker& sticker);
  Engine::Ref<Game::Sticker> GetSticker() const { return _sticker; }

 private:
  Engine::Ref<Engine::Image> _cardImage;
  Engine::Ref<StickerSpritesHolder> _stickerSpritesHolder;
  Engine::Ref<Game::Sticker> _sticker;
};

/// The stickers received but not yet stuck, as a deck: only the top card's sticker can be dragged.
class StickerCardHoldManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerCardHoldManager>& type);
  static Engine::Ref<StickerCardHoldManager> Instance() { return _instance; }

  void GetUnopenedStickersList();
  void AddStickerCard(bool isDraggable, StickerType rarity, Engine::Ref<Engine::Picture> stickerSprite, int id,
                      int page, int position, int bookNumber);
  void RemoveFirstCard();
  void DoFindAnimationInDeck();
  bool CheckStickerById(int id) const;
  bool IsStickerInList(const StickerJsonInfo& sticker) const;
  void ResetStickersLocation();
  void ToggleTopCardDraggable(bool isDraggable);
  void UpdateStickerIconCounter();
  int CardCount() const { return static_cast<int>(_activeStickerList.size()); }
  Engine::Ref<Sticker> TopSticker() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override { ArrangeCards(); }
  void OnDestroy() override;
  void ArrangeCards();
  void MoveCard(Engine::Transform& card, Engine::Transform& to, float seconds, bool makeDraggable);

  static inline Engine::Ref<StickerCardHoldManager> _instance;
  Engine::Ref<StickerCard> StickerCard;
  Engine::Ref<Engine::Transform> CardPosition1, CardPosition2, CardPosition3, CardIconPos, CardDisappearPos;
  Engine::Ref<Game::StickerPacksHolder> StickerPacksHolder;
  Engine::Ref<Engine::GameObject> _countIconImage;
  Engine::Ref<Engine::Text> _textCount;
  Engine::Ref<Framework::Utility::ScriptableBoolValue> IsBookActionNecessary;
  std::vector<Engine::Ref<Engine::Transform>> _tweenTarget;
  std::vector<Engine::Ref<Sticker>> _activeStickerList;
};

}  // namespace Game
