/*
 * Feeds raw presses, moves, releases, text and the back button into the input service and checks
 * what each frame shows of them. Events wait until a step, and a finger shows one phase a frame,
 * so a quick tap is spread over several frames instead of being lost. NextFrame steps once and
 * puts the touches into one line of text, in the order they are listed.
 */
#include "engine/platform/input.h"

#include <fmt/format.h>

#include "support/game_test.h"

namespace Engine {
namespace {

class InputTest : public Testing::GameTest {
 protected:
  /// The touches of the next frame, each as "finger phase x".
  std::string NextFrame() {
    // Indexed by the phase's number, so the order here has to match the enum's.
    constexpr std::array Phases{"began", "moved", "still", "ended", "canceled"};
    Step();
    std::vector<std::string> touches;
    for (const Touch& touch : input.Touches()) {
      touches.push_back(
          fmt::format("{} {} {}", touch.fingerId, Phases[static_cast<int>(touch.phase)], touch.position.x));
    }
    return fmt::format("{}", fmt::join(touches, ", "));
  }

  Input& input = Service<Input>();
};

TEST_F(InputTest, TouchesShorterThanAFrameShowEveryPhase) {
  input.Press(0, {10, 0});
  // Moves that wait for the same frame merge into the last one, 30, and the delta spans both: 30 -
  // 10 = 20.
  input.Move(0, {20, 0});
  input.Move(0, {30, 0});
  input.Release(0);
  input.Press(0, {50, 0});
  EXPECT_EQ(NextFrame(), "0 began 10");
  EXPECT_EQ(NextFrame(), "0 moved 30");
  EXPECT_EQ(input.FindTouch(0)->deltaPosition, Vec2(20, 0));
  for (const char* expected : {"0 ended 30", "0 began 50", "0 still 50"}) EXPECT_EQ(NextFrame(), expected);
}

TEST_F(InputTest, FingersAreIndependentAndListedOldestFirst) {
  input.Press(3, {1, 0});
  input.Release(3);
  input.Press(1, {2, 0});
  // Fingers 7 and 8 were never pressed, so this move and the release below must leave no touch.
  input.Move(7, {9, 0});
  input.Release(8);
  EXPECT_EQ(NextFrame(), "3 began 1, 1 began 2");
  EXPECT_EQ(NextFrame(), "3 ended 1, 1 still 2");
  input.Press(4, {5, 0});
  // Finger 4 has not been shown yet, so it disappears without a trace; finger 1 has, and must be
  // seen to end.
  input.CancelTouches();
  EXPECT_EQ(NextFrame(), "1 canceled 2");
  EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsNeverSeen) {
  input.SetMultiTouchEnabled(false);
  input.Press(0, {1, 0});
  input.Press(1, {2, 0});
  EXPECT_EQ(NextFrame(), "0 began 1");
  input.Release(0);
  // Finger 1 came down while finger 0 was held, so it stays ignored even after that one lifts.
  // Finger 2 is pressed after the release and gets its turn once the end has been shown.
  input.Move(1, {3, 0});
  input.Press(2, {4, 0});
  EXPECT_EQ(NextFrame(), "0 ended 1");
  EXPECT_EQ(NextFrame(), "2 began 4");
}

TEST_F(InputTest, BackAndTextLastOneFrame) {
  input.PressBack();
  input.Type("Zo");
  // Text typed before the same step is joined, also when a letter takes more than one byte.
  input.Type("ë");
  Step();
  EXPECT_TRUE(input.BackPressed());
  EXPECT_EQ(input.TypedText(), "Zoë");
  Step();
  EXPECT_FALSE(input.BackPressed());
  EXPECT_EQ(input.TypedText(), "");
}

}  // namespace
}  // namespace Engine
