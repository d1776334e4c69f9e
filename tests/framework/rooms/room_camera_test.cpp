/*
 * Tests where cameras may go and how they move: by direct calls, by tweens, by dragging with a
 * finger and by gliding on after it lifts. The room cameras run on the two rooms of the shared
 * fixture, where the view is 7.68 high and its centre must stay half a view's width inside the
 * room. Expected positions follow from the room's ends, 0 and 40, and that half width.
 * `SlideUtils` is checked by itself with plain bounds, and the smooth camera in a small scene of
 * its own.
 */
#include "engine/platform/screen.h"
#include "framework/rooms/room_test.h"
#include "framework/rooms/slide_utils.h"
#include "framework/rooms/smooth_camera_controller.h"

namespace Framework::Core {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Half the view's width at 16:9, about 6.83. In the hall the camera's x can thus go from about
// 6.83 to 33.17.
constexpr float HalfView = 3.84f * 16 / 9, Close = 0.01f;

class RoomCameras : public Testing::RoomTest {
 protected:
  RoomCameraController& Controller() {
    return *Managers::FindManager<Managers::MainCameraManager>()->MainRoomCameraController();
  }
  float X() { return PositionOf("Main Camera").x; }
};

// The hall's camera starts in the middle, at x = 20. A share of 1.5 would be x = 60, so the camera
// stops at the right end of its range.
TEST_F(RoomCameras, StartAtTheRoomsShareAndStayInside) {
  Launch();
  EXPECT_EQ(PositionOf("Main Camera"), Vec2(20, 3.84f));
  Controller().MoveCameraToInitialPosition(Rooms().CurrentRoom(), 1.5f);
  EXPECT_NEAR(X(), 40 - HalfView, Close);

  Controller().MoveCamera({-100, 100});
  EXPECT_NEAR(X(), HalfView, Close);
  EXPECT_EQ(PositionOf("Main Camera").y, 3.84f);
  Controller().CameraMovementOffset = {1, 0};
  // With all three flags set, neither the room's ends nor the fixed height hold the camera back,
  // and the offset is added: -100 + 1 = -99.
  Controller().MoveCamera({-100, 100}, true, true, true);
  EXPECT_EQ(PositionOf("Main Camera"), Vec2(-99, 100));
}

// A wider window shows more at both sides, so a camera at the end of its range has to move inwards
// although nobody moves it. At 1680 by 720 half the view is 8.96, which gives 8.96 on the left and
// 31.04 on the right.
TEST_F(RoomCameras, StayInsideWhenTheWindowWidens) {
  Launch();
  Controller().MoveCamera({-100, 0});
  Service<Screen>().SetSize({1680, 720});
  EXPECT_NEAR(X(), 3.84f * 1680 / 720, Close);

  Service<Screen>().SetSize({1024, 768});
  Controller().MoveCamera({100, 0});
  EXPECT_NEAR(X(), 40 - 3.84f * 4 / 3, Close);
  Service<Screen>().SetSize({1680, 720});
  EXPECT_NEAR(X(), 40 - 3.84f * 1680 / 720, Close);
}

// The closet is 8 wide and the view about 13.65, so no position fits. The camera starts at a
// quarter of the room, x = 2, without correction. A move puts it in the middle, x = 4, whereas a
// tween ends half a view from the left end.
TEST_F(RoomCameras, AreCentredOnANarrowRoomByMovesOnly) {
  Launch();
  Rooms().SaveUnloadAndGoToRoomAsync("Closet");
  Settle();
  EXPECT_EQ(X(), 2);
  Controller().MoveCamera(30.0f, true, false, true);
  EXPECT_EQ(X(), 4);
  Controller().TweenCamera(0.0f, false, 0.1f);
  Settle();
  EXPECT_NEAR(X(), HalfView, Close);
}

TEST_F(RoomCameras, AnnounceTweensAndCanStopThem) {
  Launch();
  // The announced target is the one already brought into range: 99 becomes 33.17 and is noted as
  // "to 33".
  Controller().OnCameraTweenStarted.Subscribe([this](float x) { events.push_back(fmt::format("to {:.0f}", x)); });
  Controller().OnCameraTweenEnded.Subscribe(Note("end"));
  Controller().TweenCamera(99.0f, true, 0.5f);
  EXPECT_TRUE(Controller().IsCameraTweening());
  Wait(0.6f);
  EXPECT_FALSE(Controller().IsCameraTweening());
  EXPECT_NEAR(X(), 40 - HalfView, Close);

  Controller().TweenCamera(10.0f, true, 0.5f);
  // Stopped before a frame has passed, so the camera stays where it was. The end is still
  // announced, so a listener can rely on a start being followed by an end.
  Controller().StopTweenCamera();
  Wait(0.6f);
  EXPECT_NEAR(X(), 40 - HalfView, Close);
  EXPECT_THAT(events, ElementsAre("to 33", "end", "to 10", "end"));
}

TEST_F(RoomCameras, FollowAFingerAndGlideOn) {
  Launch();
  Down({22, 4});
  Step();
  MoveTo({20, 4}, 10);
  EXPECT_NEAR(X(), 22, Close);
  Up();
  Wait(2);
  // 0.2 a frame, a tenth less each time, until 0.01 is left.
  EXPECT_NEAR(X(), 23.9, 0.02);
}

// The first finger leads, so moving the second from 16 to 18 does nothing. When the first lifts,
// the drag must start again from the second finger's place; measured from the old 22, the camera
// would jump by 4. One unit to the right then takes it from 20 to 19.
TEST_F(RoomCameras, PassFromOneFingerToTheNextWithoutAJump) {
  Launch();
  Down({22, 4}, 0);
  Step();
  Down({16, 4}, 1);
  MoveTo({18, 4}, 2, 1);
  EXPECT_NEAR(X(), 20, Close);
  Up(0);
  Step();
  EXPECT_NEAR(X(), 20, Close);
  MoveTo({19, 4}, 1, 1);
  EXPECT_NEAR(X(), 19, Close);
}

TEST_F(RoomCameras, IgnoreFingersInARoomThatDoesNotSlide) {
  // Describes the hall anew with sliding off on both axes. This has to come before `Launch`, which
  // loads the room.
  AddSettings(
      "Hall: {Room: {_staticHierarchy: Hall, _roomAreas: [HallArea, Reach], "
      "_slideSettings: {SlideOnX: false, SlideOnY: false}}}");
  Launch();
  Down({22, 4});
  MoveTo({20, 4}, 10);
  EXPECT_EQ(X(), 20);
}

// The view covers x from 15 to 25, and the margin of 2 begins at 23 and at 17. The expected values
// fit a step of overshoot / 2 * speed * 10: at 24 that is 0.5, at 15 it is 1 to the left. At 27
// with speed 1 it would be 20, but the room ends at 40, so the centre stops at 35.
TEST(EdgePush, GrowsTowardsTheEdgeAndStopsAtTheRoomsEnd) {
  struct Case {
    float carried, lerpSpeed;
    bool pushed;
    float expected;
  };
  const Bounds room{{20, 4, 0}, {40, 8, 0}};
  for (const Case& each :
       {Case{22.9f, 0.1f, false, 20}, {24, 0.1f, true, 20.5f}, {15, 0.1f, true, 19}, {27, 1, true, 35}}) {
    Bounds view{{20, 4, -10}, {10, 8, 0}};
    EXPECT_EQ(SlideUtils::MoveInsideBounds({}, room, {{each.carried, 1, 0}}, view, 2, each.lerpSpeed, 10), each.pushed);
    EXPECT_EQ(view.center, Vec3(each.expected, 4, -10));
  }
}

// Keeps its camera to a strip from x = 0 to 30 that is exactly as high as the view, which leaves
// no room for vertical movement.
class StripCamera : public SmoothCameraController {
  Bounds GetBounds() const override { return {{15, 3.84f, 0}, {30, 7.68f, 0}}; }
};
// Registered by name so that the scene text below can create it.
REGISTER_TYPE(StripCamera, "StripCamera");

using SmoothCameras = Testing::TouchTest;

// The finger moves 3 to the left and 2 down, but only x follows. At 6 units a second, slowing at a
// rate of about 2, the glide down to 1 covers about (6 - 1) / 2 = 2.5 units beyond 13.
TEST_F(SmoothCameras, FollowAFingerGlideAndKeepToTheirBounds) {
  Load(R"(
- {name: Managers, ManagerRunner: {uniqueManagers: {InputManager: {}}}}
- {name: View, position: [10, 3.84, -10], Camera: {}, StripCamera: {}}
)");
  Step();
  Down({14, 4});
  Step();
  MoveTo({11, 2}, 30);
  EXPECT_NEAR(PositionOf("View").x, 13, Close);
  EXPECT_NEAR(PositionOf("View").y, 3.84, Close);
  Up();
  Wait(2);
  // From 6 units a second down to 1, at a rate of ln(0.135).
  EXPECT_NEAR(PositionOf("View").x, 15.45, 0.1);
}

}  // namespace
}  // namespace Framework::Core
