/*
 * Builds small scene and interface components from YAML text, drives them with frames, physics or
 * a simulated finger, and reads the state, log lines or positions they leave. The state classes
 * record their calls in a string and the effect class writes to the log. The scrolling cases share
 * a fixture that builds a row of pages, swipes over it and reads how far the row has moved.
 */
#include "engine/platform/input.h"
#include "framework/core/components/color_extensions.h"
#include "framework/core/components/execute_revert_on_custom_trigger.h"
#include "framework/core/components/scroll_snap_rect.h"
#include "framework/core/components/states_machine.h"
#include "support/game_test.h"

namespace Framework::Core {
namespace {

// Dozing and Flying derive from this, so a lookup that accepted subclasses could take them for
// Awake.
struct Awake : State {
  void Begin() override { calls += "begin "; }
  void End() override { calls += "end "; }
  std::string calls;
};
struct Dozing : Awake {};
struct Flying : Awake {};
REGISTER_TYPE(Awake, "AwakeState");
REGISTER_TYPE(Dozing, "DozingState");
REGISTER_TYPE(Flying, "FlyingState");

struct Glow : ExecuteRevertOnCustomTrigger {
  void Execute() override { Engine::Log::Info("{} on", Name()); }
  void Revert() override { Engine::Log::Info("{} off", Name()); }
};
REGISTER_TYPE(Glow, "TestGlow");

using FrameComponents = Testing::GameTest;

TEST_F(FrameComponents, AMachineEntersTheFirstStateOfTheExactClass) {
  // The default names Second, yet the machine goes by its class and enters the first exact match
  // in _states. Nap is passed over although it derives from Awake, and First is listed before
  // Second.
  Load(R"(
- {name: Machine, StatesMachine: {_states: [Nap, First, Second], _defaultState: Second}}
- {name: Nap, DozingState: {}}
- {name: First, AwakeState: {}}
- {name: Second, AwakeState: {}})");
  Step();
  StatesMachine& machine = Get<StatesMachine>("Machine");
  EXPECT_EQ(machine.CurrentState()->Name(), "First");
  EXPECT_EQ(machine.GoToState<Dozing>()->calls, "begin ");
  EXPECT_EQ(machine.GetState<Awake>()->calls, "begin ");
  EXPECT_FALSE(machine.GoToState<Flying>());
  EXPECT_TRUE(TakeError("Could not find state FlyingState!"));
  EXPECT_EQ(machine.CurrentState()->Name(), "Nap");
}

TEST_F(FrameComponents, AnEffectAnswersOnlyItsOwnTrigger) {
  // EnableDisable fires on loading and again on reactivation, StartOnDestroy once over the
  // object's life, and TriggerEnterExit once as the ball comes and goes. The box is a trigger, so
  // it makes no collision, and nothing calls the manual one.
  const std::pair<const char*, int> cases[] = {
      {"EnableDisable", 2}, {"StartOnDestroy", 1}, {"TriggerEnterExit", 1}, {"CollisionEnterExit", 0}, {"Manual", 0}};
  Load("- {name: Ball, position: [9, 0], CircleCollider: {radius: 0.5}, Rigidbody: {gravityScale: 0}}");
  for (const auto& [trigger, times] : cases) {
    Load(fmt::format("- {{name: {0}, BoxCollider: {{size: [1, 1], isTrigger: true}}, TestGlow: {{trigger: {0}}}}}",
                     trigger),
         trigger);
    for (const float x : {0, 9}) {
      Find("Ball").GetTransform().SetPosition(Engine::Vec2(x, 0));
      Step(3);
    }
    Find(trigger).SetActive(false);
    Find(trigger).SetActive(true);
    Engine::Destroy(Find(trigger));
    Step();
    EXPECT_EQ(CountLogged(fmt::format("{} on", trigger)), times) << trigger;
    EXPECT_EQ(CountLogged(fmt::format("{} off", trigger)), times) << trigger;
  }
}

TEST_F(FrameComponents, ATweenPlayerPlaysAgainWhenEnabled) {
  Load(R"(
- name: Star
  TweenAnimation: {kind: LocalMove, to: [1, 0], duration: 0.2, autoPlay: false}
  TweenAnimationPlayer: {_triggerPlay: OnEnable})");
  Engine::GameObject& star = Find("Star");
  for (int round = 0; round < 2; ++round) {
    Wait(0.3f);
    EXPECT_EQ(star.GetTransform().Position().x, 1);
    star.SetActive(false);
    // Put back while inactive, so only a new play after enabling can bring x to 1 again.
    star.GetTransform().SetPosition(Engine::Vec2(0));
    star.SetActive(true);
  }
}

TEST(Colours, AreComparedToTwoDecimals) {
  // Both round to 0.50; cutting off the digits instead would give 0.50 and 0.49.
  EXPECT_TRUE(ColorExtensions::Compare({0.504f, 0, 0, 1}, {0.496f, 0, 0, 1}));
  EXPECT_FALSE(ColorExtensions::Compare({0, 0, 0, 0.51f}, {0, 0, 0, 0.5f}));
}

class PageSnapping : public Testing::GameTest {
 protected:
  void Make(int pages) {
    std::string children;
    for (int i = 0; i < pages; ++i) children += fmt::format("{{name: Page{}, RectTransform: [300, 300]}}, ", i);
    Load(fmt::format(R"(
- {{template: app/camera}}
- name: Ui
  Canvas: {{}}
  children:
    - {{name: Next, template: ui/round_button, position: [400, 0]}}
    - name: Book
      RectTransform: [300, 300]
      ScrollView: {{vertical: false}}
      ScrollSnapRect: {{_nextButton: Next}}
      children: [{{name: Pages, RectTransform: [300, 300], children: [{}]}}])",
                     children));
    Step(2);
  }

