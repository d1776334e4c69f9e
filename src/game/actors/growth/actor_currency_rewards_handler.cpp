#include "game/actors/growth/actor_currency_rewards_handler.h"

#include "framework/core/input/clickable.h"
#include "framework/save/save_manager.h"
#include "framework/utility/values/scriptable_values_system.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ActorCurrencyRewardsHandler, "ActorCurrencyRewardsHandler");

void SavedCurrencyRewards::Describe(TypeBuilder<SavedCurrencyRewards>& type) {
  type.Field("Currencies", &SavedCurrencyRewards::Currencies).Field("Amounts", &SavedCurrencyRewards::Amounts);
}

void ActorCurrencyRewardsHandler::CurrencySprites::Describe(TypeBuilder<CurrencySprites>& type) {
  type.Field("SavableIntValueCurrency", &CurrencySprites::SavableIntValueCurrency, Required)
      .Field("Sprite", &CurrencySprites::Sprite)
      .Field("Scale", &CurrencySprites::Scale)
      .Positional();
}

void ActorCurrencyRewardsHandler::Describe(TypeBuilder<ActorCurrencyRewardsHandler>& type) {
  using Self = ActorCurrencyRewardsHandler;
  type.Base<SavableBehaviour<std::vector<SavedCurrencyRewards>>>()
      .Field("_actorCurrencyRewardsBubble", &Self::_actorCurrencyRewardsBubble)
      .Field("_currencySprites", &Self::_currencySprites)
      .Field("bubbleClickable", &Self::bubbleClickable, FromSelf | Required)
      .Field("_bubblePS", &Self::_bubblePS, Required)
      .Field("endShine", &Self::endShine, Required)
      .Field("_bubbleAnim", &Self::_bubbleAnim, FromSelf | Required)
      .Property("HasRewards", &Self::HasRewards)
      .Property("HasKeptRewards", &Self::HasKeptRewards);
}

void ActorCurrencyRewardsHandler::OnCreate() {
  bubbleClickable->onPointerTap.Subscribe(this, &ActorCurrencyRewardsHandler::Clickable_OnPointerClicked);
}

// Rewards still waiting when the pet goes, as at quitting, are not paid then, where nobody sees it: they are saved
// with the pet, and its bubble offers them again when it comes back.
void ActorCurrencyRewardsHandler::Save(BinarySerialization::BinarySerializer& serializer,
                                       BinarySerialization::SerializerOutput& output) {
  _save.clear();
  // Those kept for later go after the queue, where they join it when shown: a restore offers them all in that order.
  for (const auto* rewardsList : {&_queuedRewards, &_keptRewards}) {
    for (const CurrencyRewards& rewards : *rewardsList) {
      SavedCurrencyRewards& saved = _save.emplace_back();
      for (const CurrencyRewardInfo& reward : rewards) {
        saved.Currencies.push_back(reward.SavableIntValueCurrency->Name());
        saved.Amounts.push_back(reward.Amount);
      }
    }
  }
  SavableBehaviour::Save(serializer, output);
}

void ActorCurrencyRewardsHandler::Restore() {
  // A save from before the room was left holds what waited then; what waits now stays.
  if (!_queuedRewards.empty() || !_keptRewards.empty()) return;
  for (const SavedCurrencyRewards& saved : std::exchange(_save, {})) {
    CurrencyRewards rewards;
    for (std::size_t i = 0; i < std::min(saved.Currencies.size(), saved.Amounts.size()); ++i) {
      const auto currency = Assets::Find<Framework::SavableIntValue>(saved.Currencies[i]);
      if (!currency) {
        Log::Warning("{} drops a saved reward of {}, a currency that is gone", Path(), saved.Currencies[i]);
        continue;
      }
      rewards.push_back({currency, saved.Amounts[i]});
    }
    // What the room's save holds is on the disk already: the restore writes nothing.
    if (!rewards.empty()) Queue(std::move(rewards), 0);
  }
}

void ActorCurrencyRewardsHandler::SaveRoom() const {
  using Framework::Core::Managers::SaveSystem::SaveManager;
  if (const auto saves = Framework::Core::Managers::FindManager<SaveManager>()) saves->SaveRoom();
}

