#pragma once

#include "engine/tween/tweens.h"

namespace Game {

/// Keeps its object spinning: a wind wheel, a fan.
class RotatingItem : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<RotatingItem>& type);

  void StartRotating();
  /// Stops every tween of the object.
  void StopRotating();

 private:
  void OnFirstFrame() override { StartRotating(); }
  void OnDestroy() override { StopRotating(); }

  Engine::Vec3 rotateBy{0, 0, 360};
  Engine::RotateMode rotateMode = Engine::RotateMode::FastBeyond360;
  Engine::Ease easeMode = Engine::Ease::Linear;
  float duration = 2;
  int loops = -1;
};

}  // namespace Game
