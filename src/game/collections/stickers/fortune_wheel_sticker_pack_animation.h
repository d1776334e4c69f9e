/*
 * Declares the pack-opening effect, whose timings and distances below are defaults that the
 * registered fields can replace.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/collections/stickers/sticker_wheel.h"

namespace Game {

/// Tears a pack open: the halves fly apart after a shake.
class FortuneWheelStickerPackAnimation : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FortuneWheelStickerPackAnimation>& type);

  void StartUnpackAnimation();
  void StopUnpackAnimation();
  void ResetAnimation();
  void CompleteAnimation() { ResetAnimation(); }
  void StopPS();

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Transform> _topImage, _bottomImage;
  Engine::Ref<Engine::GameObject> _ps;
  float _shakeStrength = 20;
  int _shakeSpeed = 20;
  float _shakeDuration = 0.5f;
  Engine::Vec3 _scale{1.2f, 1.2f, 1};
  // A factor on _moveDuration rather than a speed: 0.6 * 0.2 gives 0.12 for shrinking back, and a
  // larger value makes it slower.
  float _scaleBackSpeed = 0.2f;
  float _moveDuration = 0.6f;
  Engine::Vec2 _topEndPosition{0, 400}, _bottomEndPosition{0, -400};
  Engine::Curve _moveEase;
  // Not registered as fields: OnCreate fills them from the halves' placement.
  Engine::Vec3 _topInitialPosition{}, _bottomInitialPosition{};
};

}  // namespace Game
