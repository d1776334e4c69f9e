/*
 * Drives coin payouts, the gift-box tour and unlockable objects through taps, waits and simulated
 * kills, then checks the counter, the camera and whether the room can slide. The constructor
 * writes the flags, templates and room, which have to exist before a test calls Launch. PayOut
 * then throws coins and TapACoin picks them up, while Slides and CameraX show who holds the room.
 * Nearly all checks depend on elapsed game time, so changing one Wait shifts the moment that the
 * checks after it look at.
 */
#include "engine/platform/screen.h"
#include "framework/rooms/room_camera.h"
#include "game/economy/rewards/coins_rewards_queue.h"
#include "game/economy/rewards/item_rewards_queue.h"
#include "game/economy/rewards/reward_coins.h"
#include "game/economy/rewards/rewarded_coin.h"
#include "game/economy/unlockable_item.h"
#include "game/economy_test.h"

namespace Game {
namespace {

using Engine::Ref;

class Rewards : public Testing::EconomyTest {
 protected:
  Rewards() {
    // Each flag is also the name of the object it unlocks, since the item template uses its
    // parameter for both. Set("A") therefore acts on the object found as "A".
    AddSettings("{A: {SavableBoolValue: {}}, B: {SavableBoolValue: {}}, C: {SavableBoolValue: {}}}");
    AddFile("templates/box.yaml", R"(
{name: Box, template: clickable, Sprite: {picture: ui/icon/gift}, UnlockableGiftBoxBase: {}, Clickable: {pointerTap: ".:UnlockableGiftBoxBase.Open"}}
)");
    AddFile("templates/item.yaml", R"(
parameters: {flag: A}
name: $(flag)
UnlockableItem: {unlockedStatus: $(flag), objectsRoot: Toy, giftBoxTemplate: templates/box, UnlockAfterTimer: false}
children: [{name: Toy}]
)");
    // The items stand out of alphabetical order: A at 20, C at 30, B at 45. The tour test needs
    // this to tell nearest-first from the order of unlocking. Flag C also drives the button.
    SetRoom(R"(
- name: Queues
  CoinsRewardsQueue: {}
  ItemRewardsQueue: {}
  RewardCoinsLoader: {rewardCoins: Spawner}
  children: [{name: Spawner, template: economy/reward_coins, RewardCoins: {autoLockAfterUnlocking: true}}]
- {name: Shelf, layer: FLOOR, position: [7, 4], BoxCollider: {size: [20, 0.2]}}
- {template: item, position: [20, 3]}
- {template: item, with: {flag: B}, position: [45, 3]}
- {template: item, with: {flag: C}, position: [30, 3]}
- {name: Button, UnlockableUIButton: {unlockedStatus: C, buttonGO: Face, objectsRoot: Face}, children: [{name: Face, Image: {}}]}
)");
  }

  static std::vector<Ref<RewardedCoin>> FloorCoins() { return Engine::Scenes::FindComponents<RewardedCoin>(); }
  static Framework::Core::RoomCameraController& Camera() {
    return *Asset<Framework::Core::Managers::MainCameraManager>("MainCameraManager").MainRoomCameraController();
  }
  static bool Slides() { return Asset<Framework::Core::Room>("Yard").GetSlideSettings().SlideOnX; }
  float CameraX() { return PositionOf("Main Camera").x; }

  // The count and value are written before the flag, because setting the flag is what starts the
  // throw. Tests that add up coins pass a value; the others leave it at -1.
  void PayOut(int count, int value = -1) {
    Get<RewardCoins>("Spawner").rewardCoinsCounter = count;
    Get<RewardCoins>("Spawner").rewardCoinsValue = value;
    Set("CoinShower");
  }

