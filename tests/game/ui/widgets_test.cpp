/*
 * Loads small scenes written as YAML, each holding one or a few widgets, and checks their scale,
 * position, text or picture at chosen moments of their animations. The fixture's LoadCanvas puts
 * UI widgets under a canvas and steps once, while bars and clocks come from templates through
 * Load. Objects are found by the names given in the YAML, so those names and the ones in the
 * checks must agree. The waits are tuned to the durations of the widgets: a changed duration moves
 * what a check sees.
 */
#include "engine/platform/screen.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "engine/ui/layout.h"
#include "game/ui/widgets/button_feedback.h"
#include "game/ui/widgets/clock.h"
#include "game/ui/widgets/generic_hollek_sky_animation.h"
#include "game/ui/widgets/jiggler.h"
#include "game/ui/widgets/percentage_bar.h"
#include "game/ui/widgets/pulsating.h"
#include "game/ui/widgets/scriptable_percentage_bar.h"
#include "game/ui/widgets/sidebar.h"
#include "game/ui/widgets/ui_shine.h"
#include "game/ui/widgets/ui_tutorial_point_at.h"
#include "support/game_test.h"

namespace Game {
namespace {

using namespace Engine;

class Widgets : public Testing::GameTest {
 protected:
  /// `children` is the inside of a list.
  void LoadCanvas(std::string_view children) {
    // The text goes through fmt, so its own braces are doubled and only the pair inside the
    // brackets is replaced. The children are an argument and not a format, so callers write their
    // braces singly.
    Load(fmt::format(R"(
- {{template: app/camera}}
- {{template: shell/services}}
- {{name: Canvas, Canvas: {{}}, children: [{}]}}
)",
                     children));
    // One step lets the widgets start before a test reads or changes them.
    Step();
  }

