/*
 * Runs action behaviours in small scenes written as YAML and checks what they did to positions,
 * scales, colours, sounds, active flags and event order. A test starts a scene, fetches components
 * by object name, sets an action going, and lets time pass with Wait or Step before it looks at
 * the result. Events are checked through the fixture's list of labels, which is filled by
 * subscribers, so a test has to subscribe before it runs the action. Loops over cases often reuse
 * the same object, so the order of the cases is part of the expected values.
 */
#include "framework/behaviours/actions/action_animators.h"
#include "framework/behaviours/actions/draggable_action_base.h"
#include "framework/behaviours/actions/logic_actions.h"
#include "framework/behaviours/actions/object_actions.h"
#include "framework/behaviours/actions/sound_actions.h"
#include "framework/behaviours/actions/tween_actions.h"
#include "framework/behaviours/data/data_holders.h"
#include "framework/rooms/room_test.h"

namespace {

using namespace Engine;
using namespace Framework;
using namespace Framework::Actions;
using testing::ElementsAre;

class ActionsTest : public Testing::RoomTest {
 protected:
  // The label is taken by value and copied into the handler, because the handler runs long after
  // this call has returned. The handler also keeps a pointer to the fixture, whose list it fills.
  void Note(Event<>& event, std::string name) {
    event.Subscribe([this, name] { heard.push_back(name); });
  }

  // The present tense marks a start and the past tense an end. "execute" without a following
  // "executed" is therefore a run that was cut off.
  void Follow(ActionModules::ActionModule& module) {
    Note(module.OnExecuteStart, "execute");
    Note(module.OnExecuteEnd, "executed");
    Note(module.OnRevertStart, "revert");
    Note(module.OnRevertEnd, "reverted");
    Note(module.OnHalted, "halted");
  }

  // With linear easing over one second the box moves 4 units per second, so a place can be worked
  // out from the time: after 0.25 s it is at x = 1.
  static constexpr std::string_view Slider = R"(
- name: Box
  ActionTransform: {m_transform: {doPosition: true, position: {offset: [4, 0]}}, property: {duration: 1, inEase: Linear}}
)";

  std::vector<std::string> heard;
};

// Of three runs only the first has time to finish, 1.1 s against a duration of 1 s. The revert is
// cut off by Execute after 0.5 s and that run by Halt after 0.2 s, so neither of them may announce
// an end.
TEST_F(ActionsTest, AnnounceOnlyTheEndsOfRunsThatFinish) {
  Start(Slider);
  auto& action = Get<ActionTransform>("Box");
  Follow(action.module);
  action.ExecuteRevert();
  Wait(1.1f);
  EXPECT_FLOAT_EQ(PositionOf("Box").x, 4);
  action.ExecuteRevert();
  Wait(0.5f);
  action.Execute();
  Wait(0.2f);
  action.Halt(false);
  // This is longer than the rest of the halted run would have taken, so an end that was still
  // pending would show up in the list.
  Wait(2);
  EXPECT_THAT(heard, ElementsAre("execute", "executed", "revert", "execute", "halted"));
}

// The second pass begins with the box left at about x = 1 and still expects 4 rather than 5: the
// offset counts from the original place, not from where the box stands.
TEST_F(ActionsTest, ResumeAfterARoomSwitchUnlessHalted) {
  Launch();
  Load(Slider);
  auto& action = Get<ActionTransform>("Box");
  for (const bool halted : {true, false}) {
    action.Execute();
    Wait(0.25f);
    if (halted) action.Halt(false);
    // Raising the two room events by hand stands in for a switch, while the room and the reference
    // to the action stay as they are.
    Rooms().OnRoomBeforeSave.Raise(*Rooms().CurrentRoom());
    Rooms().RoomLoaded.Raise(*Rooms().CurrentRoom());
    Wait(2);
    EXPECT_NEAR(PositionOf("Box").x, halted ? 1 : 4, 0.1f);
  }
}

TEST_F(ActionsTest, SizeLimitsCompareSizes) {
  Start(R"(
- name: Shelf
  Sprite: {picture: props/furniture/shelf}
  ActionTransform: {m_transform: {doScale: true, scale: {scaleType: UniformWidthSize}}}
)");
  auto& action = Get<ActionTransform>("Shelf");
  // The shelf is 2 wide unscaled; a refused size leaves the scale as it was.
  using enum ActionModules::ActionModule::SizingType;
  // The cases build on each other, as each starts from the scale the last one left. ShrinkOnly
  // refuses 3 because the shelf is 2 wide, then accepts 1 and gives 1 / 2 = 0.5. StretchOnly takes
  // it from there to 3 / 2 = 1.5 and refuses to go back to 1.
  for (const auto& [limit, width, scale] :
       {std::tuple(ShrinkOnly, 3.0f, 1.0f), {ShrinkOnly, 1, 0.5f}, {StretchOnly, 3, 1.5f}, {StretchOnly, 1, 1.5f}}) {
    action.module.scale.sizeType = limit;
    action.module.scale.scale = Vec3(width);
    action.Execute();
    Wait(0.1f);
    EXPECT_NEAR(action.target->LocalScale().x, scale, 0.02f) << EnumName(limit) << " " << width;
  }
}

