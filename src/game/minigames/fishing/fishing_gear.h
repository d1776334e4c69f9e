#pragma once

#include "engine/audio/sound_group.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointers.h"
#include "game/minigames/fishing/fishing_mini_game.h"

namespace Game {

/// The reel that a finger turns; the faster it turns, the faster the hook comes in, and fastest far out.
class FishingReel : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  static void Describe(Engine::TypeBuilder<FishingReel>& type);

  /// Clamped to [0, 1]: where `value` lies along the way from `a` to `b`.
  static float Vector3InverseLerp(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 value);

  void SetReelSprite(bool active);
  /// In degrees this frame.
  float GetCircularVelocity(Engine::Vec2 screenPoint);
  void ReelTheFish();
  void PlaySpinningReelSound();
  void StopSpinningReelSound();
  bool IsReeling() const { return _reelIn; }

  void OnPointerDown(Engine::PointerEvent& event) override;
  void OnPointerUp(Engine::PointerEvent& event) override;

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void OnStateChanged(FishingMiniGame::States state);

  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Transform> _hookHolder, _hookTarget, _reel, _rotator, _finger, _rodHolder;
  float _reelInSpeed = 0.5f, _maxVelocity = 5;
  float _rodFrequency = 20, _rodAmplitude = 1.5f;
  Engine::Ref<Engine::SoundGroup> _spinningSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  float _spinningBackPitch = 0.7f;

  Engine::Ref<Engine::Transform> _reelParent;
  float _rodRotationTimer = 0;
  bool _reelIn = false;
  float _velocity = 0, _rawVelocity = 0;
  Engine::Vec3 _reelOrigin{};
  float _reelAngle = 0;
  Engine::Ref<Engine::SoundController> _reelSound;
  Engine::Tween _scaleTween;
};

/// The rod in the pet's hand, and the hook it casts onto the tapped fish.
class FishingRodAndHook : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FishingRodAndHook>& type);

  void SetRodPosition(Engine::SkeletonSprite& actor);
  void AnimateRodShake() { _rodHolder->SetTrigger("Shake"); }
  void PrepareHook();
  void SetHookSprite(int index);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void FishingMiniGameInstance_OnStatesChanged(FishingMiniGame::States state);
  void FishingMiniGameInstance_OnFishCaught(Engine::Vec3 position);

  Engine::Ref<Engine::Animator> _rodHolder, _hookHolder;
  Engine::Ref<Engine::Transform> _rodHolderParent;
  float _rodFishCatchAngle = 10;
  Engine::Ref<Engine::SoundGroup> _castReelSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  std::vector<Engine::Ref<Engine::Transform>> _hookSprites;
  Engine::Vec3 _rodHolderActorOffset{0.89f, 1.28f, 0}, _rodHolderInitialOffset{0.99f, 1.68f, 0};
  /// The pet's bone that holds the rod.
  std::string _handBone = "hand_l";
  Engine::Quat _rodRestRotation{};
};

/// The line between the rod's tip and the hook.
class FishingString : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FishingString>& type);

 private:
  void OnLateFrame() override;

  Engine::Ref<Engine::LineRenderer> _line;
  Engine::Ref<Engine::Transform> _pointA, _pointB;
};

}  // namespace Game
