#pragma once

#include "engine/ui/rect_transform.h"

namespace Game {

/// Sweeps a rectangle, usually a gleam inside a mask, from one anchored position to another.
class UIShine : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UIShine>& type);

  void StartShine(float speed = 1);
  void StartShineLoop(float speed = 1);
  /// A sweep in progress runs to its end.
  void StopShine() { _shining = _looping = false; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Engine::Vec2 _start, _end;
  bool _autoStart = false;
  float _duration = 1;
  /// Before each sweep.
  float _delay = 0;
  Engine::Ref<Engine::RectTransform> _rt;
  bool _shining = false, _looping = false;
};

}  // namespace Game
