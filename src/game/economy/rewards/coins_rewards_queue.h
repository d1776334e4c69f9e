#pragma once

#include "game/economy/rewards/reward_coins.h"
#include "game/economy/rewards/rewards_queue.h"

namespace Game {

/// Shows each payout of a `RewardCoins`, and keeps the room from sliding until all its coins have been tapped.
class CoinsRewardsQueue : public RewardsQueue {
 public:
  static void Describe(Engine::TypeBuilder<CoinsRewardsQueue>& type);

  /// Something else that took the camera away leaves the room held: this brings the camera back to the coins still
  /// lying there, all of them where they fit in the view, so that the player can find them and free the room.
  /// Nothing while every one of them is in view.
  void ShowUncollectedCoins();

 private:
  void OnFrame() override;
  /// Another glide of the camera with its events, such as the pet selector's or a need bubble's.
  void HandleGlide();
  void FindRewards() override;
  void HandlePayout(const RewardCoinsBase::Coins& coins);
  void HandleTap(Engine::Ref<RewardedCoin> coin);
  /// Whole, or nearly.
  bool IsSeen(const RewardedCoin& coin) const;

  /// The untapped ones of every payout.
  RewardCoinsBase::Coins rewardedCoins;
  /// Set around its own glides, so that only another one counts as taking the camera away.
  bool _gliding = false, _takenAway = false;
};

}  // namespace Game
