/*
 * Runs the four small popups of the book, one at a time. OpenBookPopups clears the wiring of an
 * earlier opening, wires the buttons for the kind asked for and shows its object. Each way out
 * hides that object and calls RestoreSwipeDetection, which unwires the close buttons, clears
 * PopupEnabled and lets the book move again. Buying a sticker relies on what the opening left
 * behind: the sticker, its socket and the price in the text.
 */
#include "game/collections/book/fake_popup_stickers.h"

#include "engine/platform/preferences.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/save/save_manager.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/collections/book/book_helpers.h"
#include "game/collections/book/book_interact_manager.h"
#include "game/collections/book/book_scene_sounds_manager.h"
#include "game/collections/book/sticker.h"
#include "game/collections/book/sticker_card_hold_manager.h"
#include "game/collections/book/sticker_socket.h"
#include "game/collections/book/sticker_socket_manager.h"
#include "game/collections/dressing_room.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/minigames/fuel_animation.h"
#include "game/stations/toys/toys_sidebar.h"
#include "game/stations/toys/toys_sidebar_buttons_data.h"
#include "game/ui/widgets/dim_tap.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::FadeToBlack;
using namespace BookHelpers;

REGISTER_TYPE(FakePopupStickers, "FakePopupStickers");

// The two fields not marked Required, _dim_BuySticker and currencyChangedAnalytics, are tested
// wherever they are used; the others are used without a test.
void FakePopupStickers::Describe(TypeBuilder<FakePopupStickers>& type) {
  type.Base<Behaviour>()
      .Field("_buyStickers", &FakePopupStickers::_buyStickers, Required)
      .Field("_textBuyStickers", &FakePopupStickers::_textBuyStickers, Required)
      .Field("_stickerIcon", &FakePopupStickers::_stickerIcon, Required)
      .Field("_buyStickerButton", &FakePopupStickers::_buyStickerButton, Required)
      .Field("_closeButton_BuySticker", &FakePopupStickers::_closeButton_BuySticker, Required)
      .Field("_dim_BuySticker", &FakePopupStickers::_dim_BuySticker)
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

void FakePopupStickers::OnCreate() {
  // An instance that is already set keeps its place, unlike in BookSceneSoundsManager, where the
  // latest one wins.
  if (!_instance) _instance = this;
  Framework::Core::BackButtonHandler::Handler().AddHandler(this, 1);
  // All four are switched off whatever state the scene was saved in: AnyShown goes by their active
  // state, so one left on would refuse every opening.
  _buyStickers->SetActive(false);
  _buyAlbum->SetActive(false);
  _tryMiniGame->SetActive(false);
  _completeThisPage->SetActive(false);
}

// Undoes the registration made in OnCreate, so that the back button doesn't reach a destroyed
// component.
void FakePopupStickers::OnDestroy() { Framework::Core::BackButtonHandler::Handler().RemoveHandler(this); }

bool FakePopupStickers::AnyShown() const {
  return _buyStickers->ActiveSelf() || _buyAlbum->ActiveSelf() || _tryMiniGame->ActiveSelf() ||
         _completeThisPage->ActiveSelf();
}

void FakePopupStickers::OpenBookPopups(BookPopups type, Ref<Picture> icon, int price,
                                       std::optional<StickerJsonInfo> currentSticker, Ref<StickerSocket> stickerSocket,
                                       Ref<GameObject> prizeTemplate, bool shouldShowButton, bool goToClothes) {
  // Refused before anything is touched, so the popup already open keeps its buttons and its
  // sticker.
  if (AnyShown()) return;
  // An offer needs all four parts: the sticker to save, the socket to fill, the icon to show and a
  // price other than 0. The other kinds ignore these arguments, so callers may leave them empty.
  if (type == BookPopups::BuyStickers && (!currentSticker || price == 0 || !icon || !stickerSocket)) return;
  if (type != BookPopups::BuyStickers && type != BookPopups::BuyAlbum && type != BookPopups::CompleteThisPage &&
      type != BookPopups::TryMiniGame) {
    throw std::out_of_range("type");
  }
  // Comes after the checks: a refused opening shows nothing that could be closed, so nothing would
  // turn the detectors on again.
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(false);
  // Every button is cleared, the prize's go button included, so that whatever an earlier opening wired acts no more.
  for (const auto& button : {_buyAlbumButton, _buyStickerButton, _completeThisPageButton, _tryMiniGameButton}) {
    button->onClick.UnsubscribeAll(this);
  }
  UnwireCloseButtons();
  PopupEnabled = true;
  if (type == BookPopups::BuyStickers) {
    // Kept for OnBuyStickerButton, which runs later, on the tap.
    _currentSticker = currentSticker;
    _currentStickerSocket = stickerSocket;
    _stickerIcon->SetPicture(icon);
    // The buy reads the price back from this text, so it must stay a bare number: 25 is shown as
    // "25" and 25 is charged.
    _textBuyStickers->SetText(std::to_string(price));
    _buyStickerButton->onClick.Subscribe(this, &FakePopupStickers::OnBuyStickerButton);
    // A small child taps beside the offer to be rid of it: the dim closes it too, by the X's own way, so nothing is
    // bought.
    WireClose(*_closeButton_BuySticker, _buyStickers, _dim_BuySticker);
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
    // With the button hidden, the popup can only be closed. When both flags are set, the dressing
    // room wins over the toy.
    _tryMiniGameButton->GetGameObject().SetActive(shouldShowButton);
    if (goToClothes) {
      _tryMiniGameButton->onClick.Subscribe(this, &FakePopupStickers::GoToDressingRoom);
    } else if (shouldShowButton) {
      _tryMiniGameButton->onClick.Subscribe(this, &FakePopupStickers::GoToToy);
    }
    WireClose(*_closeButton_TryMinigame, _tryMiniGame);
    _tryMiniGame->SetActive(true);
    // Only this kind freezes the deck's top card while it shows; RestoreSwipeDetection frees it
    // again, whichever kind closes.
    if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance()) {
      deck->ToggleTopCardDraggable(false);
      deck->ResetStickersLocation();
    }
    return;
  }
  // Only CompleteThisPage is left here, as the check at the top throws on unknown values and the
  // other kinds have returned.
  _completeThisPageButton->onClick.Subscribe(this, &FakePopupStickers::CompletePageButton_OnClick);
  WireClose(*_closeButton_CompleteThisPage, _completeThisPage);
  ReplaceChildren(*_parentObjectCompletePage, prizeTemplate);
  _completeThisPage->SetActive(true);
}

