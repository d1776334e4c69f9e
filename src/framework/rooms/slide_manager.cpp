/*
 * Turns background touches into camera movement, one step per update. Touches arrive through
 * OnPointerBackground and collect in `_drag`; HandleUpdate then either follows the fingers or uses
 * up the velocity they left.
 */
#include "framework/rooms/slide_manager.h"

#include "framework/core/input/input_manager.h"

namespace Framework::Core::Managers {

REGISTER_TYPE(SlideManager, "Framework.Core.Managers.SlideManager");

void SlideManager::Describe(Engine::TypeBuilder<SlideManager>& type) {
  type.Base<ManagerBase>().Field("_frictionMultiplier", &SlideManager::_frictionMultiplier);
}

void SlideManager::HandleAwake(ManagerRunner& runner) {
  _inputCamera = Engine::Camera::Main();
  _roomCameraController = runner.GetManager<MainCameraManager>()->MainRoomCameraController();
  runner.GetManager<InputManager>()->pointerBackground.Subscribe(this, &SlideManager::OnPointerBackground);
}

// Friction applies per frame, not per second. With the default 0.9, a velocity of 0.1 moves the
// camera for 22 more frames before it falls below velocityMinLimit. If the room camera may not
// slide, held fingers are let go as well.
void SlideManager::HandleUpdate(ManagerRunner&) {
  if (_drag.HasFingers() && _roomCameraController->CanSlide()) {
    _velocity = _drag.Follow();
    MoveByVelocity();
  } else {
    _drag.LetGo();
    if (std::abs(_velocity.x) > velocityMinLimit || std::abs(_velocity.y) > velocityMinLimit) {
      MoveByVelocity();
      _velocity *= _frictionMultiplier;
    }
  }
  _drag.EndFrame();
}

void SlideManager::OnPointerBackground(Engine::Vec2 position, int pointerID, int) {
  if (position.y > 0) _drag.Record(pointerID, position);
}

void SlideManager::MoveByVelocity() {
  _roomCameraController->MoveCamera(Engine::Vec2(_inputCamera->GetTransform().Position()) + _velocity);
}

}  // namespace Framework::Core::Managers
