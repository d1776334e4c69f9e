/*
 * Runs a shelf of books that slides sideways, and the fade that opens or closes the book in its
 * middle. `_currentBook` is the index of that book in BooksList; a slide shifts it by one at once,
 * while tweens move and scale up to four covers. OnCreate wires the buttons and sets up the shelf,
 * and finished pages and unlocked books later change what it shows. `_moving`, `_fading` and
 * `_closing` keep slides, fades and unloading out of each other's way. `IsBookOpened` is true
 * while the shelf is shown and false while a book's pages are.
 */
#include "game/collections/book/book_interact_manager.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget.h"
#include "game/collections/book/book_controller.h"
#include "game/collections/book/book_helpers.h"
#include "game/collections/book/book_scene_sounds_manager.h"
#include "game/collections/book/fake_popup_stickers.h"
#include "game/collections/book/sticker_socket_manager.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/minigames/fuel_animation.h"
#include "game/ui/unload_zoomed_in_scene.h"

namespace Game {

using namespace Engine;
using namespace BookHelpers;

REGISTER_TYPE(BookList, "BookList");
REGISTER_TYPE(BookInteractManager, "BookInteractManager");

void BookList::Describe(TypeBuilder<BookList>& type) {
  type.Field("BookId", &BookList::BookId)
      .Field("BookFakePopupIcon", &BookList::BookFakePopupIcon)
      .Field("BookIcon", &BookList::BookIcon)
      .Field("SelectBookButton", &BookList::SelectBookButton)
      .Field("BookTemplate", &BookList::BookTemplate)
      .Field("BookButton", &BookList::BookButton)
      .Field("BookController", &BookList::BookController)
      .Field("ProgressBar", &BookList::ProgressBar)
      .Field("ProgressBarImage", &BookList::ProgressBarImage)
      .Field("ProgressBarButton", &BookList::ProgressBarButton)
      .Field("ImplementedObject", &BookList::ImplementedObject)
      .Field("NonImplementedObject", &BookList::NonImplementedObject);
}

void BookInteractManager::Describe(TypeBuilder<BookInteractManager>& type) {
  type.Base<Behaviour>()
      .Field("_fadeCurve", &BookInteractManager::_fadeCurve)
      .Field("_fadeImage", &BookInteractManager::_fadeImage, Required)
      .Field("_fadeDuration", &BookInteractManager::_fadeDuration)
      .Field("_backToBookListButton", &BookInteractManager::_backToBookListButton, Required)
      .Field("_backToGameButton", &BookInteractManager::_backToGameButton, Required)
      .Field("_unloadZoomedInScene", &BookInteractManager::_unloadZoomedInScene, Required)
      .Field("_bookSliderObject", &BookInteractManager::_bookSliderObject, Required)
      .Field("_bookOneSocketObject", &BookInteractManager::_bookOneSocketObject, Required)
      .Field("_bookTwoSocketObject", &BookInteractManager::_bookTwoSocketObject, Required)
      .Field("_bookThreeSocketObject", &BookInteractManager::_bookThreeSocketObject, Required)
      .Field("_buttonLeft", &BookInteractManager::_buttonLeft, Required)
      .Field("_buttonRight", &BookInteractManager::_buttonRight, Required)
      .Field("_fuelAnimation", &BookInteractManager::_fuelAnimation)
      .Field("_colliderSwipeDetectors", &BookInteractManager::_colliderSwipeDetectors)
      .Field("BooksList", &BookInteractManager::BooksList, Required)
      .Field("BookDataHolder", &BookInteractManager::BookDataHolder, Required)
      .Field("_stickerPacksHolder", &BookInteractManager::_stickerPacksHolder, Required)
      .Property("IsBookOpened", [](const BookInteractManager& self) { return self.IsBookOpened; })
      .Property("CurrentBook", &BookInteractManager::CurrentBook)
      .Method("ButtonMoveRight", &BookInteractManager::ButtonMoveRight)
      .Method("ButtonMoveLeft", &BookInteractManager::ButtonMoveLeft)
      .Method("OnBookButtonPress", &BookInteractManager::OnBookButtonPress)
      .Method("MoveToBook", &BookInteractManager::MoveToBook);
}

int BookInteractManager::NonVisibleCount() const {
  return static_cast<int>(std::count_if(BookDataHolder->BookUnlockList.begin(), BookDataHolder->BookUnlockList.end(),
                                        [](const auto& book) { return !book.IsVisible(); }));
}

// An index, not a count: five books with two not visible give 5 - 2 - 1 = 2. This relies on the
// books not yet visible standing at the end of the list, and on the unlock list matching
// BooksList. With none visible it is -1.
int BookInteractManager::LastVisible() const { return static_cast<int>(BooksList.size()) - NonVisibleCount() - 1; }

void BookInteractManager::OnCreate() {
  if (!_instance) _instance = this;
  _backToBookListButton->GetGameObject().SetActive(false);
  _backToGameButton->onClick.Subscribe(this, &BookInteractManager::BackToMainRoomButtonPress);
  _backToBookListButton->onClick.Subscribe(this, &BookInteractManager::OnBackToBookListButtonPress);
  _buttonLeft->onClick.Subscribe(this, &BookInteractManager::ButtonMoveLeft);
  _buttonRight->onClick.Subscribe(this, &BookInteractManager::ButtonMoveRight);
  Framework::Core::BackButtonHandler::Handler().AddHandler(this, 2);
  // The book covers the town; its own camera draws and hears until the scene is unloaded.
  UnloadZoomedInScene::SetTownCameraEnabled(false);
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) {
    pages->OnBookSocketedSticker.Subscribe(this, &BookInteractManager::SetBookPercentageBar);
    pages->OnBookPageDone.Subscribe(this, &BookInteractManager::OnBookPageDone);
  }
  _stickerPacksHolder->OnBookUnlocked.Subscribe(this, &BookInteractManager::UnlockBook);
  // Entry 1 is the book to the right of the first; until it is visible there is nothing to slide
  // to.
  if (BookDataHolder->BookUnlockList.size() > 1 && !BookDataHolder->BookUnlockList[1].IsVisible()) {
    _buttonRight->SetInteractable(false);
  }
  // The shelf opens on its first book, which has none to its left: that arrow doesn't look as if it led anywhere.
  _buttonLeft->SetInteractable(false);
  for (BookList& book : BooksList) {
    // Every entry must carry an id: the first one without ends the set-up here, before the covers
    // are sized and the middle book is wired.
    if (book.BookId.empty()) return Log::Error("Book Id is Empty !");
    const auto* data = BookDataHolder->GetBookDataById(book.BookId);
    if (data && data->IsImplemented) {
      // An unlocked book shows its ImplementedObject, a visible but locked one its
      // NonImplementedObject, and a book that is neither shows none of the two.
      const bool unlocked = data->IsUnlocked(), visible = data->IsVisible();
      if (book.ImplementedObject) book.ImplementedObject->SetActive(unlocked);
      if (book.NonImplementedObject) book.NonImplementedObject->SetActive(!unlocked && visible);
      SetBookPercentageBar(book.BookId, _stickerPacksHolder->GetPlacedStickerPercentage(book.BookId));
      // Hidden for every implemented book at first; WireCurrent shows the bar of the middle one
      // again.
      if (book.ProgressBar) book.ProgressBar->SetActive(false);
    }
    if (book.SelectBookButton) {
      book.SelectBookButton->GetGameObject().SetActive(false);
      // The handler outlives this loop, so it keeps its own copy of the id and looks up the index
      // when pressed.
      const std::string id = book.BookId;
      book.SelectBookButton->onClick.Subscribe(this, [this, id] {
        const auto at = std::find_if(BooksList.begin(), BooksList.end(), [&](const auto& b) { return b.BookId == id; });
        if (at != BooksList.end() && at - BooksList.begin() != _currentBook) {
          MoveToBook(static_cast<int>(at - BooksList.begin()));
        }
      });
    }
  }
  for (int i = 0; i < static_cast<int>(BooksList.size()); ++i) {
    BookList& book = BooksList[i];
    // The select buttons belong to the books beside the middle one, which is opened by its own
    // BookButton instead.
    if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(i != _currentBook);
    // A book not yet visible, or not beside the current one, has no cover on the shelf, whatever size the scene gave
    // it: its select button, on the cover, is then out of reach too.
    if (book.BookIcon && (i > LastVisible() || i > _currentBook + 1)) book.BookIcon->SetLocalScale(0.0f);
  }
  // Must follow the first loop, which would hide the progress bar again.
  WireCurrent(BooksList[_currentBook], true);
}

