/*
 * Runs the sticker album scene: a shelf of sliding books, the open book with its papers, the
 * pages' places, the deck of cards and the scene's own popups. A dragged or bought sticker is
 * written to the save, its place is marked found, and the place's event leads its page to check
 * whether it is full, celebrate and pay its prize. The managers reach each other through instances
 * tested for null at each use, so a missing one mostly skips a step. Swipe detection and the top
 * card's draggability are shared state: popups and celebrations switch them off and must hand them
 * back. Saved placements are put back on the first frame, after the pages have begun listening in
 * their creation step.
 */
#include "game/collections/book/stickers_book.h"

#include <charconv>

#include "engine/audio/sound_group.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/save/save_manager.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/camera_glide.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/collections/dressing_room.h"
#include "game/collections/stickers/sticker_popup.h"
#include "game/economy/possessions_manager.h"
#include "game/minigames/fuel_animation.h"
#include "game/minigames/mini_games_manager.h"
#include "game/stations/toys/toys_sidebar.h"
#include "game/stations/toys/toys_sidebar_buttons_data.h"
#include "game/ui/unload_zoomed_in_scene.h"
#include "game/ui/widgets/ui_shine.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::FadeToBlack;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

REGISTER_TYPE(BookController, "BookController");
REGISTER_TYPE(BookList, "BookList");
REGISTER_TYPE(BookInteractManager, "BookInteractManager");
REGISTER_TYPE(StickerSocket, "StickerSocket");
REGISTER_TYPE(FakePopupStickers, "FakePopupStickers");
REGISTER_TYPE(StickerBookHandler, "StickerBookHandler");
REGISTER_TYPE(BookSceneSoundsManager, "BookSceneSoundsManager");
REGISTER_TYPE(BookUnlockManager, "BookUnlockManager");
REGISTER_TYPE(StickerSortDecider, "StickerSortDecider");
REGISTER_TYPE(StickerSocketSet, "StickerSocketSet");
REGISTER_TYPE(StickerSocketSet::PageRewardPossessionInfo, "StickerSocketSet+PageRewardPossessionInfo");
REGISTER_TYPE(StickerSocketSet::PagePowerUpData, "StickerSocketSet+PagePowerUpData");
REGISTER_TYPE(StickerSocketSet::BookPageRewardsHolder, "StickerSocketSet+BookPageRewardsHolder");
REGISTER_TYPE(StickerSocketManager, "StickerSocketManager");
REGISTER_TYPE(Sticker, "Sticker");
REGISTER_TYPE(StickerCard, "StickerCard");
REGISTER_TYPE(StickerCardHoldManager, "StickerCardHoldManager");

namespace {

// Reads the leading digits and ignores what follows, so "12abc" gives 12. Text that doesn't start
// with a number, or a number too large for an int, leaves the result at 0.
int ToNumber(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Needs a running SaveManager, as the result is dereferenced without a test. PayRewards, which can
// also run from OnDestroy, looks the manager up itself and tests it.
SaveManager& Saves() { return *FindManager<SaveManager>(); }

}  // namespace

// The page-curl book.

void BookController::Describe(TypeBuilder<BookController>& type) {
  type.Base<Behaviour>()
      .Field("papers", &BookController::papers, Required)
      .Field("_turningSheet", &BookController::_turningSheet)
      .Field("_turnShare", &BookController::_turnShare)
      .Field("_turnDuration", &BookController::_turnDuration)
      .Field("OnPageTurned", &BookController::OnPageTurned)
      .Property("CurrentPaper", &BookController::CurrentPaper)
      .Method("TurnForward", [](BookController& self) { self.TurnForward(); })
      .Method("TurnBack", [](BookController& self) { self.TurnBack(); });
}

void BookController::OnFirstFrame() {
  if (_turningSheet) _turningSheet->GetGameObject().SetActive(false);
  ShowPaper(_currentPaper);
}

// Papers are numbered from 1 while the list starts at 0, so paper 3 is papers[2]. A number out of
// range goes to the nearest paper, and a book without papers stays at 1 rather than 0.
void BookController::ShowPaper(int paper) {
  _currentPaper = Clamp(paper, 1, std::max(PaperCount(), 1));
  for (int i = 0; i < PaperCount(); ++i) papers[i]->SetActive(i + 1 == _currentPaper);
}

// Goes straight to the paper holding the page, dropping any turn under way. The stopped routine
// never reaches its own ending, so the flag and the sheet are reset here; with the flag left set,
// TurnForward and TurnBack would refuse from then on.
void BookController::JumpToPage(int page) {
  StopRoutines("Turn");
  _turning = false;
  if (_turningSheet) _turningSheet->GetGameObject().SetActive(false);
  ShowPaper(PaperOfPage(page));
}

// Returns whether a turn began. It is refused during another turn and on the last paper, so Turn
// gets a paper that exists.
bool BookController::TurnForward() {
  if (_turning || _currentPaper >= PaperCount()) return false;
  StartRoutine(Turn(_currentPaper + 1, true), "Turn");
  return true;
}

bool BookController::TurnBack() {
  if (_turning || _currentPaper <= 1) return false;
  StartRoutine(Turn(_currentPaper - 1, false), "Turn");
  return true;
}

Routine BookController::Turn(int to, bool forward) {
  _turning = true;
  // Raised as the turn begins, when the old paper is still the one showing.
  OnPageTurned.Raise();
  if (!_turningSheet) {
    ShowPaper(to);
    _turning = false;
    co_return;
  }
  // The sheet lifts off one half of the spread, folds over the spine, and settles on the other.
  RectTransform& sheet = *_turningSheet;
  // Half of one page's distance from the spine: a book 800 wide has pages 400 wide, whose middles
  // lie 200 from the centre. Without a rectangle of its own the book takes 200.
  const float half = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->Size().x / 4 : 200;
  sheet.GetGameObject().SetActive(true);
  sheet.GetTransform().SetLocalPosition({forward ? half : -half, 0, 0});
  sheet.GetTransform().SetLocalScale(Vec3(1));
  // x runs from 1 to -1 and serves as both width and place. Going forward with half at 200, the
  // sheet starts full width at 200, is a line on the spine at x = 0, and ends full width at -200.
  // The absolute value keeps it from being mirrored on the far side.
  co_await Tweens::To(
      sheet, [] { return 1.0f; },
      [&sheet, half, forward](float x) {
        sheet.GetTransform().SetLocalScale({std::abs(x), 1, 1});
        sheet.GetTransform().SetLocalPosition({(forward ? half : -half) * x, 0, 0});
      },
      -1.0f, _turnDuration)
      .SetEase(Ease::InOutSine)
      .Finished();
  // The new paper is shown while the sheet still lies over the spread, and only then is the sheet
  // hidden.
  ShowPaper(to);
  sheet.GetGameObject().SetActive(false);
  _turning = false;
}

// Remembers which side a drag began on, for OnEndDrag to judge. The earlier side is cleared first,
// so a drag that starts elsewhere or without a canvas can't inherit it.
void BookController::OnBeginDrag(PointerEvent& event) {
  _dragFromSide.reset();
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  const Ref<Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  // Only a drag from near a corner turns a sheet.
  const Vec3 local = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(event.pressPosition));
  const Vec2 size = rect->Size();
  // Measured from the middle of the book. With a size of 1000 by 600, the press must be at least
  // 120 above or below the middle (300 - 180), and more than 300 to the left or right of it (500 -
  // 200).
  if (std::abs(local.y) < size.y / 2 - size.y * 0.3f) return;
  if (local.x > size.x / 2 - size.x * 0.2f) _dragFromSide = 1;
  if (local.x < -size.x / 2 + size.x * 0.2f) _dragFromSide = -1;
}

// Nothing follows the finger during the drag; OnEndDrag decides on release.
void BookController::OnDrag(PointerEvent&) {}

void BookController::OnEndDrag(PointerEvent& event) {
  if (!_dragFromSide) return;
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  const Ref<Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const float from = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(event.pressPosition)).x;
  const float to = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(event.position)).x;
  // The distance crossed as a signed share of the book's width, negative towards the left. With a
  // width of 1000 and _turnShare at 0.2, a drag from the right must end more than 200 to the left
  // of its press to turn forward; one from the left needs the same distance to the right.
  const float crossed = (to - from) / rect->Size().x;
  if (*_dragFromSide > 0 && crossed < -_turnShare) TurnForward();
  if (*_dragFromSide < 0 && crossed > _turnShare) TurnBack();
  _dragFromSide.reset();
}

// The slider.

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

// Counts in the data holder's list, while LastVisible subtracts the result from the size of
// BooksList. The two lists therefore have to describe the same books, with the hidden ones at the
// end.
int BookInteractManager::NonVisibleCount() const {
  return static_cast<int>(std::count_if(BookDataHolder->BookUnlockList.begin(), BookDataHolder->BookUnlockList.end(),
                                        [](const auto& book) { return !book.IsVisible(); }));
}

// The index of the last book the shelf may slide to: with five books and two hidden, 5 - 2 - 1 =
// 2. It is worked out afresh on each call, so a book revealed by OnBookPageDone counts at once.
int BookInteractManager::LastVisible() const { return static_cast<int>(BooksList.size()) - NonVisibleCount() - 1; }