void ActorCurrencyRewardsHandler::ShowRewards(CurrencyRewards rewards, float delay) {
  Queue(std::move(rewards), delay);
  // Only the room keeps what waits in the bubble, and it used to be written at the next pause or when the room
  // unloaded: a kill before then lost a reward that the child had seen earned, however long it waited.
  SaveRoom();
}

void ActorCurrencyRewardsHandler::Keep(CurrencyRewards rewards) {
  _keptRewards.push_back(std::move(rewards));
  // Written now, before what shows it earned (a level) is written, so that a kill never leaves one without the other.
  SaveRoom();
}

void ActorCurrencyRewardsHandler::ShowKept(float delay) {
  if (_keptRewards.empty()) return;
  CurrencyRewards rewards = std::move(_keptRewards.front());
  _keptRewards.pop_front();
  // The room's save holds it in the same place whether kept or queued: nothing to write.
  Queue(std::move(rewards), delay);
}

void ActorCurrencyRewardsHandler::Queue(CurrencyRewards rewards, float delay) {
  if (!LayoutFor(rewards)) {
    Log::Error("{} has no layout for {} rewards", Path(), rewards.size());
    for (const CurrencyRewardInfo& reward : rewards) reward.Credit();
    return;
  }
  _queuedRewards.push_back(std::move(rewards));
  if (_queuedRewards.size() == 1) ShowRewardsInternal(delay);
}

Ref<ActorCurrencyRewardsBubble> ActorCurrencyRewardsHandler::LayoutFor(const CurrencyRewards& rewards) const {
  for (const auto& layout : _actorCurrencyRewardsBubble) {
    if (layout->CurrenciesCounter() == std::ssize(rewards)) return layout;
  }
  return nullptr;
}

void ActorCurrencyRewardsHandler::ShowRewardsInternal(float delay) {
  CancelCalls("HideBubbleObject");
  CurrencyRewards& rewards = _queuedRewards.front();
  for (CurrencyRewardInfo& reward : rewards) Illustrate(reward);
  _currentActiveRewards = LayoutFor(rewards);
  _currentActiveRewards->ShowReward(rewards, delay);

  GetGameObject().SetActive(true);
  _bubblePS->Play();
  _bubbleAnim->Play(ShineAnimationName);
}

void ActorCurrencyRewardsHandler::Illustrate(CurrencyRewardInfo& reward) const {
  const std::string& currency = reward.SavableIntValueCurrency->Description;
  for (const CurrencySprites& look : _currencySprites) {
    if (look.SavableIntValueCurrency->Description != currency) continue;
    reward.Sprite = look.Sprite;
    reward.Scale = look.Scale;
    return;
  }
  Log::Warning("{} Could not find sprite for currency {}", GetType().ShortName(), currency);
  Log::Warning("{} Could not find scale for currency {}", GetType().ShortName(), currency);
}

void ActorCurrencyRewardsHandler::Clickable_OnPointerClicked() {
  if (!_currentActiveRewards) return;
  {
    // The room used to be written without the reward before its currencies, each in a write of its own: a kill in
    // between lost the reward, or some of it. Now every currency is promised whole in one write of the values, and
    // the room is written without the reward after that: a kill between the two offers the reward again, never less.
    const Framework::ValuesSavedLast together;
    _currentActiveRewards->GiveReward();
  }
  _queuedRewards.pop_front();
  SaveRoom();
  if (_queuedRewards.empty()) return HideRewards();
  _currentActiveRewards->HideReward();
  ShowRewardsInternal(0);
}

void ActorCurrencyRewardsHandler::HideRewards() {
  if (!endShine->IsPlaying()) endShine->Play();
  std::exchange(_currentActiveRewards, nullptr)->HideReward();
  CallLater("HideBubbleObject", HideRewardDelay, &ActorCurrencyRewardsHandler::HideBubbleObject);
}

void ActorCurrencyRewardsHandler::HideBubbleObject() {
  _bubblePS->Stop();
  GetGameObject().SetActive(false);
}

}  // namespace Game
