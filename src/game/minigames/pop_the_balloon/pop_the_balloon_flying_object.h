#pragma once

#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/pointers.h"

namespace Game {

class RendererVisibility;

/// An animal balloon, and the base of everything else that flies. It is destroyed when it leaves the view.
class PopTheBalloonFlyingObject : public Engine::Behaviour,
                                  public Engine::IPointerDownHandler,
                                  public Engine::ITriggerListener {
 public:
  enum class FlyingObjectType { None = 0, Bear, Cat, Dragon, Hamster, Panda, Rabbit, Bomb, Firework, Bird };
  using ObjectEvent = Engine::Event<PopTheBalloonFlyingObject&>;

  /// Also how long its blast lasts.
  static constexpr float BalloonPopAnimationDuration = 0.1f;
  static constexpr float BalloonWiggleAnimationScaleMultiplier = 1.03f, BalloonWiggleAnimationDuration = 1;

  static void Describe(Engine::TypeBuilder<PopTheBalloonFlyingObject>& type);

  static ObjectEvent& OnBalloonPopped();
  static ObjectEvent& OnBalloonPoppedByPlayer();
  static ObjectEvent& OnBalloonDestroyed();

  FlyingObjectType flyingObjectType = FlyingObjectType::None;
  Engine::Ref<Engine::Rigidbody> RigidBody;

  Engine::Ref<Engine::Picture> Sprite() const { return _balloonSpriteRenderer->GetPicture(); }
  bool IsPopped() const { return _popped; }
  bool PoppedByPlayer() const { return _poppedByPlayer; }

  /// Once, and not while the game is paused.
  void PopBalloon();
  Engine::Tween HideFlyingObject();
  void DestroyFlyingObject() { Engine::Destroy(GetGameObject()); }
  void ApplyRandomForce();
  /// Gives it a size of its own, and sets it wobbling and drifting.
  void StartFloating();

  void OnPointerDown(Engine::PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override { OnBalloonDestroyed().Raise(*this); }

  /// Something flew into one of its triggers.
  virtual void Touch(PopTheBalloonFlyingObject& other);
  virtual void OnLeftView() { DestroyFlyingObject(); }
  virtual void PlayPopFlyingObjectSound();

  /// Switches between the body that fingers and blasts reach, and its own blast.
  void SetBlasting(bool blasting);
  Engine::Transform& PictureTransform() const { return _balloonSpriteRenderer->GetTransform(); }

 private:
  void OnTriggerEnter(Engine::Collider& other) override;
  void Drift();

  Engine::Ref<Engine::Collider> _effectorCollider, _explosionCollider;
  // Each pair is the least and the most.
  Engine::Vec2 _xAxisImpulse{-1.5f, 1.5f}, _yAxisImpulseInt{0.1f, 0.2f};
  Engine::Vec2 _balloonsRandomScaleLimits{0.7f, 1};
  Engine::Vec2 _randomFloatingXLocalPositionLimits{-1, 1};
  Engine::Vec2 _randomFloatingXAnimationDuration{1, 2}, _randomFloatingXAnimationDelayLimits{0.2f, 0.7f};
  /// Negative pushes its neighbours away.
  float _otherBalloonsCollisionImpulseForce = -2;
  float _showHideBalloonAnimationDuration = 0.3f;
  Engine::Ref<Engine::ParticleSystem> _balloonPopParticleSystem;
  Engine::Ref<Engine::Sprite> _balloonSpriteRenderer;
  Engine::Ref<RendererVisibility> _rendererVisibility;
  Engine::Curve _showBalloonAnimationCurve{Engine::Ease::Linear}, _hideBalloonAnimationCurve{Engine::Ease::Linear};
  Engine::Curve _balloonWiggleXAnimationCurve{Engine::Ease::Linear},
      _balloonWiggleYAnimationCurve{Engine::Ease::Linear};
  Engine::Curve _balloonFloatingXAnimationCurve{Engine::Ease::Linear};

  bool _popped = false, _poppedByPlayer = false;
};

/// Flies its path and pops whatever it meets.
class PopTheBalloonBird : public PopTheBalloonFlyingObject {
 public:
  static constexpr int ChanceOfPlayingSound = 30;
  static constexpr float PlaySoundDelay = 2.5f;

  void OnPointerDown(Engine::PointerEvent&) override {}

 private:
  void OnCreate() override;
  void Touch(PopTheBalloonFlyingObject& other) override;
};

/// Pops everything that its blast reaches.
class PopTheBalloonBomb : public PopTheBalloonFlyingObject {
 public:
  static constexpr float RotateBombAnimationDuration = 0.5f;

  static void Describe(Engine::TypeBuilder<PopTheBalloonBomb>& type);

 private:
  void OnFirstFrame() override;
  void Touch(PopTheBalloonFlyingObject& other) override;
  void PlayPopFlyingObjectSound() override;
  void TiltLater();

  Engine::Vec2 _rotateBombRotationLimits{10, 20}, _rotateBombRepeatRate{2, 4};
  Engine::Curve _rotateBombAnimationCurve{Engine::Ease::Linear};
};

/// Flies its path, also out of view, unless a touch sets it off like a bomb.
class PopTheBalloonFirework : public PopTheBalloonFlyingObject {
 public:
  static void Describe(Engine::TypeBuilder<PopTheBalloonFirework>& type);

  void PlayFireworksParticleEffect() { _fireworksParticleSystem->Play(); }
  void OnPointerDown(Engine::PointerEvent& event) override;

 private:
  void OnFirstFrame() override;
  void Touch(PopTheBalloonFlyingObject& other) override;
  void OnLeftView() override {}
  void PlayPopFlyingObjectSound() override;

  Engine::Ref<Engine::TweenPath> _path;
  Engine::Ref<Engine::ParticleSystem> _fireworksParticleSystem;
  Engine::Ref<Engine::SoundController> _launchSound;
};

}  // namespace Game