// Needs _currentSticker to be set. The button is wired only by an opening that has checked for
// one, and a direct call must keep to the same rule.
void FakePopupStickers::OnBuyStickerButton() {
  const int price = ToNumber(_textBuyStickers->GetText());
  // A balance equal to the price is enough: 30 stars buy a sticker for 30, while 29 bring up the
  // other popup. The offer then stays open and its button wired, so the player can try again.
  if (_currency->Value() < price) {
    Service<Popups>().Show("PopupNotEnoughStars");
    return;
  }
  // Unwired before the stars are taken, so a second tap can't pay twice.
  _buyStickerButton->onClick.UnsubscribeAll(this);
  // The stars are values and the sticker game data: the values wait until the sticker is on its way to the disk, so
  // that a kill between the two writes can't take the stars and leave the place empty.
  std::optional<Framework::ValuesSavedLast> gainsFirst(std::in_place);
  _currency->SetValue(_currency->Value() - price);
  StickerJsonInfo record = *_currentSticker;
  record.shown = record.placed = true;
  Saves().SaveStickerInfo(record, record.bookId);
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) {
    pages->CallOnBookSocketedSticker(record.bookId);
  }
  if (const auto sounds = BookSceneSoundsManager::Instance()) sounds->PlayPlaceStickerSound();
  if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) {
    analytics->SendStickerPlacedEvent(record.Id(), ToNumber(record.bookId));
  }
  // The socket may be gone by now. The sticker is already paid for and recorded, so only its look
  // on the page and the flight of the stars are left out.
  if (_currentStickerSocket) {
    _currentStickerSocket->SetStickerSocketToFound();
    _currentStickerSocket->StartFuelAnimation();
  }
  // Written only now, as a sticker from the deck is, once a page that it fills has noted its prize as owed.
  Saves().WriteGameData();
  // Ends the hold by hand, right after the game data is written; released any earlier, the stars
  // could reach the disk before the sticker.
  gainsFirst.reset();
  _buyStickers->SetActive(false);
  RestoreSwipeDetection();
  if (currencyChangedAnalytics) {
    using Currency = Framework::Core::CurrencyChangedAnalyticsEventHelper;
    // Spending is reported as a negative amount: a price of 25 goes out as -25.
    currencyChangedAnalytics->SendEvent(Currency::CurrencyType::Star, Currency::CurrencySpentSourceType::Sticker, "",
                                        "FakePopupStickers", -price);
  }
}