void BookInteractManager::OnDestroy() {
  // The scene may go while a fade is running; its tween must not outlast the image's owner.
  Tweens::Kill(_fadeImage);
  Framework::Core::BackButtonHandler::Handler().RemoveHandler(this);
}

// Switches a book's own controls on when it takes the middle and off when it leaves. Books that
// are locked or not implemented are left untouched, so they can stand in the middle without
// opening.
void BookInteractManager::WireCurrent(BookList& book, bool wired) {
  const auto* data = BookDataHolder->GetBookDataById(book.BookId);
  if (!data || !data->IsImplemented || !data->IsUnlocked()) return;
  if (book.ProgressBar) book.ProgressBar->SetActive(wired);
  if (book.BookButton) {
    book.BookButton->GetGameObject().SetActive(wired);
    // Unsubscribing comes first in both cases, so wiring a book twice still leaves one handler and
    // one press opens it once.
    book.BookButton->onClick.UnsubscribeAll(this);
    if (wired) book.BookButton->onClick.Subscribe(this, &BookInteractManager::OnBookButtonPress);
  }
  if (book.ProgressBarButton) {
    book.ProgressBarButton->onClick.UnsubscribeAll(this);
    if (wired) book.ProgressBarButton->onClick.Subscribe(this, &BookInteractManager::OnPercentageBarButtonPress);
  }
}

