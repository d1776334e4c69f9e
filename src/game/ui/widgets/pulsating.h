#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Game {

/// Swings its object's position, rotation or scale to `_value` and back, for ever.
class Pulsating : public Engine::Behaviour {
 public:
  enum class PulsatingTarget { Position = 0, Rotation = 1, Scale = 2 };

  static void Describe(Engine::TypeBuilder<Pulsating>& type);

  void StartPulsating();
  void StopPulsating(bool instant = false);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopPulsating(true); }
  void OnDestroy() override { _tween.Kill(); }
  Engine::Tween TweenTo(Engine::Vec3 value, float seconds);

  bool _autoStart = true;
  PulsatingTarget _target = PulsatingTarget::Scale;
  Engine::Vec3 _value;
  float _duration = 1;
  Engine::Curve animationCurve;

  Engine::Vec3 _original;
  /// The pulse, or the way back from it.
  Engine::Tween _tween;
};

}  // namespace Game
