/*
 * Runs one place on a page, which blinks on request, shows its picture in full once found, and
 * answers clicks only until then. IsFound decides all of this, so a found place can't start
 * blinking again.
 */
#include "game/collections/book/sticker_socket.h"

#include "engine/tween/tweens.h"
#include "game/collections/book/fake_popup_stickers.h"
#include "game/collections/book/sticker_card_hold_manager.h"
#include "game/collections/book/sticker_socket_manager.h"
#include "game/minigames/fuel_animation.h"
#include "game/ui/widgets/ui_shine.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(StickerSocket, "StickerSocket");

void StickerSocket::Describe(TypeBuilder<StickerSocket>& type) {
  type.Base<Behaviour>()
      .Field("StickerID", &StickerSocket::StickerID)
      .Field("image", &StickerSocket::image, FromSelf | Required)
      .Field("shine", &StickerSocket::shine)
      .Field("outline", &StickerSocket::outline)
      .Field("_stickerPrice", &StickerSocket::_stickerPrice)
      .Property("IsFound", [](const StickerSocket& self) { return self.IsFound; });
}

void StickerSocket::SetStickerSocketToFound() {
  // Set before OnFound is raised, so that a listener asking the page's IsComplete counts this
  // place.
  IsFound = true;
  OnFound.Raise();
  StopImageFadeLoop();
  // A fade stopped midway leaves an alpha between 0 and 0.15, so full colour is set afterwards.
  image->SetColor(Color(1, 1, 1, 1));
}

void StickerSocket::StartFuelAnimation() {
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance())
    pages->StartFuelAnimation(GetTransform(), 5);
}

void StickerSocket::StartImageFadeLoop() {
  if (IsFound) return;
  if (outline) outline->SetEnabled(true);
  if (shine) shine->StartShineLoop(1);
  image->SetColor(Color(1, 1, 1, 0));
  Tweens::Fade(*image, FadeEndValue, FadeDuration).SetLoops(-1, LoopType::Yoyo);
}

void StickerSocket::StopImageFadeLoop() {
  // OnDestroy comes through here too, when the image may already be gone.
  if (!image) return;
  Tweens::Kill(image);
  if (outline) outline->SetEnabled(false);
  // A place that has its sticker keeps showing it.
  if (!IsFound) image->SetColor(Color(0, 0, 0, 0));
  if (shine) shine->StopShine();
}

void StickerSocket::OnPointerClick(PointerEvent&) {
  if (IsFound) return;
  // A sticker waiting in the deck isn't offered for sale; the deck's hop points the player to it.
  if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance();
      deck && deck->CheckStickerById(StickerID)) {
    return deck->DoFindAnimationInDeck();
  }
  const Ref<StickerSocketManager> pages = StickerSocketManager::Instance();
  const StickerInfo* info = pages ? pages->Holder()->GetStickerById(std::to_string(StickerID)) : nullptr;
  const Ref<FakePopupStickers> popups = FakePopupStickers::Instance();
  if (!info || !popups) return;
  StickerJsonInfo record;
  // Copies only the base part of the catalogue entry, so the fields that StickerJsonInfo adds keep
  // their defaults.
  static_cast<StickerInfoBase&>(record) = *info;
  popups->OpenBookPopups(FakePopupStickers::BookPopups::BuyStickers, info->image, _stickerPrice, record, this);
}

}  // namespace Game
