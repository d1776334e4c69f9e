/*
 * Keeps the score and the fuel of a basketball run and announces each basket through OnScored. A
 * restart clears both totals and the multiplier, Score adds to them, and quitting hands the
 * gathered fuel to the end popup. Theme and buzzer go through the sound manager's Instance, which
 * must be set before the game starts.
 */
#include "game/minigames/basketball/basketball_mini_game.h"

#include "game/minigames/basketball/basketball_hoop_board.h"

namespace Game {

using namespace Engine;
using Tag = BasketballObjectTag::ObjectTag;

REGISTER_ENUM(BasketballGameMode, "BasketballMiniGame+GameMode", None, Normal, AntiGravity, DancingBoard, FlyingBoard);
REGISTER_ENUM(Tag, "BasketballObjectTag+ObjectTag", None, Floor, BasketScoreTopPoint, BasketScoreBottomPoint, Rim,
              MissShot);
REGISTER_TYPE(BasketballInfo, "BasketballInfo");
REGISTER_TYPE(BasketballObjectTag, "BasketballObjectTag");
REGISTER_TYPE(BasketballMiniGame, "BasketballMiniGame");

void BasketballInfo::Describe(TypeBuilder<BasketballInfo>& type) {
  type.Base<Asset>()
      .Field("RewardFuelPerBasketScored", &BasketballInfo::RewardFuelPerBasketScored)
      .Field("NormalModeBallMass", &BasketballInfo::NormalModeBallMass)
      .Field("AntiGravityModeBallMass", &BasketballInfo::AntiGravityModeBallMass);
}

void BasketballObjectTag::Describe(TypeBuilder<BasketballObjectTag>& type) {
  type.Base<Behaviour>().Field("Tag", &BasketballObjectTag::Tag);
}

void BasketballMiniGame::Describe(TypeBuilder<BasketballMiniGame>& type) {
  type.Base<MiniGameWithModes>()
      .Field("_basketballInfo", &BasketballMiniGame::_basketballInfo, Required)
      .Field("_swipeHint", &BasketballMiniGame::_swipeHint)
      .Property("CurrentScore", &BasketballMiniGame::CurrentScore)
      .Property("FuelGained", [](BasketballMiniGame& self) { return self.fuelGained; });
}

void BasketballMiniGame::InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo) {
  // Set before the base class initializes, so code run from there can already reach the game
  // through Instance.
  if (!Instance) Instance = this;
  MiniGameBase::InitializeMiniGame(manager, miniGameInfo);
}

void BasketballMiniGame::StartMiniGame() { BasketballSoundManager::Instance->PlayThemeSound(); }

void BasketballMiniGame::RestartMiniGame() {
  _score = 0;
  fuelGained = 0;
  // The first basket of a new run pays the plain reward again.
  SetMultiplier(1);
}

// Both totals are updated before the event is raised, so a listener reading CurrentScore sees the
// number it was handed. With a reward of 5 and a multiplier of 2 the basket adds 10, and a later
// change of multiplier leaves that untouched.
void BasketballMiniGame::Score() {
  ++_score;
  fuelGained += _basketballInfo->RewardFuelPerBasketScored * CurrentMultiplier();
  OnScored.Raise(_score);
}

void BasketballMiniGame::HandleGameQuit() {
  ShowEndGamePopUp(fuelGained);
  BasketballSoundManager::Instance->PlayEndBuzzerSound();
}

}  // namespace Game
