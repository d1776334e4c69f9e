/*
 * Tests how a pet gains experience, rises in level, evolves and is paid through the reward bubble,
 * and that none of this is lost when the game is killed. `AddExperience` raises the level, the
 * level puts rewards into the bubble, and a tap on the bubble pays them into the shared values
 * Coins and Fuel. The first fixture works in a plain town. The second runs a saved room and checks
 * in which order the two save files are written, as a kill may come between them.
 */
#include "framework/core/app/application_installer.h"
#include "framework/core/drag/draggable.h"
#include "framework/save/serialization_policy.h"
#include "game/actors/growth/actor_currency_rewards_handler.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/growth/actor_level_up.h"
#include "game/actors/pet_test.h"
#include "services/analytics/remote_data.h"

namespace {

using namespace Engine;
using namespace Game;
using Framework::SavableIntValue;

class Growth : public Testing::PetTest {
 protected:
  void SetUp() override {
    // The caps are running totals: level 1 is reached at 100, level 2 at 250, level 3 at 450, and
    // the bar of level 3 is full at 500. The tests below take their numbers from these.
    AddSettings(R"(
PetLevels: {ActorExperienceData: {_experienceCap: [100, 250, 450, 500], remoteDataHolder: GeneralSettingsRemoteData}}
Coins: {SavableIntValue: {Description: Coins}}
Fuel: {SavableIntValue: {Description: Fuel}}
)");
  }

  // Loading by name yields the same shared value that the game uses, so a test can read what was
  // paid or set a value before the town starts.
  static Ref<SavableIntValue> Value(std::string_view name) { return Assets::Load<SavableIntValue>(name); }
  static std::pair<int, int> CoinsAndFuel() { return {Value("Coins")->Value(), Value("Fuel")->Value()}; }
  // The doubled braces are literal ones to `fmt`, and the single pair takes the level: 1 gives
  // {"generalSettings": {"FirstEvolutionThreshold": 1}}.
  static void EvolveAt(int level) {
    Assets::Load<Services::GeneralSettingsRemoteData>("GeneralSettingsRemoteData")
        ->SetData(fmt::format(R"({{"generalSettings": {{"FirstEvolutionThreshold": {}}}}})", level));
  }

