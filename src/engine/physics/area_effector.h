#pragma once

#include "engine/engine.h"

namespace Engine {

/// Pushes and slows the dynamic bodies that overlap its object's triggers: wind, a current, a conveyor.
class AreaEffector : public Behaviour {
 public:
  static void Describe(TypeBuilder<AreaEffector>& type);

  /// Degrees from the object's x axis, or from the world's with `useGlobalAngle`.
  float forceAngle = 0;
  bool useGlobalAngle = false;
  float forceMagnitude = 0;
  /// Up to this much is added at random, each step.
  float forceVariation = 0;
  float drag = 0;
  float angularDrag = 0;
  LayerMask colliderMask = LayerMask::All();

 private:
  void OnFixedStep() override;
};

}  // namespace Engine
