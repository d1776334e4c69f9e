/*
 * Takes eggs from locked to hatched, and gift boxes through their release queue, by setting flags,
 * stepping the scene and tapping, then reads back flags, animations, places and coins. The helpers
 * of Hatching bring an egg to a chosen stage: WaitingForTaps unlocks it and finishes its clock,
 * and MakeReady goes on from there through tapping and feeding. Two tests kill the game and start
 * it again to see what the disk kept. Gifts has a scene of its own, where a queue sets the flags
 * in turn.
 */
#include "engine/animation/skeleton_sprite.h"
#include "framework/core/app/aplication_events.h"
#include "framework/core/app/application_installer.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/actors/pet_test.h"
#include "game/actors/record/actor_data_holder.h"
#include "game/actors/unlocking/actor_navigator.h"
#include "game/actors/unlocking/hatch_and_actor_positions.h"
#include "game/actors/unlocking/unlockable_gift_manager.h"
#include "game/economy/possession_info.h"
#include "game/economy/rewards/rewarded_coin.h"
#include "game/stations/gift_box.h"
#include "game/ui/popups_manager.h"
#include "game/ui/widgets/clock.h"
#include "services/notifications/notification_center.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;

// The tests both drive the game and read its outcome through these flags: setting one takes effect
// on the objects in the scene that depend on it.
Ref<Framework::SavableBoolValue> Flag(const std::string& name) {
  return Assets::Load<Framework::SavableBoolValue>(name);
}

class Hatching : public PetTest {
 protected:
  /// The cat's egg is there from the start.
  void StartNursery(const std::string& more = "") {
    // The places at x 2, 5 and 8 are the ones that the position tests compare with. What is passed
    // as more lands at the top level of the scene, so it has to begin with a list item of its own.
    StartTown(R"(
- name: Nursery
  HatchAndActorPositions: {}
  HatchAndActorPositionDistributor: {defaultActor: Unlock_Cat}
  children:
    - {template: hatching/pet_and_egg, position: [2, 0.7]}
    - {template: hatching/pet_and_egg, with: {pet: Dog, skin: dog}, position: [5, 0.7]}
    - {template: hatching/pet_and_egg, with: {pet: Fox, skin: fox}, position: [8, 0.7]}
)" + more);
  }

  ActorHatch& Egg(const std::string& pet) { return Get<ActorHatch>("Egg_" + pet); }

  ActorHatch& WaitingForTaps(const std::string& pet) {
    // Each change is followed by steps in which the egg can react, first to its unlocking and then
    // to its clock having run out.
    Flag(pet + "HatchUnlocked")->SetValue(true);
    Step(2);
    Get<Game::Clock>("Egg_" + pet + "/Clock").Finish();
    Step(3);
    return Egg(pet);
  }

  // A failed ASSERT in here leaves only this helper; the test that called it runs on.
  void MakeReady(const std::string& pet) {
    ActorHatch& egg = WaitingForTaps(pet);
    // Set before the tap, so that the single tap and the single bottle below take the egg through
    // both stages.
    egg.GetEggInfo().TapsToHatch = egg.GetEggInfo().BottlesToGrow = 1;
    egg.OnPointerTap();
    ASSERT_TRUE(StepUntil([&] { return egg.IsHungry(); }));
    egg.Feed();
    ASSERT_TRUE(StepUntil([&] { return egg.ReadyToLevelUp(); }));
  }
};

TEST_F(Hatching, CracksGrowWithTheTapsAndMilkCountsOnlyWhenAskedFor) {
  StartNursery();
  ActorHatch& egg = WaitingForTaps("Cat");
  egg.GetEggInfo().TapsToHatch = 5;
  // Five taps share four animations, so one has to come twice, here the third, and the last tap
  // shows the fourth.
  for (const char* animation : {"EggCrack1", "EggCrack2", "EggCrack3", "EggCrack3", "EggCrack4"}) {
    egg.OnPointerTap();
    EXPECT_EQ(Get<SkeletonSprite>("Egg_Cat/Shell").AnimationName(), animation);
  }
  // Each round feeds and taps the egg once before it is hungry, and neither may count. Only the
  // second Feed answers a request, so of the four bottles given two are drunk.
  for (int bottle = 0; bottle < 2; ++bottle) {
    egg.Feed();
    egg.OnPointerTap();
    ASSERT_TRUE(StepUntil([&] { return egg.IsHungry(); }));
    EXPECT_EQ(ActorHatch::HungryHatchesCount(), 1);
    egg.Feed();
  }
  EXPECT_EQ(ActorHatch::HungryHatchesCount(), 0);
  EXPECT_TRUE(StepUntil([&] { return egg.ReadyToLevelUp(); }));
  // Being ready is not being hatched: the pet's flag stays unset until the egg is tapped once
  // more.
  EXPECT_FALSE(Flag("CatUnlocked")->Value());
}

