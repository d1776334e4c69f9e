/*
 * Connects the saved stickers with the places on the pages and with the deck. On the first frame,
 * placed records mark their places as found, then the progress of each book is raised and the deck
 * is filled. Later calls repeat parts of this for one book.
 */
#include "game/collections/book/sticker_socket_manager.h"

#include "framework/save/save_manager.h"
#include "game/collections/book/book_helpers.h"
#include "game/collections/book/sticker_card_hold_manager.h"
#include "game/collections/book/sticker_socket.h"
#include "game/collections/book/sticker_socket_set.h"
#include "game/collections/dressing_room.h"
#include "game/minigames/fuel_animation.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::SaveSystem::SaveManager;
using namespace BookHelpers;

REGISTER_TYPE(StickerSocketManager, "StickerSocketManager");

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

void StickerSocketManager::OnFirstFrame() {
  for (const StickerJsonInfo& saved : Saves().LoadStickerInfo()) {
    if (!saved.placed) continue;
    if (const Ref<StickerSocket> socket = FindSticker(saved.page, ToNumber(saved.Id())))
      socket->SetStickerSocketToFound();
  }
  // Books are numbered from 1, so a count of 2 reports "1" and "2". This follows the loop above so
  // that listeners find the restored places already marked.
  for (int book = 1; book <= CurrentBookCount; ++book) TryUpdateUiElements(std::to_string(book));
  for (const Ref<StickerSocketSet>& set : StickerSocketSetList) {
    if (set) set->AnalyticsSender = AnalyticsSender;
  }
}

void StickerSocketManager::StartFuelAnimation(Transform& starTransform, int amount) {
  if (_fuelAnimation) _fuelAnimation->StartAnimation(amount, 100, 100, &starTransform);
}

// Page and id must both match. Several sets may share a page number, as the search goes on to the
// next set when one lacks the id. Null means no such place, which callers here pass over.
Ref<StickerSocket> StickerSocketManager::FindSticker(int page, int stickerId) const {
  for (const Ref<StickerSocketSet>& set : StickerSocketSetList) {
    if (!set || set->Page != page) continue;
    for (const Ref<StickerSocket>& socket : set->StickerSocketList) {
      if (socket && socket->StickerID == stickerId) return socket;
    }
  }
  return nullptr;
}

void StickerSocketManager::SetFade(bool on, int page, int stickerId) {
  const Ref<StickerSocket> socket = FindSticker(page, stickerId);
  if (!socket) return;
  if (on) {
    // Has no effect on a found place, which returns from this call at once.
    socket->StartImageFadeLoop();
  } else {
    socket->StopImageFadeLoop();
  }
}

void StickerSocketManager::UpdateStickerSockets(const std::string& bookId) {
  const auto saved = Saves().LoadStickerInfo(bookId);
  if (!saved) return;
  for (const StickerJsonInfo& sticker : *saved) {
    if (!sticker.placed) continue;
    // Places already found are left out, because marking one again would raise OnFound a second
    // time.
    if (const Ref<StickerSocket> socket = FindSticker(sticker.page, ToNumber(sticker.Id()));
        socket && !socket->IsFound) {
      socket->SetStickerSocketToFound();
    }
  }
}

// Reports progress without the unlock check that CallOnBookSocketedSticker makes. The deck reads
// the saved stickers of all books here, not just this one, and skips those it already holds.
void StickerSocketManager::TryUpdateUiElements(const std::string& bookId) {
  OnBookSocketedSticker.Raise(bookId, StickerPacksHolder->GetPlacedStickerPercentage(bookId));
  if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance()) deck->GetUnopenedStickersList();
}

void StickerSocketManager::CallOnBookSocketedSticker(const std::string& bookId) {
  // Checked before the event is raised, so listeners run after whatever the check has changed.
  StickerPacksHolder->CheckPackForUnlock(bookId);
  OnBookSocketedSticker.Raise(bookId, StickerPacksHolder->GetPlacedStickerPercentage(bookId));
}

}  // namespace Game
