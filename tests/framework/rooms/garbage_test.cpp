/*
 * Checks how litter appears in a room, is tapped away and comes back. A saved counter, shared by
 * the handler and the items, says how much there is, and a limit caps it. A test sets both before
 * it launches the room managers, then moves time on in one of two ways: `Wait` lets the game run,
 * while `StayAway` advances the clock during a pause. The result is read from the items in the
 * scene, the counter, the events and the log.
 */
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "framework/rooms/garbage_handler.h"
#include "framework/rooms/room_test.h"

namespace Framework::Core {
namespace {

using namespace Engine;
using testing::ElementsAre;

class Garbage : public Testing::RoomTest {
 protected:
  // The counter and the limit must be in place before `Launch`, because the litter for the saved
  // count is laid out while the room loads.
  void LaunchWith(int saved, int limit) {
    Counter().SetValue(saved);
    GarbageHandler::SetGarbageLimit(limit);
    Launch();
  }

  // The clock skips between pausing and resuming, so the game sees the time as spent away and not
  // as frames played.
  void StayAway(double minutes) {
    GetRuntime().SetPaused(true);
    Service<Clock>().Skip(TimeSpan::FromMinutes(minutes));
    GetRuntime().SetPaused(false);
  }

  SavableIntValue& Counter() { return *Assets::Load<SavableIntValue>("Litter"); }
  std::vector<Ref<GarbageItem>> Items() { return Scenes::FindComponents<GarbageItem>(); }
};

// The sofa's zone covers x from 0 to 10 and y from 0 to 2. The litter lies at heights within that
// range, so only its x can keep it clear of the zone. The saved 9 is cut to the limit of 6, in the
// counter too.
TEST_F(Garbage, ComesBackUpToTheLimitApartAndClearOfZones) {
  AddFile("scenes/Hall.yaml",
          "- {name: Sofa, layer: ZONE, position: [5, 1], BoxCollider: {size: [10, 2], isTrigger: true}}");
  LaunchWith(9, 6);
  EXPECT_EQ(Counter().Value(), 6);
  ASSERT_EQ(Items().size(), 6u);
  for (const auto& item : Items()) {
    const Vec3 position = item->GetTransform().Position();
    EXPECT_TRUE(position.x > 10.3f && position.x <= 38.5f && position.y >= 0.5f && position.y <= 0.8f);
    for (const auto& other : Items()) {
      EXPECT_TRUE(other == item || glm::distance(position, other->GetTransform().Position()) >= 1);
    }
  }
}

// The zone reaches from x = -100 to 100 and the room only from 0 to 40, so there is no clear spot.
// Litter must be placed all the same, and 20 is the most there can be even with a limit of 25.
TEST_F(Garbage, FindsAPlaceOnAFloorThatIsAllZoneAndNeverExceedsTwenty) {
  AddFile("scenes/Hall.yaml", "- {name: Pool, layer: ZONE, BoxCollider: {size: [200, 4], isTrigger: true}}");
  LaunchWith(30, 25);
  EXPECT_EQ(Items().size(), 20u);
}

TEST_F(Garbage, GathersAfterFiveMinutesAway) {
  // The largest signed 64-bit number is stored as the last opening time. It must neither count as
  // time spent away nor upset the first absence, which is just too short.
  Preferences::SetString("LastTimeOpened", "9223372036854775807");
  LaunchWith(0, 1);
  StayAway(4.9);
  EXPECT_EQ(Items().size(), 0u);
  StayAway(5);
  EXPECT_EQ(Items().size(), 1u);
  // An hour holds twelve stretches of five minutes, yet the limit of 1 still applies.
  StayAway(60);
  EXPECT_EQ(Counter().Value(), 1);
}

TEST_F(Garbage, IsTappedAwayReportedAndBackAfterFiveMinutes) {
  GarbageReports& reports = Service<GarbageReports>();
  GarbageHandler::OnCollected().Subscribe(Note("collected"));
  reports.CoinEarned.Subscribe(Note("coin"));
  reports.InterstitialWanted.Subscribe(Note("ad"));
  reports.CoinsGathered.Subscribe([this](int count) { events.push_back(fmt::format("gathered {}", count)); });
  LaunchWith(1, 1);
  // Litter is already at its limit, so no wait for more should be running. If five minutes were
  // counted from the launch, they would be over during the 290 seconds below.
  Wait(100);
  Items().at(0)->GetTransform().SetPosition(Vec2(20, 1));
  Tap({20, 1.3f});
  Wait(0.22f);
  // The second tap lands on the same spot 0.22 seconds later, while the item may still be
  // disappearing. It must not be collected or paid for again.
  Tap({20, 1.3f});
  Wait(0.2f);
  PauseAndResume();
  // Pausing twice shows that the gathered count is reported once and then starts afresh.
  PauseAndResume();
  EXPECT_THAT(events, ElementsAre("collected", "coin", "ad", "gathered 1"));
  EXPECT_EQ(Counter().Value(), 0);

  // The wait runs from the tap: after about 290 seconds nothing is back, and after about 310 one
  // item is.
  Wait(290);
  EXPECT_EQ(Items().size(), 0u);
  Wait(20);
  EXPECT_EQ(Items().size(), 1u);
}

TEST_F(Garbage, HasOneHandlerHoweverOftenRoomsLoad) {
  LaunchWith(2, 5);
  Rooms().ReloadCurrentRoom();
  Settle();
  Rooms().InitializeGarbageHandler();
  Settle();
  EXPECT_EQ(Items().size(), 2u);

  // Each handler that listens to the counter would log a wait of its own. One change may therefore
  // add just one entry, even after the room was reloaded and the handler set up again.
  const int waits = CountLogged("Waiting 300");
  Counter().SetValue(1);
  EXPECT_EQ(CountLogged("Waiting 300"), waits + 1);
}

}  // namespace
}  // namespace Framework::Core
