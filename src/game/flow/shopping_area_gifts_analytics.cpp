/*
 * Turns one gift into at most one analytics event, picked by the gift's type. Coins and fuel go to
 * the currency sender, while food, power-ups, sticker packs and skins go to the gift sender along
 * with a name; both carry the gift's count. Either sender may be null, and its events are then
 * dropped silently. A type that the switch doesn't list sends nothing and logs a warning.
 */
#include "game/flow/shopping_area_gifts_analytics.h"

#include "game/economy/gifts/gifts_manager.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using Currency = Framework::Core::CurrencyChangedAnalyticsEventHelper;
using Gifts = Framework::Core::GiftAnalyticsEventHelper;

void ShoppingAreaGiftsAnalytics::SendAnalytics(const Gift& gift) const {
  const auto currency = [&](Currency::CurrencyType type) {
    if (_currencyChangedAnalytics) {
      _currencyChangedAnalytics->SendEvent(type, Currency::CurrencyEarnedSourceType::ShoppingArea, "",
                                           "ShoppingAreaGiftsAnalytics", gift.Count);
    }
  };
  const auto present = [&](Gifts::Type type, const std::string& name) {
    if (_giftsAnalytics) _giftsAnalytics->SendEvent(type, Gifts::Source::ShoppingArea, "", name, gift.Count);
  };
  // Names sticker packs and skins in their events; a gift without a sprite is reported with an
  // empty name.
  const std::string pictureName = gift.Sprite ? gift.Sprite->Name() : "";
  switch (gift.Type) {
    case GiftType::Coins: return currency(Currency::CurrencyType::Coin);
    case GiftType::Fuel: return currency(Currency::CurrencyType::Fuel);
    case GiftType::Food: return present(Gifts::Type::Food, gift.ID);
    case GiftType::MiniGamePowerUp: return present(Gifts::Type::PowerUps, gift.ID);
    case GiftType::StickerPack: return present(Gifts::Type::StickerPacks, pictureName);
    case GiftType::Skins: return present(Gifts::Type::Skins, pictureName);
    default: Engine::Log::Warning("{} Gift type not defined, can not send analytics!", "ShoppingAreaGiftsAnalytics");
  }
}

}  // namespace Game