TEST_F(Hatching, EggsTappedTogetherHatchOneForEachEmptiedPopupQueue) {
  StartNursery();
  for (const char* pet : {"Cat", "Dog", "Fox"}) MakeReady(pet);
  for (const char* pet : {"Cat", "Dog", "Fox"}) Egg(pet).OnPointerTap();
  // The cat goes first, so only the other two are held back. Each Raise lets one through: the
  // fox's flag, still unset at the start of its round, shows that the dog's Raise did not release
  // both.
  for (const char* next : {"DogUnlocked", "FoxUnlocked"}) {
    Step(3);
    EXPECT_FALSE(Flag(next)->Value());
    PopupsManager::OnEmptiedPopupsQueueList().Raise();
    Step(2);
    EXPECT_TRUE(Flag(next)->Value());
  }
}

TEST_F(Hatching, AHatchedEggsPlaceGoesToTheNextOne) {
  StartNursery();
  // The cat's egg holds the place at x 2, so the fox's gets the next one, 5, though it was laid
  // out at 8. Hatching the cat frees 2, which then goes to the dog's.
  Flag("FoxHatchUnlocked")->SetValue(true);
  EXPECT_EQ(PositionOf("Egg_Fox").x, 5);
  Flag("CatUnlocked")->SetValue(true);
  Flag("DogHatchUnlocked")->SetValue(true);
  EXPECT_EQ(PositionOf("Egg_Dog").x, 2);
}

// A hatch, and a level's shower, throw coins onto the floor, which the game data keeps. They reach the disk no later
// than the flag that threw them, or a kill between the two writes would leave the flag set and the coins gone for good.
TEST_F(Hatching, AKillAsCoinsAreThrownNeverTakesThem) {
  // The saves need a room, which is bare.
  AddYard("- {name: Nothing}");
  Restart();
  // Used for the first launch and again after the kill. Unlike StartNursery it asks for the
  // managers that save, so that there is something to come back to.
  const auto start = [this] {
    Framework::Core::ApplicationInstaller::Initialize();
    StartTown(R"(
- name: Nursery
  HatchAndActorPositions: {}
  HatchAndActorPositionDistributor: {defaultActor: Unlock_Cat}
  children: [{template: hatching/pet_and_egg, position: [2, 0.7]}]
- name: Rewards
  RewardCoinsLoader: {rewardCoins: CatCoinsRewarded Coins}
  children:
    - {template: economy/reward_coins, with: {flag: CatCoinsRewarded}}
    - template: economy/reward_coins
      with: {flag: CustomCoinsRewarded, script: CustomRewardCoins}
      CustomRewardCoins: {autoLockAfterUnlocking: true, coinsCounter: CustomCoinsCounter}
)",
              "SaveManager, RoomManager");
  };
  struct Case {
    bool hatch, flagWritten;
  };
  // Both ways of throwing coins, each with the kill on either side of the flag's write. The coins
  // have to survive in all four; only the fate of the flag differs.
  for (const auto [hatch, flagWritten] : {Case{true, false}, {true, true}, {false, false}, {false, true}}) {
    SCOPED_TRACE(fmt::format("{}, killed {} its flag was written", hatch ? "a hatch" : "a level's shower",
                             flagWritten ? "after" : "before"));
    start();
    const std::size_t before = Scenes::FindComponents<RewardedCoin>().size();  // those a round before left
    std::size_t thrown = 5;
    if (hatch) {
      MakeReady("Cat");
      // Armed only when the egg is ready, just before the tap, so that a write made during the
      // preparations is not the one caught.
      KillAt("U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json", flagWritten);
      Egg("Cat").OnPointerTap();
      // In memory the flag turns true whichever side of the write the kill falls on. What reached
      // the disk shows only after the next start.
      ASSERT_TRUE(StepUntil([] { return Flag("CatUnlocked")->Value(); }, 5));
    } else {
      // The cat has to be out before it can be rewarded, so its flag is set, and given time to
      // settle, ahead of arming the kill.
      Flag("CatUnlocked")->SetValue(true);
      Step(2);
      KillAt("U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json", flagWritten);
      Cat().GetActorExperience()->GiveRewardCoins();
      thrown = ActorExperience::CoinsRewardAmount;
    }
    Step(10);
    Kill();
    start();
    // In the shower's rounds this flag was set before the kill was armed, so it would say nothing
    // about the write in question.
    if (hatch) EXPECT_EQ(Flag("CatUnlocked")->Value(), flagWritten);
    EXPECT_EQ(Scenes::FindComponents<RewardedCoin>().size(), before + thrown);
    Restart();
  }
}

