/*
 * Checks the horizontal limits of a WalkingBounds in a loaded room, then widens the room and
 * expects the right limit to follow.
 */
#include "game/actors/walking/walking_bounds.h"

#include "framework/rooms/room_test.h"

namespace {

using namespace Engine;
using WalkingArea = Testing::RoomTest;

TEST_F(WalkingArea, WidensWithTheRoom) {
  AddFile("scenes/Hall.yaml",
          "- {name: Area, WalkingBounds: {_walkingAreaBounds: [[25, 1], [40, 1]], _boundsOffset: 1}}");
  Launch();
  const Game::WalkingBounds& area = Get<Game::WalkingBounds>("Area");
  const Bounds before = area.WalkBounds();
  EXPECT_EQ(before.Min().x, 5);
  EXPECT_NEAR(before.Max().x, 39, 0.5f);

  Assets::Load<Framework::Core::RoomArea>("HallArea")->Encapsulate(44);
  Framework::Core::Managers::FindManager<RoomManager>()->RoomAreaUpdateBoundsEventInvoke();
  // The growth is measured from the earlier limit, itself known only to within 0.5.
  EXPECT_FLOAT_EQ(area.WalkBounds().Max().x, before.Max().x + 4);
}

}  // namespace
