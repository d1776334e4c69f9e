#pragma once

#include "engine/ui/text.h"
#include "game/collections/stickers/animated_sticker.h"

namespace Game {

class FuelAnimation;

/// A card that says whether its sticker is new, and pays stars for one the player had.
class AnimatedStickerWithReward : public AnimatedSticker {
 public:
  static constexpr int CommonDuplicate = 10, SpecialDuplicate = 20, RareDuplicate = 40;
  static constexpr std::string_view DuplicateLocalizationKey = "duplicate", NewLocalizationKey = "new";

  static void Describe(Engine::TypeBuilder<AnimatedStickerWithReward>& type);

  int GetFuelRewardAmount() const;
  void MarkCardAsDuplicate();
  void MarkCardAsNew();
  void HideMarks();

 private:
  Engine::Ref<Engine::Text> newRewardText, duplicateAmountText;
  Engine::Ref<Engine::GameObject> duplicateReward;
  Engine::Ref<Framework::SavableIntValue> fuelCurrency;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;
  Engine::Ref<FuelAnimation> _fuelAnimation;
};

}  // namespace Game