void BookInteractManager::OnPercentageBarButtonPress() {
  const Ref<FakePopupStickers> popups = FakePopupStickers::Instance();
  if (!popups) return;
  popups->OpenBookPopups(FakePopupStickers::BookPopups::BuyAlbum, nullptr, 0, std::nullopt, nullptr,
                         BooksList[_currentBook].BookFakePopupIcon, true);
}

// The swipes over the book's canvas come here too: while a book is open its shelf is hidden, and a swipe that slid it
// would leave the open book behind as if it were another, shown over the shelf once closed. Only the shelf slides.
void BookInteractManager::ButtonMoveRight() {
  // `_moving` is tested here and not in MoveRight, because MoveToBook starts several slides in a
  // row and the second would otherwise be refused.
  if (!_moving && IsBookOpened) MoveRight();
}

void BookInteractManager::ButtonMoveLeft() {
  if (!_moving && IsBookOpened) MoveLeft();
}

// Sends the middle book to a side slot, of which only the x is used: socket one when the shelf
// moves right, socket three when it moves left. Its own buttons go dead and its select button
// comes on, so a press on the smaller cover brings it back.
void BookInteractManager::MoveAside(BookList& book, Transform& slot) {
  WireCurrent(book, false);
  if (book.BookIcon) {
    book.BookIcon->SetAsLastSibling();
    Tweens::MoveX(*book.BookIcon, slot.Position().x, BookSlideMoveDuration);
    Tweens::Scale(*book.BookIcon, Vec3(BookSlideScale, BookSlideScale, 1), BookSlideMoveDuration);
  }
  if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(true);
}

// The reverse of MoveAside: the cover grows to full size at socket two and its select button gives
// way to the book's own controls.
void BookInteractManager::MoveToMiddle(BookList& book) {
  WireCurrent(book, true);
  if (book.BookIcon) {
    Tweens::MoveX(*book.BookIcon, _bookTwoSocketObject->Position().x, BookSlideMoveDuration);
    Tweens::Scale(*book.BookIcon, Vec3(1), BookSlideMoveDuration);
  }
  if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(false);
}

// The cover shrinks to nothing but stays active and keeps its x, so ComeIn can later grow it again
// in the same place.
void BookInteractManager::Away(BookList& book) {
  if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(false);
  if (book.BookIcon) Tweens::Scale(*book.BookIcon, 0.0f, BookSlideDuration);
}

