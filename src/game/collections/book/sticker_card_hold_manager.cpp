/*
 * Keeps the deck of stickers that still wait to be stuck. Saved records become cards under
 * CardPosition1, and on each frame ArrangeCards compares the child counts of the three positions
 * and starts at most one move towards CardPosition3, whose first child is the top card. The child
 * counts tell where cards are, while _activeStickerList tells how many there are, so
 * RemoveFirstCard has to update both.
 */
#include "game/collections/book/sticker_card_hold_manager.h"

#include "engine/tween/tweens.h"
#include "framework/save/save_manager.h"
#include "game/collections/book/book_helpers.h"
#include "game/collections/book/sticker.h"
#include "game/collections/book/sticker_card.h"

namespace Game {

using namespace Engine;
using namespace BookHelpers;

REGISTER_TYPE(StickerCardHoldManager, "StickerCardHoldManager");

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
  // Done at creation, because GetUnopenedStickersList reads the saved stickers from the first
  // frame on.
  JsonStickersTypeFixer(Saves(), *StickerPacksHolder).FixStickersJsonType();
}

void StickerCardHoldManager::OnFirstFrame() { GetUnopenedStickersList(); }

void StickerCardHoldManager::OnDestroy() {
  if (IsBookActionNecessary) {
    // Passing through false makes the next line a change of value even if it was true already.
    IsBookActionNecessary->SetValue(false);
    IsBookActionNecessary->SetValue(true);
  }
  for (const Ref<Transform>& card : _tweenTarget) Tweens::Kill(card);
}

bool StickerCardHoldManager::IsStickerInList(const StickerJsonInfo& sticker) const {
  // Ids are compared as text, so 101 matches "101" but not "0101".
  const std::string id = sticker.Id();
  return std::any_of(_activeStickerList.begin(), _activeStickerList.end(),
                     [&](const Ref<Sticker>& s) { return s && std::to_string(s->StickerID) == id; });
}

bool StickerCardHoldManager::CheckStickerById(int id) const {
  return std::any_of(_activeStickerList.begin(), _activeStickerList.end(),
                     [id](const Ref<Sticker>& s) { return s && s->StickerID == id; });
}

void StickerCardHoldManager::GetUnopenedStickersList() {
  for (const StickerJsonInfo& saved : Saves().LoadStickerInfo()) {
    // A card is made only for a sticker that was shown and isn't placed. The list test lets this
    // method run again and again without giving a sticker in the deck a second card.
    if (!saved.shown || saved.placed || IsStickerInList(saved)) continue;
    const StickerInfo* info = StickerPacksHolder->GetStickerById(saved.Id());
    // An id the catalogue can't find gets no card, and its saved record stays as it is.
    if (!info) continue;
    AddStickerCard(false, info->stickerType, info->image, info->NumericId(), saved.page, saved.position,
                   ToNumber(info->bookId));
  }
  UpdateStickerIconCounter();
}

// The counter isn't refreshed here, so a caller does that with UpdateStickerIconCounter after its
// last card.
void StickerCardHoldManager::AddStickerCard(bool isDraggable, StickerType rarity, Ref<Picture> stickerSprite, int id,
                                            int page, int position, int bookNumber) {
  const Ref<Game::StickerCard> card = Instantiate(*StickerCard, CardPosition1.Get());
  const Ref<Sticker> sticker = card->GetSticker();
  _activeStickerList.push_back(sticker);
  sticker->SetParameters(isDraggable, rarity, stickerSprite, id, page, position, bookNumber);
  // The rarity is read from the sticker, so SetParameters has to come first.
  card->SetCardRarityBySticker(*sticker);
  Transform& transform = card->GetTransform();
  // The new card is counted already: more than one child means another card waits in front, and
  // this one stays hidden until showFirst in ArrangeCards turns it on.
  if (CardPosition1->ChildCount() > 1) card->GetGameObject().SetActive(false);
  // ArrangeCards takes Child(0), so joining at the end lets cards leave in the order they came.
  transform.SetAsLastSibling();
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalScale(1.0f);
  transform.SetLocalEulerAngles(Vec3(0));
}

// The result may still be in flight, since MoveCard changes the parent before the tween starts.
Ref<Sticker> StickerCardHoldManager::TopSticker() const {
  if (CardPosition3->ChildCount() == 0) return nullptr;
  const Ref<Game::StickerCard> card = CardPosition3->Child(0).GetComponent<Game::StickerCard>();
  return card ? card->GetSticker() : nullptr;
}