  /// Leftwards from the middle of the screen, and then waits for the snap.
  void Swipe(float distance, int frames) {
    Engine::Input& input = Engine::Service<Engine::Input>();
    input.Press(0, {640, 360});
    for (int frame = 0; frame <= frames; ++frame) {
      Step();
      input.Move(0, {620 - distance * static_cast<float>(frame) / static_cast<float>(frames), 360});
    }
    // Each pass steps before it moves, so the last position needs one more step to be seen before
    // the release.
    Step();
    input.Release(0);
    Wait(1.5f);
  }

  float Offset() { return Get<Engine::RectTransform>("Pages").AnchoredPosition().x; }
};

TEST_F(PageSnapping, TurnsOnePageForAFlickAndOtherwiseTakesTheNearest) {
  Make(5);
  EXPECT_EQ(Get<Engine::RectTransform>("Page4").AnchoredPosition().x, 600);
  EXPECT_EQ(Offset(), 300);
  // Stops lie 300 apart, and each swipe starts where the last one ended. A slow 120 is under half
  // a page and goes back, but in 10 frames it is a flick and turns one page. A slow 200 from 0
  // ends nearer to -300. A flick at the last stop stays there, and the long fast swipe back
  // crosses two pages to 300.
  const std::tuple<float, int, float> swipes[] = {
      {120, 60, 300}, {120, 10, 0}, {200, 60, -300}, {120, 10, -300}, {-500, 10, 300}};
  for (const auto& [distance, frames, offset] : swipes) {
    Swipe(distance, frames);
    EXPECT_NEAR(Offset(), offset, 0.01f) << distance << " in " << frames;
  }
  EXPECT_TRUE(Get<Engine::Button>("Next").Interactable());
  // An index past the end is brought back to the last stop, where Next is switched off.
  Get<ScrollSnapRect>("Book").LerpToElement(99);
  Wait(1.5f);
  EXPECT_NEAR(Offset(), -300, 0.01f);
  EXPECT_FALSE(Get<Engine::Button>("Next").Interactable());
}

TEST_F(PageSnapping, ReachesBothOfTwoPages) {
  Make(2);
  // Two pages lie 300 apart about the middle, so the row rests at -150 or 150 and not at 0.
  EXPECT_EQ(Offset(), -150);
  Swipe(-120, 10);
  EXPECT_NEAR(Offset(), 150, 0.01f);
  EXPECT_TRUE(Get<Engine::Button>("Next").Interactable());
}

TEST_F(PageSnapping, CanBeDraggedWithoutPages) {
  Make(0);
  Swipe(120, 10);
  // The empty row is reported once, and the swipe adds no second message.
  EXPECT_EQ(CountLogged("No elements to show!"), 1);
}

}  // namespace
}  // namespace Framework::Core