// Wires the shelf and gives each book its starting look. The loop over the books sets what depends
// on their data, the second one what depends on their place on the shelf, and WireCurrent then
// brings the middle book to life.
void BookInteractManager::OnCreate() {
  if (!_instance) _instance = this;
  _backToBookListButton->GetGameObject().SetActive(false);
  _backToGameButton->onClick.Subscribe(this, &BookInteractManager::BackToMainRoomButtonPress);
  _backToBookListButton->onClick.Subscribe(this, &BookInteractManager::OnBackToBookListButtonPress);
  _buttonLeft->onClick.Subscribe(this, &BookInteractManager::ButtonMoveLeft);
  _buttonRight->onClick.Subscribe(this, &BookInteractManager::ButtonMoveRight);
  // Registered with 2, where FakePopupStickers registers with 1. HandleBackButton also tests for
  // an open popup itself, so a press meant for the popup doesn't close the book.
  Framework::Core::BackButtonHandler::Handler().AddHandler(this, 2);
  // The book covers the town; its own camera draws and hears until the scene is unloaded.
  UnloadZoomedInScene::SetTownCameraEnabled(false);
  // These links are made only if the page manager's instance exists by now. Without them neither
  // the progress bars nor the reveal of the next book would follow what happens on the pages.
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) {
    pages->OnBookSocketedSticker.Subscribe(this, &BookInteractManager::SetBookPercentageBar);
    pages->OnBookPageDone.Subscribe(this, &BookInteractManager::OnBookPageDone);
  }
  _stickerPacksHolder->OnBookUnlocked.Subscribe(this, &BookInteractManager::UnlockBook);
  if (BookDataHolder->BookUnlockList.size() > 1 && !BookDataHolder->BookUnlockList[1].IsVisible()) {
    _buttonRight->SetInteractable(false);
  }
  _buttonLeft->SetInteractable(false);
  for (BookList& book : BooksList) {
    if (book.BookId.empty()) return Log::Error("Book Id is Empty !");
    const auto* data = BookDataHolder->GetBookDataById(book.BookId);
    if (data && data->IsImplemented) {
      const bool unlocked = data->IsUnlocked(), visible = data->IsVisible();
      if (book.ImplementedObject) book.ImplementedObject->SetActive(unlocked);
      if (book.NonImplementedObject) book.NonImplementedObject->SetActive(!unlocked && visible);
      // The bar gets its length even though it is hidden on the next line: WireCurrent later only
      // switches it on and doesn't work out the share.
      SetBookPercentageBar(book.BookId, _stickerPacksHolder->GetPlacedStickerPercentage(book.BookId));
      if (book.ProgressBar) book.ProgressBar->SetActive(false);
    }
    if (book.SelectBookButton) {
      book.SelectBookButton->GetGameObject().SetActive(false);
      // The handler holds a copy of the id and looks the position up when pressed, so it depends
      // neither on this loop's reference nor on the book's index at setup.
      const std::string id = book.BookId;
      book.SelectBookButton->onClick.Subscribe(this, [this, id] {
        const auto at = std::find_if(BooksList.begin(), BooksList.end(), [&](const auto& b) { return b.BookId == id; });
        // A press on the book already in the middle does nothing. Other presses go to MoveToBook,
        // which doesn't test _moving, so unlike the arrows they can start a slide while another is
        // running.
        if (at != BooksList.end() && at - BooksList.begin() != _currentBook) {
          MoveToBook(static_cast<int>(at - BooksList.begin()));
        }
      });
    }
  }
  // Covers beyond the middle book's right neighbour, or past the last visible book, start at scale
  // zero until ComeIn grows them. With four books, the last visible at index 2 and the first in
  // the middle, covers 2 and 3 are at zero, while books 1 and 2 have their select buttons on.
  for (int i = 0; i < static_cast<int>(BooksList.size()); ++i) {
    BookList& book = BooksList[i];
    if (book.SelectBookButton)
      book.SelectBookButton->GetGameObject().SetActive(i != _currentBook && i <= LastVisible());
    if (book.BookIcon && i > LastVisible()) book.BookIcon->SetLocalScale(0.0f);
    if (book.BookIcon && i > _currentBook + 1) book.BookIcon->SetLocalScale(0.0f);
  }
  WireCurrent(BooksList[_currentBook], true);
}

// The fade tween and the back button's handler list both refer to objects of this scene, so they
// are released before those are gone.
void BookInteractManager::OnDestroy() {
  Tweens::Kill(_fadeImage);
  Framework::Core::BackButtonHandler::Handler().RemoveHandler(this);
}

// Switches a book's own buttons and progress bar on or off as it enters or leaves the middle. A
// book that is locked or not implemented is left as it is, so it can stand in the middle but can't
// be opened from there.
void BookInteractManager::WireCurrent(BookList& book, bool wired) {
  const auto* data = BookDataHolder->GetBookDataById(book.BookId);
  if (!data || !data->IsImplemented || !data->IsUnlocked()) return;
  if (book.ProgressBar) book.ProgressBar->SetActive(wired);
  if (book.BookButton) {
    book.BookButton->GetGameObject().SetActive(wired);
    // Dropped before subscribing as well, so wiring the same book twice still gives one call per
    // press.
    book.BookButton->onClick.UnsubscribeAll(this);
    if (wired) book.BookButton->onClick.Subscribe(this, &BookInteractManager::OnBookButtonPress);
  }
  if (book.ProgressBarButton) {
    book.ProgressBarButton->onClick.UnsubscribeAll(this);
    if (wired) book.ProgressBarButton->onClick.Subscribe(this, &BookInteractManager::OnPercentageBarButtonPress);
  }
}

// Offers the album popup with the middle book's picture as its prize. OpenBookPopups doesn't read
// the last argument for this kind of popup.
void BookInteractManager::OnPercentageBarButtonPress() {
  const Ref<FakePopupStickers> popups = FakePopupStickers::Instance();
  if (!popups) return;
  popups->OpenBookPopups(FakePopupStickers::BookPopups::BuyAlbum, nullptr, 0, std::nullopt, nullptr,
                         BooksList[_currentBook].BookFakePopupIcon, true);
}

// The test for a running slide is made here and not in MoveRight, because MoveToBook starts
// several slides in a row and would otherwise stop after the first.
void BookInteractManager::ButtonMoveRight() {
  if (!_moving) MoveRight();
}

void BookInteractManager::ButtonMoveLeft() {
  if (!_moving) MoveLeft();
}

// Sends the middle book to the side slot it is given: the first one when the shelf moves right,
// the third when it moves left. Its own buttons go off and its select button comes on, so a press
// can bring it back.
void BookInteractManager::MoveAside(BookList& book, Transform& slot) {
  WireCurrent(book, false);
  if (book.BookIcon) {
    book.BookIcon->SetAsLastSibling();
    Tweens::MoveX(*book.BookIcon, slot.Position().x, BookSlideMoveDuration);
    Tweens::Scale(*book.BookIcon, Vec3(BookSlideScale, BookSlideScale, 1), BookSlideMoveDuration);
  }
  if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(true);
}

// The counterpart of MoveAside: the book slides to the second slot, grows to full size, and trades
// its select button for its own buttons.
void BookInteractManager::MoveToMiddle(BookList& book) {
  WireCurrent(book, true);
  if (book.BookIcon) {
    Tweens::MoveX(*book.BookIcon, _bookTwoSocketObject->Position().x, BookSlideMoveDuration);
    Tweens::Scale(*book.BookIcon, Vec3(1), BookSlideMoveDuration);
  }
  if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(false);
}

// Shrinks the cover where it stands, without moving it. ComeIn relies on this: a book that left
// from the first slot is still there when it has to grow back.
void BookInteractManager::Away(BookList& book) {
  if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(false);
  if (book.BookIcon) Tweens::Scale(*book.BookIcon, 0.0f, BookSlideDuration);
}

// Only grows the cover and doesn't place it. Going from book 1 to book 2 shrinks book 0 in the
// first slot; going back from 2 to 1 grows it again in that same slot.
void BookInteractManager::ComeIn(BookList& book) {
  if (book.BookIcon) {
    book.BookIcon->GetGameObject().SetActive(true);
    Tweens::Scale(*book.BookIcon, Vec3(BookSlideScale, BookSlideScale, 1), BookSlideMoveDuration);
  }
  if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(true);
}

// Slides the shelf one book to the right and returns whether it did. Up to four books take part:
// the middle one steps aside, the next takes its place, the one before shrinks away and the one
// after the next grows in.
bool BookInteractManager::MoveRight() {
  const int last = LastVisible();
  if (_fading || _closing || _currentBook >= last) return false;
  const int length = static_cast<int>(BooksList.size());
  // True when the book about to reach the middle is the last visible one. With five books and two
  // hidden, going from index 1 gives 1 + 2 == 5 - 2, and the right arrow goes off.
  if (_currentBook + 2 == length - NonVisibleCount()) _buttonRight->SetInteractable(false);
  if (_currentBook == 0) _buttonLeft->SetInteractable(true);
  _moving = true;
  // Slides started in a row share one pending call, so _moving stays set until the last of them
  // has had its full time.
  CancelCalls("StopMoving");
  CallLater("StopMoving", BookSlideMoveDuration, [this] { StopMoving(); });
  if (const auto sounds = BookSceneSoundsManager::Instance()) sounds->PlayScrollBooksSound();
  MoveAside(BooksList[_currentBook], *_bookOneSocketObject);
  MoveToMiddle(BooksList[_currentBook + 1]);
  if (_currentBook - 1 >= 0) Away(BooksList[_currentBook - 1]);
  // Only a visible book may grow in; the second test keeps the index inside the list.
  if (_currentBook < last - 1 && _currentBook + 2 < length) ComeIn(BooksList[_currentBook + 2]);
  // Advanced last, since the steps above count their neighbours from the old position.
  ++_currentBook;
  return true;
}

// The mirror of MoveRight, with the third slot for the book stepping aside. The last visible
// position matters only for the right arrow, which comes back on when leaving it, and for whether
// a cover on the right has to shrink away.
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

// Opens the shelf to the arrows again and settles their state for where it came to rest. On the
// last visible book the right arrow is left as MoveRight set it; elsewhere it comes on, and the
// left one does too unless the shelf is at its first book.
void BookInteractManager::StopMoving() {
  _moving = false;
  if (_currentBook == LastVisible()) {
    _buttonLeft->SetInteractable(_currentBook > 0);
    return;
  }
  _buttonRight->SetInteractable(true);
  if (_currentBook != 0) _buttonLeft->SetInteractable(true);
}

void BookInteractManager::MoveToBook(int position) {
  // Slides are refused while fading, closing or past the last visible book, and such a book would otherwise be
  // waited for for ever: the first refusal ends the walk.
  while (_currentBook != position) {
    const bool moved = position > _currentBook ? MoveRight() : MoveLeft();
    if (!moved) break;
  }
}

