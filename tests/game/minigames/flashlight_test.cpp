/*
 * Plays the flashlight game, in which bugs of the asked kind have to be tapped, and checks tasks,
 * power-ups and the effects on single bugs. Most tests read the asked kind from the task, pick a
 * living bug with AnyOf and tap it through its own handler, so where it stands on screen does not
 * matter. The task's remaining count and the generator's bug count then show the result. Bugs are
 * held as references that turn false once the object is gone, which is how the tests see it
 * vanish.
 */
#include "game/minigames/flashlight/flashlight_effects.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;
using Mode = FlashlightGameMode;
using Kind = FlashlightInsect::InsectType;

class Flashlight : public Testing::MiniGameTest {
 protected:
  void SetUp() override {
    LaunchTown();
    Play("Flashlight");
    Step();
  }

  static FlashlightMiniGame& Game() { return *FlashlightMiniGame::Instance; }
  static FlashlightGenerator& Generator() { return *FlashlightGenerator::Instance; }
  static FlashlightTask& Task() { return *Scenes::FindComponents<FlashlightTask>().at(0); }
  static auto Insects() { return Scenes::FindComponents<FlashlightInsect>(); }
  // Killed bugs that are still in the scene are counted as well, whereas AnyOf passes them over.
  static long CountOf(Kind kind) {
    return std::ranges::count_if(Insects(), [kind](const auto& insect) { return insect->Type == kind; });
  }

  // Gives null when no living bug of the kind is left, so callers count on the generator keeping
  // enough of them.
  static Ref<FlashlightInsect> AnyOf(Kind kind) {
    for (const auto& insect : Insects()) {
      if (insect->Type == kind && !insect->IsKilled()) return insect;
    }
    return nullptr;
  }

  // Two kinds are enough: the answer is Moth unless that is the kind given.
  static Kind OtherThan(Kind kind) { return kind == Kind::Moth ? Kind::Spider : Kind::Moth; }

  static void Tap(FlashlightInsect& insect) {
    PointerEvent touch;
    insect.OnPointerDown(touch);
  }

  void Use(Mode mode) { Game().HandleUsePowerUp(*Game().GetPowerUpInfo(mode)); }
};

TEST(FlashlightModes, AreFoundInIds) {
  // Case and separators are ignored, and the name may stand within a longer id. "nonexistent"
  // gives None because it contains "none", while an id with no known name gives Normal.
  const std::pair<const char*, Mode> cases[] = {{"flashlight_guiding-arrow", Mode::GuidingArrow},
                                                {"Fire Fly", Mode::Firefly},
                                                {"Cake_Big", Mode::Cake},
                                                {"nonexistent", Mode::None},
                                                {"jetpack", Mode::Normal}};
  for (const auto& [id, mode] : cases) EXPECT_EQ(FlashlightMiniGame::GetGameMode(id), mode) << id;
}

TEST_F(Flashlight, FillsTheLawnWithEnoughOfTheAskedKind) {
  const int asked = Task().ObjectsToTap();
  EXPECT_GE(Generator().GeneratedInsectsCount(), 20);
  // At least two more than the task needs, so one is left over when the task is complete.
  EXPECT_GE(CountOf(FlashlightTask::CurrentTaskInsectType), asked + 2);
  EXPECT_EQ(static_cast<long>(Insects().size()), Generator().GeneratedInsectsCount());
}

TEST_F(Flashlight, TheAskedBugDiesAndCountsAnotherOnlySwells) {
  Wait(0.5f);
  const Kind asked = FlashlightTask::CurrentTaskInsectType;
  const int before = Task().ObjectsToTap();
  const Ref<FlashlightInsect> wrong = AnyOf(OtherThan(asked)), right = AnyOf(asked);
  Tap(*wrong);
  // Short enough to catch the body while it is still swollen.
  Wait(0.15f);
  EXPECT_GT(wrong->GetTransform().Find("Body")->LocalScale().x, 1.05f);
  EXPECT_FALSE(wrong->IsKilled());
  EXPECT_EQ(Task().ObjectsToTap(), before);

  Tap(*right);
  // The second tap lands on a bug that is already dying, and the count below must still fall by
  // one alone.
  Tap(*right);
  EXPECT_TRUE(right->KilledByPlayer());
  EXPECT_EQ(Task().ObjectsToTap(), before - 1);
  Wait(1);
  EXPECT_FALSE(right) << "gone after its shrink";
  EXPECT_GE(Generator().GeneratedInsectsCount(), 20) << "replaced";
}

