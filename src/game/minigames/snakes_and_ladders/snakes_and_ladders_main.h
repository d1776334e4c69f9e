#pragma once

#include "game/minigames/mini_game_base.h"
#include "game/minigames/snakes_and_ladders/snakes_and_ladders_board.h"
#include "game/minigames/snakes_and_ladders/snakes_and_ladders_dice.h"

namespace Game {

/// A race up a board of platforms against a piece that plays by itself: the dice walks the pieces, snakes take them
/// down and ladders up, and the first to stand on the goal wins.
class SnakesAndLaddersMain : public MiniGameBase {
 public:
  static constexpr int HighFuelAmountWon = 500, LowFuelAmountWon = 5;
  static constexpr float UserPlayerMoveSidewaysOffset = 0.1f, OpponentPlayerMoveSidewaysOffset = -0.1f;

  static void Describe(Engine::TypeBuilder<SnakesAndLaddersMain>& type);

  bool IsUserTurn() const { return _isUserTurn; }
  bool IsOver() const { return _over; }

  void HandleGameQuit() override;
  /// Sets both pieces down on the given platforms between two turns, as a starting point that would take long to
  /// play to: for tests and demonstrations, never called by the game itself. The goal is not a starting point.
  void PlacePieces(int userIndex, int opponentIndex);

 private:
  void StartMiniGame() override;
  void RestartMiniGame() override {}
  void EndMiniGame() override;

  void Dice_OnRollEnd(int value);
  void MovePlayerForward(Player& player, int moveBy);
  void MovePlayerBackward(Player& player, int moveBackBy);
  void Player_OnMoveEnded(Player& player);
  void SpecialMove_OnMoveEnded(SpecialMove& move);
  void HandleMoveEnded(Player& player);
  void MovePlayersSideways();
  void ChooseNextGameStep(Player& player);
  /// Nothing on the board moves afterwards.
  void StopTurns();

  Engine::Ref<Player> userPlayer, opponentPlayer;
  Engine::Ref<Dice> dice;
  Engine::Ref<PlatformsHolder> platformsHolder;
  bool _isUserTurn = false, _over = false;
  Engine::Ref<Player> _lastMovedPlayer;
  Engine::Ref<SpecialMove> _runningMove;
};

}  // namespace Game