// Changes between shelf and open book behind the fade image: enter opens the middle book,
// otherwise the shelf returns. With movePage the shelf first walks to the given book; an unknown
// id leaves it where it is. Calls during a fade, a slide or the closing of the scene do nothing.
Task<> BookInteractManager::Fade(bool enter, bool movePage, std::string bookId) {
  if (_fading || _moving || _closing) co_return;
  if (enter) {
    // Both events go out before the walk and before the test for a locked book, so a listener
    // learns that an opening was asked for, not that a page will surely show.
    OnBookOpening.Raise();
  } else {
    OnBookClosing.Raise();
  }
  if (movePage && BooksList[_currentBook].BookId != bookId) {
    const auto at =
        std::find_if(BooksList.begin(), BooksList.end(), [&](const BookList& b) { return b.BookId == bookId; });
    if (at != BooksList.end()) MoveToBook(static_cast<int>(at - BooksList.begin()));
    // Time for the slides to play before the screen is covered. _fading isn't set yet at this
    // point, because MoveRight and MoveLeft refuse while it is.
    co_await Milliseconds(500);
    // Slides started at once leave the covers of books passed on the way at whatever size their last tween gave.
    for (int i = 0; i < static_cast<int>(BooksList.size()); ++i) {
      if (std::abs(i - _currentBook) > 1 && BooksList[i].BookIcon) {
        Tweens::Kill(BooksList[i].BookIcon);
        BooksList[i].BookIcon->SetLocalScale(0.0f);
      }
    }
  }
  // Read after the walk, as the walk may have changed the middle book. A locked book ends the call
  // before anything is covered.
  const auto* data = BookDataHolder->GetBookDataById(BooksList[_currentBook].BookId);
  if (!data || !data->IsUnlocked()) co_return;
  _fading = true;
  _fadeImage->GetGameObject().SetActive(true);
  if (_fuelAnimation) _fuelAnimation->GetGameObject().SetActive(enter);
  _fadeImage->SetAlpha(0);
  co_await Tweens::Fade(*_fadeImage, 1, _fadeDuration).Finished();
  // The change is made here, between the two fades, when the image is fully opaque and hides it.
  BookList& current = BooksList[_currentBook];
  if (enter) {
    // The flag reads false inside a book and true on the shelf. HandleBackButton,
    // Sticker::OnBeginDrag and Sticker::CheckSocket all test it in that sense, so it can't be
    // turned round in one place alone.
    IsBookOpened = false;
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
  co_await Tweens::Fade(*_fadeImage, 0, _fadeDuration).Finished();
  _fadeImage->GetGameObject().SetActive(false);
  // Cleared only after the image has faded out again, so slides and further fades stay refused for
  // the whole change.
  _fading = false;
}

// The id passed here has no effect, since it is read only when the shelf has to move.
void BookInteractManager::OnBackToBookListButtonPress() {
  Fade(false, false, "1");
  SetSwipeDetectorState(true);
}

// The player's way out waits for fades and slides to end. The page set calls UnloadBookScene
// directly and so isn't held up by them.
void BookInteractManager::BackToMainRoomButtonPress() {
  if (_fading || _moving || _closing) return;
  UnloadBookScene();
}

// From here slides and fades are refused and Sticker::CanMove is false. It is a method of its own
// because FakePopupStickers::GoToDressingRoom unloads the scene by another way and needs the same
// state first.
void BookInteractManager::SetClosing() {
  _closing = true;
  SetSwipeDetectorState(false);
}

void BookInteractManager::UnloadBookScene() {
  SetClosing();
  _unloadZoomedInScene->UnloadScene(std::string(BookSceneName));
}

// Takes one step back per press. An open popup of the book or the sticker popup keeps the press
// from acting here; then an open book returns to the shelf, and the shelf returns to the town.
void BookInteractManager::HandleBackButton() {
  if (const Ref<FakePopupStickers> popups = FakePopupStickers::Instance(); popups && popups->PopupEnabled) return;
  if (Service<Popups>().FindLive(PopupStickersSystem::PopUpName)) return;
  if (IsBookOpened) return BackToMainRoomButtonPress();
  OnBackToBookListButtonPress();
}

// A plain switch without a count of who turned it off: the last call wins, whoever made it.
void BookInteractManager::SetSwipeDetectorState(bool state) {
  for (const auto& detector : _colliderSwipeDetectors) {
    if (detector) detector->SetCheckForSwipes(state);
  }
}

// The share is written straight into the bar's x scale, so 0.5 draws it at half its width. Bars of
// books that are locked or not implemented keep their scale.
void BookInteractManager::SetBookPercentageBar(const std::string& bookId, float value) {
  for (BookList& book : BooksList) {
    if (book.BookId != bookId || !book.ProgressBarImage) continue;
    const auto* data = BookDataHolder->GetBookDataById(bookId);
    if (data && data->IsImplemented && data->IsUnlocked()) book.ProgressBarImage->SetLocalScale({value, 1, 1});
  }
}

// Completing one particular page of a book reveals the next one: with book "1" and a limit of 3 in
// book "2", page 3 reveals it and page 4 doesn't. Nothing happens if there is no next book or it
// is already visible.
void BookInteractManager::OnBookPageDone(const std::string& bookId, int page) {
  const std::string next = std::to_string(ToNumber(bookId) + 1);
  auto* data = BookDataHolder->GetBookDataById(next);
  if (!data || data->IsVisible() || page != data->pageVisibleLimit) return;
  // Saved before the shelf is updated, since LastVisible counts this value and decides how far the
  // arrow enabled below can go.
  data->IsVisibleValue->SetValue(true);
  SetVisible(next);
  _buttonRight->SetInteractable(true);
}

// Shows a revealed book in its locked form. Unlocked books are skipped, so their open look isn't
// replaced.
void BookInteractManager::SetVisible(const std::string& bookId) {
  for (int i = 0; i < static_cast<int>(BooksList.size()); ++i) {
    BookList& book = BooksList[i];
    const auto* data = BookDataHolder->GetBookDataById(book.BookId);
    if (book.BookId != bookId || !data || !data->IsImplemented || data->IsUnlocked()) continue;
    if (book.ImplementedObject) book.ImplementedObject->SetActive(false);
    if (book.NonImplementedObject) book.NonImplementedObject->SetActive(true);
    // Only the right neighbour of the middle book has its place on screen now. A book farther
    // along keeps its zero scale until ComeIn grows it as the shelf gets near.
    if (i == _currentBook + 1 && book.BookIcon) {
      book.BookIcon->SetLocalScale(Vec3(BookSlideScale, BookSlideScale, 1));
      if (book.SelectBookButton) book.SelectBookButton->GetGameObject().SetActive(true);
    }
  }
}

// Ignores which book was unlocked and goes over them all, showing the open look wherever the data
// says unlocked. Doing this again for a book that already has it changes nothing.
void BookInteractManager::UnlockBook(const std::string&) {
  for (BookList& book : BooksList) {
    const auto* data = BookDataHolder->GetBookDataById(book.BookId);
    if (!data || !data->IsImplemented || !data->IsUnlocked()) continue;
    if (book.ImplementedObject) book.ImplementedObject->SetActive(true);
    if (book.NonImplementedObject) book.NonImplementedObject->SetActive(false);
  }
}

// Sets the page without opening the book, so Sticker::OnBeginDrag can call it while the fade it
// has just started is still running. Locked books are left alone.
void BookInteractManager::MoveToCardPage(int page, const std::string& bookId) {
  for (BookList& book : BooksList) {
    const auto* data = BookDataHolder->GetBookDataById(book.BookId);
    if (book.BookId == bookId && data && data->IsUnlocked() && book.BookController)
      book.BookController->JumpToPage(page);
  }
}

void StickerBookHandler::Describe(TypeBuilder<StickerBookHandler>& type) {
  type.Base<Behaviour>().Field("packsHolder", &StickerBookHandler::packsHolder);
}

void BookSceneSoundsManager::Describe(TypeBuilder<BookSceneSoundsManager>& type) {
  type.Base<Behaviour>()
      .Field("_scrollBooks", &BookSceneSoundsManager::_scrollBooks)
      .Field("_enterBookSound", &BookSceneSoundsManager::_enterBookSound)
      .Field("_turnBookPageSound", &BookSceneSoundsManager::_turnBookPageSound)
      .Field("_placeStickerSound", &BookSceneSoundsManager::_placeStickerSound)
      .Field("AudioMixerGroup", &BookSceneSoundsManager::AudioMixerGroup)
      .Method("PlayScrollBooksSound", &BookSceneSoundsManager::PlayScrollBooksSound)
      .Method("PlayEnterBookSound", &BookSceneSoundsManager::PlayEnterBookSound)
      .Method("PlayTurnBookPageSound", &BookSceneSoundsManager::PlayTurnBookPageSound)
      .Method("PlayPlaceStickerSound", &BookSceneSoundsManager::PlayPlaceStickerSound);
}

void BookSceneSoundsManager::OnCreate() {
  if (_instance) {
    Log::Warning("Multiple {} instances found! Only one instance should exist at a time!", "BookSceneSoundsManager");
  }
  // The newest instance takes over, unlike the other managers here, where the first one stays.
  _instance = this;
}

// A sound that isn't assigned is simply not played, so callers need to test only for the manager.
void BookSceneSoundsManager::Play(Ref<SoundGroup> group) {
  if (group) group->Play(GetTransform(), AudioMixerGroup);
}

// Decided once per player.

namespace {

/// No pack waits and no sticker has been received.
bool IsNewToStickers() {
  const auto packs = Saves().LoadPacksInfo();
  const bool anyPack = std::any_of(packs.begin(), packs.end(), [](const auto& pack) { return pack.PackCount > 0; });
  return !anyPack && Saves().LoadStickerInfo().empty();
}

}  // namespace

void BookUnlockManager::Describe(TypeBuilder<BookUnlockManager>& type) {
  type.Base<Behaviour>()
      .Field("AnalyticsSender", &BookUnlockManager::AnalyticsSender)
      .Field("AbVariantSavableIntValue", &BookUnlockManager::AbVariantSavableIntValue, Required)
      .Field("BookDataHolder", &BookUnlockManager::BookDataHolder, Required);
}

// Sorts the player into a variant once and reports it on each start. The saved value is 0 before
// the choice, 1 for variant A with all books unlocked, 2 for variant B with the locks as they are,
// and 3 for players who already had packs or stickers; those get all books and no report.
void BookUnlockManager::OnFirstFrame() {
  const auto unlockAll = [this] {
    // Without telling anyone: the shelf shows what is unlocked when it sets up.
    for (auto& book : BookDataHolder->BookUnlockList) {
      if (book.UnlockValue) book.UnlockValue->SetValue(true);
    }
  };
  switch (AbVariantSavableIntValue->Value()) {
    case 0:
      if (!IsNewToStickers()) {
        unlockAll();
        AbVariantSavableIntValue->SetValue(3);
        return;
      }
      // A draw of 50 or more gives variant A, a lower one variant B. The choice is saved before it
      // is reported, so later starts repeat the same letter without drawing again.
      if (Random::Range(1, 101) >= 50) {
        unlockAll();
        AbVariantSavableIntValue->SetValue(1);
        return Send("A");
      }
      AbVariantSavableIntValue->SetValue(2);
      return Send("B");
    case 1: return Send("A");
    case 2: return Send("B");
    default: return;
  }
}

// Sends the variant as soon as analytics can take it. If the module's data is there and Firebase
// is initialized, that is at once; if only the data is there, after a delay of 2; with neither,
// after the event's own signal and then the same delay.
void BookUnlockManager::Send(std::string variant) {
  if (!AnalyticsSender) return;
  const Ref<CasualFirebase::GenericEvent> event = AnalyticsSender;
  // Holds its own copies of the event and the letter, because it may run long after this method
  // has returned.
  const auto send = [event, variant] {
    if (event) event->SendEvent("", "", variant, "");
  };
  if (event->GetFirebaseAnalyticsModuleData()) {
    if (CasualFirebase::FirebaseAnalyticsModuleData::IsFirebaseInitialized()) return send();
    return CallLater("SendVariant", 2, send);
  }
  event->OnAnalyticsInitialized.Subscribe(this, [this, send, event] {
    // Unsubscribes on the first signal, so a repeated one doesn't send the variant again.
    event->OnAnalyticsInitialized.UnsubscribeAll(this);
    CallLater("SendVariant", 2, send);
  });
}

void StickerSortDecider::Describe(TypeBuilder<StickerSortDecider>& type) {
  type.Base<Behaviour>().Field("StickerListVariant", &StickerSortDecider::StickerListVariant, Required);
}

// The outcome is stored as 1 or -1 and never as 0, which stands for not decided. Packs or stickers
// received later therefore don't change it.
void StickerSortDecider::OnFirstFrame() {
  if (StickerListVariant->Value() == 0) StickerListVariant->SetValue(IsNewToStickers() ? 1 : -1);
}

// Places and pages.

void StickerSocket::Describe(TypeBuilder<StickerSocket>& type) {
  type.Base<Behaviour>()
      .Field("StickerID", &StickerSocket::StickerID)
      .Field("image", &StickerSocket::image, FromSelf | Required)
      .Field("shine", &StickerSocket::shine)
      .Field("outline", &StickerSocket::outline)
      .Field("_stickerPrice", &StickerSocket::_stickerPrice)
      .Property("IsFound", [](const StickerSocket& self) { return self.IsFound; });
}

// Fills the place, whether from the save, a drag or a purchase. The flag is set before the event
// because the page's listener counts found places at once and would miss this one, and before
// StopImageFadeLoop because that would otherwise make the picture transparent.
void StickerSocket::SetStickerSocketToFound() {
  IsFound = true;
  OnFound.Raise();
  StopImageFadeLoop();
  image->SetColor(Color(1, 1, 1, 1));
}

void StickerSocket::StartFuelAnimation() {
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance())
    pages->StartFuelAnimation(GetTransform(), 5);
}

