// Components that content places to follow or hold the main camera.

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/core/components/execute_revert_on_custom_trigger.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_camera.h"
#include "framework/rooms/room_manager.h"
#include "game/ui/scene/renderer_visibility.h"
#include "game/ui/scene/slime_settings.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;

/// Takes the camera to one place and keeps it from sliding sideways.
class DisableCameraSliding : public ExecuteRevertOnCustomTrigger {
 public:
  static void Describe(TypeBuilder<DisableCameraSliding>& type) {
    type.Base<ExecuteRevertOnCustomTrigger>().Field("_slimeSettings", &DisableCameraSliding::_slimeSettings, Required);
  }

  // The room is looked up on the first call and kept, so that Revert gives sliding back to the
  // room it was taken from, even if another room is current by then.
  void Execute() override {
    if (!_room) _room = &Managers::FindManager<Managers::RoomManager>()->CurrentRoom()->GetRoom();
    _room->GetSlideSettings().SlideOnX = false;
    Managers::FindManager<Managers::MainCameraManager>()->MainRoomCameraController()->TweenCamera(
        _slimeSettings->mainCameraPosition, true, _slimeSettings->mainCameraTweenDuration);
  }

  // Sets sliding to true whatever it was before Execute, and leaves the camera where the tween
  // took it. Before any Execute there is no room, and nothing happens.
  void Revert() override {
    if (_room) _room->GetSlideSettings().SlideOnX = true;
  }

 private:
  Ref<SlimeSettings> _slimeSettings;
  Ref<Room> _room;
};

/// For a canvas in another scene than the camera's.
class CanvasForMainCamera : public Behaviour {
 public:
  static void Describe(TypeBuilder<CanvasForMainCamera>& type) {
    type.Base<Behaviour>().Field("_canvas", &CanvasForMainCamera::_canvas, FromSelf | Required);
  }

 private:
  // A reference across scenes cannot be set up as a field, so the main camera is fetched at run
  // time, once. The canvas is put in camera mode along with it.
  void OnFirstFrame() override {
    _canvas->SetMode(Canvas::Mode::Camera);
    _canvas->SetCamera(Camera::Main());
  }

  Ref<Canvas> _canvas;
};

/// Turns to the camera, about the axes it is allowed.
class Billboard : public Behaviour {
 public:
  static void Describe(TypeBuilder<Billboard>& type) {
    type.Base<Behaviour>()
        .Field("_useStaticBillboard", &Billboard::_useStaticBillboard)
        .Field("_rotateOnX", &Billboard::_rotateOnX)
        .Field("_rotateOnY", &Billboard::_rotateOnY)
        .Field("_rotateOnZ", &Billboard::_rotateOnZ)
        .Field("_checkRendererVisibility", &Billboard::_checkRendererVisibility)
        .Field("_rendererVisibility", &Billboard::_rendererVisibility);
  }

 private:
  void OnCreate() override {
    // Looked up once; if no main camera is found at this point, OnLateFrame does nothing.
    _cachedCamera = Camera::Main();
    if (!_checkRendererVisibility || !_rendererVisibility) return;
    // With the check on, the object counts as unseen until the renderer reports otherwise. Without
    // the check or without a renderer to ask, the flag keeps its initial true and the object turns
    // on each late frame.
    _rendererVisible = false;
    _rendererVisibility->OnRendererBecameVisible.Subscribe(this, [this] { _rendererVisible = true; });
    _rendererVisibility->OnRendererBecameInvisible.Subscribe(this, [this] { _rendererVisible = false; });
  }

  // Works in the late step, so that it can use the positions that the frame's ordinary updates
  // have left.
  void OnLateFrame() override {
    if (!_rendererVisible || !_cachedCamera) return;
    Transform& own = GetTransform();
    const Transform& camera = _cachedCamera->GetTransform();
    // The direction runs from this object to the camera, so the object looks at it. In static mode
    // only the camera's rotation counts, and all such objects turn alike wherever they stand.
    const Vec3 facing =
        ToEuler(_useStaticBillboard ? camera.Rotation() : LookRotation(camera.Position() - own.Position()));
    const Vec3 kept = own.EulerAngles();
    // Each axis is chosen separately. With only Y allowed, own angles (10, 20, 0) and facing (30,
    // 90, 0) give (10, 90, 0), so the object turns on the spot and keeps its tilt.
    own.SetEulerAngles(
        {_rotateOnX ? facing.x : kept.x, _rotateOnY ? facing.y : kept.y, _rotateOnZ ? facing.z : kept.z});
  }

  /// Copies the camera's rotation instead of looking at it.
  bool _useStaticBillboard = false;
  // An axis set to false keeps the object's current angle; with all three false the object does
  // not turn.
  bool _rotateOnX = true, _rotateOnY = true, _rotateOnZ = true;
  bool _checkRendererVisibility = false;
  Ref<RendererVisibility> _rendererVisibility;

  Ref<Camera> _cachedCamera;
  // Starts true for objects without a visibility check; OnCreate sets it to false for the others.
  bool _rendererVisible = true;
};

REGISTER_TYPE(DisableCameraSliding, "DisableCameraSliding");
REGISTER_TYPE(CanvasForMainCamera, "CanvasForMainCamera");
REGISTER_TYPE(Billboard, "Billboard");
REGISTER_TYPE(SlimeSettings, "SlimeSettings");

}  // namespace Game
