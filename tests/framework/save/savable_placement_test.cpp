/*
 * Checks where a movable object ends up after its saved position is restored. The fixture launches
 * a hall with floors and a toy, and each test moves the toy, restarts and looks at its position
 * and parent.
 */
#include "framework/rooms/room_test.h"

namespace {

class SavablePlacements : public Testing::RoomTest {
 protected:
  SavablePlacements() {
    AddFile("scenes/Hall.yaml", R"(
- {template: town/floors}
- {name: Table, children: [{name: Teddy, template: props/thing, position: [20, 0.5], Draggable: {dropSound: None}}]}
)");
    Launch();
  }

  // The two seconds at the end give a toy restored in mid-air time to fall and find its new
  // parent.
  void RestartWithTeddyAt(Engine::Vec2 position) {
    Find("Teddy").GetTransform().SetPosition(position);
    Restart();
    Launch();
    Wait(2);
  }
};

TEST_F(SavablePlacements, StayOnTheFloorButFallFromTheAir) {
  RestartWithTeddyAt({9, 1.8f});
  EXPECT_NEAR(PositionOf("Teddy").y, 1.8, 0.001);
  EXPECT_EQ(ParentOf("Teddy"), "Floor");

  RestartWithTeddyAt({12, 5});
  EXPECT_NEAR(PositionOf("Teddy").x, 12, 0.01);
  EXPECT_EQ(ParentOf("Teddy"), "Ground");
}

// The position is a valid number but far outside the room. It is logged and dropped, and the toy
// is back at x = 20, where the scene puts it.
TEST_F(SavablePlacements, RefuseAPositionThatIsNowhere) {
  RestartWithTeddyAt({1e30f, 1});
  EXPECT_GT(CountLogged("is saved nowhere"), 0);
  EXPECT_NEAR(PositionOf("Teddy").x, 20, 0.01);
}

}  // namespace
