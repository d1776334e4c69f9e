#pragma once

#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

/// One line of a reward.
struct CurrencyRewardInfo {
  Engine::Ref<Framework::SavableIntValue> SavableIntValueCurrency;
  int Amount = 0;
  /// The bubble fills these in.
  Engine::Ref<Engine::Picture> Sprite = {};
  Engine::Vec2 Scale{1, 1};

  /// Pays it without a flight.
  void Credit() const;
};

using CurrencyRewards = std::vector<CurrencyRewardInfo>;

/// The place of one reward line in a bubble.
class CurrencyReward : public Engine::Behaviour {
 public:
  static constexpr float ScaleTweenDuration = 0.5f, TextFadeDuration = 0.2f;

  static void Describe(Engine::TypeBuilder<CurrencyReward>& type);

  void DisplayReward(Engine::Ref<Engine::Picture> sprite, int amount, Engine::Vec2 scale);
  /// The amount floats up and fades. Returns how many seconds that takes.
  float PlayTextAnimation();
  void KillTweens();

 private:
  Engine::Ref<Engine::WorldText> rewardedAmount;
  Engine::Ref<Engine::Sprite> rewardSprite;
  float moveTextYDistance = 0.7f;
  float scaleMultiplier = 1;
};

}  // namespace Game
