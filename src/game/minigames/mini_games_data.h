#pragma once

#include "engine/render/picture.h"
#include "framework/utility/values/savable_value.h"
#include "services/analytics/generic_event.h"

namespace Game {

class MiniGameCategory : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<MiniGameCategory>& type);

  Engine::Ref<Engine::Picture> sprite;
};

struct MiniGamePowerUpInfo {
  static void Describe(Engine::TypeBuilder<MiniGamePowerUpInfo>& type);

  /// Holds the name of the game mode that it switches on.
  std::string id;
  bool unlocked = true;
  /// Content gives a new player's stock. Change it through the manager, which also saves it.
  int count = 0;
  Engine::Ref<Engine::Picture> iconSprite;
  int coinsCurrencyPrice = 20;
  /// Of the fuel earned while it is on.
  int rewardMultiplier = 1;

  void ModifyCountValue(int value) { count += value; }
};

struct MiniGameInfo {
  static void Describe(Engine::TypeBuilder<MiniGameInfo>& type);

  /// The game's id in saves and analytics.
  std::string localizationKey;
  std::string sceneName;
  Engine::Ref<Engine::Picture> icon, EggUnlockIcon;
  Engine::Ref<Framework::SavableBoolValue> unlockMiniGame;
  /// Set when a run is won or lost.
  Engine::Ref<Framework::SavableBoolValue> unlockCoins;
  Engine::Ref<MiniGameCategory> category;
  /// The flags of things that appear in town once it has been played.
  std::vector<Engine::Ref<Framework::SavableBoolValue>> UnlockRewards;
  std::vector<MiniGamePowerUpInfo> miniGamePowerUpInfos;
  bool ShouldBeSeenInPopup = true;

  /// Null if it has none of that id.
  MiniGamePowerUpInfo* FindPowerUp(std::string_view id);
};

/// What an end popup shows. The initial values are the balances before the reward.
struct MiniGameEndRewardsInfo {
  int fuelAmountWon = 0, coinsAmountWon = 0, initialFuel = 0, initialCoins = 0;
};

/// The catalogue. Its lists never change size, so pointers into them last as long as the run.
class MiniGamesData : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<MiniGamesData>& type);

  /// Flipped when the player leaves a game for the car.
  Engine::Ref<Framework::Utility::ScriptableBoolValue> goToCarButtonClickScriptable;
  Engine::Ref<Framework::SavableBoolValue> enableRewardsMultiplier;
  int rewardsMultiplier = 2;
  Engine::Ref<CasualFirebase::GenericEvent> stateAnalyticsEvent, currencyChangedAnalytics;
  std::vector<MiniGameInfo> miniGameInfos;
  std::vector<Engine::Ref<MiniGameCategory>> miniGameCategories;

  /// 1 while the multiplier is off.
  int CurrentMultiplier() const { return enableRewardsMultiplier->Value() ? rewardsMultiplier : 1; }

  // The first that matches, or null.
  MiniGameInfo* FindById(std::string_view miniGameId);
  MiniGameInfo* FindBySceneName(std::string_view sceneName);

  // Null, and a warning, for an unknown game.
  Engine::Ref<Engine::Picture> GetCategoryIconById(std::string_view miniGameId);
  Engine::Ref<Engine::Picture> GetCategoryIconBySceneName(std::string_view sceneName);

 private:
  void Check(Engine::Findings& findings) const override;
};

}  // namespace Game
