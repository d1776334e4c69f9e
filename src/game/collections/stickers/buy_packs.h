#pragma once

#include "game/economy/shop/coin_store_items.h"

namespace Game {

/// Sticker packs for coins: scripted packs first, as every granted pack.
class BuyPacks : public BuyInGameItemWithCoins {
 public:
  static void Describe(Engine::TypeBuilder<BuyPacks>& type);

  void BuyButton_OnClick() override;

 private:
  StickerPackType packType = StickerPackType::Mixed;
};

}  // namespace Game
