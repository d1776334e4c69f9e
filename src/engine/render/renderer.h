#pragma once

#include "engine/render/painter.h"
#include "engine/render/sorting.h"

namespace Engine {

class Camera;

/// Something that is drawn while it is active and enabled.
class Renderer : public Sortable {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  Renderer();

  /// Called for each camera that sees it, and only for frames that are shown. It must not change the scene.
  virtual void Draw(Painter& painter) = 0;
  /// What it may cover, in its object's space. Without bounds it is drawn wherever the camera looks.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
  /// An overlay is drawn once, over all cameras, in screen pixels.
  virtual bool IsOverlay() const { return false; }
  /// If there is one, it draws this whatever its culling mask says, and no other camera does.
  virtual const Camera* SoleCamera() const { return nullptr; }

  /// Without local bounds, the object's position.
  Bounds WorldBounds() const;
  /// Whether any enabled camera sees it now.
  bool IsVisible() const;

  MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
  void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

 protected:
  /// Overrides must call these.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Stage;

  MaskInteraction _maskInteraction = MaskInteraction::None;
  bool _wasVisible = false;
  std::uint64_t _age;
};

}  // namespace Engine
