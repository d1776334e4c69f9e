#pragma once

#include "game/actors/growth/currency_reward.h"

namespace Game {

class Actor;

/// A layout of the reward bubble for one number of reward lines. It holds its pet still while it shows.
class ActorCurrencyRewardsBubble : public Engine::Behaviour {
 public:
  /// What each flying coin is worth.
  static constexpr int CurrencyDivider = 5;
  static constexpr float CurrencyAnimationDuration = 0.5f, DelayBetweenTextAnimations = 0.1f;

  static void Describe(Engine::TypeBuilder<ActorCurrencyRewardsBubble>& type);

  int CurrenciesCounter() const { return static_cast<int>(currencyInfos.size()); }

  void ShowReward(CurrencyRewards rewards, float delay);
  /// Flies the rewards to their counters; one that has no counter to fly to is credited at once.
  void GiveReward();
  void HideReward();

 private:
  void OnDisable() override { KillTweens(); }

  void ShowRewardInternal();
  Engine::Routine FloatAmounts();
  void KillTweens();

  std::vector<Engine::Ref<CurrencyReward>> currencyInfos;
  CurrencyRewards _currencyRewardInfos;
  Engine::Ref<Actor> _actor;
};

/// Switches between two sets of layouts by a saved flag.
class ActorSavableBoolRewardsActivator : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActorSavableBoolRewardsActivator>& type);

 private:
  void OnEnable() override { Activate(savableBool->Value(), !savableBool->Value()); }
  void OnDisable() override { Activate(false, false); }
  void Activate(bool onTrue, bool onFalse);

  Engine::Ref<Framework::SavableBoolValue> savableBool;
  std::vector<Engine::Ref<ActorCurrencyRewardsBubble>> onTrueActorCurrencyRewardsBubbles;
  std::vector<Engine::Ref<ActorCurrencyRewardsBubble>> onFalseActorCurrencyRewardsBubbles;
};

}  // namespace Game