// Only scales the cover up to its side size. It needs no move, since a cover that went away did so
// from a side slot and is still there.
void BookInteractManager::ComeIn(BookList& book) {
  if (book.BookIcon) {
    book.BookIcon->GetGameObject().SetActive(true);
    Tweens::Scale(*book.BookIcon, Vec3(BookSlideScale, BookSlideScale, 1), BookSlideMoveDuration);
  }
  if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(true);
}

// Slides the shelf one book on. False means that nothing was started, which MoveToBook takes as
// its signal to stop.
bool BookInteractManager::MoveRight() {
  const int last = LastVisible();
  if (_fading || _closing || _currentBook >= last) return false;
  const int length = static_cast<int>(BooksList.size());
  // True when this slide ends on the last visible book: with five books of which three are
  // visible, going from book 1 gives 1 + 2 = 5 - 2, and the arrow goes dead as the slide begins.
  if (_currentBook + 2 == length - NonVisibleCount()) _buttonRight->SetInteractable(false);
  if (_currentBook == 0) _buttonLeft->SetInteractable(true);
  _moving = true;
  // Slides may overlap when MoveToBook starts several. Dropping the earlier call keeps `_moving`
  // set until a full slide duration after the last one.
  CancelCalls("StopMoving");
  CallLater("StopMoving", BookSlideMoveDuration, [this] { StopMoving(); });
  if (const auto sounds = BookSceneSoundsManager::Instance()) sounds->PlayScrollBooksSound();
  MoveAside(BooksList[_currentBook], *_bookOneSocketObject);
  MoveToMiddle(BooksList[_currentBook + 1]);
  if (_currentBook - 1 >= 0) Away(BooksList[_currentBook - 1]);
  // The book two places on becomes the new right neighbour, if it is visible: with last = 2, a
  // slide from 0 brings in book 2, and one from 1 brings in nothing.
  if (_currentBook < last - 1 && _currentBook + 2 < length) ComeIn(BooksList[_currentBook + 2]);
  // Changed last, since the calls above count their books from the old middle.
  ++_currentBook;
  return true;
}

// Mirrors MoveRight: the old middle goes to socket three, the right neighbour shrinks away and the
// book two places back comes in. The left arrow goes dead on the way from book 1 to 0, and the
// right one wakes on leaving the last visible book.
bool BookInteractManager::MoveLeft() {
  const int last = LastVisible();
  if (_fading || _closing || _currentBook <= 0) return false;
  if (_currentBook == 1) _buttonLeft->SetInteractable(false);
  if (_currentBook == last) _buttonRight->SetInteractable(true);
  _moving = true;
  CancelCalls("StopMoving");
  CallLater("StopMoving", BookSlideMoveDuration, [this] { StopMoving(); });
  if (const auto sounds = BookSceneSoundsManager::Instance()) sounds->PlayScrollBooksSound();
  MoveAside(BooksList[_currentBook], *_bookThreeSocketObject);
  MoveToMiddle(BooksList[_currentBook - 1]);
  if (_currentBook < last && _currentBook + 1 < static_cast<int>(BooksList.size())) Away(BooksList[_currentBook + 1]);
  if (_currentBook - 2 >= 0) ComeIn(BooksList[_currentBook - 2]);
  --_currentBook;
  return true;
}

void BookInteractManager::StopMoving() {
  _moving = false;
  // On the last visible book the right arrow is left as it is, so the state that MoveRight gave it
  // stands.
  if (_currentBook == LastVisible()) {
    _buttonLeft->SetInteractable(_currentBook > 0);
    return;
  }
  _buttonRight->SetInteractable(true);
  if (_currentBook != 0) _buttonLeft->SetInteractable(true);
}

// `_currentBook` changes with each call and doesn't wait for the tweens, so going from 0 to 3
// starts three slides at once. With only three books visible the same request ends on book 2.
void BookInteractManager::MoveToBook(int position) {
  // Slides are refused while fading, closing or past the last visible book, and such a book would otherwise be
  // waited for for ever: the first refusal ends the walk.
  while (_currentBook != position) {
    const bool moved = position > _currentBook ? MoveRight() : MoveLeft();
    if (!moved) break;
  }
}

