/*
 * Plays the basketball game inside the launched town, partly through real touches and partly by
 * calling the score directly. Swipe turns an angle and a length into a press, two moves and a
 * release on the current ball, and NextBall then waits until the generator has let go of that
 * ball. Tests about throws go this way, while tests about pay and the score board call Score and
 * skip the physics. Fuel is read after the game has been told to quit.
 */
#include "engine/render/camera.h"
#include "game/minigames/basketball/basketball_ball.h"
#include "game/minigames/basketball/basketball_hoop_board.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;
using Mode = BasketballGameMode;

class Basketball : public Testing::MiniGameTest {
 protected:
  void SetUp() override {
    LaunchTown();
    Play("Basketball");
  }

  static BasketballMiniGame& Main() { return *BasketballMiniGame::Instance; }
  BasketballGenerator& Generator() { return Get<BasketballGenerator>("Mini Game"); }
  // Steps until the generator has a ball, as there may be none for a while after a throw.
  BasketballBall& Ball() {
    EXPECT_TRUE(StepUntil([&] { return Generator().CurrentBasketball() != nullptr; }));
    return *Generator().CurrentBasketball();
  }

  /// A finger from the ball's middle, `length` world units towards `degrees` from straight up.
  BasketballBall& Swipe(float degrees, float length = 2) {
    BasketballBall& ball = Ball();
    Wait(0.4f);
    const Camera& view = Get<Camera>("Game Camera");
    const Vec2 from{ball.GetTransform().Position()};
    const float radians = glm::radians(degrees);
    // Zero degrees is straight up, so sine gives x and cosine gives y: 90 degrees at length 2 ends
    // two units to the right.
    const Vec2 to = from + length * Vec2{std::sin(radians), std::cos(radians)};
    Input& input = Service<Input>();
    // The finger's points are worked out in world units but the input takes screen points. Each
    // event gets its own frame, so the game sees a drag with a point halfway along it.
    input.Press(0, Vec2{view.WorldToScreen(from)});
    Step();
    input.Move(0, Vec2{view.WorldToScreen(Lerp(from, to, 0.5f))});
    Step();
    input.Move(0, Vec2{view.WorldToScreen(to)});
    Step();
    input.Release(0);
    Step(2);
    return ball;
  }

  /// Until the ball on the court is another one.
  void NextBall(const BasketballBall& thrown) {
    // Compares identity, so having no ball at all also ends the wait; Ball() then waits for the
    // new one.
    EXPECT_TRUE(StepUntil([&] { return Generator().CurrentBasketball().Get() != &thrown; }));
  }

  // Returns the whole amount held and not the gain, so the sums the tests expect count from zero.
  int FuelOnQuitting() {
    Main().HandleGameQuit();
    return Amount("Fuel");
  }
};

TEST(BasketballModes, AreFoundInIds) {
  // Case, separators and text in front of the name do not matter. An id that names no mode gives
  // Normal, while "none" wins even with a board's name behind it.
  const std::pair<const char*, Mode> cases[] = {{"basketball_anti_gravity", Mode::AntiGravity},
                                                {"ANTI-Gravity", Mode::AntiGravity},
                                                {"x.Flying Board", Mode::FlyingBoard},
                                                {"dancingboard", Mode::DancingBoard},
                                                {"sticky_ball", Mode::Normal},
                                                {"none_flying_board", Mode::None}};
  for (const auto& [id, mode] : cases) EXPECT_EQ(BasketballMiniGame::GetGameMode(id), mode) << id;
}

TEST_F(Basketball, AnUpwardSwipeScoresFiveFuelAndASidewaysOneDoesNothing) {
  BasketballBall& sideways = Swipe(90);
  EXPECT_FALSE(sideways.IsBeingThrown());
  Wait(2);
  // The same ball is still on the court after two seconds, so the sideways swipe did not use it
  // up.
  EXPECT_EQ(Generator().CurrentBasketball().Get(), &sideways);

  for (int basket = 1; basket <= 2; ++basket) {
    BasketballBall& ball = Swipe(0);
    EXPECT_TRUE(ball.IsBeingThrown());
    EXPECT_TRUE(StepUntil([&] { return Main().CurrentScore() == basket; }, 4));
    NextBall(ball);
  }
  // The first baskets come from the middle of the court's front row.
  EXPECT_EQ(Vec2{Ball().GetTransform().Position()}, Generator().GetGridPointPosition(1, 0));
  EXPECT_EQ(TextOf("Score Board/Units"), "2");
  // Two baskets at five fuel each.
  EXPECT_EQ(FuelOnQuitting(), 10);
}

