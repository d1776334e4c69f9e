#pragma once

#include "framework/save/game_data.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

class RewardedCoin;

/// Throws out floor coins whenever its flag turns true. One that is true at the start has paid already.
class RewardCoinsBase : public Engine::Behaviour {
 public:
  using Coins = std::vector<Engine::Ref<RewardedCoin>>;

  static void Describe(Engine::TypeBuilder<RewardCoinsBase>& type);

  Engine::Event<const Coins&> OnCoinsRewarded;

  Engine::Ref<Framework::SavableBoolValue> coinsRewardedStatus;
  bool moveToMainCameraOnReward = true;
  /// Sets the flag back, so that it can pay again.
  bool autoLockAfterUnlocking = false;
  bool useLargeCoinReward = false;
  Engine::Ref<RewardedCoin> multipleCoinsTemplate, largeCoinTemplate;

  /// One coin, from the spawner unless there is a `position`. It keeps the template's value unless `value` is positive.
  Engine::Ref<RewardedCoin> Launch(bool large, int value, std::optional<Engine::Vec3> position = {});

 protected:
  virtual void InstantiateRequiredCoins() = 0;
  void PayOut(int count, int value);

 private:
  /// How far inside the view's sides a coin comes down: whole, and clear of the buttons at the screen's sides.
  static constexpr float ViewMargin = 1.2f;

  void OnFirstFrame() override;
  void CoinsRewardedStatus_ValueChanged();

  /// The world x between which the coins being paid out stay.
  std::optional<Engine::Vec2> _keepWithin;
};

class RewardCoins final : public RewardCoinsBase {
 public:
  static void Describe(Engine::TypeBuilder<RewardCoins>& type);

  int rewardCoinsCounter = 10;
  /// Of each coin; the template's unless it is positive.
  int rewardCoinsValue = -1;

 private:
  void InstantiateRequiredCoins() override { PayOut(rewardCoinsCounter, rewardCoinsValue); }
};

/// Takes the number of coins from a value asset. The camera pays it no attention.
class CustomRewardCoins final : public RewardCoinsBase {
 public:
  static void Describe(Engine::TypeBuilder<CustomRewardCoins>& type);

  Engine::Ref<Framework::SavableIntValue> coinsCounter;

 private:
  void InstantiateRequiredCoins() override { PayOut(coinsCounter->Value(), 0); }
};

/// Saves the coins that lie about at a pause, and throws them out again when it is next created.
class RewardCoinsLoader : public Engine::Behaviour {
 public:
  /// A coin worth more comes back as a large one.
  static constexpr int LargeCoinThreshold = 5;

  static void Describe(Engine::TypeBuilder<RewardCoinsLoader>& type);

  /// Writes the coins on the floor into the game data now, as when a payout has thrown them out.
  static void SaveFloorCoins();

 private:
  void OnCreate() override;
  void HandleCollected(RewardedCoin& coin);
  void HandlePaid(int value);
  void GatherCoins();

  Engine::Ref<RewardCoins> rewardCoins;
  /// Coins picked up and on their way to the counter, which pays them when they reach it: still saved as on the floor
  /// until then, so that a kill in the meantime gives them back instead of losing them.
  std::vector<Framework::Core::Managers::SaveSystem::RewardedCoinJsonInfo> _flying;
};

}  // namespace Game
