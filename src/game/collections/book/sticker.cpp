#include "game/collections/book/sticker.h"

#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/save/save_manager.h"
#include "game/collections/book/book_controller.h"
#include "game/collections/book/book_helpers.h"
#include "game/collections/book/book_interact_manager.h"
#include "game/collections/book/book_scene_sounds_manager.h"
#include "game/collections/book/sticker_card_hold_manager.h"
#include "game/collections/book/sticker_socket.h"
#include "game/collections/book/sticker_socket_manager.h"
#include "game/minigames/fuel_animation.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using namespace BookHelpers;

REGISTER_TYPE(Sticker, "Sticker");

void Sticker::Describe(TypeBuilder<Sticker>& type) {
  type.Base<Behaviour>()
      .Field("Image", &Sticker::Image, FromSelf | Required)
      .Field("stickerCardsAnalytics", &Sticker::stickerCardsAnalytics)
      .Field("_layerMask", &Sticker::_layerMask)
      .Field("_colliderSize", &Sticker::_colliderSize)
      .Field("_colliderOffset", &Sticker::_colliderOffset)
      .Property("StickerID", [](const Sticker& self) { return self.StickerID; })
      .Property("IsDraggable", [](const Sticker& self) { return self.IsDraggable; });
}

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

void Sticker::OnBeginDrag(PointerEvent&) {
  if (!CanMove()) return;
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) {
    const std::string id = std::to_string(Book);
    if (book->IsBookOpened || book->Books()[book->CurrentBook()].BookId != id) book->Fade(true, true, id);
    book->MoveToCardPage(Page, id);
  }
  if (!_restKnown) {
    _transformPosition = GetTransform().Position();
    _restKnown = true;
  }
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) pages->SetFade(true, Page, StickerID);
}

void Sticker::OnDrag(PointerEvent& event) {
  if (!CanMove()) return;
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  const Ref<Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const Vec3 point = canvas->ScreenToWorld(event.position);
  // Above its rest the sticker runs a little ahead of the finger, by at most two of the interface's units. Measured in
  // the world's units, two of them would put it a third of the screen above the finger, out of the place that the
  // finger, and the tutorial's hand before it, is on when it lets go: the sticker would never stick there.
  const float unit = std::max(GetTransform().LossyScale().y, 1e-6f);
  const float lift = Clamp((point.y - _transformPosition.y) / unit, 0.0f, FingerMaxClampDeviation) * unit;
  GetTransform().SetPosition(Vec3(point.x, point.y + lift, GetTransform().Position().z));
}

void Sticker::OnEndDrag(PointerEvent&) {
  if (!CanMove()) return;
  SetStickerPlaced(CheckSocket());
  if (_restKnown) GetTransform().SetPosition(_transformPosition);
}

Ref<StickerSocket> Sticker::CheckSocket() const {
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) {
    const BookList& open = book->Books()[book->CurrentBook()];
    if (!open.BookController || open.BookController->CurrentPaper() != BookController::PaperOfPage(Page))
      return nullptr;
  }
  // Places out of sight, on another paper, another book or behind the shelf, are switched off and found by no overlap.
  const Vec2 at = Vec2(GetTransform().Position()) + _colliderOffset;
  for (const Ref<Collider>& collider : Physics::OverlapBox(at, _colliderSize, 0, ContactFilter(_layerMask))) {
    const Ref<StickerSocket> socket = collider->GetComponent<StickerSocket>();
    if (socket && socket->StickerID == StickerID) return socket;
  }
  return nullptr;
}

void Sticker::SetStickerPlaced(Ref<StickerSocket> socket) {
  const Ref<StickerSocketManager> pages = StickerSocketManager::Instance();
  if (pages) pages->SetFade(false, Page, StickerID);
  if (!socket) return;
  socket->SetStickerSocketToFound();
  socket->StartFuelAnimation();
  Image->SetColor(Color(1, 1, 1, 0));
  StickerJsonInfo record;
  const StickerInfo* info = pages ? pages->Holder()->GetStickerById(std::to_string(StickerID)) : nullptr;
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

}  // namespace Game
