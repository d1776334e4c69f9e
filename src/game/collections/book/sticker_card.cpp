/*
 * Gives a card the look of its sticker's rarity: the rarity value picks a sprite from the sprites
 * holder, and the card's own image shows it. The value is read at once, so the sticker must have
 * its rarity before the call.
 */
#include "game/collections/book/sticker_card.h"

#include "game/collections/book/sticker.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(StickerCard, "StickerCard");

void StickerCard::Describe(TypeBuilder<StickerCard>& type) {
  type.Base<Behaviour>()
      .Field("_cardImage", &StickerCard::_cardImage, FromSelf | Required)
      .Field("_stickerSpritesHolder", &StickerCard::_stickerSpritesHolder, Required)
      .Field("_sticker", &StickerCard::_sticker, FromChildren | Required);
}

void StickerCard::SetCardRarityBySticker(const Sticker& sticker) {
  _cardImage->SetPicture(_stickerSpritesHolder->GetCardSpriteByStickerRarity(sticker.StickerRarityValue));
}

}  // namespace Game
