/*
 * Tests the snakes-and-ladders board first by itself, with a small scene of five platforms, and
 * then inside the real game. The board hands out lists of platforms, the piece walks them, and a
 * platform's special move carries it on. In the full game the dice's OnRollEnd starts the walk, so
 * tests raise that event themselves to choose the number, and StepUntil follows the turns from
 * there.
 */
#include "game/minigames/snakes_and_ladders/snakes_and_ladders_main.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;

/// Five platforms in a row, two jump points onto each but the first; a ladder on 1 and a snake on 3.
constexpr std::string_view Board = R"(
- name: Board
  PlatformsHolder: {}
  children:
    - {name: P0, position: [0, 0], Platform: {}}
    - {name: P1, position: [1, 0], Platform: {waypoints: [P1/A, P1/B], specialMove: P1/Ladder}, children: [{name: A, position: [-0.6, 0.3]}, {name: B, position: [-0.3, 0.3]}, {name: Ladder, MoveStraight: {moveBy: 2}}]}
    - {name: P2, position: [2, 0], Platform: {waypoints: [P2/A, P2/B]}, children: [{name: A, position: [-0.6, 0.3]}, {name: B, position: [-0.3, 0.3]}]}
    - {name: P3, position: [3, 0], Platform: {waypoints: [P3/A, P3/B], specialMove: P3/Snake}, children: [{name: A, position: [-0.6, 0.3]}, {name: B, position: [-0.3, 0.3]}, {name: Snake, MoveByPath: {moveBy: -3, pathWaypoints: [P3/Snake/Bend]}, children: [{name: Bend, position: [-1.5, -1]}]}]}
    - {name: P4, position: [4, 0], EndPlatform: {waypoints: [P4/A, P4/B]}, children: [{name: A, position: [-0.6, 0.3]}, {name: B, position: [-0.3, 0.3]}]}
- name: Piece
  Player: {shadow: Shadow}
  children: [{name: Shadow}]
)";

class SnakesAndLaddersBoard : public Testing::GameTest {
 protected:
  void SetUp() override {
    Load(Board);
    Step();
  }

  PlatformsHolder& Holder() { return Get<PlatformsHolder>("Board"); }
  Player& Piece() { return Get<Player>("Piece"); }
  float X() { return Piece().GetTransform().Position().x; }
};

TEST_F(SnakesAndLaddersBoard, AWalkHopsOverEachPlatformAtATenthOfASecondAPoint) {
  // The end index is left out: 0 to 3 gives platforms 0, 1 and 2, and the piece stops on 2.
  Piece().Move(Holder().GetPlatformsByIndex(0, 3), 0);
  // The shadow is hidden while the piece hops and shown again when it lands.
  EXPECT_FALSE(Piece().GetTransform().Find("Shadow")->GetGameObject().ActiveSelf());
  Wait(0.65f);
  EXPECT_TRUE(Piece().IsMoving()) << "1 + 2 × 3 points take 0.7 s";
  Wait(0.1f);
  EXPECT_FALSE(Piece().IsMoving());
  EXPECT_EQ(Piece().CurrentPositionIndex(), 2);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_TRUE(Piece().GetTransform().Find("Shadow")->GetGameObject().ActiveSelf());
}

TEST_F(SnakesAndLaddersBoard, ARangePastTheEndCountsTheOverflowAndTheWayBackSkipsAJumpPoint) {
  // Only platforms 3 and 4 exist in this range; the end at 8 lies 3 past the count of five, and
  // that is the overflow.
  EXPECT_EQ(Holder().GetPlatformsByIndex(3, 8).size(), 2u);
  EXPECT_EQ(Holder().OverflowMovesCounter, 3);
  const auto back = Holder().GetPlatformsByIndexReversed(4, 1);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0]->JumpWaypoints().size(), 1u) << "from the last point down to the second";
  // The way back leaves the overflow as it was, while the next forward range sets it anew, here to
  // 0.
  EXPECT_EQ(Holder().OverflowMovesCounter, 3);
  EXPECT_EQ(Holder().GetPlatformsByIndex(0, 2).size(), 2u);
  EXPECT_EQ(Holder().OverflowMovesCounter, 0);
}

TEST_F(SnakesAndLaddersBoard, ALadderClimbsInASecondAndASnakeSlidesAlongItsBody) {
  Piece().Move(Holder().GetPlatformsByIndex(0, 2), 0);
  // The walk to platform 1 takes four points, or 0.4 s.
  Wait(0.5f);
  ASSERT_EQ(Piece().CurrentPositionIndex(), 1);
  SpecialMove& ladder = Holder().GetPlatformByIndex(1).ExecuteSpecialMove(Piece(), Holder());
  int arrivals = 0;
  ladder.OnMoveEnded.Subscribe([&](SpecialMove&) { ++arrivals; });
  Wait(0.95f);
  EXPECT_EQ(arrivals, 0);
  Wait(0.1f);
  EXPECT_EQ(arrivals, 1);
  // The ladder moves by 2, from platform 1 to 3, and the snake below by -3, back to the start.
  EXPECT_EQ(Piece().CurrentPositionIndex(), 3);

  Holder().GetPlatformByIndex(3).ExecuteSpecialMove(Piece(), Holder());
  Wait(0.15f);
  // The bend lies at y = -1 under the board, so a piece sliding straight to its goal would fail
  // here.
  EXPECT_LT(Piece().GetTransform().Position().y, -0.2f) << "on the snake's bend";
  Wait(0.2f);
  EXPECT_EQ(Piece().CurrentPositionIndex(), 0);
}

class SnakesAndLadders : public Testing::MiniGameTest {
 protected:
  SnakesAndLaddersMain& Begin() {
    LaunchTown();
    return static_cast<SnakesAndLaddersMain&>(Play("SnakesAndLadders"));
  }

