/*
 * Checks how touches are routed to world objects, UI and nearby offers, and how clickables and
 * swipes read them. Probes and subscribed notes append to the one events list, so an expected list
 * fixes both who was called and in what order. TakeEvents empties that list between phases, while
 * tests that read events directly see all that has gathered. Scenes must be started before probes
 * are added, since Add looks its object up by name.
 */
#include "engine/ui/pointers.h"
#include "framework/core/input/blocker.h"
#include "framework/core/input/clickable.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "framework/core/input/disable_input.h"
#include "framework/core/input/ui_button.h"
#include "framework/touch_test.h"

namespace Framework::Core {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the manager gives it, as a world object and as a UI object.
class Probe : public Behaviour, public IInput, public IBlocker {
 public:
  void PointerDown(Vec2, int id, int) override { Write("down", id); }
  void PointerHold(Vec2, int id, int) override { Write("hold", id); }
  // A discarded release is written differently, so a test can tell a finger taken away from one
  // that was lifted.
  void PointerUp(Vec2, int id, int, bool discarded) override { Write(discarded ? "discarded" : "up", id); }
  // Returning false lets a hold that this probe receives be reported as a background hold as well.
  bool ShouldIgnoreBackground(Vec2, int, int) override { return takesHolds; }
  Ref<SortingGroup> GetSortingGroup() const override { return GetComponent<SortingGroup>(); }
  Ref<Collider> GetCollider() const override { return GetComponent<Collider>(); }
  bool CanBlock(IBlocker&) const override { return true; }
  bool CanBeBlockedBy(const Blockers&) const override { return true; }
  bool IsValidBlocker() const override { return Enabled(); }
  void Write(std::string_view what, int id) { log->push_back(fmt::format("{} {} {}", Name(), what, id)); }

  std::vector<std::string>* log = nullptr;
  bool takesHolds = true;
};

// A probe that is both a world input and a UI input. PointerDown and PointerHold have the same
// signature in both bases, so one override serves both, but the UI release lacks the discarded
// flag. Declaring that shorter PointerUp would hide the inherited one, hence the using
// declaration.
class UiProbe : public Probe, public UIInput {
 public:
  void PointerDown(Vec2, int id, int) override { Write("down", id); }
  void PointerHold(Vec2, int id, int) override { Write("hold", id); }
  using Probe::PointerUp;
  void PointerUp(Vec2, int id, int) override { Write("up", id); }
};

/// Drawn as a disc of `radius` round its position, it offers itself up to `reach` beyond that.
class NearbyProbe : public Probe, public INearbyInput {
 public:
  std::optional<Offer> OfferNear(Vec2 position) const override {
    // Distance is measured from the rim and is zero inside the disc. With radius 1 and the centre
    // at x 2.9, a press at x 2 gives 0 and one at x 1.6 gives 0.3.
    const float distance = std::max(0.0f, glm::distance(position, Vec2(GetTransform().Position())) - radius);
    if (distance > reach) return std::nullopt;
    // The last value is true only for a press inside the disc while wasThere is set; a press
    // merely within reach never sets it.
    return Offer{const_cast<NearbyProbe*>(this), distance, distance == 0 && wasThere};
  }

  float radius = 0, reach = 2;
  bool wasThere = true;
};

class InputTest : public Testing::TouchTest {
 protected:
  // OnA and OnB are the centres of the two probes' boxes, which extend half a unit each way, so
  // Nowhere misses both.
  static constexpr Vec2 OnA{2, 4}, OnB{6, 4}, Nowhere{10, 1}, Middle{6.83f, 3.84f};

  void StartProbes(std::string more = "") {
    Start(R"(
- {name: A, position: [2, 4], BoxCollider: {size: [1, 1], isTrigger: true}}
- {name: B, position: [6, 4], BoxCollider: {size: [1, 1], isTrigger: true}}
)" + more);
    a = Add<Probe>("A");
    b = Add<Probe>("B");
  }

  template <class T>
  Ref<T> Add(std::string_view object) {
    const Ref<T> probe = Find(object).AddComponent<T>();
    // Write dereferences log without a check, so it has to be set before a touch can reach the
    // probe.
    probe->log = &events;
    return probe;
  }

