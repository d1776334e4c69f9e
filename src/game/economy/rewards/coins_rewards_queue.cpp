#include "game/economy/rewards/coins_rewards_queue.h"

#include "game/economy/rewards/rewarded_coin.h"

namespace Game {

REGISTER_TYPE(CoinsRewardsQueue, "CoinsRewardsQueue");

void CoinsRewardsQueue::FindRewards() {
  for (RewardCoins* spawner : Engine::Scenes::FindComponents<RewardCoins>(Engine::Inactive::Include)) {
    spawner->OnCoinsRewarded.Subscribe(this, &CoinsRewardsQueue::HandlePayout);
  }
}

void CoinsRewardsQueue::HandlePayout(const RewardCoinsBase::Coins& coins) {
  if (coins.empty()) return;
  DisableCameraSliding();
  DisableInput();
  MoveCameraTo(coins.front()->GetTransform().Position().x, [this] { EnableInput(); });
  for (const Engine::Ref<RewardedCoin>& coin : coins) {
    coin->GetClickable().onPointerTap.Subscribe(this, [this, coin] { HandleTap(coin); });
    rewardedCoins.push_back(coin);
  }
}

void CoinsRewardsQueue::ShowUncollectedCoins() {
  std::erase_if(rewardedCoins, [](const auto& coin) { return !coin; });
  const auto seen = [this](const auto& coin) { return IsInView(coin->GetTransform().Position().x); };
  if (rewardedCoins.empty() || std::ranges::any_of(rewardedCoins, seen)) return;
  DisableInput();
  MoveCameraTo(rewardedCoins.front()->GetTransform().Position().x, [this] { EnableInput(); });
}

void CoinsRewardsQueue::HandleTap(Engine::Ref<RewardedCoin> coin) {
  std::erase_if(rewardedCoins, [coin](const auto& other) { return !other || other == coin; });
  if (rewardedCoins.empty()) EnableCameraSliding();
}

}  // namespace Game
