#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Game {

class TutorialWithHand;

/// Brings what a world hand points at out from under the buttons and counters along the screen's edges. A step calls
/// it each late frame: once the view has come to rest with the hand under one of them, it glides the view to put the
/// target in the middle, and does so again only after the child has slid the view. Never behind a popup, nor while
/// another scene is open.
class HandClearOfButtons {
 public:
  static constexpr float RestBeforeGlide = 0.5f, GlideSeconds = 1;
  /// How far around the fingertip, in world units, the target must be clear.
  static constexpr float HandReach = 0.4f;

  /// `tip` is where the hand's fingertip is, `targetX` the world x that is to come to the middle.
  void Update(const TutorialWithHand& step, Engine::Vec3 tip, float targetX);

  /// Whether the fingertip, or a spot around it, lies under a picture of the game's HUD.
  static bool IsUnderButtons(Engine::Vec3 tip);

 private:
  /// How long the view has stood still, and whether we have glided it since the child last slid it.
  float _restSeconds = 0;
  std::optional<float> _cameraX;
  bool _glided = false;
};

}  // namespace Game