// Only the room keeps the bottles that a hatchling has drunk: it is written with each, and a kill before the next
// pause doesn't have the egg ask again for the milk that it was given.
TEST_F(Hatching, AKillKeepsTheMilkDrunk) {
  AddYard(R"(
- {name: Registry, ActorManager: {}}
- {template: town/pet_grounds, WalkingBounds: {_walkingAreaBounds: {center: [7, 0.8, 0], size: [12, 1, 0]}}}
- name: Nursery
  HatchAndActorPositions: {}
  HatchAndActorPositionDistributor: {defaultActor: Unlock_Cat}
  children: [{template: hatching/pet_and_egg, position: [2, 0.7]}]
)");
  Restart();
  const auto start = [this] {
    Framework::Core::ApplicationInstaller::Initialize();
    // The scene itself is bare: the egg comes from the yard added above and so belongs to the room
    // that is saved.
    Start("- {name: Nothing}", "SaveManager, RoomManager");
    Step(3);
  };
  const auto bottles = [this] {
    // Inactive objects are searched too, so the record is found whether or not the pet is showing
    // yet.
    return Cat().GetComponentInChildren<ActorDataHolder>(Inactive::Include)->Data().MilkBottles;
  };
  start();
  ActorHatch& egg = WaitingForTaps("Cat");
  egg.GetEggInfo().TapsToHatch = 1;
  // With three to drink, one bottle leaves the egg in the middle of its growing. After the kill it
  // has to hold that 1 and ask for more, neither back at its taps nor done.
  egg.GetEggInfo().BottlesToGrow = 3;
  egg.OnPointerTap();
  ASSERT_TRUE(StepUntil([&] { return egg.IsHungry(); }));
  egg.Feed();
  // Two steps and no pause, so only the write made for the bottle itself can have kept it.
  Step(2);
  Kill();
  start();
  EXPECT_EQ(bottles(), 1);
  EXPECT_EQ(Egg("Cat").GetState(), ActorHatch::State::WaitingForFeed);
}

TEST_F(Hatching, AnEggRestoredToAnotherPlaceGivesUpTheOneItHad) {
  StartNursery();
  auto& places = Get<HatchAndActorPositionDistributor>("Nursery");
  // One entry for each place: the first is empty and the second is the cat's. Restore moves the
  // egg from x 2 to 5 and has to free 2, or the dog's egg could not go there.
  places.State() = {std::nullopt, "Cat"};
  places.Restore();
  EXPECT_EQ(PositionOf("Egg_Cat").x, 5);
  Flag("DogHatchUnlocked")->SetValue(true);
  EXPECT_EQ(PositionOf("Egg_Dog").x, 2);
}

TEST_F(Hatching, TheReminderIsForTheTimeThatIsLeft) {
  StartNursery(
      "- {name: Reminders, NotificationsManager: {_notificationInfos: [{identifier: 3, localizationKey: "
      "notification_egg_ready}]}}");
  Egg("Cat").GetEggInfo().SecondsToHatch = 3600;
  // Of the full 3600 seconds 125 are left, and the reminder is expected in 180, which is 125
  // rounded up to whole minutes.
  Get<Game::Clock>("Egg_Cat/Clock").StartTimer(125);
  Framework::Core::Managers::AplicationEvents::Instance().OnUnfocus.Raise();
  const auto& scheduled = Assets::Load<Services::LocalNotifications>("LocalNotifications")->Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_NEAR((scheduled[0].fireTime - DateTime::Now()).TotalSeconds(), 180, 1);
}

class Gifts : public PetTest {
 protected:
  void SetUp() override {
    StartTown(R"(
- {name: Queue, UnlockableGiftManager: {}}
- {template: hatching/gift_toy, position: [2, 1]}
- {template: hatching/gift_toy, with: {pet: Dog, toy: duck}, position: [5, 1]}
- {template: hatching/gift_toy, with: {pet: Fox, toy: kite}, position: [8, 1]}
)");
  }

  // The first flag queued is set at once, without a step; the later ones wait for a box to open.
  void Queue(const std::string& pet) { UnlockableGiftManager::Instance()->AddUnlockable(Flag(pet + "GiftUnlocked")); }
};