// The X and the dim share one closure, so both close in the same way. It holds its own reference
// to the popup, because it runs after this call has returned.
void FakePopupStickers::WireClose(Button& close, Ref<GameObject> popup, Ref<DimTap> dim) {
  const auto closeIt = [this, popup] {
    popup->SetActive(false);
    RestoreSwipeDetection();
  };
  close.onClick.Subscribe(this, closeIt);
  if (dim) dim->OnTapped.Subscribe(this, closeIt);
}

// Removes the prize that an earlier opening left under the parent and puts a copy of the new one
// there. Without a template the old prize still goes and no new one comes.
void FakePopupStickers::ReplaceChildren(Transform& parent, Ref<GameObject> prizeTemplate) {
  for (const Ref<Transform>& child : parent.Children()) Destroy(child->GetGameObject());
  if (!prizeTemplate) return;
  const Ref<GameObject> prize = Instantiate(*prizeTemplate, &parent);
  // The template may be kept switched off, so the copy is switched on by hand; the zero position
  // puts it at the parent's origin.
  prize->SetActive(true);
  prize->GetTransform().SetLocalPosition(Vec3(0));
}

void FakePopupStickers::BuyAlbumButton_OnClick() {
  // Unwired first, so that a second tap can't open the wheel's popup again.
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

// Does nothing when the stickers popup doesn't exist; the callers close their own popup in either
// case.
void FakePopupStickers::GoToFortuneWheel() {
  if (Service<Popups>().Exists(PopupStickersSystem::PopUpName)) {
    const Ref<Popup> popup = Service<Popups>().Get(PopupStickersSystem::PopUpName);
    // During the scripted phase a waiting pack is set up before the popup shows. With none
    // waiting, the popup shows as it is.
    if (_stickerQueueHolder->InScriptedPhase() && _stickerQueueHolder->AmountOfUnopenedStickers() > 0) {
      popup->GetComponent<PopupStickersSystem>()->DisplayNextUnopenedPack();
    }
    // It shows over the book, whatever the popup queue holds back outside the town.
    popup->Show();
  }
}

void FakePopupStickers::GoToToy() {
  _tryMiniGameButton->onClick.UnsubscribeAll(this);
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->UnloadBookScene();
  // The sidebar may be switched off, so the search takes in inactive objects. If there is none,
  // the book is still asked to unload and the popup still closes.
  const Ref<ToysSidebar> sidebar = Scenes::FindComponent<ToysSidebar>(Inactive::Include);
  if (sidebar) {
    sidebar->Show();
    // The popup isn't told which toy it stands for: the id is whatever was last stored under
    // ToysIdKey, so it has to be stored before the tap.
    sidebar->FocusToy(Preferences::GetString(ToysIdKey), 1);
  }
  _tryMiniGame->SetActive(false);
  RestoreSwipeDetection();
}

void FakePopupStickers::GoToDressingRoom() {
  _tryMiniGameButton->onClick.UnsubscribeAll(this);
  const Ref<FadeToBlack> fade = FadeToBlack::Instance;
  // Without the fade or the room's scene the book stays open and only the popup closes.
  if (fade && Scenes::Exists(DressingRoomScene::DressingRoomSceneName)) {
    // The book goes only once the room is there behind the fade, so the town never shows in between.
    fade->LoadSceneWithFade(std::string(DressingRoomScene::DressingRoomSceneName), {}, [] {
      // The unloading takes time, so the book is marked as closing first: from then on no sticker
      // in it can be dragged. The book is looked up when the callback runs, and the callback keeps
      // no reference to this popup.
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
  if (_dim_BuySticker) _dim_BuySticker->OnTapped.UnsubscribeAll(this);
}

// The common end of every popup. It hides nothing itself: the caller must switch its own object
// off, or AnyShown would keep refusing new openings.
void FakePopupStickers::RestoreSwipeDetection() {
  if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance()) {
    deck->ToggleTopCardDraggable(true);
    deck->ResetStickersLocation();
  }
  UnwireCloseButtons();
  PopupEnabled = false;
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(true);
}

void FakePopupStickers::HandleBackButton() {
  // HandlesBack is true even when nothing is open, so the press has to be ignored here.
  if (!PopupEnabled) return;
  // All four are switched off without asking which one is open. This is a plain close, so nothing
  // is bought and no button's action runs.
  _buyStickers->SetActive(false);
  _buyAlbum->SetActive(false);
  _tryMiniGame->SetActive(false);
  _completeThisPage->SetActive(false);
  RestoreSwipeDetection();
}

}  // namespace Game
