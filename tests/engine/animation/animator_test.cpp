/*
 * Checks the Animator on one small scene, a box with a lid, whose states, transitions and
 * parameters each test writes as text. The tests play states or set parameters, let frames pass at
 * 60 a second and read the objects back. They pin down that animated values build on the scene's
 * own, that these return when a state no longer drives them, that a clone works on its own
 * children, and that mistakes in the text are logged by name.
 */
#include "engine/animation/animator.h"

#include "engine/render/sprite.h"
#include "support/game_test.h"

namespace Engine {
namespace {

class AnimatorTest : public Testing::GameTest {
 protected:
  // Inserts the text between the braces of the Animator entry; doubled braces come out of the
  // formatting as single ones. The box starts at height 1 and the lid at scale 2 in red, which are
  // the values the tests calculate from.
  Animator& Box(std::string_view animator, std::string_view scene = "Test") {
    return *Load(fmt::format(R"(
- name: Box
  position: [3, 1]
  Animator: {{{}}}
  children: [{{name: Lid, scale: 2, Sprite: {{picture: fx/particles/dot, color: "#ff0000"}}}}]
)",
                             animator),
                 scene)
                ->FindComponent<Animator>();
  }

  float Height(std::string_view path = "Box") { return Find(path).GetTransform().LocalPosition().y; }
};

TEST_F(AnimatorTest, MovesTransformsAndFieldsAndPutsThemBack) {
  Animator& animator = Box(R"(states: {
      Rest: {},
      Busy: {y: [0, 2 linear], Lid.squash: 0.5, Lid.rotate: 30, "Lid:Sprite.color.a": [1, 0 linear],
             "Lid:Sprite.picture": {0.25: fx/particles/love}, Lid.active: {0.75: false}}})");
  const Sprite& lid = Get<Sprite>("Lid");

  animator.Play("Busy");
  // Half of the one-second state. The height is the box's own 1 plus half of 2. The squash of 0.5
  // halves the lid's height and doubles its width, so scale 2 by 2 becomes 4 by 1.
  Step(30);
  EXPECT_NEAR(Height(), 2, 1e-4f);
  EXPECT_EQ(Vec2(lid.GetTransform().LocalScale()), Vec2(4, 1));
  EXPECT_NEAR(lid.GetTransform().LocalAngle(), 30, 1e-3f);
  EXPECT_NEAR(lid.Alpha(), 0.5f, 1e-4f);
  EXPECT_EQ(lid.GetPicture()->Name(), "fx/particles/love");
  // Frame 50 is at 0.83 of the state, past the key at 0.75 that switches the lid off.
  Step(20);
  EXPECT_FALSE(Find("Lid").ActiveSelf());