TEST_F(Basketball, EveryValidSwipeThrowsAtOneSpeedWhateverItsLength) {
  struct Case {
    float degrees, length;
    bool throws;
    Vec2 impulse;
  };
  // Straight up, lengths 1 and 4 must both give (0, 820), so the length of a swipe does not count.
  // The pair at 59 and 61 degrees encloses the angle beyond which a swipe is refused.
  const Case cases[] = {{0, 1, true, {0, 820}},
                        {0, 4, true, {0, 820}},
                        {59, 2, true, {328.5f, 492.9f}},
                        {61, 2, false, {}},
                        {180, 2, false, {}}};
  for (const Case& each : cases) {
    BasketballBall& ball = Swipe(each.degrees, each.length);
    EXPECT_EQ(ball.IsBeingThrown(), each.throws) << each.degrees;
    // A refused swipe leaves the same ball on the court, so waiting for another one would run out
    // of time.
    if (!each.throws) continue;
    EXPECT_NEAR(ball.ThrowImpulse().x, each.impulse.x, 1) << each.degrees;
    EXPECT_NEAR(ball.ThrowImpulse().y, each.impulse.y, 1) << each.degrees;
    NextBall(ball);
  }
}

TEST_F(Basketball, APowerUpPaysItsMultiplierOnlyForTheBasketsScoredWhileItIsOn) {
  for (int basket = 0; basket < 3; ++basket) Main().Score();
  Click("basketball_anti_gravity");
  EXPECT_EQ(Main().CurrentGameMode(), Mode::AntiGravity);
  EXPECT_EQ(Ball().GetComponent<Rigidbody>()->Mass(), Main().Info().AntiGravityModeBallMass);
  Main().Score();
  Click("basketball_anti_gravity/Stop");
  EXPECT_EQ(Main().CurrentGameMode(), Mode::Normal);
  EXPECT_EQ(Ball().GetComponent<Rigidbody>()->Mass(), Main().Info().NormalModeBallMass);
  Main().Score();
  // Three baskets before the power-up pay 15, the one during it pays double, 10, and the one after
  // it pays 5. Applying the multiplier to the total on quitting would give something else.
  EXPECT_EQ(FuelOnQuitting(), 15 + 10 + 5);
}

TEST_F(Basketball, TheHoopGoesBackToRestBeforeItChangesItsMotion) {
  auto& hoop = Get<BasketballHoopBoard>("Hoop");
  // Taken before any mode is on, so this is the place the hoop has to come back to.
  const Vec3 rest = hoop.GetTransform().LocalPosition();
  Click("basketball_dancing_board");
  Wait(1);
  EXPECT_FALSE(hoop.IsInDefaultState());
  EXPECT_NE(hoop.GetTransform().LocalPosition(), rest);

  // Switches straight from one motion to the other without a stop between them; 0.35 s later the
  // path has to be playing.
  Click("basketball_flying_board");
  Step();
  Wait(0.35f);
  EXPECT_FALSE(hoop.IsInDefaultState());
  EXPECT_TRUE(Get<TweenPath>("Hoop").IsPlaying());

  Click("basketball_flying_board/Stop");
  Wait(0.35f);
  EXPECT_TRUE(hoop.IsInDefaultState());
  EXPECT_FALSE(Get<TweenPath>("Hoop").IsPlaying());
  EXPECT_NEAR(glm::distance(hoop.GetTransform().LocalPosition(), rest), 0, 1e-3f);
}

// The loops carry on one running count: 7 shows as "07", 100 as "00" and 123 as "23", so the
// hundreds are dropped. The fire is still off at 7 and burns at 100.
TEST_F(Basketball, TheScoreBoardShowsTwoDigitsAndBurnsAtEveryHundred) {
  auto& fire = Get<ParticleSystem>("Score Board/Fire");
  for (int basket = 0; basket < 7; ++basket) Main().Score();
  EXPECT_EQ(TextOf("Score Board/Tens") + TextOf("Score Board/Units"), "07");
  EXPECT_FALSE(fire.IsPlaying());
  for (int basket = 7; basket < 100; ++basket) Main().Score();
  EXPECT_EQ(TextOf("Score Board/Tens") + TextOf("Score Board/Units"), "00");
  EXPECT_TRUE(fire.IsPlaying());
  for (int basket = 100; basket < 123; ++basket) Main().Score();
  EXPECT_EQ(TextOf("Score Board/Tens") + TextOf("Score Board/Units"), "23");
}

}  // namespace