  static Dice& TheDice() { return *Scenes::FindComponents<Dice>().at(0); }
  Player& Cat() { return Get<Player>("User Piece"); }
};

// Quitting in the middle of a walk must freeze the piece where it is and keep the opponent from
// rolling. The end pop-up still opens, but the fuel does not change.
TEST_F(SnakesAndLadders, AQuitStopsTheTurnsAndPaysNothing) {
  SnakesAndLaddersMain& game = Begin();
  const int fuel = Amount("Fuel");
  TheDice().OnRollEnd.Raise(5);
  Wait(0.3f);
  ASSERT_TRUE(Cat().IsMoving());
  game.HandleGameQuit();
  const float x = Cat().GetTransform().Position().x;
  Wait(10);
  EXPECT_FLOAT_EQ(Cat().GetTransform().Position().x, x);
  EXPECT_FALSE(TheDice().IsRolling()) << "no turn for the opponent";
  EXPECT_TRUE(IsOpen("EndMiniGame"));
  EXPECT_EQ(Amount("Fuel"), fuel);
}

// Unloading destroys a dice that is still rolling; its roll must end without a report, or a turn
// would start in a scene that is gone.
TEST_F(SnakesAndLadders, ADiceThatGoesWithItsSceneReportsNoRoll) {
  Begin();
  Dice& dice = TheDice();
  dice.Roll();
  Wait(0.5f);
  int rolls = 0;
  dice.OnRollEnd.Subscribe([&](int) { ++rolls; });
  Manager().UnloadCurrentMiniGame();
  Settle();
  EXPECT_EQ(rolls, 0);
}

TEST_F(SnakesAndLadders, TheOpponentRollsByItselfAfterTheUser) {
  SnakesAndLaddersMain& game = Begin();
  TheDice().OnRollEnd.Raise(1);
  EXPECT_TRUE(StepUntil([&] { return !game.IsUserTurn(); }, 3));
  EXPECT_TRUE(TheDice().IsRolling());
  // While the opponent's roll is under way, the user must not be able to tap the dice.
  EXPECT_FALSE(TheDice().TakesTaps());
  EXPECT_TRUE(StepUntil([&] { return game.IsUserTurn(); }, 10));
  EXPECT_GT(Get<Player>("Opponent Piece").CurrentPositionIndex(), 0);
}

TEST_F(SnakesAndLadders, ARollPastTheGoalWalksBackByTheExcessAndTheTurnPasses) {
  SnakesAndLaddersMain& game = Begin();
  PlatformsHolder& board = *Scenes::FindComponents<PlatformsHolder>().at(0);
  const int goal = board.PlatformsCount() - 1;
  ASSERT_EQ(goal, 19);
  ASSERT_TRUE(board.GetPlatformByIndex(17).HasSpecialMove()) << "a snake down to 7";
  const Vec3 goalPoint = board.GetPlatformByIndex(goal).GetTransform().Position();
  const int fuel = Amount("Fuel");
  struct Case {
    int from, roll, endsOn;
  };
  // The goal is 19. From 16 a roll of 6 would reach 22, 3 too far, so the piece returns to 16.
  // From 18 a roll of 3 goes back 2 to 17, where the snake takes it down to 7.
  for (const Case& c : {Case{16, 6, 16}, Case{18, 2, 18}, Case{18, 3, 7}, Case{14, 6, 18}}) {
    SCOPED_TRACE(fmt::format("from {} rolling {}", c.from, c.roll));
    // Pieces can be placed only between turns, so the opponent's turn from the previous case has
    // to end first.
    ASSERT_TRUE(StepUntil([&] { return TheDice().TakesTaps(); }, 10));
    // The opponent goes back to the start each time, so it cannot reach the goal and end the game
    // between cases.
    game.PlacePieces(c.from, 0);
    TheDice().OnRollEnd.Raise(c.roll);
    bool stoodOnTheGoal = false;
    ASSERT_TRUE(StepUntil(
        [&] {
          // The piece touches the goal only on its way, so every frame is checked and a single hit
          // is remembered.
          stoodOnTheGoal |= glm::distance(Cat().GetTransform().Position(), goalPoint) < 0.01f;
          return !game.IsUserTurn();
        },
        5));
    EXPECT_TRUE(stoodOnTheGoal);
    EXPECT_EQ(Cat().CurrentPositionIndex(), c.endsOn);
    EXPECT_FALSE(Cat().IsMoving());
    EXPECT_FALSE(game.IsOver());
    EXPECT_TRUE(TheDice().IsRolling()) << "the opponent's turn";
  }
  // Touching the goal in passing is no win, so even after a wait there is no end pop-up and no
  // reward.
  Wait(5);
  EXPECT_FALSE(IsOpen("EndMiniGame"));
  EXPECT_EQ(Amount("Fuel"), fuel);
}

TEST_F(SnakesAndLadders, PiecesAreSetDownOnlyBetweenTurnsAndBelowTheGoal) {
  SnakesAndLaddersMain& game = Begin();
  // Both pieces may share a platform.
  game.PlacePieces(12, 12);
  EXPECT_EQ(Cat().CurrentPositionIndex(), 12);
  EXPECT_EQ(Get<Player>("Opponent Piece").CurrentPositionIndex(), 12);
  EXPECT_THROW(game.PlacePieces(19, 0), std::invalid_argument) << "the goal";
  EXPECT_THROW(game.PlacePieces(0, -1), std::invalid_argument);
  // With the dice rolling, even valid places are refused, and a refused call leaves the pieces
  // where they were.
  TheDice().Roll();
  EXPECT_THROW(game.PlacePieces(3, 0), std::logic_error);
  EXPECT_EQ(Cat().CurrentPositionIndex(), 12);
}

}  // namespace
