#include "game/flow/tutorials/hand_clear_of_buttons.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "framework/rooms/room_camera.h"
#include "game/actors/camera_glide.h"
#include "game/flow/tutorials/tutorial_hand.h"
#include "game/ui/popups_manager.h"
#include "game/ui/ui_views_handler.h"

namespace Game {

using namespace Engine;

void HandClearOfButtons::Update(const TutorialWithHand& step, Vec3 tip, float targetX) {
  using namespace Framework::Core::Managers;
  const auto cameras = FindManager<MainCameraManager>();
  const auto controller = cameras ? cameras->MainRoomCameraController() : nullptr;
  if (!controller || step.IsDone() || !step.IsHandVisible()) {
    _restSeconds = 0;
    return;
  }
  const float x = controller->GetCamera()->GetTransform().Position().x;
  const bool tweening = controller->IsCameraTweening();
  const bool moved = _cameraX && *_cameraX != x;
  _cameraX = x;
  // Once the child slides the view again, it may come to rest under the buttons again.
  if (moved && !tweening) _glided = false;
  const bool held = !Service<Input>().Touches().empty();
  _restSeconds = moved || tweening || held ? 0 : _restSeconds + Time::Delta();
  if (_glided || _restSeconds < RestBeforeGlide || !IsUnderButtons(tip)) return;
  // Not behind a popup, nor under a scene of its own.
  if (const auto popups = PopupsManager::Instance(); popups && popups->ShowingAnyPopup()) return;
  if (const auto views = UIViewsHandler::Instance(); !views || !views->InGameView()) return;
  _glided = true;
  GlideCameraTo(targetX, GlideSeconds);
}

// Under any of the pictures along the view's edges: the buttons take the tap, and the counters hide the target. The
// fingertip alone could fall in a gap between two buttons, so the spots around it count too.
bool HandClearOfButtons::IsUnderButtons(Vec3 tip) {
  using namespace Framework::Core::Managers;
  const auto views = UIViewsHandler::Instance();
  if (!views || !views->GameUIView) return false;
  const Ref<Camera> camera = FindManager<MainCameraManager>()->MainRoomCameraController()->GetCamera();
  const Vec2 screen = camera->PixelSize();
  const std::vector<Ref<Image>> pictures = views->GameUIView->GetComponentsInChildren<Image>();
  const auto covered = [&](Vec2 point) {
    return std::ranges::any_of(pictures, [&](const Ref<Image>& image) {
      return image->GetPicture() && image->Alpha() > 0 &&
             image->GetComponent<RectTransform>()->ScreenRect().Contains(point);
    });
  };
  if (!Rect{0, 0, screen.x, screen.y}.Contains(camera->WorldToScreen(tip))) return false;
  for (const float dx : {-HandReach, 0.0f, HandReach}) {
    for (const float dy : {-HandReach, 0.0f, HandReach}) {
      if (covered(camera->WorldToScreen(tip + Vec3(dx, dy, 0)))) return true;
    }
  }
  return false;
}

}  // namespace Game
