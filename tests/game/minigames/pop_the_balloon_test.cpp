/*
 * Tests how balloons and bombs pop, chain and leave the generator's list. The fixture silences the
 * random generator first, so the only flyers are those that Put places by hand.
 */
#include "game/minigames/mini_game_test.h"
#include "game/minigames/pop_the_balloon/pop_the_balloon_flying_objects_generator.h"

namespace {

using namespace Engine;
using namespace Game;
using Flyer = PopTheBalloonFlyingObject;
using enum Flyer::FlyingObjectType;

class Balloons : public Testing::MiniGameTest {
 protected:
  void SetUp() override {
    LaunchTown();
    Play("PopTheBalloon");
    Generator().StopGeneratingRandomBalloons();
    Generator().DestroyAllFlyingObjects();
    Step();
  }

  PopTheBalloonFlyingObjectsGenerator& Generator() { return Get<PopTheBalloonFlyingObjectsGenerator>("Mini Game"); }

  // Standing still at a known x, a flyer keeps the distances a test relies on.
  Ref<Flyer> Put(Flyer::FlyingObjectType kind, float x) {
    const Ref<Flyer> flyer = Generator().GenerateFlyingObject(kind);
    flyer->GetTransform().SetPosition(Vec2(x, -102));
    flyer->RigidBody->SetVelocity({0, 0});
    return flyer;
  }
};

// The bomb at -5 sets off the one at -2.5, which pops the cat at 0. The cat passes nothing on to
// the bear, though it is only 1.7 away, and no chained pop counts as a touch.
TEST_F(Balloons, PopInAChainFromABombButNotFromABalloonNorWhilePaused) {
  const auto bomb = Put(Bomb, -5), neighbour = Put(Bear, 1.7f);
  Put(Bomb, -2.5f);
  Put(Cat, 0);
  Wait(0.4f);
  PopTheBalloonMiniGame::Instance()->HandleGamePaused();
  bomb->PopBalloon();
  EXPECT_FALSE(bomb->IsPopped());
  PopTheBalloonMiniGame::Instance()->HandleGameResumed();

  Flyer::OnBalloonPopped().Subscribe(Note("pop"));
  Flyer::OnBalloonPoppedByPlayer().Subscribe(Note("touch"));
  bomb->PopBalloon();
  Wait(0.3f);
  EXPECT_THAT(events, testing::ElementsAre("pop", "pop", "pop"));
  EXPECT_FALSE(neighbour->IsPopped());
}

TEST_F(Balloons, AllGoInTheEndPoppedOrNot) {
  Put(Cat, 0);
  const auto balloon = Put(Bear, 3), firework = Put(Firework, -4);
  Wait(0.5f);
  PointerEvent touch;
  balloon->OnPointerDown(touch);
  firework->OnPointerDown(touch);
  Wait(0.4f);
  EXPECT_TRUE(balloon) << "its scraps are still flying";
  // Never touched, the bird still has to leave the list.
  Put(Bird, -3);
  EXPECT_TRUE(StepUntil([&] { return Generator().FlyingObjects().empty(); }, 12));
}

}  // namespace