  Transform& At(std::string_view name) { return Find(name).GetTransform(); }
  float ScaleOf(std::string_view name) { return At(name).LocalScale().x; }
  Vec2 Anchored(std::string_view name) { return Get<RectTransform>(name).AnchoredPosition(); }
  std::string Label() { return Get<WorldText>("Label").GetText(); }
  // A full bar is 1.66 wide, so the division gives the share shown: a width of 0.83 is 0.5.
  float Filled() { return Get<Sprite>("Fill").Size().x / 1.66f; }
};

TEST_F(Widgets, BarTextFollowsRoundingFormatAndTemplate) {
  const struct {
    const char* fields;
    float share;
    const char* text;
  } cases[] = {
      {"_roundingMode: None", 0.456f, "45.6%"},
      {"_roundingMode: Round", 0.456f, "46%"},
      {"_roundingMode: Round", 0.125f, "12%"},
      {"_roundingMode: Floor", 0.459f, "45%"},
      {"_roundingMode: Ceiling", 0.001f, "1%"},
      {"_roundingMode: None, _floatFormat: F2", 0.5f, "50.00%"},
      {"_roundingMode: None, _floatFormat: '00.##'", 0.055f, "05.5%"},
      {"_textTemplate: 'x{0}', _percentMultiply: 10", 1.5f, "x15"},
  };
  // The share is multiplied by 100, or by _percentMultiply, before it is rounded and formatted.
  // Round takes halves to the even neighbour, so 0.125 gives 12.5 and then 12, while Ceiling lifts
  // 0.1 to 1. With a factor of 10, 1.5 becomes 15 and the template makes it x15.
  for (const auto& [fields, share, text] : cases) {
    Load(fmt::format("- {{template: ui/world_bar, PercentageBar: {{{}}}}}", fields));
    Get<PercentageBar>("Bar").SetPercent(share, false);
    EXPECT_EQ(Label(), text);
    // A share above 1 is written out in the text, but the bar itself stops at full.
    EXPECT_NEAR(Filled(), std::min(share, 1.0f), 1e-4);
    Restart();
  }
}

TEST_F(Widgets, AnAnimatedBarEndsWithTheSameTextAsAnInstantOne) {
  Load("- {template: ui/world_bar}");
  // The maximum comes first and the value second, as the label 5/10 shows. The fill comes down
  // from above, so at 0.3 s it is still over 0.6 with the gleam on, and at 1.1 s it rests at 0.5.
  Get<PercentageBar>("Bar").SetValue(10, 5, true);
  Wait(0.3f);
  EXPECT_GT(Filled(), 0.6f);
  EXPECT_TRUE(Find("Gleam").ActiveSelf());
  Wait(0.8f);
  EXPECT_EQ(Label(), "5/10");
  EXPECT_NEAR(Filled(), 0.5f, 1e-4);
  EXPECT_FALSE(Find("Gleam").ActiveSelf());
}

TEST_F(Widgets, ABoundBarFollowsItsValue) {
  AddSettings("Share: {ScriptableFloatValue: {_value: 0.25}}");
  LoadCanvas("{name: Bar, Image: {}, ScriptableImagePercentageBar: {scriptableValue: Share, _animationDuration: 0.2}}");
  Wait(0.3f);
  EXPECT_FLOAT_EQ(Get<Image>("Bar").FillAmount(), 0.25f);
  // Loading by name gives the very object the bar is bound to, so setting it here is enough to
  // move the bar.
  Assets::Load<Framework::Utility::ScriptableFloatValue>("Share")->SetValue(0.75f);
  Wait(0.3f);
  EXPECT_FLOAT_EQ(Get<Image>("Bar").FillAmount(), 0.75f);
}

TEST_F(Widgets, TheClockCountsDownAgainstItsFirstLengthAndThenGoes) {
  Load("- {template: ui/clock, SavableObject: {}}");
  Clock& clock = Get<Clock>("Clock");
  EXPECT_FALSE(Find("Clock Panel").ActiveSelf());
  // This first length stays the measure of the bar for the timers that follow while the clock is
  // shown.
  clock.StartTimer(20);
  EXPECT_EQ(Label(), "0:20");
  // The panel appears at half size and has grown to full size by the later check.
  EXPECT_FLOAT_EQ(ScaleOf("Clock Panel"), 0.5f);

  clock.StartTimer(6);
  Wait(1.4f);
  EXPECT_EQ(Label(), "0:04");
  // After 1.4 s of the 6 there are 4.6 s left, which is 0.23 of the first 20 s; measured against 6
  // it would be about 0.77. The label drops the fraction and reads 0:04.
  EXPECT_NEAR(Get<PercentageBar>("Bar").Percent(), 0.235f, 0.015f);
  EXPECT_FLOAT_EQ(ScaleOf("Clock Panel"), 1);

  Wait(5);
  EXPECT_FALSE(clock.IsShown() || Find("Clock Panel").ActiveSelf());
  // The hidden clock leaves its bar full again.
  EXPECT_FLOAT_EQ(Filled(), 1);
}

TEST_F(Widgets, AClockThatCannotBeSavedSaysSo) {
  // The scene differs from the one in the test above only in lacking a SavableObject, and that is
  // what the error is about.
  Load("- {template: ui/clock}");
  EXPECT_TRUE(TakeError("The Clock on <b>Clock</b> will not be saved!"));
}

TEST_F(Widgets, TheSidebarMakesItsButtonsAndObeysOnlyTheLastCall) {
  AddSettings(
      "Snacks: {SidebarButtonsData: {sidebarButtons: [{SidebarButtonData: {id: a, sprite: food/apple}}, "
      "{SidebarButtonData: {id: b, sprite: food/bread}}]}}");
  AddFile("templates/snack.yaml", "{name: Snack, Image: {}, Button: {}, SidebarButton: {icon: .}}");
  LoadCanvas(
      "{name: Side, Sidebar: {buttonsHolder: ., content: ., sidebarButtonsData: Snacks, "
      "buttonReference: templates/snack}}");
  Sidebar& sidebar = Get<Sidebar>("Side");
  std::string heard;
  sidebar.OnShown.Subscribe(&sidebar, [&] { heard += "shown "; });
  sidebar.OnHidden.Subscribe(&sidebar, [&] { heard += "hidden "; });

  // The dots in the YAML name the object itself, so the buttons become children of Side in the
  // order of the data, and child 1 is the bread.
  const Transform& second = At("Side").Child(1);
  EXPECT_EQ(second.GetComponent<Image>()->GetPicture()->Name(), "food/bread");
  second.GetComponent<SidebarButton>()->OnClick.Subscribe([&](auto&, const auto& data) { heard += data->id + " "; });
  second.GetComponent<Button>()->onClick.Raise();

  // The first Hide is overtaken by Show before it ends and so never reports hidden. Later a Show
  // is overtaken at once by Hide and adds no second shown. Each event is therefore heard once,
  // after the b of the clicked button.
  sidebar.Hide();
  Step(2);
  sidebar.Show();
  Wait(0.2f);
  EXPECT_TRUE(Find("Side").ActiveSelf());
  sidebar.Show();
  sidebar.Hide();
  Wait(0.2f);
  EXPECT_FALSE(Find("Side").ActiveSelf());
  EXPECT_EQ(heard, "b shown hidden ");
}

TEST_F(Widgets, ATransformHasOneJiggleAtATimeAndEndsAtRest) {
  LoadCanvas("{name: Toy}");
  Jiggler::JiggleTransformScale(&At("Toy"), 0.5f);
  // Asked for while the scale jiggle is running, this one is refused: the angle stays 0 while the
  // scale goes past 1.1.
  Jiggler::JiggleTransformRotation(&At("Toy"), 0.5f);
  Wait(0.1f);
  EXPECT_GT(ScaleOf("Toy"), 1.1f);
  EXPECT_EQ(At("Toy").LocalAngle(), 0);
  Wait(0.45f);
  // Exact equality is meant: 0.55 s is past the duration of 0.5 s, and leftovers would add up over
  // many jiggles.
  EXPECT_EQ(At("Toy").LocalScale(), Vec3(1));

  // The two flags choose the axes, here x without y.
  Jiggler::JiggleTransformPosition(&At("Toy"), true, false);
  Wait(0.15f);
  EXPECT_GT(At("Toy").LocalPosition().x, 0.1f);
  EXPECT_EQ(At("Toy").LocalPosition().y, 0);
  // The jiggle is still under way. Waiting on lets it meet the missing transform, which it has to
  // survive.
  Destroy(Find("Toy"));
  Wait(1);
}

TEST_F(Widgets, AButtonTappedInMidBounceKeepsItsSizeAndOneLoopingSound) {
  LoadCanvas(
      "{name: Go, Button: {}, ButtonFeedback: {AnimationCurve: [0, 1, 0], ButtonSound: water/tap_loop, "
      "AudioMixerGroup: UIGroup}}");
  // The second tap comes 0.15 s after the first, while the button is enlarged. If that size were
  // taken for the resting one, the button would settle above 1 instead of at 1.
  for (int tap = 0; tap < 2; ++tap) {
    Get<Button>("Go").onClick.Raise();
    Wait(0.15f);
    EXPECT_GT(ScaleOf("Go"), 2.5f);
  }
  Wait(0.3f);
  EXPECT_FLOAT_EQ(ScaleOf("Go"), 1);
  // Two taps on a looping sound must not leave two controllers playing.
  EXPECT_EQ(Scenes::FindComponents<SoundController>().size(), 1u);
}

TEST_F(Widgets, APulseRestartsFromRest) {
  LoadCanvas("{name: Heart, Pulsating: {_value: [2, 2, 2]}}");
  Wait(0.5f);
  // Disabling puts the scale back to 1 at once. The pulse then begins anew on enabling and is near
  // 1.25 after a quarter of a second, instead of going on from the size at which it was cut off.
  Find("Heart").SetActive(false);
  EXPECT_FLOAT_EQ(ScaleOf("Heart"), 1);
  Find("Heart").SetActive(true);
  Wait(0.25f);
  EXPECT_NEAR(ScaleOf("Heart"), 1.25f, 0.03f);
  Get<Pulsating>("Heart").StopPulsating(false);
  Wait(0.6f);
  EXPECT_FLOAT_EQ(ScaleOf("Heart"), 1);
}

TEST_F(Widgets, AStoppedShineFinishesItsSweep) {
  LoadCanvas("{name: Gleam, RectTransform: [10, 10], UIShine: {_end: [100, 0]}}");
  Get<UIShine>("Gleam").StartShineLoop(2);
  Wait(0.6f);
  EXPECT_LT(Anchored("Gleam").x, 50);
  // Stopping lets the sweep under way run on: it is short of 50 at this moment and reaches its end
  // at 100 within the next 0.6 s.
  Get<UIShine>("Gleam").StopShine();
  Wait(0.6f);
  EXPECT_FLOAT_EQ(Anchored("Gleam").x, 100);
}

TEST_F(Widgets, ThePointerPressesItsTargetAndStopsAtHome) {
  LoadCanvas(
      "{name: Hand, RectTransform: {position: [50, 20]}, Image: ui/hand/point}, "
      "{name: Goal, RectTransform: {size: 10, position: [300, 0]}}");
  const Ref<RectTransform> hand = &Get<RectTransform>("Hand");
  const auto picture = [&] { return Get<Image>("Hand").GetPicture()->Name(); };
  // The hand aims at the target plus the offset, (300, 0) + (0, 10) = (300, 10). It shows the
  // pressing picture while it waits there for half a second, and the pointing one again on
  // leaving.
  UITutorialPointAt::ObjectPointAt(hand, {{.TargetObjectRectTransform = &Get<RectTransform>("Goal"),
                                           .Offset = {0, 10, 0},
                                           .WaitAtTargetTime = 0.5f,
                                           .Image = &Get<Image>("Hand"),
                                           .ReachedTargetSprite = Assets::Load<Picture>("ui/hand/press"),
                                           .RepeatPointingTimes = -1}});
  // This call names no target, yet the hand still goes to the Goal given above.
  UITutorialPointAt::ObjectPointAt(hand);
  Wait(0.9f);
  EXPECT_FALSE(Find("Hand").ActiveSelf());
  Wait(1.3f);
  EXPECT_EQ(Anchored("Hand"), Vec2(300, 10));
  EXPECT_EQ(picture(), "ui/hand/press");
  Wait(0.5f);
  EXPECT_LT(Anchored("Hand").x, 150);
  EXPECT_EQ(picture(), "ui/hand/point");

  Wait(1);
  // Pointing is ended in the middle of its repetitions. The hand must come to rest at its starting
  // place with its first picture, wherever the cycle was.
  UITutorialPointAt::ObjectStopPointing(hand);
  Wait(2);
  EXPECT_EQ(Anchored("Hand"), Vec2(50, 20));
  EXPECT_EQ(picture(), "ui/hand/point");
}

TEST_F(Widgets, ThePointerStartsEveryCycleAtHomeAlsoWithAWorldTarget) {
  LoadCanvas("{name: Hand, RectTransform: {position: [50, 20]}, Image: ui/hand/point}");
  UITutorialPointAt::ObjectPointAt(
      &Get<RectTransform>("Hand"),
      {{.TargetPosition = {2, 3, 0}, .StartDelay = 0.01f, .WaitAtTargetTime = 0.2f, .ReturnAnimationDuration = 5}});
  for (int cycle = 0; cycle < 3; ++cycle) {
    // The target is a place in the world, so the hand's world position is compared here, while its
    // home is checked as an anchored position within the canvas.
    ASSERT_TRUE(StepUntil([&] { return glm::distance(Vec2(At("Hand").Position()), Vec2(2, 3)) < 0.001f; }, 2.2f));
    // The hand hides within 0.4 s of arriving, 0.2 s of which is the wait, so the return duration
    // of 5 s does not hold up the cycle. It must be back home while hidden, or each cycle would
    // start a little further off.
    ASSERT_TRUE(StepUntil([&] { return !Find("Hand").ActiveSelf(); }, 0.4f));
    EXPECT_LT(glm::distance(Anchored("Hand"), Vec2(50, 20)), 0.01f);
  }
  Wait(1.5f);
  // Destroyed between or during cycles, the hand must not be touched by the pointing that is still
  // scheduled.
  Destroy(Find("Hand"));
  Wait(2);
}

TEST_F(Widgets, TheSkyIntroKeepsItsSchedule) {
  LoadCanvas(R"({name: Sky, GenericHollekSkyAnimation: {HollekLogo: Logo, MoveableContent: Town,
      MoveableContentStartPosition: Away, CloudLevelList: [{}, {CloudsList: [{CloudImage: Cloud,
      TargetAnchorPosition: Away, TargetAlpha: 0, AnimationDuration: 1}]}]}},
    {name: Logo, scale: 2, Image: {}}, {name: Cloud, Image: {}}, {name: Town, RectTransform: [9, 9]},
    {name: Away, RectTransform: {size: 1, position: [0, -500]}})");
  GenericHollekSkyAnimation& sky = Get<GenericHollekSkyAnimation>("Sky");
  std::string heard;
  const auto note = [&](const char* what) {
    // The clock is read less 0.02 s and rounded to a tenth, so the schedule can be compared as one
    // string that also fixes the order of the events.
    return [&heard, what] { heard += fmt::format("{} {:.1f}, ", what, Time::Now() - 0.02f); };
  };
  sky.OnAnimationFinishedPlaying.Subscribe(note("clouds"));
  sky.OnStartedMovingMoveableContent.Subscribe(note("moving"));
  sky.OnFinishedMovingMoveableContent.Subscribe(note("moved"));
  // The setup moves the town to the height of Away and shrinks the logo from 2 to 1.5, so it has
  // to come before playing. By the end both are back at their own values, 0 and 2.
  sky.DoSetup();
  EXPECT_EQ(Anchored("Town").y, -500);
  EXPECT_FLOAT_EQ(ScaleOf("Logo"), 1.5f);

  sky.PlayAnimation();
  // Just past the last event: the town starts to move at 2.0 s and takes 4 s. The empty first
  // cloud level must not break the sequence.
  Wait(6.2f);
  EXPECT_EQ(heard, "clouds 1.6, moving 2.0, moved 6.0, ");
  EXPECT_EQ(Anchored("Town").y, 0);
  EXPECT_EQ(Anchored("Cloud").y, -500);
  EXPECT_EQ(Get<Image>("Cloud").Alpha(), 0);
  EXPECT_FLOAT_EQ(ScaleOf("Logo"), 2);
}

