/*
 * Describes the mini-game catalogue to the type system and answers lookups in it. Each Describe
 * lists the fields that content can fill and marks some as Required, and Check reports bad values
 * in the loaded lists. The lookups go through one linear search that hands out pointers into the
 * catalogue's own vectors, so a caller who writes through such a pointer changes the catalogue
 * itself. The icon getters build on those lookups and turn a miss into a warning and a null
 * picture.
 */
#include "game/minigames/mini_games_data.h"

namespace Game {

using namespace Engine;

namespace {

// Compares the member that `key` points to with `value`, front to back, and returns the address of
// the first match inside `records`. Growing or shrinking that vector would leave the pointer
// dangling.
template <class T>
T* FindBy(std::vector<T>& records, std::string T::*key, std::string_view value) {
  const auto found = std::ranges::find(records, value, key);
  return found != records.end() ? &*found : nullptr;
}

// Takes the result of a lookup, so both icon getters share one warning; `key` only names the
// searched field in the message. The category is followed without a null test, so each listed game
// needs one.
Ref<Picture> CategoryIcon(const MiniGameInfo* game, std::string_view key, std::string_view value) {
  if (game) return game->category->sprite;
  Log::Warning("MiniGamesData Minigame category icon not found for game with {} {}!", key, value);
  return nullptr;
}

}  // namespace

REGISTER_TYPE(MiniGameCategory, "Framework.MiniGames.MiniGameCategory");
REGISTER_TYPE(MiniGamePowerUpInfo, "Framework.MiniGames.MiniGamePowerUpInfo");
REGISTER_TYPE(MiniGameInfo, "Framework.MiniGames.MiniGameInfo");
REGISTER_TYPE(MiniGamesData, "Framework.MiniGames.MiniGamesData");

void MiniGameCategory::Describe(TypeBuilder<MiniGameCategory>& type) {
  type.Base<Asset>().Field("sprite", &MiniGameCategory::sprite, Required);
}

void MiniGamePowerUpInfo::Describe(TypeBuilder<MiniGamePowerUpInfo>& type) {
  using Self = MiniGamePowerUpInfo;
  type.Field("id", &Self::id, Required)
      .Field("unlocked", &Self::unlocked)
      .Field("count", &Self::count)
      .Field("iconSprite", &Self::iconSprite, Required)
      .Field("coinsCurrencyPrice", &Self::coinsCurrencyPrice)
      .Field("rewardMultiplier", &Self::rewardMultiplier);
}

void MiniGameInfo::Describe(TypeBuilder<MiniGameInfo>& type) {
  using Self = MiniGameInfo;
  type.Field("localizationKey", &Self::localizationKey, Required)
      .Field("sceneName", &Self::sceneName, Required)
      .Field("icon", &Self::icon, Required)
      .Field("EggUnlockIcon", &Self::EggUnlockIcon)
      .Field("unlockMiniGame", &Self::unlockMiniGame, Required)
      .Field("unlockCoins", &Self::unlockCoins)
      .Field("category", &Self::category, Required)
      .Field("UnlockRewards", &Self::UnlockRewards)
      .Field("miniGamePowerUpInfos", &Self::miniGamePowerUpInfos)
      .Field("ShouldBeSeenInPopup", &Self::ShouldBeSeenInPopup);
}

MiniGamePowerUpInfo* MiniGameInfo::FindPowerUp(std::string_view id) {
  return FindBy(miniGamePowerUpInfos, &MiniGamePowerUpInfo::id, id);
}

void MiniGamesData::Describe(TypeBuilder<MiniGamesData>& type) {
  using Self = MiniGamesData;
  type.Base<Asset>()
      .Field("goToCarButtonClickScriptable", &Self::goToCarButtonClickScriptable, Required)
      .Field("enableRewardsMultiplier", &Self::enableRewardsMultiplier, Required)
      .Field("rewardsMultiplier", &Self::rewardsMultiplier)
      .Field("stateAnalyticsEvent", &Self::stateAnalyticsEvent, Required)
      .Field("currencyChangedAnalytics", &Self::currencyChangedAnalytics, Required)
      .Field("miniGameInfos", &Self::miniGameInfos)
      .Field("miniGameCategories", &Self::miniGameCategories);
}

void MiniGamesData::Check(Findings& findings) const {
  // CurrentMultiplier gives 1 while the multiplier is off, so with anything smaller, switching it
  // on would lower the result.
  if (rewardsMultiplier < 1) findings.Report("rewardsMultiplier must be at least 1");
  for (const MiniGameInfo& game : miniGameInfos) {
    // Lookups depend on this: FindById returns the first game with an id and
    // MiniGamesManager::GetMiniGameInfo the last, so they agree only while ids are unique.
    findings.Unique("mini-game id", game.localizationKey);
    if (!Scenes::Exists(game.sceneName)) findings.Report(fmt::format("there is no scene '{}'", game.sceneName));
  }
}

MiniGameInfo* MiniGamesData::FindById(std::string_view miniGameId) {
  return FindBy(miniGameInfos, &MiniGameInfo::localizationKey, miniGameId);
}

MiniGameInfo* MiniGamesData::FindBySceneName(std::string_view sceneName) {
  return FindBy(miniGameInfos, &MiniGameInfo::sceneName, sceneName);
}

Ref<Picture> MiniGamesData::GetCategoryIconById(std::string_view miniGameId) {
  return CategoryIcon(FindById(miniGameId), "id", miniGameId);
}

Ref<Picture> MiniGamesData::GetCategoryIconBySceneName(std::string_view sceneName) {
  return CategoryIcon(FindBySceneName(sceneName), "sceneName", sceneName);
}

}  // namespace Game
