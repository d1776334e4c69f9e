/*
 * Declares the deck as the rest of the book uses it, through Instance: places ask whether their
 * sticker waits here, and a page's celebration switches dragging off and on. Callers only add or
 * remove cards, since the frame update closes the gaps by itself.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

class Sticker;
class StickerCard;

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
  void SetStickersDraggableState(bool state);
  void ToggleTopCardDraggable(bool isDraggable) { SetStickersDraggableState(isDraggable); }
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
  // The field hides the class name within this class, so method bodies write Game::StickerCard for
  // the type.
  Engine::Ref<StickerCard> StickerCard;
  Engine::Ref<Engine::Transform> CardPosition1, CardPosition2, CardPosition3, CardIconPos, CardDisappearPos;
  Engine::Ref<Game::StickerPacksHolder> StickerPacksHolder;
  Engine::Ref<Engine::GameObject> _countIconImage;
  Engine::Ref<Engine::Text> _textCount;
  // Optional: OnDestroy skips it when it isn't set.
  Engine::Ref<Framework::Utility::ScriptableBoolValue> IsBookActionNecessary;
  // Cards that MoveCard has in flight, kept so that OnDestroy can stop their tweens.
  std::vector<Engine::Ref<Engine::Transform>> _tweenTarget;
  // In order of creation; RemoveFirstCard takes entries out, and the size is the number shown.
  std::vector<Engine::Ref<Sticker>> _activeStickerList;
};

}  // namespace Game
