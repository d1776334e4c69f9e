#include "game/actors/growth/actor_currency_rewards_bubble.h"

#include "game/actors/actor.h"
#include "game/actors/growth/actor_level_up.h"
#include "game/actors/walking/walking_controller.h"
#include "game/flow/fuel_ui.h"
#include "game/ui/currency/coins_ui.h"
#include "game/ui/currency/tickets_ui.h"

namespace Game {

using namespace Engine;

namespace {

/// A counter on the screen that shows the reward's currency, or null.
template <class Counter>
Ref<Counter> CounterFor(const CurrencyRewardInfo& reward) {
  for (const auto& counter : Scenes::FindComponents<Counter>()) {
    if (counter->CurrencySavableIntValue()->Description == reward.SavableIntValueCurrency->Description) return counter;
  }
  return nullptr;
}

}  // namespace

REGISTER_TYPE(ActorCurrencyRewardsBubble, "ActorCurrencyRewardsBubble");
REGISTER_TYPE(ActorSavableBoolRewardsActivator, "ActorSavableBoolRewardsActivator");

void ActorCurrencyRewardsBubble::Describe(TypeBuilder<ActorCurrencyRewardsBubble>& type) {
  type.Base<Behaviour>().Field("currencyInfos", &ActorCurrencyRewardsBubble::currencyInfos);
}

void ActorCurrencyRewardsBubble::ShowReward(CurrencyRewards rewards, float delay) {
  // It may still be hiding the reward before.
  CancelAllCalls();
  StopAllRoutines();
  _actor = GetComponentInParent<Actor>(Inactive::Include);
  _currencyRewardInfos = std::move(rewards);
  CallLater("ShowRewardInternal", delay, &ActorCurrencyRewardsBubble::ShowRewardInternal);
}

void ActorCurrencyRewardsBubble::ShowRewardInternal() {
  GetGameObject().SetActive(true);
  for (std::size_t i = 0; i < _currencyRewardInfos.size(); ++i) {
    const CurrencyRewardInfo& reward = _currencyRewardInfos[i];
    currencyInfos.at(i)->GetGameObject().SetActive(true);
    currencyInfos[i]->DisplayReward(reward.Sprite, reward.Amount, reward.Scale);
  }
  _actor->ActorAI->IsLocked = true;
  _actor->DisableWalkingDraggingAndStates();
}

void ActorCurrencyRewardsBubble::GiveReward() {
  for (const CurrencyRewardInfo& reward : _currencyRewardInfos) {
    Log::Info("Giving reward {} of {}", reward.Amount, reward.SavableIntValueCurrency->Description);
    const Vec3 origin = GetTransform().Position();
    // Flights carry whole coins only.
    const int flown = reward.Amount - reward.Amount % CurrencyDivider;
    int left = reward.Amount - flown;
    // Each reward flies to the counter of its own currency, whether or not the other counters are on the screen.
    if (const auto coins = CounterFor<CoinsUI>(reward)) {
      coins->DoCoinAnimations(origin, flown, CurrencyDivider, CurrencyAnimationDuration);
    } else if (const auto fuel = CounterFor<FuelUI>(reward)) {
      fuel->DoFuelAnimations(origin, flown, CurrencyDivider, CurrencyAnimationDuration);
    } else if (const auto tickets = CounterFor<TicketsUI>(reward)) {
      tickets->DoTicketsAnimations(origin, flown, CurrencyDivider, CurrencyAnimationDuration);
    } else {
      // No counter on the screen shows this currency (a scene without the HUD, or a currency it has no counter for):
      // the reward is credited at once rather than only written to the log, or the tap would have taken it for
      // nothing.
      left = reward.Amount;
    }
    CurrencyRewardInfo{reward.SavableIntValueCurrency, left}.Credit();
  }
}

void ActorCurrencyRewardsBubble::HideReward() {
  CancelCalls("ShowRewardInternal");
  KillTweens();
  _actor->ActorAI->IsLocked = false;
  _actor->EnableWalkingDraggingAndStates();
  if (const auto levelUp = _actor->GetActorLevelUp()) levelUp->StopActorExperienceForceShow();
  if (GetGameObject().ActiveInHierarchy()) StartRoutine(FloatAmounts());
}

Routine ActorCurrencyRewardsBubble::FloatAmounts() {
  for (const auto& slot : currencyInfos) {
    CallLater("HideCurrencyItem", slot->PlayTextAnimation() + DelayBetweenTextAnimations,
              [this] { GetGameObject().SetActive(false); });
    co_await Seconds(DelayBetweenTextAnimations);
  }
}

void ActorCurrencyRewardsBubble::KillTweens() {
  for (const auto& slot : currencyInfos) slot->KillTweens();
}

void ActorSavableBoolRewardsActivator::Describe(TypeBuilder<ActorSavableBoolRewardsActivator>& type) {
  using Self = ActorSavableBoolRewardsActivator;
  type.Base<Behaviour>()
      .Field("savableBool", &Self::savableBool, Required)
      .Field("onTrueActorCurrencyRewardsBubbles", &Self::onTrueActorCurrencyRewardsBubbles)
      .Field("onFalseActorCurrencyRewardsBubbles", &Self::onFalseActorCurrencyRewardsBubbles);
}

void ActorSavableBoolRewardsActivator::Activate(bool onTrue, bool onFalse) {
  for (const auto& layout : onTrueActorCurrencyRewardsBubbles) layout->GetGameObject().SetActive(onTrue);
  for (const auto& layout : onFalseActorCurrencyRewardsBubbles) layout->GetGameObject().SetActive(onFalse);
}

}  // namespace Game