// Hue waits one second and then turns black in another. At 0.9 s it must be untouched, at 1.5 s
// about halfway, and at 2.5 s done.
TEST_F(ActionsTest, TintGraduallyAndOnlyTheirOwnChannels) {
  Start(R"(
- {name: Hue, Sprite: {color: "#ffffff80"}, ActionSpriteTint: {tint: {mode: ColorOnly, executeValue: "#000000"}, property: {duration: 1, inDelay: 1, inEase: Linear}}}
- {name: Fade, Sprite: {}, ActionSpriteTint: {tint: {mode: AlphaOnly, executeValue: "#00000000"}, property: {duration: 1}}}
)");
  for (const char* name : {"Hue", "Fade"}) Get<ActionSpriteTint>(name).Execute();
  Wait(0.9f);
  EXPECT_EQ(Get<Sprite>("Hue").GetColor().r, 1);
  Wait(0.6f);
  EXPECT_THAT(Get<Sprite>("Hue").GetColor().r, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
  Wait(1);
  // ColorOnly leaves the alpha it started with, 0x80 / 255 = 0.502, although the target colour is
  // opaque.
  EXPECT_NEAR(Get<Sprite>("Hue").GetColor().a, 0.5f, 0.01f);
  // The target is a transparent black, but AlphaOnly takes just its alpha, so the sprite stays
  // white.
  EXPECT_EQ(Get<Sprite>("Fade").GetColor(), (Color{1, 1, 1, 0}));
}

TEST_F(ActionsTest, HaltedParticlesDoNotStartLater) {
  Start("- {name: Puff, ParticleSystem: {loop: true}, ActionParticleSystemControl: {property: {inDelay: 1}}}");
  auto& action = Get<ActionParticleSystemControl>("Puff");
  // The halted pass has to come first, because the other one leaves the looping system playing.
  for (const bool halted : {true, false}) {
    Wait(0.1f);
    action.Execute();
    // Halt comes within the one second of inDelay, when the start is still pending. The wait below
    // outlasts that delay, so a start that was not dropped would be seen.
    if (halted) action.Halt();
    Wait(1.5f);
    EXPECT_EQ(Get<ParticleSystem>("Puff").IsPlaying(), !halted);
  }
}

// The first clip is announced by "first" alone, and "next" comes only for the second one. Each
// clip has its own "ended", and "all" follows the last.
TEST_F(ActionsTest, APlaylistGivesEachClipItsOwnSettings) {
  Start(R"(
- name: Radio
  ActionAudioControls:
    autoPlayNext: true
    audioClipModules: [{audioClip: home/curtain, volume: 0.3}, {audioClip: home/door_open, volume: 0.8, loop: true, duration: 2}]
)");
  auto& radio = Get<ActionAudioControls>("Radio");
  Note(radio.OnExecuteAllStart, "first");
  Note(radio.OnExecuteNextStarted, "next");
  Note(radio.OnExecuteNextEnded, "ended");
  Note(radio.OnExecutedAllEnded, "all");
  radio.Execute();
  // The controller is fetched once and read during both clips, so the settings of the second clip
  // must replace those of the first on the same controller.
  const auto controller = radio.actionAudioControl.AudioController();
  EXPECT_EQ(std::pair(controller->Volume(), controller->Loop()), std::pair(0.3f, false));
  Wait(1.5f);
  EXPECT_EQ(std::pair(controller->Volume(), controller->Loop()), std::pair(0.8f, true));
  // The second clip loops and would not end by itself. Its duration of 2 s is what ends it, well
  // within this wait.
  Wait(3);
  EXPECT_THAT(heard, ElementsAre("first", "ended", "next", "ended", "all"));
  // The index is back at the first clip, so that another Execute starts the list from the top.
  EXPECT_EQ(radio.audioModuleIndex, 0);
}

// A playPercentage of 100 takes chance out of the test, so the sound starts once the interval of
// one second has passed.
TEST_F(ActionsTest, ARandomSoundEndsWithItsAction) {
  Start(
      "- {name: Bird, ActionRandomIntervalAudioPlay: {audioClip: home/doorbell, module: {playPercentage: 100, "
      "playSoundInterval: 1}}}");
  auto& bird = Get<ActionRandomIntervalAudioPlay>("Bird");
  Note(bird.module.OnExecuteStarted, "sing");
  Note(bird.module.OnExecuteEnded, "hush");
  bird.Execute();
  Wait(1.2f);
  DestroyNow(bird);
  // The action is gone by now. The wait gives time for a second "sing" or "hush" to appear, which
  // would break the exact list.
  Wait(5);
  EXPECT_THAT(heard, ElementsAre("sing", "hush"));
}

TEST_F(ActionsTest, AnimatorsStepToTheEndAndBack) {
  Start(
      "- {name: Flip, ActionGameObjectAnimator: {gameObjects: [A, B, C], changeInterval: 0.2}, children: [{name: A}, "
      "{name: B}, {name: C}]}");
  // Writes the active flags of A, B and C as digits, so "100" means that only A is shown.
  const auto shown = [&] {
    return fmt::format("{:d}{:d}{:d}", Find("A").ActiveSelf(), Find("B").ActiveSelf(), Find("C").ActiveSelf());
  };
  EXPECT_EQ(shown(), "100");
  Get<ActionGameObjectAnimator>("Flip").Execute();
  // Two steps of 0.2 s lead from A to C. The much longer wait shows that the animator stops at the
  // last object instead of starting over.
  Wait(2);
  EXPECT_EQ(shown(), "001");
  Get<ActionGameObjectAnimator>("Flip").Revert();
  Wait(2);
  EXPECT_EQ(shown(), "100");
}

// The reaction is sent to Safe, whose receiver refuses it because its condition asks for the name
// Key. Its sibling Door answers instead, and Door is what the sender's event gets as $0.
TEST_F(ActionsTest, ReactionsAnswerLaterAndSendersHearAtOnce) {
  Start(R"(
- {name: Bell, DataHolderTransform: {}, ActionReaction: {senders: [{key: pen, events: '.:DataHolderTransform.AddValue($0, -1)'}]}}
- name: House
  children:
    - {name: Door, ActionMath: {}, ActionReaction: {receivers: [{key: Open, events: .:ActionMath.Execute}]}}
    - {name: Safe, ActionReaction: {receivers: [{key: Open, conditions: target name is Key}]}}
)");
  Get<ActionReaction>("Bell").SendReaction(Find("Safe").GetTransform(), "pen", true, 1);
  EXPECT_THAT(Get<DataHolderTransform>("Bell").values, ElementsAre(Ref<Transform>(Find("Door").GetTransform())));
  // The sender's event has already run inside SendReaction, but the receiver's has not; it needs
  // the steps below.
  EXPECT_FALSE(Get<ActionMath>("Door").isOn());
  Step(2);
  EXPECT_TRUE(Get<ActionMath>("Door").isOn());
}

TEST_F(ActionsTest, DraggablesTriggerOnTapsAndOnSocketsThatPassTheConditions) {
  Start(std::string(Floor) + R"(
- {name: Wrong, template: socket, position: [6, 4]}
- {name: Right, template: socket, position: [10, 4]}
- name: Toy
  template: socketable
  position: [2, 1]
  Sprite: {picture: props/carry/ball}
  children:
    - {name: Tapped, DraggableAction: {triggerType: TapToggle}}
    - {name: Seated, DraggableActionTransformScale: {triggerType: SocketReceiveRemove, rawConditions: target name is Right, scale: {scale: [2, 2, 1]}}}
)");
  const auto isOn = [&](const char* name) { return Get<DraggableActions::DraggableActionBase>(name).isOn; };
  // Worked out anew at each call, since the toy moves between drags. The touch lands 0.4 above its
  // origin.
  const auto toy = [&] { return PositionOf("Toy") + Vec2(0, 0.4f); };
  Tap(toy());
  EXPECT_TRUE(isOn("Tapped"));
  // The last case takes the toy out of Right and into Wrong, which must switch the action off and
  // bring the scale back from 2 to 1.
  for (const auto& [x, seated] : {std::pair(6.0f, false), {10, true}, {6, false}}) {
    Wait(1);
    Drag(toy(), {x, 4.3f});
    Wait(1);
    EXPECT_EQ(isOn("Seated"), seated) << x;
    EXPECT_EQ(Find("Seated").GetTransform().LocalScale().x, seated ? 2 : 1);
  }
  // The three drags did not count as taps. Had each toggled the action, it would be off by now.
  EXPECT_TRUE(isOn("Tapped"));
}

TEST_F(ActionsTest, ConditionsHandOnWhatTheyFound) {
  Start(R"(
- {name: Seat, template: socket, children: [{name: Thing}]}
- {name: Hider, ActionGameObjectActivator: {}}
- {name: Rule, ActionConditions: {target: Thing, modules: [{block: target in_socket is x, component: "Hider:ActionGameObjectActivator"}]}}
)");
  // The rule has to run first. Its condition finds the socket that Thing is in and hands it to the
  // activator on Hider, which names no target of its own and then hides Seat.
  Get<ActionConditions>("Rule").Execute();
  Get<ActionGameObjectActivator>("Hider").Execute();
  EXPECT_FALSE(Find("Seat").ActiveSelf());
}

TEST_F(ActionsTest, TheConditionLanguage) {
  Start(R"(
- {name: Red Cup, Sprite: {color: "#ff0000"}, DataHolderInt: {values: [1, 7]}, DataHolderString: {values: [tea]}, ActionMath: {_result: 4}}
- {name: Seat, template: socket, children: [{name: Thing}]}
- {name: Bun, template: props/pie}
)");
  const auto holds = [&](const char* text) { return RawConditions::Check(Find("Red Cup"), Find("Thing"), text); };
  // Red Cup is the source and Thing the target. A number after the compared value is an index into
  // the holder: value 1 of [1, 7] is 7 and passes "> 3", while without an index the 1 is compared
  // and fails. The x names nothing in the scene and only fills the place of the right-hand side. A
  // colour differs as soon as some channels do: 1,1,1,1 differs from red in two, 0,1,1,0 in four.
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"target name is Thing", true},
      {"source name is Thing", false},
      {"source dataholder_int > 3 1", true},
      {"source dataholder_int > 3", false},
      {"target dataholder_int > 3 1", false},
      {"source dataholder_string is tea", true},
      {"target in_socket is x", true},
      {"source in_socket is x", false},
      {"source renderer_color == 1,0,0,1", true},
      {"source renderer_color != 1,0,0,1", false},
      {"source renderer_color != 1,1,1,1", true},
      {"source renderer_color != 0,1,1,0", true},
      {"source _float > 3 ActionMath+_result", true},
      {"source is_fooditem is x", false},
      {"source is_fooditem is_not x", true},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(holds(text), expected) << text;
  EXPECT_TRUE(RawConditions::Check(Find("Bun"), Find("Thing"), "source is_fooditem is x"));
  // A condition that cannot be read counts as false and also reports an error, which the test has
  // to take.
  for (const char* malformed : {"source name", "source dataholder_int > many"}) {
    EXPECT_FALSE(holds(malformed));
    EXPECT_TRUE(TakeError(malformed));
  }
}

