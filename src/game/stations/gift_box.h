#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/core/input/clickable.h"
#include "game/economy/unlockable_item.h"

namespace Game {

/// The wrapped box around a new item. It opens once: at a tap, after its animation, or when its item says so.
class GiftBox : public UnlockableGiftBoxBase {
 public:
  static constexpr float ScaleTweenDelay = 0.2f;

  static void Describe(Engine::TypeBuilder<GiftBox>& type);

  void Open() override;
  /// Jumps or swells, and then opens.
  void DoAnimation();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Transform> _spriteTransform;

 private:
  void Play(Engine::Ref<Engine::SoundGroup> sound);

  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Engine::Animator> _animator;
  /// States of the animator.
  std::string _jumpAnimation, _scaleAnimation;
  Engine::Ref<Engine::ParticleSystem> _particleSystem;
  Engine::Curve _giftAppearCurve{Engine::Ease::Linear}, _giftDisappearCurve{Engine::Ease::Linear};
  float _bigScale = 1.2f, _scaleTime = 0.3f;
  int _numberOfParticles = 100;
  /// Jumping also makes the item grow in.
  bool _doJumpAnimation = true, _doScaleAnimation = false;
  Engine::Ref<Engine::SoundGroup> _giftBoxAppearSound, _giftBoxUnwrapSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;

  Engine::Tween _rootScaleTween;
  bool _opened = false;
};

/// A box that may be stretched to any shape while its ribbons keep their width.
class GiftBoxWall : public GiftBox {
 public:
  static void Describe(Engine::TypeBuilder<GiftBoxWall>& type);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Transform> _horizontalStripTransform, _verticalStripTransform, _ribbonTransform;
};

}  // namespace Game
