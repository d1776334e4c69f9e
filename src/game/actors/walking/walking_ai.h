#pragma once

#include "engine/render/line_renderer.h"

namespace Game {

/// Moves its object straight to one point, heedless of bounds and colliders.
class WalkingAI : public Engine::Behaviour {
 public:
  static constexpr float LineWith = 0.08f;
  static constexpr float MinimumDistanceToDestination = 0.05f;

  static void Describe(Engine::TypeBuilder<WalkingAI>& type);

  Engine::Event<bool> OnChangedWalkingState;

  /// In world units a second.
  float WalkingSpeed = 0;
  /// Draws the rest of the way, for debugging.
  bool ShouldShowPathfinding = false;

  bool IsWalking() const { return _isWalking; }
  /// The direction of the last step.
  Engine::Vec2 Velocity() const { return _velocity; }
  Engine::Vec2 Destination() const { return _destination; }

  void StartWalking(Engine::Vec2 destination);
  void StopWalking();
  bool CheckIfArrived() const;

 private:
  void OnFrame() override;
  void ShowPath();

  Engine::Ref<Engine::LineRenderer> _line;
  Engine::Vec2 _destination, _velocity;
  bool _isWalking = false;
};

}  // namespace Game