  ActorExperience& Experience() { return *Cat().GetActorExperience(); }
  ActorCurrencyRewardsHandler& Bubble() { return *Cat().ActorCurrencyRewardsBubble; }
  std::string Skin() { return Cat().GetActorAnimator()->SkeletonAnimation()->SkinName(); }
  bool Shows(std::string_view object) { return Find(object).ActiveInHierarchy(); }
  void TapBubble() { Tap(PositionOf("RewardBubble")); }
};

TEST_F(Growth, EarnsLessAtHigherLevels) {
  // The pairs lie on both sides of each drop: 10 and 11, 19 and 20, 27 and 28.
  for (const auto& [level, points] : {std::pair(10, 20), {11, 19}, {19, 19}, {20, 18}, {27, 18}, {28, 10}}) {
    EXPECT_EQ(ActorExperience::StandardExperience(level), points) << level;
  }
}

TEST_F(Growth, AnnouncesEachLevelButCelebratesAndPaysOnce) {
  StartTown(PetAt("Cat", 4));
  Experience().OnLevelUp.Subscribe([&](int level) { events.push_back(fmt::format("level {}", level)); });
  Experience().OnGainExperience.Subscribe([&](int total) { events.push_back(fmt::format("total {}", total)); });
  Experience().AddExperience(99);
  Experience().AddExperience(201);
  // The second gain goes from 99 to 300 and so crosses 100 and 250 at once. Both levels are
  // announced, lowest first, and the new total comes after them.
  EXPECT_THAT(events, testing::ElementsAre("total 99", "level 1", "level 2", "total 300"));
  // Counted from the start of the level: 300 - 250 = 50 points, out of 450 - 250 = 200.
  EXPECT_EQ(std::pair(Experience().GetExperienceValue(), Experience().GetExperienceCapValue()), std::pair(50, 200));

  Wait(10);
  EXPECT_TRUE(Shows("TwoRewards") && !Cat().GetDraggable()->Enabled() && !CatNeeds().IsIconShown());
  TapBubble();
  Wait(2);
  // One payment of 30 and 30, although two levels were gained.
  EXPECT_EQ(CoinsAndFuel(), std::pair(30, 30));
  EXPECT_FALSE(Shows("RewardBubble") || Shows("TwoRewards") || Shows("ExperienceBar") || Cat().ActorAI->IsLocked);
  EXPECT_TRUE(Cat().GetDraggable()->Enabled() && CatNeeds().IsSwitchPending());
}

TEST_F(Growth, WaitsForTheFloorAndThenEvolves) {
  // Must come before the town starts, since the threshold is read once a run; the end of this test
  // shows that a later change has no effect.
  EvolveAt(1);
  StartTown(PetAt("Cat", 4));
  Carry(CatBody(), {6, 4});
  Experience().AddExperience(100);
  Wait(2);
  // The level is reached while the cat is in the hand. Its reward and its new skin both wait until
  // it has been put down.
  EXPECT_FALSE(Bubble().HasRewards());
  EXPECT_EQ(Skin(), "cat");
  Up();
  Wait(2);
  EXPECT_TRUE(Bubble().HasRewards());
  EXPECT_EQ(Skin(), "cat_evolved");

  EvolveAt(3);
  EXPECT_EQ(Cat().Info->actorExperienceInfo->GetEvolutionFormIndex(), 1) << "the threshold is taken once a run";
}

TEST_F(Growth, StaysAtTheTopLevelWithAFullBar) {
  Value("CatExperience")->SetValue(9000);
  StartTown(PetAt("Cat", 4));
  // A plain sum of 9000 and the largest `int` would overflow. The total has to stop at the last
  // cap instead: 500 - 450 = 50, a full bar at level 3, and no reward for a level that wasn't
  // gained.
  Experience().AddExperience(std::numeric_limits<int>::max());
  Wait(1);
  EXPECT_EQ(Experience().Level(), 3);
  EXPECT_EQ(Experience().GetExperienceValue(), 50);
  EXPECT_EQ(Experience().GetExperienceCapValue(), 50);
  EXPECT_FALSE(Bubble().HasRewards());
}

TEST_F(Growth, ShowsTheBarForAWhileWithoutStallingTheNeeds) {
  StartTown(PetAt("Cat", 4));
  Experience().AutomaticallyAddsExperience();
  CatNeeds().SatisfyState(CatNeeds().CurrentState == Needs().MiniGame ? Needs().Hungry : CatNeeds().CurrentState);
  Wait(3.5f);
  // The bar is still up after 3.5 seconds and gone after 4.5, and it holds back the icon of the
  // next need until then.
  EXPECT_TRUE(Shows("ExperienceBar") && !CatNeeds().IsIconShown());
  Wait(1);
  EXPECT_FALSE(Shows("ExperienceBar"));
  EXPECT_TRUE(StepUntil([&] { return CatNeeds().IsIconShown(); }, 30));
}

TEST_F(Growth, QueuesRewardsAndKeepsOneThatArrivesWhileClosing) {
  StartTown(PetAt("Cat", 4));
  // Both calls come before the bubble has opened, so the second has to queue. The first tap pays
  // 30 alone, and the pet stays locked while the 7 are on offer.
  for (const int fuel : {30, 7}) Bubble().ShowRewards({{Value("Fuel"), fuel}}, 0.25f);
  Wait(1);
  TapBubble();
  Wait(2);
  EXPECT_EQ(CoinsAndFuel(), std::pair(0, 30));
  EXPECT_TRUE(Shows("OneReward") && Cat().ActorAI->IsLocked);

  TapBubble();
  // Arrives just after the tap, while the bubble is closing. It must open again for this reward
  // instead of dropping it with the old one.
  Bubble().ShowRewards({{Value("Coins"), 5}});
  Wait(2);
  EXPECT_TRUE(Shows("RewardBubble") && Shows("OneReward"));
  TapBubble();
  // Read straight after the tap: payment doesn't wait for the closing animation. Fuel is 30 + 7 =
  // 37.
  EXPECT_EQ(CoinsAndFuel(), std::pair(5, 37));
}

TEST_F(Growth, DrawsTheRewardsInFrontOfTheirCloud) {
  StartTown(PetAt("Cat", 4));
  Bubble().ShowRewards({{Value("Coins"), 30}, {Value("Fuel"), 30}});
  Wait(1);
  ASSERT_TRUE(Shows("TwoRewards"));
  EXPECT_TRUE(DrawnInFront("TwoRewards/First/Currency", "RewardBubble/Cloud"));
  EXPECT_TRUE(DrawnInFront("TwoRewards/Second/Currency", "RewardBubble/Cloud"));
}

TEST_F(Growth, FreesAPetWhoseBubbleIsTappedBeforeItHasFilled) {
  StartTown(PetAt("Cat", 4));
  Bubble().ShowRewards({{Value("Fuel"), 30}}, 0.25f);
  // One frame into the 0.25 seconds given above, so the tap hits a half-open bubble. It must pay
  // in full and still let go of the pet.
  Step();
  TapBubble();
  Wait(1);
  EXPECT_EQ(CoinsAndFuel(), std::pair(0, 30));
  EXPECT_TRUE(Cat().GetDraggable()->Enabled());
}

TEST_F(Growth, KeepsWaitingRewardsWithThePetUntilTheyAreTapped) {
  StartTown(PetAt("Cat", 4) + PetAt("Dog", 8));
  Bubble().ShowRewards({{Value("Coins"), 30}, {Value("Fuel"), 30}});
  Bubble().ShowRewards({{Value("Fuel"), 20}});
  auto serializer = Framework::Core::Managers::SaveSystem::CreateSceneSerializer();
  BinarySerialization::SerializerOutput output;
  // Saved before the cat is destroyed, with two arrays of rewards waiting. `input` below reads
  // from this buffer, so `output` has to outlive the loading.
  Bubble().Save(serializer, output);
  // Going with the pet, as at quitting, pays nothing where nobody would see it.
  DestroyNow(Cat().GetGameObject());
  EXPECT_EQ(CoinsAndFuel(), std::pair(0, 0));

  // The same pet next time, here the dog's bubble, offers them again, one array to each tap.
  ActorCurrencyRewardsHandler& again = *Dog().ActorCurrencyRewardsBubble;
  BinarySerialization::SerializerInput input(output.Buffer());
  again.Load(serializer, static_cast<int>(output.Buffer().size()), input);
  Wait(1);
  ASSERT_TRUE(again.HasRewards());
  EXPECT_FALSE(Dog().GetDraggable()->Enabled());
  // Running totals after each tap: first 30 and 30 together, then 20 more fuel from the second
  // array.
  for (const auto& paid : {std::pair(30, 30), std::pair(30, 50)}) {
    Tap(Vec2(again.GetTransform().Position()));
    Wait(2);
    EXPECT_EQ(CoinsAndFuel(), paid);
  }
  EXPECT_FALSE(again.HasRewards());
}

/// The cat in a room that is saved, as the town is.
class GrowthInARoom : public Growth {
 protected:
  // Has to match the name of the values' file exactly, as it is compared with the list from
  // `SavesOf` and tells `KillAt` where to strike.
  static constexpr const char* ValuesFile = "U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json";

