/*
 * Plays skeleton animation queues and a garbage thrower in a test room and checks what they show,
 * count and announce as time passes. LoadQueue fills in the shared queue text, loads it and
 * subscribes to the player's two events, so a test can compare the recorded names and the count of
 * endings with what the skeleton plays. Load puts the objects in place, and Step or Wait then
 * moves the time on. The garbage test needs Launch as well, because its items land in the current
 * room's scene.
 */
#include "engine/animation/skeleton_sprite.h"
#include "framework/rooms/room_test.h"
#include "game/collections/pass/pass_cutscene.h"

namespace Game {
namespace {

using namespace Engine;

// A queue over the pet's skeleton: three entries with pauses of 1 and 2 s.
constexpr std::string_view PetQueue = R"(
- name: Pet
  SkeletonSprite: {data: pet, skin: dog, animation: Idle}
  SkeletonAnimationQueuePlayer:
    trigger: $(trigger)
    _animationQueueInfos:
      - {animation: Happy, animationDuration: 1, loop: true}
      - {animation: Sad, animationDuration: 2, loop: true}
      - {animation: Run, loop: true}
)";

class Cutscene : public Testing::RoomTest {
 protected:
  // The lengths passed to replace are those of the text being replaced: 10 for "$(trigger)" and 9
  // for "data: pet". They must change along with PetQueue's text.
  SkeletonAnimationQueuePlayer& LoadQueue(std::string_view trigger, std::string_view data = "pet") {
    std::string objects(PetQueue);
    objects.replace(objects.find("$(trigger)"), 10, trigger);
    if (data != "pet") objects.replace(objects.find("data: pet"), 9, "data: " + std::string(data));
    Load(objects);
    auto& queue = *Scenes::FindComponent<SkeletonAnimationQueuePlayer>();
    // Subscribed before the test takes its first step, so that a queue which starts by itself has
    // its first entry recorded too.
    queue.OnAnimationSet.Subscribe(&queue,
                                   [this](const AnimationReference& animation) { _set.push_back(animation.name); });
    queue.OnAllAnimationsPlayed.Subscribe(&queue, [this] { ++_allPlayed; });
    return queue;
  }
  static std::string Playing() { return Scenes::FindComponent<SkeletonSprite>()->AnimationName(); }

  std::vector<std::string> _set;
  int _allPlayed = 0;
};

TEST_F(Cutscene, AQueuePlaysItselfToTheEndOnItsOwnTrigger) {
  LoadQueue("StartOnDestroy");
  Step();
  EXPECT_EQ(Playing(), "Happy");
  Wait(0.9f);
  EXPECT_EQ(Playing(), "Happy");
  // 0.9 + 0.2 = 1.1 s, just past the first entry's 1 s. The next wait reaches 3.1 s, just past 1 +
  // 2 s, where the last entry takes over.
  Wait(0.2f);
  EXPECT_EQ(Playing(), "Sad");
  EXPECT_EQ(_allPlayed, 0);
  Wait(2);
  EXPECT_EQ(Playing(), "Run");
  EXPECT_THAT(_set, testing::ElementsAre("Happy", "Sad", "Run"));
  EXPECT_EQ(_allPlayed, 1);
  // The last entry has no duration and loops, so the end is announced as it starts, and no amount
  // of further playing announces it again.
  Wait(5);
  EXPECT_EQ(_allPlayed, 1);
}

TEST_F(Cutscene, AManualQueuePlaysOneEntryAtEachStepAndNeverSaysItIsDone) {
  SkeletonAnimationQueuePlayer& queue = LoadQueue("Manual");
  Step();
  Wait(5);
  EXPECT_TRUE(_set.empty());
  queue.Execute();
  // Well past the first entry's 1 s: a manual queue ignores the durations and stays on its entry
  // until the next Execute.
  Wait(3);
  EXPECT_EQ(Playing(), "Happy");
  // Two calls with no time between them pass through Sad and land on Run.
  queue.Execute();
  queue.Execute();
  EXPECT_EQ(Playing(), "Run");
  EXPECT_EQ(_allPlayed, 0);
  // Reverting starts it again from the top.
  queue.Revert();
  queue.Execute();
  EXPECT_EQ(Playing(), "Happy");
}

TEST_F(Cutscene, AQueueWithoutASkeletonShowsAndTellsNothing) {
  Load(R"(
- name: Nobody
  SkeletonAnimationQueuePlayer: {trigger: Manual, _animationQueueInfos: [{animation: Happy}]}
)");
  auto& queue = *Scenes::FindComponent<SkeletonAnimationQueuePlayer>();
  // Here _allPlayed counts animations that are set, not queues that end. It must stay 0, as there
  // is no SkeletonSprite to set them on.
  queue.OnAnimationSet.Subscribe(&queue, [this](const AnimationReference&) { ++_allPlayed; });
  Step();
  queue.Execute();
  EXPECT_EQ(_allPlayed, 0);
}

TEST_F(Cutscene, GarbageIsThrownIntoTheRoomOnTimeAndCounted) {
  Launch();
  Load(R"(
- name: Thrower
  position: [20, 3]
  GarbageGenerator: {_garbageData: Rubbish, xPositionRange: [-2, 2], yPositionRange: [-1, 0]}
)",
       "Scene");
  auto& thrower = *Scenes::FindComponent<GarbageGenerator>();
  int done = 0;
  thrower.OnAllItemsGenerated.Subscribe(&thrower, [&done] { ++done; });
  thrower.Generate();
  Step();
  EXPECT_EQ(thrower.GeneratedCount(), 1);
  // The first item is there after one step, the fifth comes between 4.7 and 4.9 s, and the end is
  // announced apart from it, by about 6.1 s.
  Wait(4.7f);
  EXPECT_EQ(thrower.GeneratedCount(), 4);
  Wait(0.2f);
  EXPECT_EQ(thrower.GeneratedCount(), 5);
  EXPECT_EQ(done, 0);
  Wait(1.2f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Assets::Load<Framework::SavableIntValue>("Litter")->Value(), 5);

  // In the room's scene, where they outlive the thrower's.
  Ref<Scene> hall;
  ASSERT_TRUE(Rooms().CurrentRoom()->TryGetLoadedScene(hall));
  const auto items = Scenes::FindComponents<Framework::Core::GarbageItem>();
  ASSERT_EQ(items.size(), 5u);
  for (const auto& item : items) {
    EXPECT_EQ(item->GetGameObject().GetScene(), hall);
    const Vec3 at = item->GetTransform().Position();
    // The thrower's position plus its ranges: 20 - 2 to 20 + 2 across and 3 - 1 to 3 + 0 up.
    EXPECT_TRUE(at.x >= 18 && at.x <= 22 && at.y >= 2 && at.y <= 3) << at.x << ", " << at.y;
  }
  Scenes::UnloadAsync(Scenes::Find("Scene"));
  Step(3);
  EXPECT_EQ(Scenes::FindComponents<Framework::Core::GarbageItem>().size(), 5u);
}

}  // namespace
}  // namespace Game