TEST_F(Widgets, ElementsAreRevealedInTurnAtEachEnabling) {
  LoadCanvas(R"({name: Panel, DelayedElementDisplays: {_elements: [{Graphic: One}, {}, {Graphic: Two}]},
    children: [{name: One, Image: {}}, {name: Two, Image: {}}]})");
  // The second round proves that enabling the panel starts the sequence over, with both elements
  // hidden again.
  for (int round = 0; round < 2; ++round) {
    Wait(0.4f);
    EXPECT_FALSE(Find("One").ActiveSelf());
    // Two is made small ahead of its turn, ready to grow when it is shown; the empty entry between
    // the elements is tolerated.
    EXPECT_FLOAT_EQ(ScaleOf("Two"), 0.4f);
    Wait(0.4f);
    EXPECT_GT(ScaleOf("One"), 1);
    EXPECT_FALSE(Find("Two").ActiveSelf());
    Wait(0.35f);
    EXPECT_EQ(Get<Image>("Two").Alpha(), 1);
    Find("Panel").SetActive(false);
    Find("Panel").SetActive(true);
  }
}

TEST_F(Widgets, ScalersFollowTheScreensShape) {
  const struct {
    Vec2Int screen;
    float line, clamped, pivot;
  } cases[] = {
      {{1000, 1000}, 0.8335f, 1, 0.5f}, {{1600, 900}, 1.2224f, 1.089f, 0.5667f}, {{3000, 1000}, 1.6f, 1.2f, 0.65f}};
  // The line is half the aspect ratio plus 0.3335: 16:9 gives 0.8889 + 0.3335 = 1.2224, and 3:1
  // would give 1.8335 but stops at _maxScale. The pivot rises by three quarters of what the
  // clamped scale has above 1: 0.5 + 0.75 * 0.2 = 0.65.
  for (const auto& [screen, line, clamped, pivot] : cases) {
    Service<Screen>().SetSize(screen);
    LoadCanvas(
        "{name: Line, AspectRatioScaler: {_useMaxScaleLimit: true, _maxScale: 1.6}}, "
        "{name: Clamped, UIScaleByScreenRatio: {}}");
    EXPECT_NEAR(ScaleOf("Line"), line, 1e-3);
    EXPECT_NEAR(ScaleOf("Clamped"), clamped, 1e-3);
    EXPECT_NEAR(Get<RectTransform>("Clamped").Pivot().y, pivot, 1e-3);
    Restart();
  }
}