TEST_F(Flashlight, TasksPayFiveEachAndNeverAskForTheSameKindTwice) {
  Wait(0.5f);
  std::vector<Kind> asked;
  for (int task = 0; task < 4; ++task) {
    asked.push_back(FlashlightTask::CurrentTaskInsectType);
    while (Task().ObjectsToTap() > 0) Tap(*AnyOf(asked.back()));
    // Bugs killed while the task cheers are not counted towards the next.
    const Ref<FlashlightInsect> late = AnyOf(asked.back());
    // Taps the spare bug 0.3 s after the task was completed, then waits for the next task to be
    // set.
    Wait(0.3f);
    Tap(*late);
    Wait(1.5f);
  }
  // Compares neighbours only: a kind may come back later, just not twice in a row.
  for (std::size_t i = 1; i < asked.size(); ++i) EXPECT_NE(asked[i], asked[i - 1]);
  EXPECT_EQ(Game().TasksCompleted(), 4);
  const int fuel = Amount("Fuel");
  Game().HandleGameQuit();
  // Four tasks at five fuel each, paid on quitting.
  EXPECT_EQ(Amount("Fuel"), fuel + 20);
}

TEST_F(Flashlight, EatenCakeEndsItsPowerUpAndSendsTheBugsBack) {
  // Two bugs stand on the cake's spot; the rest are far off.
  const Vec2 centre = Game().MiniGameCamera->GetTransform().Position();
  auto insects = Insects();
  for (std::size_t i = 0; i < insects.size(); ++i) {
    insects[i]->GetTransform().SetPosition(i < 2 ? centre : centre + Vec2(40, 0));
  }
  Use(Mode::Cake);
  Step();
  const Ref<FlashlightCake> cake = Generator().Cake();
  ASSERT_TRUE(cake);
  // Sets the far bugs back after the frame in which the cake appeared, so that they start again
  // from 40 units away and stay out of its reach for longer.
  for (std::size_t i = 2; i < insects.size(); ++i) insects[i]->GetTransform().SetPosition(centre + Vec2(40, 0));
  Wait(14);
  // Two bugs at the cake leave it standing for 14 s, and it has to be finished within about two
  // seconds more.
  EXPECT_EQ(Game().CurrentGameMode(), Mode::Cake);
  EXPECT_TRUE(StepUntil([&] { return Game().CurrentGameMode() == Mode::Normal; }, 2));
  Wait(0.5f);
  EXPECT_FALSE(cake);
  EXPECT_TRUE(insects[2]->IsStrolling());
  EXPECT_NEAR(insects[2]->CurrentTargetPosition().x, centre.x + 40, 0.01f) << "back to where it set out from";
}

TEST_F(Flashlight, TheSpidersThreadFollowsItAndWindsUp) {
  const Ref<FlashlightInsect> spider = Generator().GenerateInsect(Kind::Spider, false);
  Step(2);
  const auto thread = spider->GetComponentInParent<FlashlightLocalTrailRenderer>();
  ASSERT_TRUE(thread);
  const Vec3 start = spider->GetTransform().Position();
  // A hundred moves of 0.01 make one unit in all, so a point laid every frame would give about a
  // hundred and not ten.
  for (int step = 1; step <= 100; ++step) {
    spider->GetTransform().SetPosition(start + Vec3(0.01f * static_cast<float>(step), 0, 0));
    Step();
  }
  EXPECT_EQ(thread->PointCount(), 10) << "the first, and one for each tenth";
  spider->KillInsect();
  // Ten points at a tenth of a second each take about one second to wind up: the thread is still
  // there at 0.9 s and gone at 1.6 s.
  Wait(0.9f);
  EXPECT_TRUE(thread) << "a point left for each tenth of a second";
  Wait(0.7f);
  EXPECT_FALSE(thread);
}

TEST_F(Flashlight, TheArrowRestsOnceTheTaskIsFound) {
  Wait(0.5f);
  const Kind asked = FlashlightTask::CurrentTaskInsectType;
  const Vec2 centre = Game().MiniGameCamera->GetTransform().Position();
  for (const auto& insect : Insects()) {
    // Gathers the whole asked kind on one side, six units from the camera's centre, before the
    // arrow is switched on.
    if (insect->Type == asked) insect->GetTransform().SetPosition(centre + Vec2(6, 0));
  }
  Use(Mode::GuidingArrow);
  Wait(0.3f);
  const auto& arrow = Get<FlashlightGuidingArrow>("Guide");
  EXPECT_TRUE(arrow.IsShown());
  EXPECT_EQ(arrow.CurrentInsect()->Type, asked);
  while (Task().ObjectsToTap() > 0) Tap(*AnyOf(asked));
  // One frame after the last tap is enough; the arrow must not wait for the next task to hide.
  Step();
  EXPECT_FALSE(arrow.IsShown());
}

}  // namespace
