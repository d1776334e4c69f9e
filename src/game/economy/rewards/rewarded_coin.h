#pragma once

#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "framework/core/input/clickable.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

/// A coin that jumps out, lands on the floor and lies there until it is tapped. The coins counter pays for it.
class RewardedCoin : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static void Describe(Engine::TypeBuilder<RewardedCoin>& type);
  /// After the tap's animation, just before the coin goes.
  static Engine::Event<RewardedCoin&>& OnCollected();

  int rewardCurrencyValue = 10;

  /// Launches it.
  void Reward();
  /// It bounces back at these world x until it lands, as it does at the room's ends.
  void KeepWithin(float left, float right) { _keepLeft = left, _keepRight = right; }
  Framework::Core::Clickable& GetClickable() const { return *_clickable; }
  bool HasLanded() const { return _rigidbody2D->IsKinematic(); }

  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void HandleTap();

  Engine::Ref<Engine::ParticleSystem> rewardedParticle;
  Engine::Ref<Engine::Sprite> rewardSprite;
  Engine::Ref<Engine::CapsuleCollider> _capsuleCollider;
  Engine::Curve _rewardItemAppearAnimationCurve, _rewardItemCollectAnimationCurve;
  Engine::Ref<Engine::SoundGroup> _pickUpSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;
  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Engine::Rigidbody> _rigidbody2D;
  /// It falls past floors and shelves whose top is higher than this, where furniture could hide it.
  float _highestLanding = INFINITY;
  float _sortingGroupYOffset = 0;
  float _keepLeft = -INFINITY, _keepRight = INFINITY;
};

}  // namespace Game
