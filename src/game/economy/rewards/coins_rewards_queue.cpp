#include "game/economy/rewards/coins_rewards_queue.h"

#include <ranges>

#include "game/economy/rewards/rewarded_coin.h"
#include "game/ui/ui_views_handler.h"

namespace Game {

namespace {

/// About half a coin: this much of the view's sides is left around the coins that the camera shows.
constexpr float CoinReach = 0.8f;

}  // namespace

REGISTER_TYPE(CoinsRewardsQueue, "CoinsRewardsQueue");

void CoinsRewardsQueue::Describe(Engine::TypeBuilder<CoinsRewardsQueue>& type) { type.Base<RewardsQueue>(); }

void CoinsRewardsQueue::FindRewards() {
  OnCameraGlide().Subscribe(this, &CoinsRewardsQueue::HandleGlide);
  for (RewardCoins* spawner : Engine::Scenes::FindComponents<RewardCoins>(Engine::Inactive::Include)) {
    spawner->OnCoinsRewarded.Subscribe(this, &CoinsRewardsQueue::HandlePayout);
  }
}

void CoinsRewardsQueue::HandlePayout(const RewardCoinsBase::Coins& coins) {
  if (coins.empty()) return;
  DisableCameraSliding();
  DisableInput();
  _gliding = true;
  MoveCameraTo(coins.front()->GetTransform().Position().x, [this] { EnableInput(); });
  _gliding = false;
  for (const Engine::Ref<RewardedCoin>& coin : coins) {
    coin->GetClickable().onPointerTap.Subscribe(this, [this, coin] { HandleTap(coin); });
    rewardedCoins.push_back(coin);
  }
}

bool CoinsRewardsQueue::IsSeen(const RewardedCoin& coin) const {
  return IsInView(coin.GetTransform().Position().x, CoinReach);
}

void CoinsRewardsQueue::ShowUncollectedCoins() {
  std::erase_if(rewardedCoins, [](const auto& coin) { return !coin; });
  const auto seen = [this](const auto& coin) { return IsSeen(*coin); };
  if (std::ranges::all_of(rewardedCoins, seen)) return;
  const auto [left, right] = std::ranges::minmax(
      rewardedCoins | std::views::transform([](const auto& coin) { return coin->GetTransform().Position().x; }));
  const auto unseen = std::ranges::find_if_not(rewardedCoins, seen);
  // Coins too far apart to be seen at once: the first of those out of view, and the rest after it.
  const bool together = right - left < ViewWidth() - 2 * CoinReach;
  DisableInput();
  _gliding = true;
  MoveCameraTo(together ? (left + right) / 2 : (*unseen)->GetTransform().Position().x, [this] { EnableInput(); });
  _gliding = false;
}

// The pet selector or a need's bubble may glide the camera away from coins that still hold the room, and then nothing
// brought them back into view: the room never slid again. Once such a glide is over with none of them in view, the
// camera goes back to them; and coins gone some other way, with the floor they lay on, free the room as their taps
// would.
void CoinsRewardsQueue::OnFrame() {
  if (rewardedCoins.empty()) return;
  std::erase_if(rewardedCoins, [](const auto& coin) { return !coin; });
  if (rewardedCoins.empty()) return EnableCameraSliding();
  if (!_takenAway || IsCameraMoving()) return;
  _takenAway = false;
  if (std::ranges::none_of(rewardedCoins, [this](const auto& coin) { return IsSeen(*coin); })) ShowUncollectedCoins();
}

void CoinsRewardsQueue::HandleGlide() {
  if (!_gliding && !rewardedCoins.empty()) _takenAway = true;
}

void CoinsRewardsQueue::HandleTap(Engine::Ref<RewardedCoin> coin) {
  std::erase_if(rewardedCoins, [coin](const auto& other) { return !other || other == coin; });
  if (rewardedCoins.empty()) return EnableCameraSliding();
  // The room stays held for coins that the player can no longer see.
  if (std::ranges::none_of(rewardedCoins, [this](const auto& other) { return IsSeen(*other); })) {
    ShowUncollectedCoins();
  }
}

}  // namespace Game
