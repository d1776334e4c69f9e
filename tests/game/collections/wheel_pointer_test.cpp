/*
 * Checks that the fortune wheel's holder turns its up axis towards a pressed pointer, by
 * projecting known world points to the screen and pressing there.
 */
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/popup.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/stickers_test.h"

namespace Game {
namespace {

using namespace Engine;

class WheelPointer : public Testing::StickersTest {};

TEST_F(WheelPointer, TheHolderTurnsToFaceThePointerAsTheMainCameraSeesIt) {
  LaunchStickers();
  const Ref<Popup> popup = Service<Popups>().Get("Fortune wheel");
  popup->Show();
  Wait(1);
  FortuneWheel& wheel = *popup->GetComponent<PopupStickersSystem>()->FortuneWheel();
  Transform& holder = Find("Wheel Holder").GetTransform();
  const Ref<Camera> camera = Camera::Main();
  ASSERT_TRUE(camera);
  const Vec3 at = holder.Position();
  for (const Vec3& way : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(-1, 1, 0)}) {
    const Vec3 screen = camera->WorldToScreen(at + way * 3.0f);
    Service<Input>().Press(0, Vec2(screen));
    Step();
    wheel.RotateWheelHolderToFaceMousePosition();
    // The pointer is taken to lie on the plane z = 0, so the direction from the holder is (3x, 3y,
    // -at.z). Dividing by 3 gives the vector here, and normalizing makes a dot product of 1 mean
    // the same direction.
    const Vec3 expected = glm::normalize(Vec3(way.x, way.y, -at.z / 3.0f));
    EXPECT_NEAR(glm::dot(holder.Up(), expected), 1, 1e-3) << way.x << ", " << way.y;
    Service<Input>().Release(0);
    Step();
  }
}

}  // namespace
}  // namespace Game
