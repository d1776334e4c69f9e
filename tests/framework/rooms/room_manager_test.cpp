/*
 * Tests switching between rooms, unlocking their areas and working out their bounds. `Watch` turns
 * the room manager's events into a list of short texts, so a test can compare the order of saving,
 * loading and announcing as a whole. Switches are asynchronous: a request gives a task, and the
 * frames that follow carry it out. The bounds tests measure rooms from settings alone, then check
 * that colliders in a loaded scene follow a room that grows.
 */
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "framework/rooms/room_test.h"

namespace Framework::Core {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoomSwitches : public Testing::RoomTest {
 protected:
  // Needs the room manager, so it comes after `Wake` or `Launch`. After `Wake` alone the first
  // switch is still ahead and is noted too.
  void Watch() {
    const auto note = [this](std::string what) {
      return [this, what](RoomStateData& state) { events.push_back(what + " " + state.GetRoom().Name()); };
    };
    Rooms().OnRoomBeforeSave.Subscribe(note("save"));
    Rooms().BeforeRoomLoad.Subscribe(note("load"));
    Rooms().RoomLoaded.Subscribe(note("loaded"));
    Rooms().OnRoomBoundsUpdated.Subscribe(note("bounds"));
    Rooms().NoSpaceError.Subscribe(Note("full"));
  }
};

// Asks for the closet while the hall is still loading, then for the hall again. Neither request
// may cut into a running switch: each save and load waits for the "loaded" before it. The very
// first load has no "save", as there is no room to leave.
TEST_F(RoomSwitches, RunOneAfterAnother) {
  Wake();
  Watch();
  const Subscription first = Rooms().BeforeRoomLoad.Subscribe([&] {
    // `Watch` subscribed first, so "load Hall" is already in the list when this runs and the size
    // is 1. At later loads the list is longer, which keeps the request from repeating itself.
    if (events.size() == 1) Rooms().SaveUnloadAndGoToRoomAsync(RoomTypes::Entrance);
  });
  Step();
  Rooms().BeforeRoomLoad.Unsubscribe(first);
  const Task<> last = Rooms().SaveUnloadAndGoToRoomAsync("Hall");
  ASSERT_TRUE(StepUntil([&] { return last.IsDone(); }));
  EXPECT_THAT(events, ElementsAre("load Hall", "loaded Hall", "save Hall", "load Closet", "loaded Closet",
                                  "save Closet", "load Hall", "loaded Hall"));
  EXPECT_TRUE(Scenes::Find("Hall"));
  EXPECT_FALSE(Scenes::Find("Closet"));
}

// Going to the room one is already in neither saves nor loads it. 50 megabytes are still enough
// and 49 are not, so of the two requests only the second leaves an event.
TEST_F(RoomSwitches, ToTheCurrentRoomOnlyCheckTheDisk) {
  Launch();
  Watch();
  for (const int megabytes : {50, 49}) {
    Files::SimulateFreeDiskSpace(megabytes);
    Rooms().SaveUnloadAndGoToRoomAsync("Hall");
    Settle();
  }
  EXPECT_THAT(events, ElementsAre("full"));
  EXPECT_EQ(CountLogged("Not enough free disk space to save! Available: 49."), 1);
}

// A listener that throws makes the first switch fail, which must not block those after it.
// Mistakes in a request come out in two ways: a null room gives a failed task, while an unknown
// name or type throws from the call itself.
TEST_F(RoomSwitches, ThatFailAreLoggedAndHoldUpNoOther) {
  Wake();
  const Subscription failing = Rooms().BeforeRoomLoad.Subscribe([] { throw std::runtime_error("no way in"); });
  Settle();
  EXPECT_EQ(CountLogged("no way in"), 1);
  EXPECT_TRUE(TakeError("no way in"));
  Rooms().BeforeRoomLoad.Unsubscribe(failing);

  EXPECT_TRUE(Rooms().SaveUnloadAndGoToRoomAsync(Ref<Room>()).HasFailed());
  EXPECT_TRUE(TakeError("argument is null: room"));
  EXPECT_THAT([&] { Rooms().SaveUnloadAndGoToRoomAsync("Attic"); },
              testing::ThrowsMessage<std::logic_error>(HasSubstr("Could not find room with name Attic")));
  EXPECT_THAT([&] { Rooms().SaveUnloadAndGoToRoomAsync(RoomTypes::MiniGame); },
              testing::ThrowsMessage<std::logic_error>(HasSubstr("Could not find room of type MiniGame")));

  // Works although the hall never finished loading: it still counts as the current room.
  Rooms().ReloadCurrentRoom();
  Settle();
  EXPECT_TRUE(Scenes::Find("Hall"));
}

TEST_F(RoomSwitches, UnlockingAnAreaAnnouncesTheBounds) {
  Launch();
  Watch();
  Rooms().UnlockRoomArea("cellar");
  // No area is called "cellar", so nothing is unlocked and nothing announced.
  EXPECT_THAT(events, IsEmpty());
  Rooms().UnlockRoomArea("hall");
  EXPECT_THAT(events, ElementsAre("bounds Hall"));
  EXPECT_EQ(Rooms().UnlockedAreasCount(), 1);
  // With "hall" open, the next locked area in the room's list is "reach".
  Rooms().UnlockNextRoomAreaFromCurrentRoom();
  EXPECT_EQ(Rooms().UnlockedAreasCount(), 2);
}

using RoomBounds = Testing::RoomTest;

// `Wide` runs from x = -40 to 60 and `Reach` ends at 50. The left end is brought to the origin and
// the right to 50, which gives a centre of 25 and a width of 50. The usable part is 0.5 smaller on
// the left, right and top, and starts at the floor offset of 1.5.
TEST_F(RoomBounds, AreTheMainAreaClippedToTheOthersAndTheOrigin) {
  AddSettings(R"(
Wide: {RoomArea: {_bounds: [[10, 4], [100, 8]]}}
Clipped: {Room: {_roomAreas: [Wide, Reach], _visibleOffsetFloor: 1.5}}
Alone: {Room: {_roomAreas: [Wide, Wide]}}
Bare: {Room: {}}
)");
  const RoomStateData::Processors none;
  Bounds visual, usable;
  // Both bounds are shared by the calls and overwritten by them, hence the asserts: after a failed
  // measurement they could still hold the room before.
  const auto measure = [&](std::string_view room) {
    return RoomStateData(*Assets::Load<Room>(room), none).GetBounds(visual, usable);
  };
  ASSERT_TRUE(measure("Clipped"));
  EXPECT_EQ(visual, Bounds({25, 4, 0}, {50, 8, 0}));
  EXPECT_EQ(usable, Bounds({25, 4.5f, 0}, {49, 6, 0}));
  // `Alone` lists its main area twice and has no other to clip to, which leaves it without width.
  ASSERT_TRUE(measure("Alone"));
  EXPECT_EQ(visual.size.x, 0);
  EXPECT_FALSE(measure("Bare"));
}

TEST_F(RoomBounds, TakeTheWallsAlongWhenTheyWiden) {
  AddFile("scenes/Hall.yaml", "- {name: Walls, RoomBoundsUpdateBehaviour: {}}");
  Launch();
  // The tests rely on the order of the colliders: left wall, right wall, ceiling. The walls reach
  // 0.8 into the room and the ceiling comes down to 7 of its 8.
  const auto walls = Find("Walls").GetComponents<Collider>();
  EXPECT_NEAR(walls.at(0)->GetBounds().Max().x, 0.8, 0.001);
  EXPECT_NEAR(walls.at(1)->GetBounds().Min().x, 39.2, 0.001);
  EXPECT_NEAR(walls.at(2)->GetBounds().Min().y, 7, 0.001);

  // The hall's area now ends at 70, but the room is clipped to `Reach`, which ends at 50. The
  // right wall therefore stands at 50 - 0.8 = 49.2.
  Assets::Load<RoomArea>("HallArea")->Encapsulate(70);
  Rooms().RoomAreaUpdateBoundsEventInvoke();
  EXPECT_NEAR(walls.at(1)->GetBounds().Min().x, 49.2, 0.001);
}

}  // namespace
}  // namespace Framework::Core