TEST_F(Gifts, AnyOpeningMovesTheQueueOnAndInputReturnsWhenItIsEmpty) {
  Queue("Cat");
  Queue("Dog");
  // The fox's flag bypasses the queue, yet opening its box moves the queue on. The pause before
  // the next release is half a second: the dog's flag is still unset after 0.4 and set after 0.6.
  Flag("FoxGiftUnlocked")->SetValue(true);
  Get<GiftBox>("Gift_Fox/GiftBox(Clone)").Open();
  Wait(0.4f);
  EXPECT_FALSE(Flag("DogGiftUnlocked")->Value());
  Wait(0.2f);
  EXPECT_TRUE(Flag("DogGiftUnlocked")->Value());
  EXPECT_FALSE(Inputs().InputsEnabled());
  // The cat's box was never opened, but the fox's opening stood in for it, so this one empties the
  // queue and gives the input back.
  Get<GiftBox>("Gift_Dog/GiftBox(Clone)").Open();
  Step();
  EXPECT_EQ(Get<UnlockableGiftManager>("Queue").QueuedCount(), 0);
  EXPECT_TRUE(Inputs().InputsEnabled());
}

TEST_F(Gifts, AnOpeningInThePauseBeforeTheNextReleaseDropsNothing) {
  Queue("Cat");
  Queue("Dog");
  Get<GiftBox>("Gift_Cat/GiftBox(Clone)").Open();
  // The dog's flag is the next to go, half a second from now; the fox's box opens meanwhile.
  Flag("FoxGiftUnlocked")->SetValue(true);
  Get<GiftBox>("Gift_Fox/GiftBox(Clone)").Open();
  Wait(0.6f);
  // The fox's opening fell into the pause and must not be charged to the dog, which is released on
  // time and still counts as queued while its box is closed.
  EXPECT_TRUE(Flag("DogGiftUnlocked")->Value());
  EXPECT_EQ(Get<UnlockableGiftManager>("Queue").QueuedCount(), 1);
}

TEST_F(Gifts, AFlagWithoutAnItemHoldsNothingUpAndNoneIsLostWithTheScene) {
  // No toy here belongs to the lamb, so no box could ever open for it. The queue has to pass
  // straight on to the cat.
  Queue("Lamb");
  Queue("Cat");
  Queue("Dog");
  EXPECT_TRUE(Flag("CatGiftUnlocked")->Value());
  // The dog is still waiting when its queue goes. Its flag has to be set all the same, and the
  // input must not stay disabled.
  Destroy(Find("Queue"));
  Step(2);
  EXPECT_TRUE(Flag("DogGiftUnlocked")->Value());
  EXPECT_TRUE(Inputs().InputsEnabled());
}

TEST_F(Gifts, ABoxThatOpenedByItselfIgnoresATap) {
  Flag("CatGiftUnlocked")->SetValue(true);
  int openings = 0;
  Get<GiftBox>("GiftBox(Clone)").OnOpened.Subscribe([&] { ++openings; });
  ASSERT_TRUE(StepUntil([&] { return openings > 0; }));
  Get<Framework::Core::Clickable>("GiftBox(Clone)").SimulateTap();
  // Gives a second opening, if the tap had started one, time to show in the count or in the scale
  // of the contents.
  Wait(1);
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(Find("Gift_Cat/Contents").GetTransform().LocalScale(), Vec3(1));
}

TEST_F(Hatching, TheNavigatorFitsEachPortraitToItsBoxAboutItsOwnPivotInTheMiddle) {
  StartNursery("- {name: Canvas, Canvas: {}, children: [{name: Portrait, RectTransform: [120, 120], Image: {}}]}\n");
  const Ref<Image> portrait = &Get<Image>("Portrait");
  const Ref<ActorInfo> cat = Assets::Load<ActorInfo>("Cat");
  // The call is the same both times. The flag alone decides whether the picture's fit factor is
  // multiplied by 0.7, for the egg, or by 0.85, for the pet.
  for (const auto& [hatched, scale] : {std::pair(false, 0.7f), {true, 0.85f}}) {
    Flag("CatUnlocked")->SetValue(hatched);
    ActorNavigator::StartChangeActorSpriteAnimation(portrait, cat, 0.85f, 0.95f, 0.7f, 0.5f, 0.1f, 0.05f);
    Wait(0.5f);
    const Picture& picture = *portrait->GetPicture();
    EXPECT_EQ(&picture, PortraitOf(*cat).Get());
    EXPECT_FLOAT_EQ(portrait->GetTransform().LocalScale().x, scale * PossessionInfo::FitFactor(picture)) << hatched;
    EXPECT_EQ(portrait->GetRectTransform().Pivot(), picture.Pivot()) << hatched;
    // And in the middle of its frame by its picture alone, the egg as well.
    EXPECT_EQ(portrait->GetTransform().LocalPosition(), Vec3(0)) << hatched;
    EXPECT_NEAR(glm::distance(portrait->GetRectTransform().ScreenRect().Center(),
                              Get<RectTransform>("Canvas").ScreenRect().Center()),
                0, 1)
        << hatched;
  }
}

}  // namespace
}  // namespace Testing
