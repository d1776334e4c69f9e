/*
 * Hands out the prizes of the daily gift, each type in its own way: a saved number is raised, food
 * goes to the possessions, sticker packs and skins come from the gifts manager. The popup calls
 * `GiveReward` first and asks for the picture, ball and caption afterwards. That order matters for
 * the skin, which learns what it has to show while it is being given.
 */
#include "game/flow/daily_gift/daily_gift_info.h"

#include "framework/core/managers/manager_runner.h"
#include "game/collections/skins/skins_view.h"
#include "game/economy/food_info.h"
#include "game/economy/gifts/gifts_manager.h"
#include "game/economy/possessions_manager.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;

REGISTER_TYPE(DailyGiftInfo, "DailyGiftInfo");
REGISTER_TYPE(DailyGiftAmount, "DailyGiftAmount");
REGISTER_TYPE(DailyGiftSavableValue, "DailyGiftSavableValue");
REGISTER_TYPE(DailyGiftFoodInfo, "DailyGiftFoodInfo");
REGISTER_TYPE(DailyGiftSticker, "DailyGiftSticker");
REGISTER_TYPE(DailyGiftSkin, "DailyGiftSkin");

void DailyGiftInfo::Describe(TypeBuilder<DailyGiftInfo>& type) {
  type.Base<Asset>().Field("Chance", &DailyGiftInfo::Chance).Field("Ball", &DailyGiftInfo::Ball, Required);
}

void DailyGiftAmount::Describe(TypeBuilder<DailyGiftAmount>& type) {
  type.Base<DailyGiftInfo>().Field("Amount", &DailyGiftAmount::Amount);
}

void DailyGiftSavableValue::Describe(TypeBuilder<DailyGiftSavableValue>& type) {
  type.Base<DailyGiftAmount>()
      .Field("IntValue", &DailyGiftSavableValue::IntValue, Required)
      .Field("_sprite", &DailyGiftSavableValue::_sprite, Required)
      .Field("currencyChangedAnalytics", &DailyGiftSavableValue::currencyChangedAnalytics);
}

void DailyGiftSavableValue::GiveReward() {
  const int before = IntValue->Value();
  // `Amount` is added to what is there: 50 with an amount of 20 becomes 70.
  IntValue->SetValue(before + Amount);
#ifndef NDEBUG
  {
    Log::Info("<color=orange>{} giving {} to {} ({}) = {}</color>", "DailyGiftSavableValue", Amount, IntValue->Name(),
              before, IntValue->Value());
  }
#endif
  if (currencyChangedAnalytics) {
    using Currency = Framework::Core::CurrencyChangedAnalyticsEventHelper;
    currencyChangedAnalytics->SendEvent(Currency::CurrencyType::Coin, Currency::CurrencyEarnedSourceType::DailyGift, "",
                                        "DailyGiftSavableValue", Amount);
  }
}

void DailyGiftFoodInfo::Describe(TypeBuilder<DailyGiftFoodInfo>& type) {
  type.Base<DailyGiftAmount>().Field("Info", &DailyGiftFoodInfo::Info, Required);
}

Ref<Picture> DailyGiftFoodInfo::Sprite() const { return Info ? Info->Sprite : nullptr; }

void DailyGiftFoodInfo::GiveReward() {
  const auto possessions = FindManager<PossessionsManager>();
  // Without the manager or the food nothing is given and nothing is saved.
  if (!possessions || !Info) return;
#ifndef NDEBUG
  Log::Info("<color=orange>{} giving {} to {}</color>", "DailyGiftFoodInfo", Amount, Info->Name());
#endif
  possessions->ModifyPossessionAmount(Info->ID, Amount);
  // The day's gift is marked as taken on the disk at once; the food must be there as soon, or a kill before the next
  // pause loses it for good.
  possessions->SavePossessions();
}

void DailyGiftSticker::Describe(TypeBuilder<DailyGiftSticker>& type) {
  type.Base<DailyGiftAmount>().Field("_sprite", &DailyGiftSticker::_sprite, Required);
}

void DailyGiftSticker::GiveReward() {
  if (const auto gifts = FindManager<GiftsManager>()) gifts->GrantStickerPacks(Amount);
}

void DailyGiftSkin::Describe(TypeBuilder<DailyGiftSkin>& type) {
  type.Base<DailyGiftInfo>()
      .Field("_sprite", &DailyGiftSkin::_sprite, Required)
      .Field("SecondaryOption", &DailyGiftSkin::SecondaryOption, Required);
}

void DailyGiftSkin::GiveReward() {
  // The asset keeps these between gifts, so a secondary prize shown last time must be cleared
  // before a skin is given now.
  _shownSprite = _shownBall = nullptr;
  const auto gifts = FindManager<GiftsManager>();
  // A missing manager is treated like an empty stock of skins: both end in the secondary prize.
  if (const auto skin = gifts ? gifts->GrantRandomSkin() : std::nullopt) {
    // A skin without a picture leaves `_shownSprite` null, and `Sprite` then falls back to the
    // general `_sprite`.
    if (skin->SkinSprite) _shownSprite = skin->SkinSprite;
    return;
  }
  Log::Warning("Daily Reward: No more skins to give");
  // Picture and ball are borrowed from the secondary prize, so the reveal shows what was really
  // given. A null ball there falls back to this prize's own.
  _shownSprite = SecondaryOption->Sprite();
  _shownBall = SecondaryOption->Ball;
  SecondaryOption->GiveReward();
}

}  // namespace Game
