/*
 * Fills an image and a text among its children from a food and an amount, once, on the first
 * frame, so both fields must be set before then and later changes to them do not show.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/possession_info.h"

namespace Game {

using namespace Engine;

namespace {

/// Shows a food and an amount of it.
class UIFoodItemReward : public Behaviour {
 public:
  static void Describe(TypeBuilder<UIFoodItemReward>& type) {
    type.Base<Behaviour>()
        .Field("Amount", &UIFoodItemReward::Amount)
        .Field("FoodItem", &UIFoodItemReward::FoodItem)
        .Field("_image", &UIFoodItemReward::_image, FromChildren | Required)
        .Field("_text", &UIFoodItemReward::_text, FromChildren | Required);
  }

  int Amount = 0;
  Ref<PossessionInfo> FoodItem;

 private:
  void OnFirstFrame() override {
    // Without a food, the image and the text keep what they had.
    if (!FoodItem) return;
    _image->SetPicture(FoodItem->Sprite);
    _text->SetText(std::to_string(Amount));
  }

  Ref<Image> _image;
  Ref<Text> _text;
};

}  // namespace

REGISTER_TYPE(UIFoodItemReward, "UIFoodItemReward");

}  // namespace Game
