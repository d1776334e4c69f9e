#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "framework/utility/values/savable_value.h"

namespace Engine {
class MixerGroup;
class ParticleSystem;
class SoundGroup;
}  // namespace Engine

namespace Framework::Core {

class Clickable;

/// A piece of rubbish that a tap clears away.
class GarbageItem : public Engine::Behaviour {
 public:
  static constexpr int CoinsPerGarbageItem = 1;
  static constexpr float TweenAnimationDuration = 0.3f;
  static constexpr float GarbageAnimationRescale = 0;

  static void Describe(Engine::TypeBuilder<GarbageItem>& type);

  Engine::Event<GarbageItem&> OnCreated, OnBeforeDestroyed;

  Engine::Ref<SavableIntValue> garbageCounter;
  /// Without them it goes at once, and silently.
  Engine::Ref<Engine::ParticleSystem> tapParticles;
  /// An analytics event, for whoever listens to `GarbageReports::CoinEarned`.
  Engine::Ref<Engine::Asset> currencyChangedAnalytics;

  void PlaySound();
  void PlayParticle();
  void DestroyItem();

 private:
  void OnFirstFrame() override;
  void HandleTap();

  Engine::Ref<Engine::SoundGroup> _tapSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::Sprite> _garbageSprite;
  Engine::Curve _garbageItemAnimationCurve{Engine::Ease::Linear};
  Engine::Ref<Clickable> _clickable;
};

class GarbageData : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<GarbageData>& type);

  /// How many items exist: all that is saved of them.
  Engine::Ref<SavableIntValue> garbageCounter;
  std::vector<Engine::Ref<GarbageItem>> garbagePrefabs;
};

/// What garbage has to tell analytics and ads, which the app connects: `Engine::Service<GarbageReports>()`.
struct GarbageReports {
  /// At each tap: `CoinsPerGarbageItem` of the currency "Coin" from the source "Garbage", named by the item's type.
  Engine::Event<GarbageItem&> CoinEarned;
  /// At a pause: how many items were collected since the last one, if any were.
  Engine::Event<int> CoinsGathered;
  /// As a collected item goes.
  Engine::Event<GarbageItem&> InterstitialWanted;
};

}  // namespace Framework::Core
