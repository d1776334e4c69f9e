/*
 * Declares the shelf of books and the state that the rest of the book's scene asks about before it
 * acts: which book is current, whether a fade runs and whether the scene is closing. Other code
 * reaches it through Instance() and tests the result first, as it can be empty. The drag of a
 * sticker asks for a fade into the sticker's book and then for its page. The small popups turn the
 * swipe detectors off while they show and on again when they close.
 */
#pragma once

#include "engine/tween/curve.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "framework/core/popups/back_button_handler.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

class FuelAnimation;
class UnloadZoomedInScene;
class BookController;

/// One book of the shelf slider.
struct BookList {
  static void Describe(Engine::TypeBuilder<BookList>& type);

  // A book's number as text, compared as a string: a sticker of book 1 looks for "1", so an id
  // written "01" would not match it.
  std::string BookId;
  Engine::Ref<Engine::GameObject> BookFakePopupIcon;
  Engine::Ref<Engine::Transform> BookIcon;
  Engine::Ref<Engine::Button> SelectBookButton;
  Engine::Ref<Engine::GameObject> BookTemplate;
  Engine::Ref<Engine::Button> BookButton;
  // Tested before use: while the current book has none, a dropped sticker finds no place and goes
  // back.
  Engine::Ref<BookController> BookController;
  Engine::Ref<Engine::GameObject> ProgressBar;
  Engine::Ref<Engine::Transform> ProgressBarImage;
  Engine::Ref<Engine::Button> ProgressBarButton;
  Engine::Ref<Engine::GameObject> ImplementedObject, NonImplementedObject;
};

/// The stickers book's scene: the shelf slider, the fades into and out of a book, and the back button.
class BookInteractManager : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  // The dressing room's way out looks up the scene to unload by this name, so it has to match the
  // name the scene is loaded under.
  static constexpr std::string_view BookSceneName = "Book 1";
  static constexpr float BookSlideMoveDuration = 0.5f, BookSlideDuration = 0.4f, BookSlideScale = 0.5f;

  static void Describe(Engine::TypeBuilder<BookInteractManager>& type);
  static Engine::Ref<BookInteractManager> Instance() { return _instance; }

  Engine::Event<> OnBookOpening, OnBookClosing;

  /// True while the slider shows, false while a book is open.
  bool IsBookOpened = true;
  // An index into Books() counted from 0, not a BookId. Stickers index the list with it unchecked,
  // so it must stay in range for as long as one can be dragged.
  int CurrentBook() const { return _currentBook; }
  // Once this is true no sticker can be dragged, as Sticker::CanMove asks it first.
  bool Closing() const { return _closing; }
  bool Fading() const { return _fading; }
  int NonVisibleCount() const;
  const std::vector<BookList>& Books() const { return BooksList; }

  // The callers drop the returned task and go on at once: a sticker's drag calls MoveToCardPage
  // right after it, while the fade may still be running.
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
  // Called right before the scene is unloaded from outside, so that nothing in the book starts to
  // move while it goes.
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
  void UnloadWhenFadeIsFree();
  void StopMoving();
  void WireCurrent(BookList& book, bool wired);
  void MoveAside(BookList& book, Engine::Transform& slot);
  void MoveToMiddle(BookList& book);
  void Away(BookList& book);
  void ComeIn(BookList& book);

  static inline Engine::Ref<BookInteractManager> _instance;
  Engine::Ref<Engine::Image> _fadeImage;
  Engine::Curve _fadeCurve;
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
  bool _unloadAsked = false;
};

}  // namespace Game
