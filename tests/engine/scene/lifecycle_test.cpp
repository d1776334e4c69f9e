/*
 * Records the order in which life-cycle hooks run, then checks transforms, angles and events. Each
 * Probe writes a line to a story shared through the service registry, and TakeStory empties it, so
 * an expectation covers what happened since the last take. Tests load objects from YAML, advance
 * with Step where a hook waits for a frame, and compare the whole list, which makes an extra hook
 * fail as surely as a missing one. The last tests need no running game.
 */
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

using Story = std::vector<std::string>;
Story TakeStory() { return std::exchange(Service<Story>(), {}); }

struct Probe : Behaviour {
  static void Describe(TypeBuilder<Probe>& type) {
    // Makes these fields readable from content. frame is left out, and a clone is expected to
    // start without its subscribers.
    type.Base<Behaviour>().Field("other", &Probe::other).Field("others", &Probe::others).Field("count", &Probe::count);
  }

  void Tell(std::string_view what) const { Service<Story>().push_back(fmt::format("{} {}", Name(), what)); }
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnFirstFrame() override { Tell("first"); }
  void OnDisable() override { Tell("disable"); }
  // A reference to a destroyed object tests false, so this line shows whether the other one could
  // still be reached.
  void OnDestroy() override { Tell(other ? "destroy, sees " + other->Name() : "destroy"); }
  void OnPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
  void OnFrame() override { frame.Raise(); }

  Ref<Probe> other;
  std::vector<Ref<Transform>> others;
  int count = 0;
  Event<> frame;
};
REGISTER_TYPE(Probe, "Test.Probe");

struct EarlyProbe : Probe {
  // The lower priority puts its hooks ahead of Probe's, even when the object comes later in the
  // file.
  static void Describe(TypeBuilder<EarlyProbe>& type) { type.Base<Probe>().Priority(-1); }
};
REGISTER_TYPE(EarlyProbe, "Test.EarlyProbe");

using Lifecycle = Testing::GameTest;

// Off is created but gets neither enable nor first frame, and Asleep isn't even created until it
// is activated, when both hooks run at once without a step.
TEST_F(Lifecycle, ASceneLoadRunsCreateThenListenersThenFirstFramesThenAwaiters) {
  AddFile("scenes/Room.yaml", R"(
- {name: A, Probe: , children: [{name: Asleep, active: false, Probe: }]}
- {name: Off, Probe: {enabled: false}}
- {name: Early, EarlyProbe: })");
  Scenes::Loaded().Subscribe([] { Service<Story>().push_back("loaded"); });
  // The lambda object dies at the end of this statement while its coroutine waits on, so it must
  // not capture anything.
  []() -> Task<> {
    co_await Scenes::LoadAsync("Room");
    Service<Story>().push_back("awaited");
  }();
  // Asking for a scene runs no hook by itself; the load happens in the next step.
  EXPECT_THAT(TakeStory(), ElementsAre());

  Step();
  EXPECT_THAT(TakeStory(), ElementsAre("Early create", "Early enable", "A create", "A enable", "Off create", "loaded",
                                       "Early first", "A first", "awaited"));
  Find("Asleep").SetActive(true);
  EXPECT_THAT(TakeStory(), ElementsAre("Asleep create", "Asleep enable"));
}

TEST_F(Lifecycle, UnloadingKeepsEverythingReachableForTheDestroyHooks) {
  const Ref<Scene> scene = Load(R"(
- {name: Manager, EarlyProbe: {other: A}}
- {name: A, Probe: {other: Manager}}
- {name: Keeper, Probe: })");
  const Ref<Probe> a = Get<Probe>("A");
  Find("Keeper").MakePersistent();
  // Drops the create and enable lines of the load.
  TakeStory();

  Scenes::UnloadAsync(scene);
  Step();
  // Everything is disabled before anything is destroyed, and Manager, created first, goes last.
  // Keeper was taken out of the scene and gets its first frame in the same step.
  EXPECT_THAT(TakeStory(), ElementsAre("A disable", "Manager disable", "A destroy, sees Manager",
                                       "Manager destroy, sees A", "Keeper first"));
  // Destroyed objects compare equal to null even through references taken earlier, and using one
  // throws instead of touching dead memory.
  EXPECT_FALSE(scene);
  EXPECT_EQ(a, nullptr);
  EXPECT_THROW(a->Name(), NullReference);
}

TEST_F(Lifecycle, AFrameSurvivesDestructionAndExceptionsInTheMiddleOfIt) {
  Load("[{name: A, Probe: }, {name: B, Probe: }, {name: C, Probe: }, {name: D, Probe: }]");
  Probe& a = Get<Probe>("A");
  Story ran;
  // Destroys a neighbour whose turn is still to come, then its own object, and goes on using it.
  // The component must stay readable until the handler returns, and B must not run.
  a.frame.Subscribe([&] {
    DestroyNow(Find("B"));
    DestroyNow(a.GetGameObject());
    ran.push_back(a.Name());
  });
  Get<Probe>("B").frame.Subscribe([&] { ran.push_back("B"); });
  Get<Probe>("C").frame.Subscribe([] { throw std::runtime_error("oops"); });
  Get<Probe>("D").frame.Subscribe([&] { ran.push_back("D"); });

  Step(2);
  // A ran in the first frame and is gone in the second; D runs in both, although C throws before
  // it each time.
  EXPECT_THAT(ran, ElementsAre("A", "D", "D"));
  EXPECT_TRUE(TakeError("C:Probe: oops"));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameOrItsDelay) {
  Load("[{name: Now}, {name: Later}]");
  const Ref<GameObject> now = Find("Now"), later = Find("Later");
  Destroy(now);
  Destroy(later, 0.1f);
  EXPECT_TRUE(now);
  // A frame is a sixtieth of a second, so a delay of 0.1 is due on the sixth: five steps end Now
  // but not Later.
  Step(5);
  EXPECT_FALSE(now);
  EXPECT_TRUE(later);
  Step();
  EXPECT_FALSE(later);
}

