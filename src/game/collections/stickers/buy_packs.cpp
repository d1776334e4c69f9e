#include "game/collections/stickers/buy_packs.h"

#include "framework/core/managers/manager_runner.h"
#include "framework/utility/values/scriptable_values_system.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(BuyPacks, "BuyPacks");

void BuyPacks::Describe(TypeBuilder<BuyPacks>& type) {
  type.Base<BuyInGameItemWithCoins>().Field("packType", &BuyPacks::packType);
}

void BuyPacks::BuyButton_OnClick() {
  const Ref<GiftsManager> gifts = Framework::Core::Managers::FindManager<GiftsManager>();
  if (!gifts) return Log::Warning("{} Could not find GiftsManager !", "BuyPacks");
  std::optional<Framework::ValuesSavedLast> gainsFirst(std::in_place);
  if (!TryPay(BuyFuel::StorePopupName)) return;
  // The packs are game data, written here; the coins that paid for them wait until then.
  const std::vector<StickerPackType> granted = gifts->GrantStickerPacks(quantity, packType);
  gainsFirst.reset();
  // The picture of what was given: while the first packs are scripted, that may not be the kind on offer.
  const Ref<StickerSpritesHolder> sprites = gifts->Data()->StickerSpritesHolder;
  ShowPopUp(GiftType::StickerPack, granted.empty() ? nullptr : sprites->GetStickerPackSpriteByRarity(granted.front()));
  SendPurchase("sticker_pack_");
}

}  // namespace Game