// With makeDraggable, the card takes the counter icon along and frees its sticker for dragging
// only when it lands.
void StickerCardHoldManager::MoveCard(Transform& card, Transform& to, float seconds, bool makeDraggable) {
  card.SetParent(to, true);
  _tweenTarget.push_back(&card);
  Ref<Transform> moving = &card;
  Tweens::Move(card, to.Position(), seconds).OnComplete(this, [this, moving, makeDraggable] {
    std::erase(_tweenTarget, moving);
    if (!moving) return;
    if (makeDraggable) {
      _countIconImage->GetTransform().SetParent(*moving, true);
      if (const Ref<Game::StickerCard> card = moving->GetComponent<Game::StickerCard>()) {
        card->GetSticker()->IsDraggable = true;
      }
    }
  });
}

// With three cards waiting, the first flies straight to CardPosition3 in 0.7 seconds, the second
// starts for CardPosition2 a frame later, and the third stays. When RemoveFirstCard empties
// CardPosition3, the second moves up, and a frame later the third follows to CardPosition2.
void StickerCardHoldManager::ArrangeCards() {
  // A card is under its new position from the start of its flight, so the next one starts the next frame.
  const int c1 = CardPosition1->ChildCount(), c2 = CardPosition2->ChildCount(), c3 = CardPosition3->ChildCount();
  const auto showFirst = [this] {
    if (CardPosition1->ChildCount() > 0) CardPosition1->Child(0).GetGameObject().SetActive(true);
  };
  if (c1 > 0 && c3 > 0 && c2 == 0) {
    MoveCard(CardPosition1->Child(0), *CardPosition2, 0.5f, false);
    showFirst();
  } else if (c1 > 0 && c3 == 0 && c2 == 0) {
    MoveCard(CardPosition1->Child(0), *CardPosition3, 0.7f, true);
    showFirst();
  } else if (c3 == 0 && c2 == 1) {
    MoveCard(CardPosition2->Child(0), *CardPosition3, 0.5f, true);
  }
}

void StickerCardHoldManager::RemoveFirstCard() {
  if (CardPosition3->ChildCount() == 0) return;
  Transform& card = CardPosition3->Child(0);
  // The icon has been a child of the top card since that card landed, so it must leave first or be
  // destroyed with it.
  _countIconImage->GetTransform().SetParent(*CardIconPos, false);
  _countIconImage->GetTransform().SetLocalPosition(Vec3(0));
  if (const Ref<Game::StickerCard> top = card.GetComponent<Game::StickerCard>()) {
    std::erase(_activeStickerList, top->GetSticker());
  }
  card.SetParent(*CardDisappearPos, true);
  Ref<GameObject> gone = &card.GetGameObject();
  Tweens::Move(card, CardDisappearPos->Position(), 2).OnComplete(this, [gone] {
    if (gone) Destroy(*gone);
  });
  UpdateStickerIconCounter();
}

void StickerCardHoldManager::UpdateStickerIconCounter() {
  const int cards = static_cast<int>(_activeStickerList.size());
  _countIconImage->SetActive(cards > 0);
  if (cards > 0) _textCount->SetText(std::to_string(cards));
}

void StickerCardHoldManager::DoFindAnimationInDeck() {
  if (_activeStickerList.empty() || !_activeStickerList.front()) return;
  // The card that hops is the one at the front of the list, whichever sticker the player asked
  // for. It rises 20 units and returns to zero, where AddStickerCard puts a card.
  Transform& card = *_activeStickerList.front()->GetTransform().Parent();
  Sequence(card).Append(Tweens::LocalMove(card, Vec3(0, 20, 0), 0.2f)).Append(Tweens::LocalMove(card, Vec3(0), 0.2f));
}

void StickerCardHoldManager::ResetStickersLocation() {
  if (const Ref<Sticker> top = TopSticker()) top->ResetPosition();
}

// Reaches only the sticker on top now. A card that lands later makes its own sticker draggable, so
// a caller that must hold the deck still repeats the call.
void StickerCardHoldManager::SetStickersDraggableState(bool state) {
  if (const Ref<Sticker> top = TopSticker()) top->IsDraggable = state;
}

}  // namespace Game