TEST_F(Lifecycle, ACloneHasLiveValuesItsOwnInnerReferencesAndNoSubscriptions) {
  Load(R"(
- {name: Outside, Probe: }
- name: Original
  Probe: {other: Inner, others: [Inner, Outside]}
  children: [{name: Inner, Probe: {other: Original}}])");
  Probe& original = Get<Probe>("Original");
  original.count = 7;
  original.frame.Subscribe([] {});

  // The clone becomes a child of the object being copied, so it must not be copied into itself: it
  // has one child, Inner.
  const Ref<Probe> clone = Instantiate(original, &original.GetTransform());
  EXPECT_EQ(clone->GetGameObject().Path(), "Original/Original(Clone)");
  EXPECT_EQ(clone->GetTransform().ChildCount(), 1);
  EXPECT_EQ(clone->count, 7);
  // References within the copied tree point to the copies, those leading out of it, as to Outside,
  // stay as they were.
  EXPECT_EQ(clone->other->other, clone);
  EXPECT_THAT(clone->others, ElementsAre(&clone->other->GetTransform(), &Find("Outside").GetTransform()));
  EXPECT_FALSE(clone->frame.HasSubscribers());
}

// After the restart nothing of the first run may show: its references are null, the frame count is
// back at zero and the story holds just the new hooks.
TEST_F(Lifecycle, QuittingPausesAndASecondRunStartsClean) {
  Load("[{name: A, Probe: }]");
  const Ref<Probe> fromFirstRun = Get<Probe>("A");
  GetRuntime().Quit();
  Step();
  EXPECT_EQ(TakeStory().back(), "A pause");

  Restart();
  Load("[{name: A, Probe: }]");
  EXPECT_FALSE(fromFirstRun);
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_THAT(TakeStory(), ElementsAre("A create", "A enable"));
}

using Transforms = Testing::GameTest;

// The parent is turned and mirrored, so the child's local values must undo both for its world pose
// to stay. A point off its centre is compared too, because position and angle alone would miss a
// flipped axis.
TEST_F(Transforms, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
  Load(R"(
- {name: Parent, position: [3, 1], rotation: 90, scale: [-2, 2]}
- {name: Child, position: [5, 4], rotation: 30})");
  Transform &parent = Find("Parent").GetTransform(), &child = Find("Child").GetTransform();
  const Vec3 tip = child.TransformPoint({1, 1, 0});

  child.SetParent(parent);
  EXPECT_LT(glm::distance(child.Position(), {5, 4, 0}), 1e-4);
  EXPECT_NEAR(child.Angle(), 30, 1e-3);
  EXPECT_EQ(child.LossyScale(), Vec3(1));
  EXPECT_LT(glm::distance(child.TransformPoint({1, 1, 0}), tip), 1e-4);

  parent.SetParent(child);
  EXPECT_TRUE(TakeError("descendant"));
  parent.SetLocalScale(0.0f);
  // Nothing can be inverted at scale zero; the answer is zero, not infinity or NaN.
  EXPECT_EQ(child.InverseTransformPoint({1, 2, 3}), Vec3(0));
}

// Angles come back from 0 up to 360, so -90 reads 270 and 400 reads 40. The full turn must read 0:
// a value just under 360 would miss by far.
TEST(EulerAngles, ReadBackWithinOneTurn) {
  for (const auto& [set, read] : {std::pair{Vec3(0, 0, -90), Vec3(0, 0, 270)},
                                  {Vec3(0, 180, 10), Vec3(0, 180, 10)},
                                  {Vec3(-20, 30, 400), Vec3(340, 30, 40)},
                                  {Vec3(0, 0, 360), Vec3(0, 0, 0)}}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(set)), read), 1e-2) << set.z;
  }
}

struct Counter : Tracked {
  void Add(int amount) { total += amount; }
  int total = 0;
};

TEST(Events, RunOnASnapshotButSkipDeadOwners) {
  Event<int> event;
  Counter twice, removed;
  auto doomed = std::make_unique<Counter>();
  // Runs first and changes the list while it is being raised. removed is still called this once,
  // as it was in the snapshot, but the destroyed counter is skipped.
  event.Subscribe([&] {
    event.Unsubscribe(&removed, &Counter::Add);
    doomed.reset();
  });
  for (Counter* counter : {&twice, &twice, &removed, doomed.get()}) event.Subscribe(counter, &Counter::Add);

  event.Raise(1);
  // Takes away one of the two equal subscriptions, so twice ends at 1 + 1 + 10 = 12.
  event.Unsubscribe(&twice, &Counter::Add);
  event.Raise(10);
  EXPECT_EQ(twice.total, 12);
  EXPECT_EQ(removed.total, 1);
}

}  // namespace
}  // namespace Engine