  // Needs at least one coin on the floor, as front() of an empty list is undefined. A tap refused
  // while touches are held still spends the quarter second, which the timings in the tests
  // include.
  void TapACoin() {
    Tap(FloorCoins().front()->GetTransform().Position());
    Wait(0.25f);
  }
};

// Coins thrown out are saved at once, and a coin picked up stays saved on the floor until the counter has paid it: a
// kill at any moment leaves the child each coin once, on the floor or in the counter.
TEST_F(Rewards, AFloorCoinIsKeptThroughAKillUntilItIsPaid) {
  Launch();
  const int before = Coins().Value();
  PayOut(1, 7);
  Wait(1.5f);
  Kill();
  Launch();
  Wait(1.5f);
  ASSERT_EQ(FloorCoins().size(), 1u);
  Tap(FloorCoins().front()->GetTransform().Position());
  // Stops on the first frame without a floor coin, so the kill below falls between pickup and
  // payment. A fixed wait could run past the payment.
  ASSERT_TRUE(StepUntil([] { return FloorCoins().empty(); }, 2));
  ASSERT_EQ(Coins().Value(), before) << "still flying";
  Kill();
  Launch();
  Wait(1.5f);
  ASSERT_EQ(FloorCoins().size(), 1u);
  EXPECT_EQ(Coins().Value(), before);
  TapACoin();
  Wait(2);
  EXPECT_EQ(Coins().Value(), before + 7);
  // A kill after payment has to show both halves: the coin is off the floor for good and the seven
  // it paid were saved.
  Kill();
  Launch();
  Wait(1.5f);
  EXPECT_EQ(FloorCoins().size(), 0u);
  EXPECT_EQ(Coins().Value(), before + 7);
}

TEST_F(Rewards, TheRoomSlidesAgainOnlyWhenEveryPayoutIsCollected) {
  Launch();
  const int before = Coins().Value();
  PayOut(3, 7);
  Wait(1.5f);
  TapACoin();
  EXPECT_EQ(FloorCoins().size(), 3u) << "touches wait for the camera";
  // With the 1.5 seconds before and the quarter second of the refused tap, the next tap comes 2.25
  // seconds after the payout.
  Wait(0.5f);
  TapACoin();
  TapACoin();
  PayOut(1, 7);
  Wait(2.1f);
  TapACoin();
  // Two of the first three coins were taken, one was added and one more taken, which leaves 3 - 2
  // + 1 - 1 = 1. That one still holds the room.
  EXPECT_FALSE(Slides());
  TapACoin();
  EXPECT_TRUE(Slides());
  Wait(1);
  // Four coins of 7 make 28. The wait before this lets the last coin reach the counter.
  EXPECT_EQ(Coins().Value(), before + 28);
}

TEST_F(Rewards, TheCameraComesBackToCoinsThatStillHoldTheRoom) {
  Launch();
  CoinsRewardsQueue& queue = Get<CoinsRewardsQueue>("Queues");
  PayOut(2, 7);
  Wait(2.1f);
  const float atCoins = CameraX();
  Camera().TweenCamera(atCoins + 30, true, 1);
  Wait(1.1f);
  queue.ShowUncollectedCoins();
  Wait(0.5f);
  TapACoin();
  EXPECT_EQ(FloorCoins().size(), 2u) << "touches wait for the camera";
  Wait(1.6f);
  EXPECT_NEAR(CameraX(), atCoins, 0.5f);
  TapACoin();
  // One coin is left and in view. If this call began a glide, touches would be held and the tap a
  // tenth of a second later would be lost.
  queue.ShowUncollectedCoins();
  Wait(0.1f);
  TapACoin();
  EXPECT_EQ(FloorCoins().size(), 0u) << "one still in view keeps the camera and the touches where they are";
  EXPECT_TRUE(Slides());

  Camera().TweenCamera(atCoins + 30, true, 1);
  Wait(1.1f);
  queue.ShowUncollectedCoins();
  Wait(2.1f);
  EXPECT_NEAR(CameraX(), atCoins + 30, 0.5f) << "with every coin picked up, the camera stays";
}

// Another glide that takes the camera from coins still holding the room (the pet selector's, a need bubble's) is
// followed by one back to them, once; coins that go without a tap free the room.
TEST_F(Rewards, TheCameraGoesBackByItselfToCoinsThatStillHoldTheRoom) {
  Launch();
  PayOut(2, 7);
  Wait(2.1f);
  const float atCoins = CameraX();
  Camera().TweenCamera(atCoins + 30, true, 1);
  Wait(1.1f);
  EXPECT_FALSE(Slides());
  Wait(2.1f);
  EXPECT_NEAR(CameraX(), atCoins, 0.5f);
  TapACoin();
  EXPECT_EQ(FloorCoins().size(), 1u);

  // FloorCoins returns its own vector, so destroying coins inside the loop doesn't disturb the
  // iteration.
  for (const Ref<RewardedCoin>& coin : FloorCoins()) Engine::Destroy(coin->GetGameObject());
  Wait(0.1f);
  EXPECT_TRUE(Slides()) << "nothing is left to tap";
  Camera().TweenCamera(atCoins + 30, true, 1);
  // Covers the one-second glide and the 2.1 seconds that the return took above, so a wrong return
  // would have shown by now.
  Wait(3.2f);
  EXPECT_NEAR(CameraX(), atCoins + 30, 0.5f);
}

// A view narrower than a payout's throw: coins that flew past its sides would hold the room for good, out of reach.
TEST_F(Rewards, ANarrowScreensCoinsStayWhereThePlayerCanReachThem) {
  Engine::Service<Engine::Screen>().SetSize({640, 768});
  Launch();
  // Leaves half a unit at each side. With a CameraSize of 6.4, a coin counts as seen when it is
  // less than 3.2 - 0.5 = 2.7 from the camera's x.
  const auto seen = [this](const RewardedCoin* coin) {
    return std::abs(coin->GetTransform().Position().x - CameraX()) < Camera().CameraSize() / 2 - 0.5f;
  };
  const auto unseen = [&] { return std::ranges::count_if(FloorCoins(), std::not_fn(seen)); };
  // The list is kept in a local because the iterator found in it is used afterwards. A failed
  // ASSERT_NE leaves only this lambda, not the test, so the loops that call it are bounded by a
  // count.
  const auto tapOneInSight = [&] {
    const auto coins = FloorCoins();
    const auto coin = std::ranges::find_if(coins, seen);
    ASSERT_NE(coin, coins.end());
    Tap((*coin)->GetTransform().Position());
    Wait(0.25f);
  };
  // Thrown from high up, as over a room's furniture, they fly furthest.
  Find("Spawner").GetTransform().SetPosition(Engine::Vec2(0, 7));
  Camera().TweenCamera(30, true, 0.1f);
  Wait(0.2f);
  PayOut(20);
  Wait(3);
  EXPECT_EQ(unseen(), 0) << "they land in the view they were paid into";

  // Something else took the camera half a view away meanwhile: the whole payout is shown again.
  const float atCoins = CameraX();
  Camera().TweenCamera(atCoins + Camera().CameraSize() / 2, true, 1);
  Wait(1.1f);
  // Makes sure the move really hid some coins; otherwise the check after the return would prove
  // nothing.
  ASSERT_GT(unseen(), 0);
  Get<CoinsRewardsQueue>("Queues").ShowUncollectedCoins();
  Wait(2.1f);
  EXPECT_EQ(unseen(), 0);

  // Two payouts too far apart for one view: once those in sight are picked up, the camera goes to the others.
  for (int tap = 0; tap < 20 && !FloorCoins().empty(); ++tap) tapOneInSight();
  PayOut(3);
  Wait(2.1f);
  Camera().TweenCamera(CameraX() + 30, true, 1);
  Wait(1.1f);
  // Paid just after the glide ends, before the camera has gone back to the first three coins, so
  // the two payouts land about 30 apart.
  PayOut(2);
  Wait(2.1f);
  const float second = CameraX();
  for (int tap = 0; tap < 2; ++tap) tapOneInSight();
  EXPECT_EQ(FloorCoins().size(), 3u);
  Wait(2.1f);
  // The first payout lies about 30 to the left, so 20 is a loose bound that landing spread can't
  // upset.
  EXPECT_LT(CameraX(), second - 20);
  for (int tap = 0; tap < 3; ++tap) tapOneInSight();
  EXPECT_TRUE(FloorCoins().empty());
  EXPECT_TRUE(Slides());
}

TEST_F(Rewards, AnEmptyPayoutLocksNothing) {
  Launch();
  PayOut(0);
  // With no coin to pick up, nothing could ever free a room locked here.
  EXPECT_TRUE(Slides());
  Set("A");
  Get<UnlockableItem>("A").GetTransform().SetPosition(Engine::Vec2(5, 3));
  Tap({5, 3});
  EXPECT_TRUE(IsShown("A/Toy"));
}

TEST_F(Rewards, CoinsLandAtTheFrontAndInsideTheRoom) {
  Launch();
  // Keeps the spawner at the room's left edge instead of moving it to the camera. The yard's area
  // is 60 wide around 30, so it starts at 30 - 60 / 2 = 0, the bound checked below.
  Get<RewardCoins>("Spawner").moveToMainCameraOnReward = false;
  Find("Spawner").GetTransform().SetPosition(Engine::Vec2(1, 3));
  // Thrown from high up, as over a room's furniture, they fly furthest.
  Find("Spawner").GetTransform().SetPosition(Engine::Vec2(0, 7));
  Camera().TweenCamera(30, true, 0.1f);
  Wait(0.2f);
  PayOut(20);
  Wait(3);
  for (RewardedCoin* coin : FloorCoins()) {
    // The shelf is on the FLOOR layer too and hangs at a height of 4, below the throw from 7, so
    // coins have a wrong place to land.
    EXPECT_EQ(coin->GetTransform().Parent()->Name(), "Ground");
    EXPECT_GT(coin->GetTransform().Position().x, 0);
  }
}

TEST_F(Rewards, CoinsComeBackAfterOnePauseSizedByValue) {
  Launch();
  PayOut(1, 5);
  PayOut(1, 6);
  Restart();
  Launch();
  Wait(2);
  // Keyed by value, so the two payouts need different values; two entries mean that both coins
  // came back with their own.
  std::map<int, float> sizes;
  for (RewardedCoin* coin : FloorCoins()) {
    sizes[coin->rewardCurrencyValue] = coin->GetComponentInChildren<Engine::Sprite>()->GetTransform().LocalScale().x;
  }
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_GT(sizes.at(6), sizes.at(5));
}

TEST_F(Rewards, TheTourGoesToTheNearestBoxAndLeavesLaterLocksAlone) {
  Launch();
  ItemRewardsQueue::OnEmptiedItemRewardsQueue().Subscribe(Note("emptied"));
  for (const char* flag : {"A", "B", "C"}) Set(flag);
  Get<ItemRewardsQueue>("Queues").MoveCameraToFirstItemInQueue();
  // From 20 the box at 30 is 10 away and the one at 45 is 25 away, so C comes before B although B
  // was unlocked first. Each pass starts with the glide under way and the room held, and ends by
  // opening the box, which sends the camera on.
  for (const float x : {20.0f, 30.0f, 45.0f}) {
    EXPECT_FALSE(Slides());
    Wait(2.1f);
    EXPECT_NEAR(CameraX(), x, 0.01f);
    EXPECT_TRUE(Slides());
    EXPECT_TRUE(events.empty());
    Tap({x, 3});
    Wait(2.1f);
  }
  EXPECT_EQ(events.size(), 1u);

  // The tour is over, so the hold taken by this payout must not be released by anything the tour
  // left running.
  PayOut(1);
  Wait(2.5f);
  EXPECT_FALSE(Slides());
}

TEST_F(Rewards, ABoxOpensOnceByItselfAndIsNotRestored) {
  Launch();
  UnlockableItem::OnItemOpened().Subscribe(Note("opened"));
  Get<UnlockableItem>("A").UnlockAfterTimer = true;
  // Unlocking twice within the timer must still give one opening, hence the single event below.
  Set("A");
  Set("A", false);
  Set("A");
  EXPECT_FALSE(IsShown("A/Toy"));
  Wait(3);
  EXPECT_TRUE(IsShown("A/Toy"));
  EXPECT_EQ(events.size(), 1u);

  // B is unlocked but its box is never opened. After the restart the saved flag alone shows the
  // toy, without a box.
  Set("B");
  Restart();
  Launch();
  EXPECT_TRUE(IsShown("B/Toy"));
  EXPECT_FALSE(Get<UnlockableItem>("B").InstantiatedGiftBox());
  EXPECT_FALSE(IsShown("C/Toy"));
}

TEST_F(Rewards, AnUnlockedButtonEntersAfterTwoSeconds) {
  Launch();
  Set("C");
  Wait(1.9f);
  EXPECT_FALSE(IsShown("Button/Face"));
  Wait(1.2f);
  EXPECT_TRUE(IsShown("Button/Face"));
  EXPECT_EQ(Find("Button/Face").GetTransform().LocalScale().x, 1);
}

}  // namespace
}  // namespace Game