// Lets an empty place pulse while its sticker is being dragged. The picture starts transparent and
// fades up and back without end, so StopImageFadeLoop has to be called to finish it. A filled
// place doesn't pulse.
void StickerSocket::StartImageFadeLoop() {
  if (IsFound) return;
  if (outline) outline->SetEnabled(true);
  if (shine) shine->StartShineLoop(1);
  image->SetColor(Color(1, 1, 1, 0));
  Tweens::Fade(*image, FadeEndValue, FadeDuration).SetLoops(-1, LoopType::Yoyo);
}

void StickerSocket::StopImageFadeLoop() {
  if (!image) return;
  // The endless tween goes first, as it would otherwise write its own alpha over the colour set
  // below.
  Tweens::Kill(image);
  if (outline) outline->SetEnabled(false);
  // A place that has its sticker keeps showing it.
  if (!IsFound) image->SetColor(Color(0, 0, 0, 0));
  if (shine) shine->StopShine();
}

// A tap on an empty place looks for the sticker in the deck first and makes the deck's card hop if
// it is there. Only a sticker the player doesn't hold is offered for stars.
void StickerSocket::OnPointerClick(PointerEvent&) {
  if (IsFound) return;
  if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance();
      deck && deck->CheckStickerById(StickerID)) {
    return deck->DoFindAnimationInDeck();
  }
  const Ref<StickerSocketManager> pages = StickerSocketManager::Instance();
  const StickerInfo* info = pages ? pages->Holder()->GetStickerById(std::to_string(StickerID)) : nullptr;
  const Ref<FakePopupStickers> popups = FakePopupStickers::Instance();
  if (!info || !popups) return;
  StickerJsonInfo record;
  // Copies only the part the catalogue entry shares with a saved record. The shown and placed
  // marks are set in OnBuyStickerButton, once the sticker has been paid for.
  static_cast<StickerInfoBase&>(record) = *info;
  popups->OpenBookPopups(FakePopupStickers::BookPopups::BuyStickers, info->image, _stickerPrice, record, this);
}

void StickerSocketSet::PageRewardPossessionInfo::Describe(TypeBuilder<PageRewardPossessionInfo>& type) {
  type.Field("Amount", &PageRewardPossessionInfo::Amount)
      .Field("PossessionInfoRewards", &PageRewardPossessionInfo::PossessionInfoRewards);
}

void StickerSocketSet::PagePowerUpData::Describe(TypeBuilder<PagePowerUpData>& type) {
  type.Field("Amount", &PagePowerUpData::Amount).Field("id", &PagePowerUpData::id);
}

void StickerSocketSet::BookPageRewardsHolder::Describe(TypeBuilder<BookPageRewardsHolder>& type) {
  type.Field("ListOfPossessionInfoRewards", &BookPageRewardsHolder::ListOfPossessionInfoRewards)
      .Field("AmountOfCoinsToGive", &BookPageRewardsHolder::AmountOfCoinsToGive)
      .Field("Currency", &BookPageRewardsHolder::Currency)
      .Field("PowerUps", &BookPageRewardsHolder::PowerUps);
}

void StickerSocketSet::Describe(TypeBuilder<StickerSocketSet>& type) {
  type.Base<Behaviour>()
      .Field("StickerSocketList", &StickerSocketSet::StickerSocketList, Required)
      .Field("Page", &StickerSocketSet::Page)
      .Field("unlockMiniGame", &StickerSocketSet::unlockMiniGame)
      .Field("PossessionsRewardHolder", &StickerSocketSet::PossessionsRewardHolder)
      .Field("_iconBadgeCheckImage", &StickerSocketSet::_iconBadgeCheckImage)
      .Field("_badgeButton", &StickerSocketSet::_badgeButton)
      .Field("_popupPrizeObject", &StickerSocketSet::_popupPrizeObject)
      .Field("_shouldShowButtonPrize", &StickerSocketSet::_shouldShowButtonPrize)
      .Field("_IsEggImage", &StickerSocketSet::_IsEggImage)
      .Field("_EggImage", &StickerSocketSet::_EggImage)
      .Field("_actorInfo", &StickerSocketSet::_actorInfo)
      .Field("backgroundFade", &StickerSocketSet::backgroundFade)
      .Field("shine", &StickerSocketSet::shine)
      .Field("buttonsToDisable", &StickerSocketSet::buttonsToDisable)
      .Field("AnalyticsSender", &StickerSocketSet::AnalyticsSender)
      .Property("IsComplete", &StickerSocketSet::IsComplete)
      .Property("Celebrating", &StickerSocketSet::Celebrating);
}

// The id's digits above the last two are the book: 203 / 100 gives "2". A page without places has
// no book and returns an empty text.
std::string StickerSocketSet::BookId() const {
  return StickerSocketList.empty() ? "" : std::to_string(StickerSocketList.front()->StickerID / 100);
}

// A missing entry in the list keeps the page from ever being complete, while a list with no
// entries counts as complete.
bool StickerSocketSet::IsComplete() const {
  return std::all_of(StickerSocketList.begin(), StickerSocketList.end(), [](const auto& s) { return s && s->IsFound; });
}

void StickerSocketSet::OnCreate() {
  // Listening from the start, also while its paper isn't shown, so that no filled place goes unnoticed.
  for (const Ref<StickerSocket>& socket : StickerSocketList) {
    socket->OnFound.Subscribe(this, &StickerSocketSet::SocketFound);
  }
}

void StickerSocketSet::OnFirstFrame() {
  if (_badgeButton) _badgeButton->onClick.Subscribe(this, &StickerSocketSet::BadgePressed);
  // The silent pass is left out if a celebration is already running, because that one ends in
  // AfterPageCompleted itself.
  if (!_celebrating) CheckComplete(false);
}

// On an unfinished page the badge shows what completing it would give. On a finished one it opens
// the prize popup, or leads to the town if the prize is an egg.
void StickerSocketSet::BadgePressed() {
  if (IsComplete()) {
    if (!_IsEggImage) return ShowPopup();
    // The egg, or the pet that has hatched from it, is in the town: the badge goes to see it.
    const bool hatched =
        _actorInfo && _actorInfo->unlockSavableBoolValue && _actorInfo->unlockSavableBoolValue->Value();
    return hatched ? MoveToActor() : MoveToHatch();
  }
  if (const Ref<FakePopupStickers> popups = FakePopupStickers::Instance()) {
    popups->OpenBookPopups(FakePopupStickers::BookPopups::CompleteThisPage, nullptr, 0, std::nullopt, nullptr,
                           _popupPrizeObject);
  }
}

// PayRewards clears _celebrating, so a page whose celebration ran to its end isn't paid again
// here.
void StickerSocketSet::OnDestroy() {
  // Closing the book during the celebration must not cost the page its prize.
  if (_celebrating) PayRewards();
}