  // Called only by tests that care how the manager's own events fall between those of the probes.
  void NoteManager() {
    Inputs().pointerBeforeDown.Subscribe(Note("before"));
    Inputs().pointerDown.Subscribe(Note("down"));
    Inputs().pointerBackground.Subscribe(Note("background"));
    Inputs().pointerUp.Subscribe(Note("up"));
  }

  // The single frame between down and up yields exactly one hold, whereas Tap yields none.
  void Press(Vec2 point) {
    Down(point);
    Step();
    Up();
  }

  Ref<Probe> a, b;
};

TEST_F(InputTest, AFingerStaysWithWhatItCameDownOnAndUnwantedHoldsGoToTheBackground) {
  StartProbes();
  NoteManager();
  Down(OnA);
  MoveTo(OnB);
  // The finger is over B by now, yet the hold still goes to A. As A no longer claims it, the
  // background event follows.
  a->takesHolds = false;
  Step();
  Up();
  EXPECT_THAT(TakeEvents(), ElementsAre("before", "A down 0", "down", "A hold 0", "background", "A up 0", "up"));

  // With no receiver the manager's own events are still raised, and the held frame counts as
  // background.
  Press(Nowhere);
  EXPECT_THAT(TakeEvents(), ElementsAre("before", "down", "background", "up"));

  Down(OnB);
  // B is destroyed under the finger: the next hold falls to the background and no release is sent
  // to B.
  DestroyNow(Find("B"));
  Step();
  Up();
  EXPECT_THAT(TakeEvents(), ElementsAre("before", "B down 0", "down", "background", "up"));
  EXPECT_EQ(Inputs().InputsCount(), 0);
}

TEST_F(InputTest, ADroppedFingerIsReleasedOnceAndThenGoesNowhere) {
  StartProbes();
  NoteManager();
  Ref<Scene> other;
  Ref<Camera> previous;
  // The order matters: the unload entry needs the scene that the load entry stored in other.
  const std::pair<const char*, std::function<void()>> causes[] = {
      {"load", [&] { other = Load("[]", "Other"); }},
      {"unload", [&] { static_cast<void>(Scenes::UnloadAsync(other)); }},
      {"pause", [&] { GetRuntime().SetPaused(true), GetRuntime().SetPaused(false); }},
      {"twice", [&] { Inputs().DropIInput(*a), Inputs().DropIInput(*a); }},
      {"camera", [&] { Inputs().SwitchCamera(Camera::Main(), previous); }},
  };
  for (const auto& [name, cause] : causes) {
    SCOPED_TRACE(name);
    Down(OnA, 3);
    // Throws away the events of the press, so the list below starts with what the cause brought
    // about.
    TakeEvents();
    cause();
    Step(3);
    Up(3);
    // A gets one more hold and then one discarded release. The rest of the three frames brings no
    // further hold and no background event, even when the input was dropped twice.
    EXPECT_THAT(TakeEvents(), ElementsAre("A hold 3", "A discarded 3", "up"));
  }
}

TEST_F(InputTest, DisableInputReleasesFingersAndIgnoresTouchesUntilItIsReverted) {
  StartProbes("- {name: Curtain, active: false, DisableInput: {}}");
  Down(OnA);
  Find("Curtain").SetActive(true);
  Step();
  // Ignored while Curtain is active. Finger 0 stays down throughout, and switching input back on
  // does not return it to A.
  Tap(OnB, 1);
  Find("Curtain").SetActive(false);
  Step();
  Up();
  Tap(OnB, 1);
  EXPECT_THAT(events, ElementsAre("A down 0", "A discarded 0", "B down 1", "B up 1"));
}

TEST_F(InputTest, AFingerLiftedWhileInputWasOffDoesNotStealTheNextTouch) {
  StartProbes();
  Down(OnA);
  Inputs().ToggleInputs(false, false);
  // This lift happens while input is off. The next press uses the same finger id 0 and must still
  // count as a new touch for B.
  Up();
  Inputs().ToggleInputs(true, false);
  Press(OnB);
  EXPECT_THAT(events, ElementsAre("A down 0", "A discarded 0", "B down 0", "B hold 0", "B up 0"));
}

TEST_F(InputTest, AFingerCanBeHandedOverOrBoundBeforeTheHitTest) {
  StartProbes();
  // A holds no finger yet, so there is nothing to hand over and the call reports false.
  EXPECT_FALSE(Inputs().SwitchInput(*a, *b, OnB));
  Down(OnA);
  EXPECT_TRUE(Inputs().SwitchInput(*a, *b, OnB));
  Step();
  Up();
  EXPECT_THAT(TakeEvents(), ElementsAre("A down 0", "A discarded 0", "B down 0", "B hold 0", "B up 0"));

  // Binding B during the before event settles the receiver ahead of the hit test, so a press on
  // empty ground goes to B.
  Inputs().pointerBeforeDown.Subscribe([&] { Inputs().AddExplicitInput(b, OnB, 0, 0); });
  Press(Nowhere);
  EXPECT_THAT(TakeEvents(), ElementsAre("B down 0", "B hold 0", "B up 0"));
}

TEST_F(InputTest, UiSwallowsTouchesAndAUiInputCanPassItsFingerToTheWorld) {
  StartProbes(R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Panel, RectTransform: fill, UIButton: {}}
    - {name: Card, RectTransform: [100, 100], BoxCollider: {isTrigger: true}}
)");
  NoteManager();
  Get<UIButton>("Panel").OnButtonClickDownEvent.Subscribe(Note("pressed"));
  Get<UIButton>("Panel").OnButtonClickUpEvent.Subscribe(Note("released"));
  const Ref<UiProbe> card = Add<UiProbe>("Card");
  // Panel fills the canvas, so A gets nothing although the finger is over it, and of the manager's
  // events only up is raised.
  Press(OnA);
  EXPECT_THAT(TakeEvents(), ElementsAre("pressed", "released", "up"));

