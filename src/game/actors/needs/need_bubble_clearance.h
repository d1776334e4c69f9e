#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"

namespace Game {

/// Slides a pet's need bubble sideways, away from the strips at the screen's edges that the HUD's buttons cover, so
/// that it can be read and tapped beside them. The object it sits on keeps its place above the pet; only the bubble
/// and the collider that is touched move.
class NeedBubbleClearance : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<NeedBubbleClearance>& type);

  /// Where the bubble's centre goes, in screen pixels, for a holder at `holderX`. Bounds that cross (a screen
  /// narrower than both strips and the bubble) leave it between them.
  static float ClearX(float holderX, float halfWidth, float screenWidth, float left, float right);

  /// How far the bubble is slid, in world units.
  float Shift() const { return _shift; }

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  /// Interface pixels to a screen pixel, as the HUD's canvas draws them.
  float HudScale();

  Engine::Ref<Engine::Transform> _bubble;
  Engine::Ref<Engine::Collider> _collider;
  /// Half the bubble's width, in world units.
  float _radius = 0.6f;
  /// The strips the HUD covers at the left and right edges, in the interface's units.
  float _leftMargin = 0, _rightMargin = 0;

  Engine::Ref<Engine::Canvas> _hud;
  Engine::Vec2 _colliderOffset;
  float _shift = 0;
};

}  // namespace Game
