#pragma once

#include "framework/core/input/clickable.h"
#include "game/stations/interactable.h"

namespace Game {

/// A paddling pool. The pet splashes about for as long as it is tapped, and climbs out a few seconds after the last
/// tap; it can also be lifted out by hand at any time.
class BackyardPoolPlatform : public Interactable {
 public:
  static constexpr float SplashParticleEffectDelay = 0.5f, DiscardActorTime = 5;

  static void Describe(Engine::TypeBuilder<BackyardPoolPlatform>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnPointerTap() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void EnableClickableCollider(bool enabled) const;
  void InvokeDiscardActor();
  void DiscardActor();
  void StartSplashParticleEffectInvoke(Actor& actor);
  void PlaySplashParticleSystem();

  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Engine::ParticleSystem> _splashParticleSystem;
  bool _facingRight = true;
};

}  // namespace Game