  // Rest drives nothing, so one frame later each value that Busy had changed is back at what the
  // scene gave it.
  animator.Play("Rest");
  Step();
  EXPECT_NEAR(Height(), 1, 1e-4f);
  EXPECT_EQ(Vec2(lid.GetTransform().LocalScale()), Vec2(2, 2));
  EXPECT_EQ(lid.GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(lid.GetPicture()->Name(), "fx/particles/dot");
  EXPECT_TRUE(Find("Lid").ActiveSelf());
}

TEST_F(AnimatorTest, ParametersDriveTheStates) {
  Animator& animator = Box(R"(
      parameters: {Jump: trigger, Open: false, Heat: 0},
      states: {Idle: {}, Jump: {length: 0.5, next: Idle}, Open: {}, Hot: {}},
      transitions: [{from: Idle, to: Jump, when: Jump}, {from: Idle, to: Open, when: Open},
                    {from: Open, to: Idle, when: not Open}, {to: Hot, when: Heat > 2}])");
  // The comma makes the wait happen first, and the state's name is read afterwards.
  const auto after = [&](float seconds) { return Wait(seconds), animator.StateName(); };

  animator.SetBool("Open", true);
  EXPECT_EQ(after(0.1f), "Open");
  animator.SetTrigger("Jump");
  // Neither setting may leave Open: no transition leads from there to Jump, and 2 is not above 2.
  // The trigger stays set, so closing leads through Idle straight into Jump.
  animator.SetFloat("Heat", 2);
  EXPECT_EQ(after(0.1f), "Open");
  animator.SetBool("Open", false);
  EXPECT_EQ(after(0.4f), "Jump");
  EXPECT_EQ(after(0.3f), "Idle");
  // The transition to Hot names no state to come from, so it applies from Idle too.
  animator.SetFloat("Heat", 3);
  EXPECT_EQ(after(0.1f), "Hot");
  EXPECT_EQ(animator.ClipLength("Jump"), 0.5f);

  // Reactivation also resets the parameters: had Heat kept its 3, the animator would be in Hot
  // again after 0.1 s.
  Find("Box").SetActive(false);
  Find("Box").SetActive(true);
  EXPECT_EQ(after(0.1f), "Idle");

  animator.SetTrigger("Fly");
  EXPECT_TRUE(TakeError("no parameter 'Fly'"));
  animator.Play("Fly");
  EXPECT_TRUE(TakeError("no state 'Fly'"));
}

TEST_F(AnimatorTest, ACloneAnimatesAndCallsItsOwnObjects) {
  // The event's path is relative to the animator's own object. Played on the clone, it must call
  // the clone's Animator at half time and leave the original waiting.
  Animator& original =
      Box(R"(states: {Wait: {}, Go: {Lid.y: 1, events: {0.5: '.:Animator.Play("Done")'}}, Done: {Lid.y: 5}})");
  Animator& clone = *Instantiate(original);
  clone.Play("Go");
  Wait(0.4f);
  EXPECT_EQ(Height("Box(Clone)/Lid"), 1);
  Wait(0.2f);
  EXPECT_EQ(Height("Box(Clone)/Lid"), 5);
  EXPECT_EQ(original.StateName(), "Wait");
  EXPECT_EQ(Height("/Box/Lid"), 0);
}

TEST_F(AnimatorTest, SharesTransformsAndLetsGoWhenDisabled) {
  Animator& animator = Box(R"(states: {Bob: {y: [0, 1 linear], "Lid:Sprite.color": "#00ff00"}})");
  Step(15);
  // The move lands between two frames of the animation. At half time the height is 1 + 10 + 0.5,
  // so the animator adds its change to the position and does not overwrite it.
  Find("Box").GetTransform().Translate({0, 10, 0});
  Step(15);
  EXPECT_NEAR(Height(), 11.5f, 1e-4f);
  EXPECT_EQ(Get<Sprite>("Lid").GetColor(), (Color{0, 1, 0, 1}));

  // While disabled, the animator neither writes the colour again nor takes back the height it has
  // reached.
  animator.SetEnabled(false);
  Get<Sprite>("Lid").SetColor(Color::White());
  Step(15);
  EXPECT_NEAR(Height(), 11.5f, 1e-4f);
  EXPECT_EQ(Get<Sprite>("Lid").GetColor(), Color::White());

  animator.SetEnabled(true);
  // The colour channel loses its target, yet the height goes on: 15 more frames add another
  // quarter.
  DestroyNow(Find("Lid"));
  Step(15);
  EXPECT_NEAR(Height(), 11.75f, 1e-4f);
}

TEST_F(AnimatorTest, TheContentCheckNamesMistakes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"states: {A: {Handle.y: 1}}", "Handle"},
      {"states: {A: {Lid.twist: 1}}", "unknown channel 'twist'"},
      {"states: {A: {'Lid:Sprite.shade': 1}}", "no field 'shade'"},
      {"states: {A: {next: B}}", "unknown state 'B'"},
      {"states: {A: {}}, transitions: [{to: A, when: Go}]", "unknown parameter 'Go'"},
  };
  // Each mistake gets a scene name of its own, and the box must still come with its Animator, as
  // the helper dereferences it.
  for (int i = 0; const auto& [animator, message] : cases) {
    Box(animator, fmt::format("Scene{}", i++));
    EXPECT_TRUE(TakeError(message)) << animator;
  }
}

}  // namespace
}  // namespace Engine
