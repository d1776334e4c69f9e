#include "game/collections/stickers/popup_stickers_system.h"

#include "engine/ui/popup.h"
#include "game/collections/book/book_interact_manager.h"
#include "game/collections/book/sticker_socket_manager.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/fortune_wheel_stickers_with_buttons_screen.h"
#include "game/ui/widgets/button_feedback.h"

namespace Game {

using namespace Engine;
using ScreenTypes = FortuneWheelBaseScreen::ScreenTypes;

REGISTER_TYPE(PopupStickersSystem, "PopupStickersSystem");

void PopupStickersSystem::Describe(TypeBuilder<PopupStickersSystem>& type) {
  type.Base<PopupBase>()
      .Field("_stickerPacksHolder", &PopupStickersSystem::_stickerPacksHolder, Required)
      .Field("_fortuneWheel", &PopupStickersSystem::_fortuneWheel, Required)
      .Field("_fortuneWheelStick", &PopupStickersSystem::_fortuneWheelStick, Required)
      .Field("_fortuneWheelScreensHandler", &PopupStickersSystem::_fortuneWheelScreensHandler, Required)
      .Field("_stickerQueueHolder", &PopupStickersSystem::_stickerQueueHolder, Required)
      .Field("_closedButton", &PopupStickersSystem::_closedButton, Required)
      .Field("IsBookActionNecessary", &PopupStickersSystem::IsBookActionNecessary)
      .Field("_showMainScreenAtStart", &PopupStickersSystem::_showMainScreenAtStart)
      .Method("CloseButton_OnClick", &PopupStickersSystem::CloseButton_OnClick)
      .Method("DisplayNextUnopenedPack", &PopupStickersSystem::DisplayNextUnopenedPack);
}

void PopupStickersSystem::OnCreate() {
  // Another wheel popup still there may be spinning, or hold the pack of its spin.
  const bool alone = !_instance;
  _replaced = _instance;
  _instance = this;
  PopupBase::OnCreate();
  // A new popup's pointer holds no pack: a spin still noted as unopened lost its pack with the popup or the game.
  if (alone) _fortuneWheel->RefundUnopenedSpin();
}

void PopupStickersSystem::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  // The book under the popup holds still until the popup is closed.
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(false);
  _closedButton->OnButtonFinishedAnimation.Subscribe(this, &PopupStickersSystem::CloseButton_OnClick);
  _fortuneWheel->OnStartedQuickSpinAnimation.Subscribe(this, &PopupStickersSystem::QuickSpinStarted);
  _fortuneWheel->OnFinishedQuickSpinAnimation.Subscribe(this, &PopupStickersSystem::QuickSpinEnded);
  if (_showMainScreenAtStart) _fortuneWheelScreensHandler->ShowScreen(ScreenTypes::Main);
}

void PopupStickersSystem::OnDestroy() {
  // A repeat that the popup queue drops goes while the wheel it repeats lives on: that one's pointer and screens find
  // their wheel through `Instance`.
  if (_instance.Get() == this) _instance = _replaced;
  PopupBase::OnDestroy();
  if (_fortuneWheel) {
    _fortuneWheel->StopQuickSpinAnimation();
    _fortuneWheel->StopWheelIdleAnimation();
  }
}

void PopupStickersSystem::QuickSpinEnded() {
  if (const Ref<StickerPack> pack = _fortuneWheelStick->LastHitStickerPack()) OnStickerPackedRecived.Raise(*pack);
  EnableCloseButton();
}

void PopupStickersSystem::DisplayNextUnopenedPack() {
  _showMainScreenAtStart = false;
  _fortuneWheelScreensHandler->ShowScreen(ScreenTypes::Reward);
}

void PopupStickersSystem::DisableCloseButton() { _closedButton->GetGameObject().SetActive(false); }

void PopupStickersSystem::EnableCloseButton() { _closedButton->GetGameObject().SetActive(true); }

void PopupStickersSystem::Hide() {
  if (const Ref<Engine::Popup> popup = GetPopup(); popup && !popup->IsClosing()) popup->Hide();
}

void PopupStickersSystem::CloseButton_OnClick() {
  _fortuneWheel->StopWheelIdleAnimation();
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(true);
  Hide();
}

void PopupStickersSystem::HandleBackButton() {
  // Back mustn't lose a spin that has been paid for, nor a pack that only the pointer or the cards hold.
  if (_fortuneWheel->IsQuickSpinning()) return;
  const Ref<FortuneWheelBaseScreen> screen = _fortuneWheelScreensHandler->CurrentlyShownScreen();
  if (screen && screen->GetGameObject().ActiveInHierarchy()) {
    if (screen->Type() == ScreenTypes::Reward) return;
    if (const auto opened = screen.As<FortuneWheelStickersWithButtonsScreen>(); opened && !opened->CanLeave()) return;
  }
  if (_fortuneWheelStick->LastHitStickerPack() && !(screen && screen->Type() == ScreenTypes::StickersWithButtons)) {
    return;
  }
  CloseButton_OnClick();
}

void PopupStickersSystem::PacksChanged(const std::string& bookId) {
  OnPackOpened.Raise(bookId);
  // Opened over the book, the pack's stickers join its deck at once, and those the first pack sticks for free are in
  // their places, not only the next time the book opens.
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) {
    pages->UpdateStickerSockets(bookId);
    pages->TryUpdateUiElements(bookId);
  }
  if (IsBookActionNecessary) {
    IsBookActionNecessary->SetValue(false);
    IsBookActionNecessary->SetValue(true);
  }
}

}  // namespace Game