// Does nothing until the last place is filled. The silent form only restores marks and unlocks,
// while the other runs the celebration and ends in AfterPageCompleted, which pays. The badge's
// check mark appears in both.
void StickerSocketSet::CheckComplete(bool showPopup) {
  if (!IsComplete()) return;
  if (_iconBadgeCheckImage) _iconBadgeCheckImage->SetActive(true);
  if (!showPopup) return AfterPageCompleted(false);
  if (_celebrating) return;
  // The page has nothing left to learn from its places, and a later signal from one of them must
  // not start a second celebration.
  for (const Ref<StickerSocket>& socket : StickerSocketList)
    socket->OnFound.Unsubscribe(this, &StickerSocketSet::SocketFound);
  const std::string book = BookId();
  // BookInteractManager listens to this and may reveal the next book, so that happens at the start
  // of the celebration and not after it.
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) pages->CallOnBookPageDone(book, Page);
  // Stands until PayRewards clears it. In between, it tells OnDestroy that a prize is still owed.
  _celebrating = true;
  if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance()) deck->ToggleTopCardDraggable(false);
  for (const auto& button : buttonsToDisable) button->SetInteractable(false);
  if (const Ref<BookInteractManager> book_ = BookInteractManager::Instance()) book_->SetSwipeDetectorState(false);
  const auto report = [this, book] {
    if (AnalyticsSender) AnalyticsSender->SendEvent("", "Album_" + book, "PageCompleted", fmt::format("Page_{}", Page));
  };
  // Without an overlay there is nothing to play, so the page goes straight to its prize and popup.
  if (!backgroundFade) {
    report();
    return AfterPageCompleted(true);
  }
  backgroundFade->GetGameObject().SetActive(true);
  SetCelebration(0);
  // The overlay fades in for 0.5, stays for 1.5 while the shine runs, and fades out for 0.5, so
  // the prize comes 2.5 after the last sticker. The shine starts in a callback without holding up
  // the sequence; the interval is what gives it time.
  Sequence(*this)
      .Append(Tweens::To(
          *this, [] { return 0.0f; }, [this](float a) { SetCelebration(a); }, 1.0f, fadeDuration))
      .AppendCallback([this] {
        if (shine) shine->StartShine(1.5f);
      })
      .AppendInterval(shineDuration)
      .Append(Tweens::To(
          *this, [] { return 1.0f; }, [this](float a) { SetCelebration(a); }, 0.0f, fadeDuration))
      .AppendCallback([this] {
        backgroundFade->GetGameObject().SetActive(false);
        // Buttons and the top card come back before AfterPageCompleted, whose popup then switches
        // the card off again for itself. The other order would leave the card draggable under the
        // popup.
        for (const auto& button : buttonsToDisable) button->SetInteractable(true);
        if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance())
          deck->ToggleTopCardDraggable(true);
        AfterPageCompleted(true);
      });
  // Sent while the animation is starting, so closing the book halfway doesn't lose the report.
  report();
}

void StickerSocketSet::SetCelebration(float alpha) {
  if (backgroundFade) backgroundFade->SetAlpha(alpha);
}

// Applies what a full page brings. The part up to the mini game is repeated on each silent start
// and only sets values that stay set; the prize and the popup follow only after a celebration.
void StickerSocketSet::AfterPageCompleted(bool showPopup) {
  if (_popupPrizeObject) {
    if (const Ref<ToysID> toy = _popupPrizeObject->GetComponent<ToysID>()) {
      // FakePopupStickers::GoToToy reads this id to find the toy in the sidebar. It is stored
      // again at each start with a full page, so the last page to do so decides.
      Preferences::SetString(FakePopupStickers::ToysIdKey, toy->ToyID);
    }
  }
  // Swipes stay off if a popup is about to open and come back on otherwise. ShowPopup turns them
  // on itself when it has nothing to show.
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(!showPopup);
  if (_IsEggImage) {
    if (_EggImage) _EggImage->SetActive(true);
    const Ref<Framework::SavableBoolValue> hatchUnlocked =
        _actorInfo ? _actorInfo->unlockHatchSavableBoolValue : nullptr;
    // The move to the town happens once: the value is set here, so later starts with the same full
    // page find it true and stay in the book.
    if (hatchUnlocked && !hatchUnlocked->Value()) {
      hatchUnlocked->SetValue(true);
      // Delayed by 0.2, so PayRewards below has already run in this same call when the book begins
      // to close.
      CallLater("MoveToHatch", CallUnloadBookDelay, [this] { MoveToHatch(); });
    }
  }
  if (unlockMiniGame) unlockMiniGame->SetValue(true);
  // A silent start stops here. Going on would pay the prize each time the scene is opened.
  if (!showPopup) return;
  PayRewards();
  // A page with an egg has no popup, because its prize is seen in the town.
  if (!_IsEggImage) ShowPopup();
}

// Opens the prize popup, also from the badge long after completion. Clothes won just now show the
// button even if the page isn't set to, and send it to the dressing room rather than to a toy.
void StickerSocketSet::ShowPopup() {
  if (const Ref<FakePopupStickers> popups = FakePopupStickers::Instance(); popups && _popupPrizeObject) {
    popups->OpenBookPopups(FakePopupStickers::BookPopups::TryMiniGame, nullptr, 0, std::nullopt, nullptr,
                           _popupPrizeObject, _shouldShowButtonPrize || _openDressingRoom, _openDressingRoom);
  } else if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) {
    // AfterPageCompleted left swipes off for a popup. With none to open, nobody else would turn
    // them on again.
    book->SetSwipeDetectorState(true);
  }
}

// The book closes even if no hatch is found; only the glide is left out.
void StickerSocketSet::MoveToHatch() {
  const Ref<ActorManager> actors = ActorManager::Instance();
  const Ref<ActorHatch> hatch = actors && _actorInfo ? actors->GetHatchByActorID(_actorInfo->ID) : nullptr;
  // The glide belongs to the town's camera, so it goes on after the book's scene is gone.
  if (hatch) GlideCameraTo(hatch->GetTransform().Position().x);
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->UnloadBookScene();
}

// As MoveToHatch, but aimed at the pet, for a badge pressed after the egg has hatched.
void StickerSocketSet::MoveToActor() {
  const Ref<ActorManager> actors = ActorManager::Instance();
  const Ref<Actor> actor = actors && _actorInfo ? actors->GetActorByID(_actorInfo->ID) : nullptr;
  if (actor) GlideCameraTo(actor->GetTransform().Position().x);
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->UnloadBookScene();
}

// Hands out possessions, coins and power-ups, then saves. The test lets through a full page as
// well as a celebrating one, so paying just once rests on the callers: AfterPageCompleted after a
// celebration, and OnDestroy while _celebrating is still set.
void StickerSocketSet::PayRewards() {
  if (!_celebrating && !IsComplete()) return;
  // Cleared before anything is given, so no later call can take the prize for still owed.
  _celebrating = false;
  BookPageRewardsHolder& rewards = PossessionsRewardHolder;
  if (!rewards.ListOfPossessionInfoRewards.empty()) {
    // Clothes won here are shown first, and worn, the next time the dressing room opens.
    const Ref<StickerSocketManager> pages = StickerSocketManager::Instance();
    const Ref<DressingRoomNewCosmeticsHolder> newCosmetics = pages ? pages->NewCosmetics() : nullptr;
    // The list keeps only the clothes of the latest page that gave possessions. It is also emptied
    // by a page whose possessions turn out not to be clothes from the album.
    if (newCosmetics) newCosmetics->PossessionInfo.clear();
    const Ref<PossessionsManager> possessions = FindManager<PossessionsManager>();
    for (const auto& reward : rewards.ListOfPossessionInfoRewards) {
      const Ref<PossessionInfo> info = reward.PossessionInfoRewards;
      if (!info) continue;
      if (possessions) possessions->ModifyPossessionAmount(info->ID, reward.Amount);
      // Only possessions marked as unlocked from the album, and not through the buddy pass, count
      // as clothes to show. One of them is enough to point the popup's button at the dressing
      // room, even without a list to put it in.
      if (info->unlockFromAlbum && !info->UnlockableFromBuddyPass) {
        _openDressingRoom = true;
        if (newCosmetics) newCosmetics->PossessionInfo.push_back(info);
      }
    }
  }
  if (rewards.Currency && rewards.AmountOfCoinsToGive) {
    rewards.Currency->SetValue(rewards.Currency->Value() + rewards.AmountOfCoinsToGive);
  }
  bool granted = false;
  // Matches each power-up of the prize against those of each mini game by id. The search doesn't
  // stop at a match: an entry with amount 2 whose id appears in two games adds 2 in both.
  if (const Ref<MiniGamesManager> games = FindManager<MiniGamesManager>(); games && !rewards.PowerUps.empty()) {
    for (const MiniGameInfo& game : games->miniGamesData->miniGameInfos) {
      for (const MiniGamePowerUpInfo& powerUp : game.miniGamePowerUpInfos) {
        for (const auto& entry : rewards.PowerUps) {
          if (entry.id != powerUp.id) continue;
          games->ModifyPowerUpCountValue(game.localizationKey, powerUp.id, entry.Amount);
          granted = true;
        }
      }
    }
  }
  // Logged only if not one entry was given, either because no id matched or because there is no
  // mini game manager. A partial match passes without a word.
  if (!rewards.PowerUps.empty() && !granted) Log::Warning("PowerUps Failed to get");
  // Coins are saved at once; what the game data holds must not wait for a pause either.
  if (const Ref<SaveManager> saves = FindManager<SaveManager>()) saves->WriteGameData();
}

void StickerSocketManager::Describe(TypeBuilder<StickerSocketManager>& type) {
  type.Base<Behaviour>()
      .Field("StickerSocketSetList", &StickerSocketManager::StickerSocketSetList, Required)
      .Field("StickerPacksHolder", &StickerSocketManager::StickerPacksHolder, Required)
      .Field("_fuelAnimation", &StickerSocketManager::_fuelAnimation)
      .Field("CurrentBookCount", &StickerSocketManager::CurrentBookCount)
      .Field("AnalyticsSender", &StickerSocketManager::AnalyticsSender)
      .Field("DressingRoomCosmeticsHolder", &StickerSocketManager::DressingRoomCosmeticsHolder);
}

SaveManager& StickerSocketManager::GetSaveManager() const { return Saves(); }

void StickerSocketManager::OnCreate() {
  if (!_instance) _instance = this;
}

// Puts the saved stickers back into their places, then refreshes the bars and the deck and gives
// the pages their sender. Stickers without a matching place are passed over.
void StickerSocketManager::OnFirstFrame() {
  for (const StickerJsonInfo& saved : Saves().LoadStickerInfo()) {
    if (!saved.placed) continue;
    if (const Ref<StickerSocket> socket = FindSticker(saved.page, ToNumber(saved.Id())))
      socket->SetStickerSocketToFound();
  }
  // Book ids are the numbers from 1 up to CurrentBookCount written as text, so a book with any
  // other id isn't refreshed here.
  for (int book = 1; book <= CurrentBookCount; ++book) TryUpdateUiElements(std::to_string(book));
  for (const Ref<StickerSocketSet>& set : StickerSocketSetList) {
    if (set) set->AnalyticsSender = AnalyticsSender;
  }
}

void StickerSocketManager::StartFuelAnimation(Transform& starTransform, int amount) {
  if (_fuelAnimation) _fuelAnimation->StartAnimation(amount, 100, 100, &starTransform);
}

