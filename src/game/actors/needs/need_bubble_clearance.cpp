#include "game/actors/needs/need_bubble_clearance.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(NeedBubbleClearance, "NeedBubbleClearance");

void NeedBubbleClearance::Describe(TypeBuilder<NeedBubbleClearance>& type) {
  using Self = NeedBubbleClearance;
  type.Base<Behaviour>()
      .Field("_bubble", &Self::_bubble, Required)
      .Field("_collider", &Self::_collider)
      .Field("_radius", &Self::_radius)
      .Field("_leftMargin", &Self::_leftMargin)
      .Field("_rightMargin", &Self::_rightMargin)
      .Property("Shift", &Self::Shift);  // for scenarios
}

float NeedBubbleClearance::ClearX(float holderX, float halfWidth, float screenWidth, float left, float right) {
  return Clamp(holderX, left + halfWidth, screenWidth - right - halfWidth);
}

void NeedBubbleClearance::OnCreate() {
  if (_collider) _colliderOffset = _collider->Offset();
}

float NeedBubbleClearance::HudScale() {
  if (!_hud) {
    for (const Ref<Canvas>& canvas : Scenes::FindComponents<Canvas>()) {
      if (canvas->IsRoot() && canvas->GetMode() != Canvas::Mode::World) {
        _hud = canvas;
        break;
      }
    }
  }
  return _hud ? _hud->ScaleFactor() : 1;
}

void NeedBubbleClearance::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 holder = GetTransform().Position();
  const float x = camera->WorldToScreen(holder).x;
  const float pixelsPerUnit = camera->WorldToScreen(holder + Vec3(1, 0, 0)).x - x;
  if (pixelsPerUnit <= 0) return;

  const float scale = HudScale();
  const float clear =
      ClearX(x, _radius * pixelsPerUnit, Service<Screen>().Size().x, _leftMargin * scale, _rightMargin * scale);
  _shift = (clear - x) / pixelsPerUnit;
  _bubble->SetPosition(Vec2(holder.x + _shift, _bubble->Position().y));
  if (_collider) _collider->SetOffset(Vec2(_colliderOffset.x + _bubble->LocalPosition().x, _colliderOffset.y));
}

}  // namespace Game
