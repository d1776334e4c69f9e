#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointers.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Draws the widgets below it, parents first, and finds the one under a finger. A canvas inside another takes that
/// one's mode and camera, and has a place of its own in the drawing order if content gives it a layer or an order.
class Canvas final : public Renderer, public IRaycaster {
 public:
  enum class Mode {
    Camera,   ///< Fills the camera's view, in world coordinates, and sorts among sprites.
    Overlay,  ///< Fills the screen over all cameras; its world coordinates are pixels.
    World,    ///< Stays where its transform and its rectangle put it.
  };

  static void Describe(TypeBuilder<Canvas>& type);

  /// In the sorting layer "UI", if there is one.
  Canvas();

  Mode GetMode() const { return Root()._mode; }
  void SetMode(Mode mode);
  /// The one it was given, or else the one that draws to the screen last. Null for an overlay.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> camera);
  float PlaneDistance() const { return Root()._planeDistance; }
  /// Pixels to a unit. The reference size always fits, and the canvas grows along the other axis.
  float ScaleFactor() const;
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverridesSorting(bool overrides) { _overrideSorting = overrides; }

  const Canvas& Root() const;
  bool IsRoot() const { return &Root() == this; }
  RectTransform& GetRectTransform() const { return RectTransform::Of(GetGameObject()); }
  Vec2 WorldToScreen(Vec3 point) const;
  /// In the canvas's plane.
  Vec3 ScreenToWorld(Vec2 point) const;
  /// Follows the screen and the camera, as it does by itself at the end of each frame.
  void FitToScreen();

  void Draw(Painter& painter) override;
  const Camera* SoleCamera() const override { return GetMode() == Mode::Camera ? GetCamera().Get() : nullptr; }
  bool IsOverlay() const override { return !GetCamera(); }
  void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

 private:
  void OnLoad() override { GetRectTransform(); }
  void OnCreate() override { FitToScreen(); }
  void OnEnable() override;
  void OnDisable() override;

  Mode _mode = Mode::Camera;
  Ref<Camera> _camera;
  float _planeDistance = 5;
  Vec2 _referenceSize{1280, 720};
  bool _overrideSorting = false;
};

}  // namespace Engine