// Pages of different books may share a number, so the search goes on through the sets until the id
// matches too. Returns null if no place does, and callers have to test for that.
Ref<StickerSocket> StickerSocketManager::FindSticker(int page, int stickerId) const {
  for (const Ref<StickerSocketSet>& set : StickerSocketSetList) {
    if (!set || set->Page != page) continue;
    for (const Ref<StickerSocket>& socket : set->StickerSocketList) {
      if (socket && socket->StickerID == stickerId) return socket;
    }
  }
  return nullptr;
}

// Starts or ends the pulse of the place that a dragged sticker belongs to. A sticker without a
// place is ignored.
void StickerSocketManager::SetFade(bool on, int page, int stickerId) {
  const Ref<StickerSocket> socket = FindSticker(page, stickerId);
  if (!socket) return;
  if (on) {
    socket->StartImageFadeLoop();
  } else {
    socket->StopImageFadeLoop();
  }
}

// Catches up with the save for one book. Places already found are skipped, since marking them
// again would raise their event again. A book with nothing saved changes nothing.
void StickerSocketManager::UpdateStickerSockets(const std::string& bookId) {
  const auto saved = Saves().LoadStickerInfo(bookId);
  if (!saved) return;
  for (const StickerJsonInfo& sticker : *saved) {
    if (!sticker.placed) continue;
    if (const Ref<StickerSocket> socket = FindSticker(sticker.page, ToNumber(sticker.Id()));
        socket && !socket->IsFound) {
      socket->SetStickerSocketToFound();
    }
  }
}

// Passes on the book's current share and lets the deck pick up stickers received since. The deck
// skips those it already has, so this can be called as often as needed.
void StickerSocketManager::TryUpdateUiElements(const std::string& bookId) {
  OnBookSocketedSticker.Raise(bookId, StickerPacksHolder->GetPlacedStickerPercentage(bookId));
  if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance()) deck->GetUnopenedStickersList();
}

// Called after a sticker is placed or bought; both callers have saved it by then. The unlock check
// runs before the event, so listeners that ask whether a book is unlocked get the new answer.
void StickerSocketManager::CallOnBookSocketedSticker(const std::string& bookId) {
  StickerPacksHolder->CheckPackForUnlock(bookId);
  OnBookSocketedSticker.Raise(bookId, StickerPacksHolder->GetPlacedStickerPercentage(bookId));
}

// The book's own popups.

void FakePopupStickers::Describe(TypeBuilder<FakePopupStickers>& type) {
  type.Base<Behaviour>()
      .Field("_buyStickers", &FakePopupStickers::_buyStickers, Required)
      .Field("_textBuyStickers", &FakePopupStickers::_textBuyStickers, Required)
      .Field("_stickerIcon", &FakePopupStickers::_stickerIcon, Required)
      .Field("_buyStickerButton", &FakePopupStickers::_buyStickerButton, Required)
      .Field("_closeButton_BuySticker", &FakePopupStickers::_closeButton_BuySticker, Required)
      .Field("_currency", &FakePopupStickers::_currency, Required)
      .Field("_buyAlbum", &FakePopupStickers::_buyAlbum, Required)
      .Field("_buyAlbumButton", &FakePopupStickers::_buyAlbumButton, Required)
      .Field("_closeButton_BuyAlbum", &FakePopupStickers::_closeButton_BuyAlbum, Required)
      .Field("_parentObjectBuyAlbum", &FakePopupStickers::_parentObjectBuyAlbum, Required)
      .Field("_tryMiniGame", &FakePopupStickers::_tryMiniGame, Required)
      .Field("_tryMiniGameButton", &FakePopupStickers::_tryMiniGameButton, Required)
      .Field("_closeButton_TryMinigame", &FakePopupStickers::_closeButton_TryMinigame, Required)
      .Field("_parentObjectTryMiniGame", &FakePopupStickers::_parentObjectTryMiniGame, Required)
      .Field("_completeThisPage", &FakePopupStickers::_completeThisPage, Required)
      .Field("_completeThisPageButton", &FakePopupStickers::_completeThisPageButton, Required)
      .Field("_closeButton_CompleteThisPage", &FakePopupStickers::_closeButton_CompleteThisPage, Required)
      .Field("_parentObjectCompletePage", &FakePopupStickers::_parentObjectCompletePage, Required)
      .Field("currencyChangedAnalytics", &FakePopupStickers::currencyChangedAnalytics)
      .Field("_stickerQueueHolder", &FakePopupStickers::_stickerQueueHolder, Required)
      .Property("PopupEnabled", [](const FakePopupStickers& self) { return self.PopupEnabled; });
}

// All four popups start hidden, whatever state the scene was stored in: AnyShown reads their
// active state, and one left on would block each opening.
void FakePopupStickers::OnCreate() {
  if (!_instance) _instance = this;
  Framework::Core::BackButtonHandler::Handler().AddHandler(this, 1);
  _buyStickers->SetActive(false);
  _buyAlbum->SetActive(false);
  _tryMiniGame->SetActive(false);
  _completeThisPage->SetActive(false);
}

void FakePopupStickers::OnDestroy() { Framework::Core::BackButtonHandler::Handler().RemoveHandler(this); }

bool FakePopupStickers::AnyShown() const {
  return _buyStickers->ActiveSelf() || _buyAlbum->ActiveSelf() || _tryMiniGame->ActiveSelf() ||
         _completeThisPage->ActiveSelf();
}

// Opens one of the four popups, and only while none is showing. A request that can't be met is
// turned down before anything changes, so a refusal needs no tidying up. Each opening ends in
// RestoreSwipeDetection, which gives back what is taken here.
void FakePopupStickers::OpenBookPopups(BookPopups type, Ref<Picture> icon, int price,
                                       std::optional<StickerJsonInfo> currentSticker, Ref<StickerSocket> stickerSocket,
                                       Ref<GameObject> prizeTemplate, bool shouldShowButton, bool goToClothes) {
  if (AnyShown()) return;
  // A purchase needs the sticker's record, picture and place as well as a price. This also lets
  // OnBuyStickerButton use the stored record without testing it.
  if (type == BookPopups::BuyStickers && (!currentSticker || price == 0 || !icon || !stickerSocket)) return;
  if (type != BookPopups::BuyStickers && type != BookPopups::BuyAlbum && type != BookPopups::CompleteThisPage &&
      type != BookPopups::TryMiniGame) {
    throw std::out_of_range("type");
  }
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(false);
  // Every button is cleared, the prize's go button included, so that whatever an earlier opening wired acts no more.
  for (const auto& button : {_buyAlbumButton, _buyStickerButton, _completeThisPageButton, _tryMiniGameButton}) {
    button->onClick.UnsubscribeAll(this);
  }
  UnwireCloseButtons();
  PopupEnabled = true;
  if (type == BookPopups::BuyStickers) {
    _currentSticker = currentSticker;
    _currentStickerSocket = stickerSocket;
    _stickerIcon->SetPicture(icon);
    // The label isn't only for show: OnBuyStickerButton reads the price back from it, so it must
    // start with the plain number.
    _textBuyStickers->SetText(std::to_string(price));
    _buyStickerButton->onClick.Subscribe(this, &FakePopupStickers::OnBuyStickerButton);
    WireClose(*_closeButton_BuySticker, _buyStickers);
    _buyStickers->SetActive(true);
    return;
  }
  if (type == BookPopups::BuyAlbum) {
    ReplaceChildren(*_parentObjectBuyAlbum, prizeTemplate);
    _buyAlbumButton->onClick.Subscribe(this, &FakePopupStickers::BuyAlbumButton_OnClick);
    WireClose(*_closeButton_BuyAlbum, _buyAlbum);
    _buyAlbum->SetActive(true);
    return;
  }
  if (type == BookPopups::TryMiniGame) {
    ReplaceChildren(*_parentObjectTryMiniGame, prizeTemplate);
    // The button may be hidden, which leaves a popup that can only be closed. If both clothes and
    // a toy could be its goal, the clothes win.
    _tryMiniGameButton->GetGameObject().SetActive(shouldShowButton);
    if (goToClothes) {
      _tryMiniGameButton->onClick.Subscribe(this, &FakePopupStickers::GoToDressingRoom);
    } else if (shouldShowButton) {
      _tryMiniGameButton->onClick.Subscribe(this, &FakePopupStickers::GoToToy);
    }
    WireClose(*_closeButton_TryMinigame, _tryMiniGame);
    _tryMiniGame->SetActive(true);
    if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance()) {
      // The card can't be dragged under the popup, and one that was being dragged goes back to its
      // rest.
      deck->ToggleTopCardDraggable(false);
      deck->ResetStickersLocation();
    }
    return;
  }
  _completeThisPageButton->onClick.Subscribe(this, &FakePopupStickers::CompletePageButton_OnClick);
  WireClose(*_closeButton_CompleteThisPage, _completeThisPage);
  ReplaceChildren(*_parentObjectCompletePage, prizeTemplate);
  _completeThisPage->SetActive(true);
}

// Takes the stars, saves the sticker as placed, and then tells the shelf, the sounds, the
// analytics and the place. With 50 stars and a price of 20, 30 are left and the change is reported
// as -20.
void FakePopupStickers::OnBuyStickerButton() {
  const int price = ToNumber(_textBuyStickers->GetText());
  // With too few stars the popup stays open and its button stays wired, so the player can try
  // again after getting more.
  if (_currency->Value() < price) {
    Service<Popups>().Show("PopupNotEnoughStars");
    return;
  }
  // Dropped before the stars are taken, so a second press while the popup is closing doesn't pay
  // twice.
  _buyStickerButton->onClick.UnsubscribeAll(this);
  _currency->SetValue(_currency->Value() - price);
  StickerJsonInfo record = *_currentSticker;
  // A bought sticker skips the deck. GetUnopenedStickersList takes only those shown and not
  // placed, so this record never becomes a card.
  record.shown = record.placed = true;
  Saves().SaveStickerInfo(record, record.bookId);
  // Stars are saved at once; the sticker they paid for must be too.
  Saves().WriteGameData();
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) {
    pages->CallOnBookSocketedSticker(record.bookId);
  }
  if (const auto sounds = BookSceneSoundsManager::Instance()) sounds->PlayPlaceStickerSound();
  if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) {
    analytics->SendStickerPlacedEvent(record.Id(), ToNumber(record.bookId));
  }
  if (_currentStickerSocket) {
    // Comes after the save, because filling the last place starts the page's celebration at once.
    _currentStickerSocket->SetStickerSocketToFound();
    _currentStickerSocket->StartFuelAnimation();
  }
  _buyStickers->SetActive(false);
  RestoreSwipeDetection();
  if (currencyChangedAnalytics) {
    using Currency = Framework::Core::CurrencyChangedAnalyticsEventHelper;
    currencyChangedAnalytics->SendEvent(Currency::CurrencyType::Star, Currency::CurrencySpentSourceType::Sticker, "",
                                        "FakePopupStickers", -price);
  }
}

