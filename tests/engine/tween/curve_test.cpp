/*
 * Checks the easing functions and the curves read from content by their values at chosen points.
 * Eases are pure functions of progress and run without a game; curves go through Parse, which
 * takes the same reader as content files, so the accepted notations and the errors are tested
 * along with the arithmetic.
 */
#include "engine/tween/curve.h"

#include "support/game_test.h"

namespace Engine {
namespace {

Curve Parse(std::string_view text) { return ContentReader().Read<Curve>(Node::Parse(text, "curve.yaml")); }

TEST(Eases, RunFromZeroToOneWithoutJumps) {
  // Goes through the registered names, so a new ease is tested as soon as it is listed. Ends must
  // match exactly, and no thousandth of the way may move the value by more than 0.05.
  for (const Enumerator& named : TypeOf<Ease>().Enumerators()) {
    const auto ease = Ease(named.value);
    EXPECT_EQ(Evaluate(ease, 0), 0) << named.name;
    EXPECT_EQ(Evaluate(ease, 1), 1) << named.name;
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.05f) << named.name << " at " << i;
    }
  }
}

TEST(Eases, HaveTheirUsualShapes) {
  // Strength 0 takes the overshoot out of OutBack and leaves 1 - 0.5^3 = 0.875. Flash with
  // strength 4 makes four runs, up, down, up, down, so it peaks at 0.25 and ends at 0; with period
  // 1 the peak at 0.75 fades to 1 - 0.75 = 0.25.
  const struct {
    Ease ease;
    float at, expected;
    EaseShape shape;
  } cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InOutCirc, 0.75f, 0.933f},
      {Ease::OutExpo, 0.1f, 0.5f},
      {Ease::OutBack, 0.58f, 1.1f},
      {Ease::OutBack, 0.5f, 0.875f, {.strength = 0}},
      {Ease::OutElastic, 0.15f, 1.3536f},
      {Ease::OutElastic, 0.25f, 1.1768f, {.period = 0.5f}},
      {Ease::OutBounce, 0.5f, 0.7656f},
      {Ease::Flash, 0.25f, 1, {.strength = 4}},
      {Ease::Flash, 1, 0, {.strength = 4}},
      {Ease::Flash, 0.75f, 0.25f, {.strength = 4, .period = 1}},
  };
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.at, c.shape), c.expected, 1e-3f) << EnumName(c.ease);
}

using CurveTest = Testing::GameTest;

TEST_F(CurveTest, ReadsEveryForm) {
  // Plain numbers are spaced evenly from 0 to 1, pairs are time and value, held before the first
  // and after the last. A third number is the slope: flat at both ends gives 0.15625 at a quarter.
  // With four, the slopes are in and out, so 4 and -4 count here and the outer 9s must not.
  const struct {
    const char* text;
    float at, expected;
  } cases[] = {
      {"InQuad", 0.5f, 0.25f},
      {"[0, 1]", 0.25f, 0.25f},
      {"[0, 2, 0]", 0.5f, 2},
      {"[0, 1, 1, 0]", 0.5f, 1},
      {"[7]", 0.5f, 7},
      {"[[1, 3], [5, 7]]", 0, 3},
      {"[[1, 3], [5, 7]]", 2, 4},
      {"[[1, 3], [5, 7]]", 9, 7},
      {"[[0, 0, 0], [1, 1, 0]]", 0.25f, 0.15625f},
      {"[[0, 0, 9, 4], [1, 0, -4, 9]]", 0.5f, 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(Parse(c.text).Evaluate(c.at), c.expected, 1e-5f) << c.text;
}

TEST_F(CurveTest, RefusesWhatIsNoCurve) {
  // An unknown name, no keys, too few or too many numbers, times that run backwards, and words in
  // place of numbers.
  for (const char* text : {"Wobbly", "[]", "[[0]]", "[[0, 1, 2, 3, 4]]", "[[1, 0], [0, 1]]", "[a, b]"}) {
    EXPECT_THROW(Parse(text), ContentError) << text;
  }
}

}  // namespace
}  // namespace Engine
