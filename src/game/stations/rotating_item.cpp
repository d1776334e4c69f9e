#include "game/stations/rotating_item.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(RotatingItem, "RotatingItem");

void RotatingItem::Describe(TypeBuilder<RotatingItem>& type) {
  type.Base<Behaviour>()
      .Field("rotateBy", &RotatingItem::rotateBy)
      .Field("rotateMode", &RotatingItem::rotateMode)
      .Field("easeMode", &RotatingItem::easeMode)
      .Field("duration", &RotatingItem::duration)
      .Field("loops", &RotatingItem::loops)
      .Method("StartRotating", &RotatingItem::StartRotating)
      .Method("StopRotating", &RotatingItem::StopRotating);
}

void RotatingItem::StartRotating() {
  Transform& transform = GetTransform();
  // From where it stands now: the modes that add turn by the amount, the others to the angles that far on.
  const bool adds = rotateMode == RotateMode::LocalAxisAdd || rotateMode == RotateMode::WorldAxisAdd;
  const Vec3 end = adds ? rotateBy : transform.LocalEulerAngles() + rotateBy;
  Tweens::LocalRotate(transform, end, duration, rotateMode).SetEase(easeMode).SetLoops(loops, LoopType::Restart);
}

void RotatingItem::StopRotating() { Tweens::Kill(GetTransform()); }

}  // namespace Game
