/*
 * Marks a card as new or duplicate and pays for duplicates. The caller decides which mark applies,
 * as nothing here reads isDuplicate; the amount follows from the sticker type stored by
 * Initialize, which must therefore come first.
 */
#include "game/collections/stickers/animated_sticker_with_reward.h"

#include "framework/localization/localization.h"
#include "game/collections/stickers/animated_sticker.h"
#include "game/collections/stickers/sticker_popup_helpers.h"
#include "game/minigames/fuel_animation.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using namespace StickerPopupHelpers;

REGISTER_TYPE(AnimatedStickerWithReward, "AnimatedStickerWithReward");

void AnimatedStickerWithReward::Describe(TypeBuilder<AnimatedStickerWithReward>& type) {
  type.Base<AnimatedSticker>()
      .Field("newRewardText", &AnimatedStickerWithReward::newRewardText, Required)
      .Field("duplicateAmountText", &AnimatedStickerWithReward::duplicateAmountText, Required)
      .Field("duplicateReward", &AnimatedStickerWithReward::duplicateReward, Required)
      .Field("fuelCurrency", &AnimatedStickerWithReward::fuelCurrency, Required)
      .Field("currencyChangedAnalytics", &AnimatedStickerWithReward::currencyChangedAnalytics)
      .Field("_fuelAnimation", &AnimatedStickerWithReward::_fuelAnimation);
}

int AnimatedStickerWithReward::GetFuelRewardAmount() const {
  // Any type other than Special or Rare pays the common amount of 10.
  switch (_stickerType) {
    case StickerType::Special: return SpecialDuplicate;
    case StickerType::Rare: return RareDuplicate;
    default: return CommonDuplicate;
  }
}

// The base Initialize does not touch these marks, so a card that is used again needs this call as
// well.
void AnimatedStickerWithReward::HideMarks() {
  Show(newRewardText, false);
  Show(duplicateAmountText, false);
  Show(duplicateReward, false);
}

void AnimatedStickerWithReward::MarkCardAsDuplicate() {
  // Each call pays again, so call it once per revealed duplicate.
  const int amount = GetFuelRewardAmount();
  newRewardText->SetText(LanguageLocalization::Core::Localization::GetLocalizedText(DuplicateLocalizationKey));
  duplicateAmountText->SetText(std::to_string(amount));
  Show(newRewardText, true);
  Show(duplicateAmountText, true);
  Show(duplicateReward, true);
  // Only the animation gets a third, rounded down: 10 gives 3, 20 gives 6 and 40 gives 13. The
  // balance below grows by the full amount, with or without an animation.
  if (_fuelAnimation) _fuelAnimation->StartAnimation(amount / 3, 100, 100, &cardTransform.Get()->GetTransform());
  fuelCurrency->SetValue(fuelCurrency->Value() + amount);
  if (currencyChangedAnalytics) {
    using Currency = Framework::Core::CurrencyChangedAnalyticsEventHelper;
    currencyChangedAnalytics->SendEvent(Currency::CurrencyType::Star,
                                        Currency::CurrencyEarnedSourceType::StickerDuplicate, "", _stickerType, amount);
  }
}

void AnimatedStickerWithReward::MarkCardAsNew() {
  newRewardText->SetText(LanguageLocalization::Core::Localization::GetLocalizedText(NewLocalizationKey));
  // Shows the text alone; an amount left from an earlier duplicate stays visible unless HideMarks
  // ran before.
  Show(newRewardText, true);
}

}  // namespace Game