  Down(Middle);
  Step();
  // A's down comes before Card's release here, and that release is a plain up. Between two world
  // inputs the old one is discarded first.
  Inputs().SwitchInput(*card, *a, Middle, 0, 0);
  Step();
  Up();
  EXPECT_THAT(events, ElementsAre("pressed", "Card down 0", "Card hold 0", "A down 0", "Card up 0", "A hold 0",
                                  "released", "A up 0", "up"));
}

TEST_F(InputTest, HitsGoFrontToBackAndAVetoLetsTheNextUncoveredOneHaveTheTouch) {
  // The boxes share a centre and differ in size: Covered, 1 by 1, lies wholly within Front, 2 by
  // 2, while Back, 4 by 4, sticks out round it. Solid has the highest order but is not a trigger,
  // and it never gets the touch.
  Start(R"(
- {name: Back, template: clickable, position: [4, 4], SortingGroup: {order: 1}, BoxCollider#touch: {size: [4, 4]}}
- {name: Covered, template: clickable, position: [4, 4], SortingGroup: {order: 2}, BoxCollider#touch: {size: [1, 1]}}
- {name: Front, template: clickable, position: [4, 4], SortingGroup: {order: 3}, BoxCollider#touch: {size: [2, 2]}}
- {name: Solid, template: clickable, position: [4, 4], SortingGroup: {order: 4}, BoxCollider#touch: {isTrigger: false}}
)");
  for (const char* name : {"Back", "Covered", "Front", "Solid"})
    Get<Clickable>(name).onPointerDown.Subscribe(Note(name));
  const auto tap = [&] {
    Tap({4, 4});
    // Leaves time for the cooldown after a tap, which would otherwise swallow the next one.
    Wait(0.3f);
  };

  tap();
  // Vetoing Front does not stop it from covering, so the touch passes over Covered and reaches
  // Back. Once Covered refuses to be blocked, it comes before Back.
  Inputs().shouldIgnoreIInput.Subscribe([&](IInput& input, Vec2) { return &input == &Get<Clickable>("Front"); });
  tap();
  Get<Clickable>("Covered").canBeBlocked.Subscribe([] { return false; });
  tap();
  // With everything vetoed the fourth tap adds no event, hence three entries for four taps.
  Inputs().shouldIgnoreIInput.Subscribe([] { return true; });
  tap();
  EXPECT_THAT(events, ElementsAre("Front", "Back", "Covered"));
}

TEST_F(InputTest, APressOnNothingGoesToTheNearestOfferThatIsNotVetoed) {
  StartProbes("- {name: C, position: [9, 4]}\n- {name: D, position: [11.5, 4]}\n");
  const Ref<NearbyProbe> c = Add<NearbyProbe>("C"), d = Add<NearbyProbe>("D");
  Inputs().AddNearbyInput(*c);
  Inputs().AddNearbyInput(*d);
  const auto receiver = [&](Vec2 point) {
    const Ref<Component> input = Inputs().GetObjectAtPosition(point).As<Component>();
    return input ? input->Name() : "";
  };

  // C is 1 away and D 1.5, so C wins. At x 11 they are 2 and 0.5 away, so D wins. The point (9, 1)
  // is 3 from C and farther from D, beyond both reaches of 2.
  EXPECT_EQ(receiver({10, 4}), "C");
  EXPECT_EQ(receiver({11, 4}), "D");
  EXPECT_EQ(receiver({9, 1}), "");
  // What is under the finger comes first, however near an offer is.
  c->reach = 20;
  EXPECT_EQ(receiver(OnA), "A");
  EXPECT_EQ(receiver({9, 1}), "C");
  Inputs().shouldIgnoreIInput.Subscribe([&](IInput& input, Vec2) { return &input == c.Get(); });
  EXPECT_EQ(receiver({10, 4}), "D");
  // D is not removed by hand: once destroyed, its offer must be gone by itself. C is still vetoed,
  // so nothing is left to answer.
  Destroy(d->GetGameObject());
  Step();
  EXPECT_EQ(receiver({11, 4}), "");
  Inputs().RemoveNearbyInput(*c);
  // With the veto lifted, only the removal can explain why C, whose reach is now 20, stays silent.
  Inputs().shouldIgnoreIInput.Clear();
  EXPECT_EQ(receiver({10, 4}), "");

  // The finger is the offer's, as if it had come down on it.
  Inputs().AddNearbyInput(*c);
  Press({10, 4});
  EXPECT_THAT(events, ElementsAre("C down 0", "C hold 0", "C up 0"));
}

TEST_F(InputTest, AnOfferTakesAPressFromWhatItIsDrawnInFrontOfThere) {
  StartProbes(R"(
- {name: C, position: [2.9, 4], SortingGroup: {order: 2}}
- {name: D, position: [5.5, 4], SortingGroup: {order: -2}}
)");
  Find("A").AddComponent<SortingGroup>()->SetSortingOrder(0);
  Find("B").AddComponent<SortingGroup>()->SetSortingOrder(0);
  const Ref<NearbyProbe> c = Add<NearbyProbe>("C"), d = Add<NearbyProbe>("D");
  // C now spans x 1.9 to 3.9 and D 4.5 to 6.5, so each disc covers the centre of a box. C is
  // sorted in front of A and takes the press, D is sorted behind B and does not. At x 1.6 the
  // press is outside C's disc, and A keeps it.
  c->radius = d->radius = 1;
  Inputs().AddNearbyInput(*c);
  Inputs().AddNearbyInput(*d);
  const auto receiver = [&](Vec2 point) { return Inputs().GetObjectAtPosition(point).As<Component>()->Name(); };

  EXPECT_EQ(receiver(OnA), "C");
  EXPECT_EQ(receiver(OnA - Vec2(0.4f, 0)), "A");
  EXPECT_EQ(receiver(OnB), "B");
  // Only where it was a moment ago: where it is, its own area decides.
  c->wasThere = false;
  EXPECT_EQ(receiver(OnA), "A");
}

TEST_F(InputTest, CollidersLeadToTheBlockerOfTheirBody) {
  Start(R"(
- name: Toy
  template: clickable
  Rigidbody: {bodyType: Kinematic}
  children: [{name: Ear, CircleCollider: {radius: 1, isTrigger: true}}]
)");
  using namespace IBlockerExtensions;
  const BlockerCast cast = CircleCastForBlockers({0, 0}, 0.1f, LayerMask::All());
  // Toy's own collider and Ear's are both hit, but they share one body and so count as one
  // blocker.
  EXPECT_EQ(cast.blockers.size(), 1u);
  EXPECT_EQ(cast.colliders.size(), 2u);
  EXPECT_EQ(BoxCastForBlockers({0.9f, 0}, {0.1f, 0.1f}, 0, LayerMask::All()).blockers, cast.blockers);
  EXPECT_THAT(PointCastForBlockers({0, 0}, LayerMask::Of({"ZONE"})).blockers, IsEmpty());
}

TEST_F(InputTest, AClickableTellsATapFromAHoldAndCoolsDownAfterBoth) {
  Start("- {name: Bell, template: clickable, position: [2, 4], Clickable: {clickSound: ui/tap}}");
  Clickable& bell = Get<Clickable>("Bell");
  bell.onPointerDown.Subscribe(Note("down"));
  bell.onPointerUp.Subscribe([&](const UpInputData& up) { events.push_back(up.isTap ? "quick up" : "up"); });
  bell.onPointerTap.Subscribe(Note("tap"));
  int holds = 0;
  bell.onPointerHold.Subscribe([&] { ++holds; });

  Tap(OnA);
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "quick up", "tap"));
  EXPECT_NE(bell.GetAudioController(), nullptr);
  Press(OnA);
  // Both the press and the simulated tap fall within the cooldown of the first tap and leave no
  // trace, not even a down.
  bell.SimulateTap();
  EXPECT_THAT(events, IsEmpty());

  Wait(0.2f);
  Down(OnA);
  Step(30);
  Up();
  // Comes straight after a long hold, which starts the cooldown too, so only the held press is
  // noted.
  Tap(OnA);
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up"));
  // One hold for each of the 30 frames; the press made during the cooldown added none.
  EXPECT_EQ(holds, 30);

  Wait(0.2f);
  bell.SimulateTap();
  // A simulated tap raises the release and the tap without a down before them.
  EXPECT_THAT(events, ElementsAre("quick up", "tap"));
}

TEST_F(InputTest, AClickableThatTakesHeldPressesTapsOnTheirReleaseUnlessTheFingerSlidAway) {
  Start("- {name: Car, template: clickable, position: [2, 4], Clickable: {tapAfterHold: true}}");
  Clickable& car = Get<Clickable>("Car");
  std::vector<bool> taps;
  car.onPointerUp.Subscribe([&](const UpInputData& up) { taps.push_back(up.isTap); });
  // Held for half a second: on the spot, a little off it, and slid away.
  for (const Vec2& end : {OnA, OnA + Vec2(0.3f, 0.2f), OnA + Vec2(1.2f, 0)}) {
    Down(OnA);
    Step(30);
    MoveTo(end);
    Up();
    Wait(0.3f);
  }
  EXPECT_THAT(taps, ElementsAre(true, true, false));
}

// Sets up a single pad at OnA and keeps the last direction reported in seen, where an empty value
// means no swipe.
class SwipeTest : public InputTest {
 protected:
  using Direction = ColliderSwipeDetector::Direction;

  void SetUp() override {
    Start("- {name: Pad, position: [2, 4], BoxCollider: {}, ColliderSwipeDetector: {targetCollider: .}}");
    Get<ColliderSwipeDetector>("Pad").OnSwipe.Subscribe([&](Direction direction) { seen = direction; });
  }

  std::optional<Direction> seen;
};

TEST_F(SwipeTest, NeedsToStartOnTheColliderAndBeQuickAndLong) {
  // Sideways travel is judged first: (-0.7, 2) is Left although it goes farther up, while 0.4
  // sideways is too little and leaves (0.4, 1) as Up. A move of one unit counts over 10 frames but
  // not over 24, nor within a single one.
  const struct {
    Vec2 from, by;
    int frames;
    std::optional<Direction> expected;
  } cases[] = {
      {OnA, {0.7f, 0}, 10, Direction::Right},
      {OnA, {-0.7f, 2}, 10, Direction::Left},
      {OnA, {0.4f, 1}, 10, Direction::Up},
      {OnA, {0, -1}, 10, Direction::Down},
      {OnA, {0.4f, 0.4f}, 10, {}},
      {OnA, {1, 0}, 24, {}},
      {OnA, {1, 0}, 1, {}},
      {OnB, {1, 0}, 10, {}},
  };
  for (const auto& swipe : cases) {
    seen.reset();
    Down(swipe.from);
    MoveTo(swipe.from + swipe.by, swipe.frames);
    Up();
    // The loop variable is a reference into the array, so subtracting the array's start gives the
    // index of the case.
    EXPECT_EQ(seen, swipe.expected) << "case " << &swipe - cases;
  }
}

// The taps are four units and a few frames apart, so joining the first down to the last up would
// look like a swipe.
TEST_F(SwipeTest, TwoTapsAreNoSwipe) {
  Tap(OnA);
  Step(4);
  Tap(OnB);
  EXPECT_EQ(seen, std::nullopt);
}

}  // namespace
}  // namespace Framework::Core
