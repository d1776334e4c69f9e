/*
 * Runs the turns of a two-piece board race through callbacks. A roll walks the current piece; the
 * end of that walk, or of a special move it sets off, comes back through HandleMoveEnded to
 * ChooseNextGameStep, which picks a step back, the payout, a special move or the next turn. Each
 * move subscribes to its own end and the handler unsubscribes again. Once _over is set, no further
 * step is chosen.
 */
#include "game/minigames/snakes_and_ladders/snakes_and_ladders_main.h"

#include <stdexcept>

namespace Game {

using namespace Engine;

REGISTER_TYPE(SnakesAndLaddersMain, "Pelkar.Vostrel.SnakesAndLadders.SnakesAndLaddersMain");

void SnakesAndLaddersMain::Describe(TypeBuilder<SnakesAndLaddersMain>& type) {
  using Self = SnakesAndLaddersMain;
  type.Base<MiniGameBase>()
      .Field("userPlayer", &Self::userPlayer, Required)
      .Field("opponentPlayer", &Self::opponentPlayer, Required)
      .Field("dice", &Self::dice, Required)
      .Field("platformsHolder", &Self::platformsHolder, Required)
      .Property("IsUserTurn", &Self::IsUserTurn)
      .Property("IsOver", &Self::IsOver)
      .Method("PlacePieces", &Self::PlacePieces);
}

void SnakesAndLaddersMain::StartMiniGame() {
  _isUserTurn = true;
  dice->EnableUserRoll();
  SnakesAndLaddersSoundsPlayer::Instance->PlayThemeSound();
  dice->OnRollEnd.Subscribe(this, &SnakesAndLaddersMain::Dice_OnRollEnd);
}

void SnakesAndLaddersMain::Dice_OnRollEnd(int value) {
  MovePlayerForward(_isUserTurn ? *userPlayer : *opponentPlayer, value);
}

// From 3 with a roll of 4 the holder is asked for 3 and 8. Each walk subscribes anew, so
// Player_OnMoveEnded must drop the subscription or the next end would be handled twice.
void SnakesAndLaddersMain::MovePlayerForward(Player& player, int moveBy) {
  const int from = player.CurrentPositionIndex();
  player.Move(platformsHolder->GetPlatformsByIndex(from, from + moveBy + 1), 0);
  player.OnMoveEnded.Subscribe(this, &SnakesAndLaddersMain::Player_OnMoveEnded);
}

void SnakesAndLaddersMain::MovePlayerBackward(Player& player, int moveBackBy) {
  const int from = player.CurrentPositionIndex();
  player.MoveBack(platformsHolder->GetPlatformsByIndexReversed(from, from - moveBackBy - 1), 0);
  player.OnMoveEnded.Subscribe(this, &SnakesAndLaddersMain::Player_OnMoveEnded);
}

void SnakesAndLaddersMain::Player_OnMoveEnded(Player& player) {
  player.OnMoveEnded.UnsubscribeAll(this);
  HandleMoveEnded(player);
}

void SnakesAndLaddersMain::SpecialMove_OnMoveEnded(SpecialMove& move) {
  move.OnMoveEnded.UnsubscribeAll(this);
  _runningMove = nullptr;
  HandleMoveEnded(*_lastMovedPlayer);
}

void SnakesAndLaddersMain::HandleMoveEnded(Player& player) {
  if (userPlayer->CurrentPositionIndex() == opponentPlayer->CurrentPositionIndex()) MovePlayersSideways();
  // Set before the next step is chosen, because a special move and its end handler both work on
  // _lastMovedPlayer.
  _lastMovedPlayer = player;
  ChooseNextGameStep(player);
}

void SnakesAndLaddersMain::MovePlayersSideways() {
  userPlayer->MoveSideways(UserPlayerMoveSidewaysOffset);
  opponentPlayer->MoveSideways(OpponentPlayerMoveSidewaysOffset);
}

void SnakesAndLaddersMain::ChooseNextGameStep(Player& player) {
  // Once the game has ended, by a win or a quit, no turn follows.
  if (_over) return;
  Platform& platform = platformsHolder->GetPlatformByIndex(player.CurrentPositionIndex());
  if (dynamic_cast<EndPlatform*>(&platform)) {
    // Reaching the goal wins only with a zero counter. A counter of 2 walks the piece back 2, and
    // the end of that walk is judged here again.
    if (platformsHolder->OverflowMovesCounter != 0)
      return MovePlayerBackward(player, platformsHolder->OverflowMovesCounter);
    StopTurns();
    ShowEndGamePopUp(player.type == Player::Type::User ? HighFuelAmountWon : LowFuelAmountWon);
    return;
  }
  if (platform.HasSpecialMove()) {
    _runningMove = platform.ExecuteSpecialMove(*_lastMovedPlayer, *platformsHolder);
    _runningMove->OnMoveEnded.Subscribe(this, &SnakesAndLaddersMain::SpecialMove_OnMoveEnded);
    return;
  }
  // Reached only after the branches above have let the piece through, so a roll with its step back
  // and special moves counts as one turn.
  _isUserTurn = player.type == Player::Type::Opponent;
  if (_isUserTurn) return dice->EnableUserRoll();
  dice->DisableUserRoll();
  dice->Roll();
}

// Listeners are dropped before the things they listen to are stopped, so an end event raised by
// the stopping cannot start another step.
void SnakesAndLaddersMain::StopTurns() {
  _over = true;
  dice->OnRollEnd.UnsubscribeAll(this);
  dice->DisableUserRoll();
  if (dice->IsRolling()) dice->StopRollAnimation();
  for (const auto& piece : {userPlayer, opponentPlayer}) {
    piece->OnMoveEnded.UnsubscribeAll(this);
    piece->StopMoving();
  }
  if (const auto move = std::exchange(_runningMove, nullptr)) {
    move->OnMoveEnded.UnsubscribeAll(this);
    move->Abandon();
  }
}

void SnakesAndLaddersMain::PlacePieces(int userIndex, int opponentIndex) {
  // With 100 platforms last is 99, and 0 to 98 are accepted. Both indexes are checked before
  // either piece is touched, so a bad one leaves the board unchanged.
  const int last = platformsHolder->PlatformsCount() - 1;
  for (const int index : {userIndex, opponentIndex}) {
    if (index < 0 || index >= last)
      throw std::invalid_argument(fmt::format("a piece can start on platforms 0 to {}, not on {}", last - 1, index));
  }
  if (_over || dice->IsRolling() || userPlayer->IsMoving() || opponentPlayer->IsMoving() || _runningMove)
    throw std::logic_error("the pieces can only be set down between two turns");
  userPlayer->StandOn(platformsHolder->GetPlatformByIndex(userIndex));
  opponentPlayer->StandOn(platformsHolder->GetPlatformByIndex(opponentIndex));
  if (userIndex == opponentIndex) MovePlayersSideways();
}

void SnakesAndLaddersMain::HandleGameQuit() {
  // The roll and the walk must not go on behind the end popup, nor a piece reach the goal and pay again.
  StopTurns();
  ShowEndGamePopUp(0);
}

void SnakesAndLaddersMain::EndMiniGame() { dice->OnRollEnd.UnsubscribeAll(this); }

}  // namespace Game
