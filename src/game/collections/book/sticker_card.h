#pragma once

#include "engine/ui/image.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

class Sticker;

/// A card of the deck, in the picture of its sticker's rarity.
class StickerCard : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerCard>& type);
  void SetCardRarityBySticker(const Sticker& sticker);
  Engine::Ref<Game::Sticker> GetSticker() const { return _sticker; }

 private:
  Engine::Ref<Engine::Image> _cardImage;
  Engine::Ref<StickerSpritesHolder> _stickerSpritesHolder;
  Engine::Ref<Game::Sticker> _sticker;
};

}  // namespace Game
