/*
 * Lets pets walk about a town and checks where they choose to go, what stops them and whom they
 * greet. Things placed at a measured gap from the pet shape the room it has; targets are then
 * sampled, or the game is stepped until something happens. Pets start locked, so a test unlocks
 * roaming or orders a walk itself.
 */
#include "game/actors/pet_test.h"

namespace {

using namespace Engine;
using namespace Game;

class Walking : public Testing::PetTest {
 protected:
  /// A thing whose near side is `gap` from the feeler of a full-size pet at x = 7; to the left if negative.
  static std::string Thing(float gap, std::string_view tag) {
    // The centre lies past the gap by the feeler's reach of 0.7 and half the thing's width of 1. A
    // gap of 1 puts it at 9.2 with its near side at 8.7, which is 1 from the feeler at 7.7.
    return fmt::format(
        "- {{name: Thing, layer: ACTOR_INTERACT, position: [{}, 0], BoxCollider: {{size: [1, 4], isTrigger: true}}, "
        "WalkingControllerTags: {{Tag: {}}}}}\n",
        7 + gap + Sign(gap) * (0.7f + 0.5f), tag);
  }

  WalkingController& Walk() { return *Cat().ActorAI; }
  WalkingAI& Mover() { return Get<WalkingAI>("Actor_Cat"); }

  /// The least and the greatest x of many targets.
  Vec2 TargetRange() {
    Walk().IsLocked = false;
    // The range starts inside out, so the first target sets both ends.
    Vec2 range(INFINITY, -INFINITY);
    for (int i = 0; i < 300; ++i) {
      Walk().StartRoaming();
      range = {std::min(range.x, Mover().Destination().x), std::max(range.y, Mover().Destination().x)};
    }
    return range;
  }
};

TEST_F(Walking, HeadsWhereThereIsRoom) {
  const struct {
    std::string things;
    Vec2 range;
    float tolerance;
  } cases[] = {
      {Thing(-1, "Socket") + Thing(-1.2f, "Null") + Thing(1, "Jump"), {1, 13}, 0.4f},
      {Thing(-1, "Obstacle"), {7, 13}, 0.2f},
      {Thing(1, "Obstacle"), {1, 7}, 0.2f},
      {Thing(-0.8f, "Obstacle") + Thing(1.5f, "Obstacle"), {8.5f, 8.5f}, 0.03f},
      {Thing(-1.5f, "Obstacle") + Thing(0.8f, "Obstacle"), {5.5f, 5.5f}, 0.03f},
      {Thing(-1, "Obstacle") + Thing(1.002f, "Obstacle"), {8.2f, 8.2f}, 0.03f},
      {Thing(-1.003f, "Obstacle") + Thing(1, "Obstacle"), {5.997f, 5.997f}, 0.002f},
  };
  for (const auto& [things, range, tolerance] : cases) {
    Restart();
    StartTown(PetAt("Cat", 7, 0.25f) + things);
    // One distance covers both ends of the range. Gaps of -0.8 and 1.5 leave a single target on
    // the roomier side, 7 + 1.5 = 8.5.
    EXPECT_LT(glm::distance(TargetRange(), range), tolerance) << things;
  }
}

TEST_F(Walking, GoesOnByItselfOnceUnlocked) {
  StartTown(PetAt("Cat", 7));
  Wait(10);
  EXPECT_EQ(PositionOf("Actor_Cat").x, 7);
  Walk().IsLocked = false;
  for (const bool walking : {true, false, true}) {
    ASSERT_TRUE(StepUntil([&] { return Mover().IsWalking() == walking; }, 15));
    EXPECT_EQ(CatAnimation() == ActorAnimationType::Walk || CatAnimation() == ActorAnimationType::Run, walking);
  }
}

TEST_F(Walking, ReportsOneArrivalHoweverOftenItWasInterrupted) {
  StartTown(PetAt("Cat", 3));
  Walk().OnReachedSpecificDestination.Subscribe(Note("arrived"));
  Walk().CancelAllMovementAndGoToSpecificDestination({9, 1});
  Wait(1);
  Walk().StopRoaming();
  Wait(1);
  Drag(CatBody(), {3, 4});
  Wait(12);
  EXPECT_LT(glm::distance(PositionOf("Actor_Cat"), Vec2(9, 1)), 0.1f);
  // Switching the controller off and on must not raise the arrival again.
  Walk().SetEnabled(false);
  Walk().SetEnabled(true);
  Wait(1);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(Walk().IsWalkingToSpecificDestination());
}

TEST_F(Walking, TurnsBackAtAnObstacle) {
  StartTown(PetAt("Cat", 7) + Thing(1, "Obstacle"));
  Walk().StartRoamingToPosition({12, 0.5f});
  // The feeler meets the near side, 8.7, with the pet at 8, so 8.3 leaves it some way to stop.
  EXPECT_FALSE(StepUntil([&] { return PositionOf("Actor_Cat").x > 8.3f; }, 5));
}

TEST_F(Walking, GreetsAPetFaceToFaceButNotTwiceRunning) {
  AddFile("templates/friendly.yaml",
          "{template: pets/pet, WalkingController: {IsLocked: true, _interactPercentage: 100}}");
  StartTown("- {template: friendly, position: [4, 0.5]}\n" + PetAt("Dog", 7));
  for (const bool greets : {true, false}) {
    Cat().TeleportToPosition({4, 0.5f, 0});
    Dog().ChangeFacingDirection(-1);
    Wait(5);
    Walk().StartRoamingToPosition({10, 0.5f});
    ASSERT_EQ(StepUntil([&] { return Dog().ActorAI->IsInteracting(); }, 3), greets);
    if (!greets) break;
    EXPECT_EQ(CatAnimation(), Dog().GetActorAnimator()->PreviousActorAnimationType());
    EXPECT_FALSE(CatNeeds().IsIconShown());
    EXPECT_TRUE(StepUntil([&] { return !Walk().IsInteracting() && CatNeeds().IsSwitchPending(); }));
  }
}

}  // namespace
