#pragma once

#include "engine/engine.h"

namespace Game {

/// Where pets may roam: a box, cut to the part of the room that is open.
class WalkingBounds : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<WalkingBounds>& type);

  const Engine::Bounds& WalkBounds() const { return _narrowed ? *_narrowed : _walkingAreaBounds; }
  void UpdateBounds();

 private:
  void OnFirstFrame() override;

  /// In world space.
  Engine::Bounds _walkingAreaBounds;
  /// How far pets keep from the room's ends.
  float _boundsOffset = 0.8f;
  std::optional<Engine::Bounds> _narrowed;
};

}  // namespace Game