// The handler keeps its own reference to the popup it closes. RestoreSwipeDetection then unwires
// all the close buttons, so each wiring serves one closing.
void FakePopupStickers::WireClose(Button& close, Ref<GameObject> popup) {
  close.onClick.Subscribe(this, [this, popup] {
    popup->SetActive(false);
    RestoreSwipeDetection();
  });
}

// Clears what an earlier opening left and puts a copy of the prize in its place. With no template
// the parent is simply left empty.
void FakePopupStickers::ReplaceChildren(Transform& parent, Ref<GameObject> prizeTemplate) {
  for (const Ref<Transform>& child : parent.Children()) Destroy(child->GetGameObject());
  if (!prizeTemplate) return;
  const Ref<GameObject> prize = Instantiate(*prizeTemplate, &parent);
  // The template may be an object that is switched off in the scene, and its copy would then be
  // hidden too.
  prize->SetActive(true);
  prize->GetTransform().SetLocalPosition(Vec3(0));
}

// The button is unwired first, so one opening leads to the packs once. RestoreSwipeDetection has
// to follow the hiding of the popup, as it would after its close button.
void FakePopupStickers::BuyAlbumButton_OnClick() {
  _buyAlbumButton->onClick.UnsubscribeAll(this);
  GoToFortuneWheel();
  _buyAlbum->SetActive(false);
  RestoreSwipeDetection();
}

void FakePopupStickers::CompletePageButton_OnClick() {
  _completeThisPageButton->onClick.UnsubscribeAll(this);
  GoToFortuneWheel();
  _completeThisPage->SetActive(false);
  RestoreSwipeDetection();
}

// Opens the sticker popup over the book, if it exists. In the scripted phase with packs waiting,
// the next pack is laid out first, so the popup already has it when it appears.
void FakePopupStickers::GoToFortuneWheel() {
  if (Service<Popups>().Exists(PopupStickersSystem::PopUpName)) {
    const Ref<Popup> popup = Service<Popups>().Get(PopupStickersSystem::PopUpName);
    if (_stickerQueueHolder->InScriptedPhase() && _stickerQueueHolder->AmountOfUnopenedStickers() > 0) {
      popup->GetComponent<PopupStickersSystem>()->DisplayNextUnopenedPack();
    }
    // It shows over the book, whatever the popup queue holds back outside the town.
    popup->Show();
  }
}

// Leaves the book for the toys' sidebar and brings the prize toy into view there.
void FakePopupStickers::GoToToy() {
  _tryMiniGameButton->onClick.UnsubscribeAll(this);
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->UnloadBookScene();
  // The sidebar may be switched off while the book is open, so inactive objects are searched too.
  const Ref<ToysSidebar> sidebar = Scenes::FindComponent<ToysSidebar>(Inactive::Include);
  if (sidebar) {
    sidebar->Show();
    sidebar->FocusToy(Preferences::GetString(ToysIdKey), 1.2f);
  }
  _tryMiniGame->SetActive(false);
  RestoreSwipeDetection();
}

// Leads to the dressing room, where clothes just won are waiting. Without the fade or the room's
// scene the popup only closes and the player stays in the book.
void FakePopupStickers::GoToDressingRoom() {
  _tryMiniGameButton->onClick.UnsubscribeAll(this);
  const Ref<FadeToBlack> fade = FadeToBlack::Instance;
  if (fade && Scenes::Exists(DressingRoomScene::DressingRoomSceneName)) {
    // The book goes only once the room is there behind the fade, so the town never shows in between.
    fade->LoadSceneWithFade(std::string(DressingRoomScene::DressingRoomSceneName), {}, [] {
      // The scene is unloaded directly here and not through UnloadBookScene, so the closing state
      // has to be set by hand to stop slides, fades and drags.
      if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetClosing();
      if (const Ref<Scene> book = Scenes::Find(BookInteractManager::BookSceneName)) Scenes::UnloadAsync(book);
    });
  }
  _tryMiniGame->SetActive(false);
  RestoreSwipeDetection();
}

void FakePopupStickers::UnwireCloseButtons() {
  for (const auto& button :
       {_closeButton_BuySticker, _closeButton_BuyAlbum, _closeButton_TryMinigame, _closeButton_CompleteThisPage}) {
    button->onClick.UnsubscribeAll(this);
  }
}

// The common end of all four popups: the top card can be dragged again from its rest, the close
// buttons are unwired, and swipes come back. PopupEnabled has to be cleared here, or
// BookInteractManager::HandleBackButton would go on ignoring the back button.
void FakePopupStickers::RestoreSwipeDetection() {
  if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance()) {
    deck->ToggleTopCardDraggable(true);
    deck->ResetStickersLocation();
  }
  UnwireCloseButtons();
  PopupEnabled = false;
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(true);
}

// Hides all four without asking which one is open, as only one can be. With none open the press is
// left to the others.
void FakePopupStickers::HandleBackButton() {
  if (!PopupEnabled) return;
  _buyStickers->SetActive(false);
  _buyAlbum->SetActive(false);
  _tryMiniGame->SetActive(false);
  _completeThisPage->SetActive(false);
  RestoreSwipeDetection();
}

// The deck and its stickers.

void Sticker::Describe(TypeBuilder<Sticker>& type) {
  type.Base<Behaviour>()
      .Field("Image", &Sticker::Image, FromSelf | Required)
      .Field("stickerCardsAnalytics", &Sticker::stickerCardsAnalytics)
      .Field("_colliderSize", &Sticker::_colliderSize)
      .Field("_colliderOffset", &Sticker::_colliderOffset)
      .Property("StickerID", [](const Sticker& self) { return self.StickerID; })
      .Property("IsDraggable", [](const Sticker& self) { return self.IsDraggable; });
}

// Each drag step asks again, so a drag stops having effect once the scene starts closing or the
// sticker is locked by a popup or a celebration.
bool Sticker::CanMove() const {
  const Ref<BookInteractManager> book = BookInteractManager::Instance();
  return (!book || !book->Closing()) && IsDraggable;
}

void Sticker::SetParameters(bool isDraggable, StickerType rarity, Ref<Picture> sprite, int stickerId, int page,
                            int position, int bookNumber) {
  IsDraggable = isDraggable;
  StickerRarityValue = rarity;
  Image->SetPicture(sprite);
  StickerID = stickerId;
  Page = page;
  Position = position;
  Book = bookNumber;
}

// Lifting a sticker brings up its page: from the shelf, or from another book, the right book is
// opened, then its paper is set. The fade isn't awaited, so the drag goes on while the book opens.
void Sticker::OnBeginDrag(PointerEvent&) {
  if (!CanMove()) return;
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) {
    const std::string id = std::to_string(Book);
    // IsBookOpened is true on the shelf, so this reads as: on the shelf, or in a book that isn't
    // the sticker's.
    if (book->IsBookOpened || book->Books()[book->CurrentBook()].BookId != id) book->Fade(true, true, id);
    book->MoveToCardPage(Page, id);
  }
  // The rest is taken at the first drag only. Taken again at a later one, it could be a point
  // where the sticker was still on its way.
  if (!_restKnown) {
    _transformPosition = GetTransform().Position();
    _restKnown = true;
  }
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) pages->SetFade(true, Page, StickerID);
}

// Moves the sticker with the finger in world space and keeps its own depth.
void Sticker::OnDrag(PointerEvent& event) {
  if (!CanMove()) return;
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  const Ref<Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const Vec3 point = canvas->ScreenToWorld(event.position);
  // Above its rest the sticker runs a little ahead of the finger, by at most two of the interface's units.
  const float unit = std::max(GetTransform().LossyScale().y, 1e-6f);
  const float lift = Clamp((point.y - _transformPosition.y) / unit, 0.0f, FingerMaxClampDeviation) * unit;
  GetTransform().SetPosition(Vec3(point.x, point.y + lift, GetTransform().Position().z));
}

// A sticker dropped on its place is saved and made transparent by SetStickerPlaced, so its return
// to the rest isn't seen. One dropped elsewhere goes back to the deck the same way.
void Sticker::OnEndDrag(PointerEvent&) {
  if (!CanMove()) return;
  SetStickerPlaced(CheckSocket());
  if (_restKnown) GetTransform().SetPosition(_transformPosition);
}

// Finds the place under the sticker, or null if it may not be dropped here. The sticker's own book
// must be open at the right paper; on the shelf nothing can be placed.
Ref<StickerSocket> Sticker::CheckSocket() const {
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) {
    if (book->IsBookOpened) return nullptr;
    const BookList& open = book->Books()[book->CurrentBook()];
    if (!open.BookController || open.BookController->CurrentPaper() != BookController::PaperOfPage(Page))
      return nullptr;
    if (open.BookId != std::to_string(Book)) return nullptr;
  }
  const Vec2 at = Vec2(GetTransform().Position()) + _colliderOffset;
  for (const Ref<Collider>& collider : Physics::OverlapBox(at, _colliderSize, 0)) {
    const Ref<StickerSocket> socket = collider->GetComponent<StickerSocket>();
    // Places of other stickers in the box are passed over, so a near miss that touches a neighbour
    // still counts. A place on a paper that isn't showing doesn't.
    if (socket && socket->StickerID == StickerID && socket->GetGameObject().ActiveInHierarchy()) return socket;
  }
  return nullptr;
}

// Ends the drag's highlight in either case, then records the placement if there is a place. The
// card leaves the deck last, after everything that needs the sticker's values.
void Sticker::SetStickerPlaced(Ref<StickerSocket> socket) {
  const Ref<StickerSocketManager> pages = StickerSocketManager::Instance();
  if (pages) pages->SetFade(false, Page, StickerID);
  if (!socket) return;
  socket->SetStickerSocketToFound();
  socket->StartFuelAnimation();
  Image->SetColor(Color(1, 1, 1, 0));
  StickerJsonInfo record;
  const StickerInfo* info = pages ? pages->Holder()->GetStickerById(std::to_string(StickerID)) : nullptr;
  // The catalogue's rarity goes into the record; the sticker's own is used only if the catalogue
  // doesn't know the id.
  record.stickerType = info ? info->stickerType : StickerRarityValue;
  record.bookId = std::to_string(Book);
  record.page = Page;
  record.position = Position;
  record.shown = record.placed = true;
  Saves().SaveStickerInfo(record, record.bookId);
  // A placed sticker is on disk at once: a kill before the next pause must not take it out of the book again.
  Saves().WriteGameData();
  if (pages) pages->CallOnBookSocketedSticker(record.bookId);
  if (const auto sounds = BookSceneSoundsManager::Instance()) sounds->PlayPlaceStickerSound();
  if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) {
    analytics->SendStickerPlacedEvent(record.Id(), Book);
  }
  if (stickerCardsAnalytics) {
    stickerCardsAnalytics->SendEvent(record.stickerType, "Unknown",
                                     Framework::Core::StickerCardAnalyticsEventHelper::State::Placed, record.Id());
  }
  if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance()) deck->RemoveFirstCard();
}