TEST_F(Widgets, FittersKeepWithinTheirParent) {
  LoadCanvas(R"({name: Box, RectTransform: [600, 400], children: [
    {name: Wide, RectTransform: [1, 1], RectTransformMaxOrMinSize: {}, children: [{name: A, RectTransform: [900, 9]}]},
    {name: Slim, RectTransform: [1, 1], RectTransformMaxOrMinSize: {}, children: [{name: B, RectTransform: [100, 9]}]},
    {name: Tall, RectTransform: [1, 1], RectTransformMaxSize: {_size: 500, _axis: Vertical}},
    {name: Half, LayoutElement: {}, SetLayoutElementPreferredSize:
      {_parent: Box, _setPreferredWidthPercentage: true, _preferredWidthScreenPercentage: 50}}]})");
  // The fitters depend on sizes of parents and children, which need further steps to settle.
  Step(2);
  // Wide would follow its child to 900 but is held at 540, nine tenths of the box's 600, while
  // Slim is lifted from 100 to 215. Tall is cut from 500 to 340, 85% of the box's 400, and keeps
  // its width. Half prefers 50% of 600.
  EXPECT_EQ(Get<RectTransform>("Wide").Size().x, 540);
  EXPECT_EQ(Get<RectTransform>("Slim").Size().x, 215);
  EXPECT_EQ(Get<RectTransform>("Tall").Size(), Vec2(1, 340));
  EXPECT_EQ(Get<LayoutElement>("Half").GetLayoutSize(AxisX).preferred, 300);
}

}  // namespace
}  // namespace Game
