#pragma once

#include "engine/audio/sound_group.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {

/// Lights a glow up and lets it fade again.
void PlayGlow(Engine::Image& glow);

/// One reward row of an end popup. Its tweens die with the row's objects; a row that is switched off shows nothing.
class CurrencyItem {
 public:
  static void Describe(Engine::TypeBuilder<CurrencyItem>& type);

  Engine::Ref<Engine::GameObject> rewardObject;

  bool IsShown() const { return rewardObject->ActiveSelf(); }
  void DisableItem() { rewardObject->SetActive(false); }
  void SetAmountText(int amount);
  void SetRewardMultiplier(int multiplier);
  void PlayIntroAnimation(float delay);
  void PlayEffectAnimation() { PlayGlow(*_iconEffect); }
  /// The multiplier jumps into the amount, which then counts up to `target`.
  void PlayMultiplierAnimation(int target);
  void PlayAmountTextAnimation(int target);
  void PlayIconToTargetAnimation();
  /// Counts `label` from one number to the other in a second, to this row's ticks.
  void CountUp(Engine::Text& label, std::string prefix, int from, int to) const;

 private:
  Engine::Ref<Engine::Text> _amountText, _multiplierText;
  Engine::Ref<Engine::GameObject> _multiplierIndicator;
  Engine::Ref<Engine::Transform> _icon;
  Engine::Ref<Engine::Image> _iconEffect;
  std::vector<Engine::Ref<Engine::Transform>> _iconPath;
  Engine::Ref<Engine::SoundGroup> _increaseCountSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  int _amount = 0;
};

}  // namespace Game