  void SetUp() override {
    Growth::SetUp();
    AddYard(R"(
- {name: Registry, ActorManager: {}}
- {template: town/pet_grounds, WalkingBounds: {_walkingAreaBounds: {center: [7, 0.8, 0], size: [12, 1, 0]}}}
)" + PetAt("Cat", 4));
    Restart();
  }

  void StartRoom() {
    Framework::Core::ApplicationInstaller::Initialize();
    // The scene itself is empty: the cat comes from the yard, which the room manager loads.
    // `KillAndStart` runs this again, so it has to work on a disk with saves too.
    Start("- {name: Nothing}", "SaveManager, RoomManager");
    Step(3);
  }

  /// Kills the game and starts it again, with the cat's reward shown if one waits.
  void KillAndStart() {
    Kill();
    StartRoom();
    Wait(1);
  }

  int Level() { return Experience().GetExperienceLevel(); }
};

// The level is in the values, written at once, and its reward in the bubble, which only the room keeps: the reward
// reaches the disk first, as the level is reached, and stays there however long it waits for a tap.
TEST_F(GrowthInARoom, ALevelsRewardIsOnTheDiskNoLaterThanTheLevel) {
  StartRoom();
  // `SavesOf` lists the files in the order in which the action wrote them: the room with the
  // reward, then the values with the level.
  EXPECT_THAT(SavesOf([&] { Experience().AddExperience(100); }), testing::ElementsAre("savefile.bin", ValuesFile));
  Wait(6);
  ASSERT_TRUE(Bubble().HasRewards());
  KillAndStart();
  EXPECT_EQ(Level(), 1);
  EXPECT_TRUE(Bubble().HasRewards()) << "the reward waited five seconds in the bubble";

  // Killed before the bubble shows it, or between the two writes: at worst the reward is there without the level.
  for (const bool levelWritten : {true, false}) {
    SCOPED_TRACE(levelWritten ? "killed after the level was written" : "killed before the level was written");
    const int level = Level();
    // Arms the kill for the next write of the values, after it or in place of it. The first round
    // goes from 100 to 300 points and keeps level 2. The second reaches 500, but level 3 is lost
    // and its reward isn't.
    KillAt(ValuesFile, levelWritten);
    Experience().AddExperience(200);
    KillAndStart();
    EXPECT_EQ(Level(), levelWritten ? level + 1 : level);
    EXPECT_TRUE(Bubble().HasRewards());
  }
  // One reward from the start and one from each round, 3 times 30 in all.
  for (int tap = 0; tap < 3; ++tap) {
    TapBubble();
    Wait(2);
  }
  EXPECT_EQ(CoinsAndFuel(), std::pair(90, 90)) << "each reward is paid once";
  EXPECT_FALSE(Bubble().HasRewards());
}

// A tap promises the currencies in one write, and only then is the room written without the reward: a kill between
// the two offers it again, and a kill before either leaves it waiting.
TEST_F(GrowthInARoom, ATappedRewardIsPaidBeforeTheBubbleIsWrittenEmpty) {
  StartRoom();
  Experience().AddExperience(100);
  Wait(2);
  EXPECT_THAT(SavesOf([&] { TapBubble(); }), testing::ElementsAre(ValuesFile, "savefile.bin"));
  EXPECT_EQ(CoinsAndFuel(), std::pair(30, 30));

  struct Case {
    const char* file;
    bool written;
    std::pair<int, int> paid;
  };
  // Killed before the values are written, the tap is lost: 30 stays 30, and the tap after the
  // restart makes it 60. Killed between the two writes, the payment of the next reward counts, 60
  // + 30 = 90, but the room still holds that reward and offers it again.
  for (const auto& [file, written, paid] : {Case{ValuesFile, false, {30, 30}}, {"savefile.bin", false, {90, 90}}}) {
    SCOPED_TRACE(fmt::format("killed before {} was written", file));
    Experience().AddExperience(200);
    Wait(2);
    ASSERT_TRUE(Bubble().HasRewards());
    KillAt(file, written);
    TapBubble();
    KillAndStart();
    EXPECT_EQ(CoinsAndFuel(), paid);
    ASSERT_TRUE(Bubble().HasRewards()) << "the reward waits again";
    TapBubble();
    Wait(2);
    EXPECT_FALSE(Bubble().HasRewards());
  }
}

}  // namespace