TEST_F(ActionsTest, Arithmetic) {
  Start("- {name: Sum, ActionMath: {rounding: Floor}}");
  auto& sum = Get<ActionMath>("Sum");
  using enum ActionMath::MathOperation;
  // Mod keeps the sign of the first number, so -7 mod 3 is -1 and not 2. The division 7 / 2 = 3.5
  // is floored to 3, and dividing by zero gives 0.
  for (const auto& [first, operation, second, result] :
       {std::tuple(-7.f, Mod, 3.f, -1.f), {7, Divide, 2, 3}, {7, Divide, 0, 0}}) {
    sum.operation = operation;
    sum.SetFirstValue(first);
    sum.SetSecondValue(second);
    sum.Execute();
    EXPECT_EQ(sum.GetLastResult(), result);
  }
}

TEST_F(ActionsTest, HoldersCycleCountAndStayInBounds) {
  Start("- {name: Data, DataHolderInt: {values: [8, 2, 3]}, DataHolderBool: {values: [true, true, false]}}");
  auto& numbers = Get<DataHolderInt>("Data");
  // GetValue without an index moves on before it reads, so it starts with the second value and
  // wraps round to 8. An index past the end gives 0. The braces guarantee that the calls run from
  // left to right.
  EXPECT_THAT((std::array{numbers.GetValue(), numbers.GetValue(), numbers.GetValue(), numbers.GetValue(5)}),
              ElementsAre(2, 3, 8, 0));
  using enum DataHolderInt::ClampType;
  // 8 + 5 = 13 goes past the bound of 10. Loop jumps to the other bound, 0, while Clamp and
  // PingPong stop at 10. PingPong also turns the direction round, which is checked after the loop,
  // so it has to stay the last case.
  for (const auto& [type, result] : {std::pair(Loop, 0), {Clamp, 10}, {PingPong, 10}}) {
    numbers.values[0] = 8;
    numbers.IncrementAndClampValue(0, 5, 10, 0, type);
    EXPECT_EQ(numbers.values[0], result);
  }
  EXPECT_EQ(numbers.direction, -1);
  // Index 9 does not exist in a list of three, and the write must report that.
  numbers.SetValue(1, 9, false);
  EXPECT_TRUE(TakeError("Data has 3 values"));

  auto& flags = Get<DataHolderBool>("Data");
  EXPECT_THAT((std::array{flags.CheckAtLeastTrue(1), flags.CheckAtLeastTrue(2), flags.CheckAtLeastTrue(3)}),
              ElementsAre(true, true, false));
}

}  // namespace