// Opens the middle book or returns to the shelf. The image fades in fully, the objects are swapped
// behind it, and it fades out again. `bookId` is read only with `movePage`, which first slides the
// shelf to that book.
Task<> BookInteractManager::Fade(bool enter, bool movePage, std::string bookId) {
  if (_fading || _moving || _closing) co_return;
  if (enter) {
    OnBookOpening.Raise();
  } else {
    OnBookClosing.Raise();
  }
  if (movePage && BooksList[_currentBook].BookId != bookId) {
    const auto at =
        std::find_if(BooksList.begin(), BooksList.end(), [&](const BookList& b) { return b.BookId == bookId; });
    if (at != BooksList.end()) MoveToBook(static_cast<int>(at - BooksList.begin()));
    // Gives the slides time to play before the image covers the shelf.
    co_await Milliseconds(500);
    // Slides started at once leave the covers of books passed on the way at whatever size their last tween gave.
    for (int i = 0; i < static_cast<int>(BooksList.size()); ++i) {
      if (std::abs(i - _currentBook) > 1 && BooksList[i].BookIcon) {
        // A tween still running would overwrite the zero scale set next.
        Tweens::Kill(BooksList[i].BookIcon);
        BooksList[i].BookIcon->SetLocalScale(0.0f);
      }
    }
  }
  // Asked only now, because the move above may have put another book in the middle. A locked one
  // isn't faded to.
  const auto* data = BookDataHolder->GetBookDataById(BooksList[_currentBook].BookId);
  if (!data || !data->IsUnlocked()) co_return;
  // Set only after the move, since MoveRight and MoveLeft refuse while it is true. From here until
  // the end, slides and further fades are refused.
  _fading = true;
  _fadeImage->GetGameObject().SetActive(true);
  if (_fuelAnimation) _fuelAnimation->GetGameObject().SetActive(enter);
  _fadeImage->SetAlpha(0);
  co_await Tweens::Fade(*_fadeImage, 1, _fadeDuration).SetEase(_fadeCurve).Finished();
  BookList& current = BooksList[_currentBook];
  if (enter) {
    IsBookOpened = false;
    // Entering switches off the pages of all other books, so those of the middle one show alone.
    for (BookList& book : BooksList) {
      if (book.BookTemplate && book.BookId != current.BookId) book.BookTemplate->SetActive(false);
    }
    if (current.BookTemplate) current.BookTemplate->SetActive(true);
    _bookSliderObject->SetActive(false);
    _backToBookListButton->GetGameObject().SetActive(true);
    _backToGameButton->GetGameObject().SetActive(false);
    if (const auto sounds = BookSceneSoundsManager::Instance()) sounds->PlayEnterBookSound();
  } else {
    IsBookOpened = true;
    if (current.BookTemplate) current.BookTemplate->SetActive(false);
    _bookSliderObject->SetActive(true);
    _backToBookListButton->GetGameObject().SetActive(false);
    _backToGameButton->GetGameObject().SetActive(true);
  }
  co_await Tweens::Fade(*_fadeImage, 0, _fadeDuration).SetEase(_fadeCurve).Finished();
  _fadeImage->GetGameObject().SetActive(false);
  _fading = false;
}

void BookInteractManager::OnBackToBookListButtonPress() {
  // Without `movePage` the id isn't read, so "1" has no effect here.
  Fade(false, false, "1");
  SetSwipeDetectorState(true);
}

void BookInteractManager::BackToMainRoomButtonPress() {
  if (_fading || _moving || _closing) return;
  UnloadBookScene();
}

// From here slides and fades are refused and the detectors stop looking for swipes, even if the
// unloading itself has to wait.
void BookInteractManager::SetClosing() {
  _closing = true;
  SetSwipeDetectorState(false);
}

// Closing is marked before the wait, so that no new slide or book fade starts in the meantime. The
// retry calls only the second step.
void BookInteractManager::UnloadBookScene() {
  SetClosing();
  UnloadWhenFadeIsFree();
}

void BookInteractManager::UnloadWhenFadeIsFree() {
  // Closing by now, the book takes no press: an unload that another fade would drop waits for that fade instead.
  if (_unloadAsked ||
      !UnloadZoomedInScene::FadeIsFreeElseRetry(*this, "UnloadBookScene", &BookInteractManager::UnloadWhenFadeIsFree))
    return;
  // Guards against a second request: a repeated press or a late retry finds it set and returns.
  _unloadAsked = true;
  _unloadZoomedInScene->UnloadScene(std::string(BookSceneName));
}

