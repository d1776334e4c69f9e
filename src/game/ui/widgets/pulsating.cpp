/*
 * Runs an endless tween on one property of its own transform, between the value found at creation
 * and _value. Starting and stopping share _tween: a stop replaces the pulse with a tween back to
 * the recorded value, and a start first completes such a return at once.
 */
#include "game/ui/widgets/pulsating.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(Pulsating, "Pulsating");
REGISTER_ENUM(Pulsating::PulsatingTarget, "Pulsating+PulsatingTarget", Position, Rotation, Scale);

void Pulsating::Describe(TypeBuilder<Pulsating>& type) {
  type.Base<Behaviour>()
      .Field("_autoStart", &Pulsating::_autoStart)
      .Field("_target", &Pulsating::_target)
      .Field("_value", &Pulsating::_value)
      .Field("_duration", &Pulsating::_duration)
      .Field("animationCurve", &Pulsating::animationCurve)
      .Method("StartPulsating", &Pulsating::StartPulsating)
      .Method("StopPulsating", &Pulsating::StopPulsating);
}

void Pulsating::OnCreate() {
  // Recorded before a pulse has moved the object, so that each stop leads back to the designed
  // value.
  const Transform& own = GetTransform();
  switch (_target) {
    case PulsatingTarget::Position: _original = own.LocalPosition(); break;
    case PulsatingTarget::Rotation: _original = own.LocalEulerAngles(); break;
    case PulsatingTarget::Scale: _original = own.LocalScale(); break;
  }
}

void Pulsating::OnEnable() {
  if (_autoStart) StartPulsating();
}

void Pulsating::StartPulsating() {
  // From rest, or the pulse would swing about wherever the last one was interrupted.
  if (_tween) StopPulsating(true);
  // The duration is for one way, so the default of 1 second makes a full swing of 2.
  _tween = TweenTo(_value, _duration).SetEase(animationCurve).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void Pulsating::StopPulsating(bool instant) {
  // Before creation _original hasn't been recorded, and going back to it would spoil the designed
  // value.
  if (!IsCreated()) return;
  _tween.Kill();
  _tween = TweenTo(_original, _duration / 2);
  if (instant) _tween.Complete();
}

Tween Pulsating::TweenTo(Vec3 value, float seconds) {
  if (_target == PulsatingTarget::Position) return Tweens::LocalMove(GetTransform(), value, seconds);
  if (_target == PulsatingTarget::Rotation) return Tweens::LocalRotate(GetTransform(), value, seconds);
  return Tweens::Scale(GetTransform(), value, seconds);
}

}  // namespace Game