void StickerCard::Describe(TypeBuilder<StickerCard>& type) {
  type.Base<Behaviour>()
      .Field("_cardImage", &StickerCard::_cardImage, FromSelf | Required)
      .Field("_stickerSpritesHolder", &StickerCard::_stickerSpritesHolder, Required)
      .Field("_sticker", &StickerCard::_sticker, FromChildren | Required);
}

void StickerCard::SetCardRarityBySticker(const Sticker& sticker) {
  _cardImage->SetPicture(_stickerSpritesHolder->GetCardSpriteByStickerRarity(sticker.StickerRarityValue));
}

void StickerCardHoldManager::Describe(TypeBuilder<StickerCardHoldManager>& type) {
  type.Base<Behaviour>()
      .Field("StickerCard", &StickerCardHoldManager::StickerCard, Required)
      .Field("CardPosition1", &StickerCardHoldManager::CardPosition1, Required)
      .Field("CardPosition2", &StickerCardHoldManager::CardPosition2, Required)
      .Field("CardPosition3", &StickerCardHoldManager::CardPosition3, Required)
      .Field("CardIconPos", &StickerCardHoldManager::CardIconPos, Required)
      .Field("CardDisappearPos", &StickerCardHoldManager::CardDisappearPos, Required)
      .Field("StickerPacksHolder", &StickerCardHoldManager::StickerPacksHolder, Required)
      .Field("_countIconImage", &StickerCardHoldManager::_countIconImage, Required)
      .Field("_textCount", &StickerCardHoldManager::_textCount, Required)
      .Field("IsBookActionNecessary", &StickerCardHoldManager::IsBookActionNecessary)
      .Property("CardCount", &StickerCardHoldManager::CardCount);
}

void StickerCardHoldManager::OnCreate() {
  if (!_instance) _instance = this;
  // Runs at creation, ahead of the first frame on which the deck is filled from the same save.
  JsonStickersTypeFixer(Saves(), *StickerPacksHolder).FixStickersJsonType();
}

void StickerCardHoldManager::OnFirstFrame() { GetUnopenedStickersList(); }

// The value is set to false and then to true, so it goes through a change even if it was true
// before.
void StickerCardHoldManager::OnDestroy() {
  if (IsBookActionNecessary) {
    IsBookActionNecessary->SetValue(false);
    IsBookActionNecessary->SetValue(true);
  }
  // Card moves still running hold callbacks that use this manager, so they are stopped with it.
  for (const Ref<Transform>& card : _tweenTarget) Tweens::Kill(card);
}

bool StickerCardHoldManager::IsStickerInList(const StickerJsonInfo& sticker) const {
  const std::string id = sticker.Id();
  return std::any_of(_activeStickerList.begin(), _activeStickerList.end(),
                     [&](const Ref<Sticker>& s) { return s && std::to_string(s->StickerID) == id; });
}

bool StickerCardHoldManager::CheckStickerById(int id) const {
  return std::any_of(_activeStickerList.begin(), _activeStickerList.end(),
                     [id](const Ref<Sticker>& s) { return s && s->StickerID == id; });
}

// Adds a card for each saved sticker that is shown but not placed and isn't in the deck yet, so
// repeated calls add only what is new. Stickers missing from the catalogue get no card. Cards
// start locked; MoveCard frees one when it reaches the top.
void StickerCardHoldManager::GetUnopenedStickersList() {
  for (const StickerJsonInfo& saved : Saves().LoadStickerInfo()) {
    if (!saved.shown || saved.placed || IsStickerInList(saved)) continue;
    const StickerInfo* info = StickerPacksHolder->GetStickerById(saved.Id());
    if (!info) continue;
    AddStickerCard(false, info->stickerType, info->image, info->NumericId(), saved.page, saved.position,
                   ToNumber(info->bookId));
  }
  UpdateStickerIconCounter();
}

// Puts a new card at the back of the deck, under the first position, and lists its sticker.
// ArrangeCards later takes it forward.
void StickerCardHoldManager::AddStickerCard(bool isDraggable, StickerType rarity, Ref<Picture> stickerSprite, int id,
                                            int page, int position, int bookNumber) {
  const Ref<Game::StickerCard> card = Instantiate(*StickerCard, CardPosition1.Get());
  const Ref<Sticker> sticker = card->GetSticker();
  _activeStickerList.push_back(sticker);
  sticker->SetParameters(isDraggable, rarity, stickerSprite, id, page, position, bookNumber);
  card->SetCardRarityBySticker(*sticker);
  Transform& transform = card->GetTransform();
  // The count includes the new card, so the first one there stays visible and those behind it are
  // hidden until showFirst reaches them.
  if (CardPosition1->ChildCount() > 1) card->GetGameObject().SetActive(false);
  transform.SetAsLastSibling();
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalScale(1.0f);
  transform.SetLocalEulerAngles(Vec3(0));
}

// The top card is the one under the third position, the only one that can be dragged. Null while
// that position is empty.
Ref<Sticker> StickerCardHoldManager::TopSticker() const {
  if (CardPosition3->ChildCount() == 0) return nullptr;
  const Ref<Game::StickerCard> card = CardPosition3->Child(0).GetComponent<Game::StickerCard>();
  return card ? card->GetSticker() : nullptr;
}

// The card changes parent at once and only its picture travels, so the positions' child counts are
// right from the start of the move. It is listed in _tweenTarget until it arrives, which holds
// ArrangeCards back.
void StickerCardHoldManager::MoveCard(Transform& card, Transform& to, float seconds, bool makeDraggable) {
  card.SetParent(to, true);
  _tweenTarget.push_back(&card);
  Ref<Transform> moving = &card;
  Tweens::Move(card, to.Position(), seconds).OnComplete(this, [this, moving, makeDraggable] {
    std::erase(_tweenTarget, moving);
    if (!moving) return;
    if (makeDraggable) {
      // The counter rides on the top card from here on. RemoveFirstCard takes it off again before
      // that card is destroyed.
      _countIconImage->GetTransform().SetParent(*moving, true);
      if (const Ref<Game::StickerCard> card = moving->GetComponent<Game::StickerCard>()) {
        card->GetSticker()->IsDraggable = true;
      }
    }
  });
}

// Makes at most one move per call and none while a card is travelling. With three cards waiting,
// one goes to the top, the next call takes one to the middle, and the third stays. Once the top
// card is placed, the middle one moves up, and a later call fills the middle again.
void StickerCardHoldManager::ArrangeCards() {
  if (!_tweenTarget.empty()) return;
  const int c1 = CardPosition1->ChildCount(), c2 = CardPosition2->ChildCount(), c3 = CardPosition3->ChildCount();
  const auto showFirst = [this] {
    if (CardPosition1->ChildCount() > 0) CardPosition1->Child(0).GetGameObject().SetActive(true);
  };
  if (c1 > 0 && c3 > 0 && c2 == 0) {
    // A move changes the first position's children, so showFirst runs after it and shows the card
    // that is now in front.
    MoveCard(CardPosition1->Child(0), *CardPosition2, 0.5f, false);
    showFirst();
  } else if (c1 > 0 && c3 == 0 && c2 == 0) {
    MoveCard(CardPosition1->Child(0), *CardPosition3, 0.7f, true);
    showFirst();
  } else if (c3 == 0 && c2 == 1) {
    MoveCard(CardPosition2->Child(0), *CardPosition3, 0.5f, true);
  }
}

// Takes the placed card out of the deck. Its new parent empties the third position at once, so the
// next card can come up while this one is still on its way out.
void StickerCardHoldManager::RemoveFirstCard() {
  if (CardPosition3->ChildCount() == 0) return;
  Transform& card = CardPosition3->Child(0);
  // The counter is a child of the card by now and would be destroyed with it.
  _countIconImage->GetTransform().SetParent(*CardIconPos, false);
  _countIconImage->GetTransform().SetLocalPosition(Vec3(0));
  if (const Ref<Game::StickerCard> top = card.GetComponent<Game::StickerCard>()) {
    std::erase(_activeStickerList, top->GetSticker());
  }
  card.SetParent(*CardDisappearPos, true);
  Ref<GameObject> gone = &card.GetGameObject();
  // The card is destroyed only after its move, and tested first, since it may have gone with the
  // scene by then.
  Tweens::Move(card, CardDisappearPos->Position(), 2).OnComplete(this, [gone] {
    if (gone) Destroy(*gone);
  });
  UpdateStickerIconCounter();
}

// The number is the size of the sticker list, which covers the cards in all three positions. At
// zero the counter is hidden and its text left as it was.
void StickerCardHoldManager::UpdateStickerIconCounter() {
  const int cards = static_cast<int>(_activeStickerList.size());
  _countIconImage->SetActive(cards > 0);
  if (cards > 0) _textCount->SetText(std::to_string(cards));
}

// Lifts the card of the first listed sticker by 20 and sets it down again, 0.2 each way. The tween
// acts on the sticker's parent, so card and sticker hop together.
void StickerCardHoldManager::DoFindAnimationInDeck() {
  if (_activeStickerList.empty() || !_activeStickerList.front()) return;
  Transform& card = *_activeStickerList.front()->GetTransform().Parent();
  Sequence(card).Append(Tweens::LocalMove(card, Vec3(0, 20, 0), 0.2f)).Append(Tweens::LocalMove(card, Vec3(0), 0.2f));
}

// Affects the top card alone; the others can't have been dragged.
void StickerCardHoldManager::ResetStickersLocation() {
  if (const Ref<Sticker> top = TopSticker()) top->ResetPosition();
}

// Has no effect while no card is on top. A card that arrives later is made draggable by MoveCard,
// whatever was asked for here before.
void StickerCardHoldManager::ToggleTopCardDraggable(bool isDraggable) {
  if (const Ref<Sticker> top = TopSticker()) top->IsDraggable = isDraggable;
}

}  // namespace Game