// An open popup comes first: the press then does nothing here. Otherwise it goes one level up,
// from a book's pages to the shelf and from the shelf out of the scene.
void BookInteractManager::HandleBackButton() {
  if (const Ref<FakePopupStickers> popups = FakePopupStickers::Instance(); popups && popups->PopupEnabled) return;
  if (Service<Popups>().FindLive(PopupStickersSystem::PopUpName)) return;
  if (IsBookOpened) {
    // Not while the book's own fade runs, which the scene's unloading would cut off half way.
    if (!_fading && !_closing) UnloadBookScene();
    return;
  }
  OnBackToBookListButtonPress();
}

void BookInteractManager::SetSwipeDetectorState(bool state) {
  for (const auto& detector : _colliderSwipeDetectors) {
    if (detector) detector->SetCheckForSwipes(state);
  }
}

// `value` is a share used directly as the width's scale: 0.25 draws a quarter of the bar. Locked
// or unimplemented books are passed over.
void BookInteractManager::SetBookPercentageBar(const std::string& bookId, float value) {
  for (BookList& book : BooksList) {
    if (book.BookId != bookId || !book.ProgressBarImage) continue;
    const auto* data = BookDataHolder->GetBookDataById(bookId);
    if (data && data->IsImplemented && data->IsUnlocked()) book.ProgressBarImage->SetLocalScale({value, 1, 1});
  }
}

// Ids are numbers written as text, and the next number is the next book. If book "3" has a
// pageVisibleLimit of 4, finishing page 4 of book "2" makes it visible, while any other page does
// nothing. After the last book no data is found and nothing happens.
void BookInteractManager::OnBookPageDone(const std::string& bookId, int page) {
  const std::string next = std::to_string(ToNumber(bookId) + 1);
  auto* data = BookDataHolder->GetBookDataById(next);
  if (!data || data->IsVisible() || page != data->pageVisibleLimit) return;
  data->IsVisibleValue->SetValue(true);
  SetVisible(next);
  _buttonRight->SetInteractable(true);
}

// Gives a book that is visible but still locked its locked look. Unlocked books are skipped, as
// they already have their own.
void BookInteractManager::SetVisible(const std::string& bookId) {
  for (int i = 0; i < static_cast<int>(BooksList.size()); ++i) {
    BookList& book = BooksList[i];
    const auto* data = BookDataHolder->GetBookDataById(book.BookId);
    if (book.BookId != bookId || !data || !data->IsImplemented || data->IsUnlocked()) continue;
    if (book.ImplementedObject) book.ImplementedObject->SetActive(false);
    if (book.NonImplementedObject) book.NonImplementedObject->SetActive(true);
    // Only the right neighbour of the middle book gets a cover at once; one further along grows
    // when ComeIn reaches it.
    if (i == _currentBook + 1 && book.BookIcon) book.BookIcon->SetLocalScale(Vec3(BookSlideScale, BookSlideScale, 1));
  }
}

// The id is ignored: every unlocked book is brought up to date, which changes nothing for those
// already shown that way.
void BookInteractManager::UnlockBook(const std::string&) {
  for (BookList& book : BooksList) {
    const auto* data = BookDataHolder->GetBookDataById(book.BookId);
    if (!data || !data->IsImplemented || !data->IsUnlocked()) continue;
    if (book.ImplementedObject) book.ImplementedObject->SetActive(true);
    if (book.NonImplementedObject) book.NonImplementedObject->SetActive(false);
  }
}

// Only sets the page inside the book, without sliding the shelf or opening anything. A locked or
// unknown book is ignored, and a page out of range ends on the nearest paper, as JumpToPage clamps
// it.
void BookInteractManager::MoveToCardPage(int page, const std::string& bookId) {
  for (BookList& book : BooksList) {
    const auto* data = BookDataHolder->GetBookDataById(book.BookId);
    if (book.BookId == bookId && data && data->IsUnlocked() && book.BookController)
      book.BookController->JumpToPage(page);
  }
}

}  // namespace Game
