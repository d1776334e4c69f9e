#pragma once

#include "framework/core/input/clickable.h"
#include "game/stations/interactable.h"

namespace Game {

/// One of the two places in a shower. Its pet stays for as long as it is being scrubbed or tapped.
class ShowerPlatform : public Interactable {
 public:
  /// Seconds that a pet stays after it came or was tapped, and after the sponge has left it.
  static constexpr float StayTime = 5, DiscardActorDefaulTime = 7.5f;
  static constexpr float ActorBubblesYOffset = -0.6f, ActorBubblesGravityModifier = 0.3f;

  static void Describe(Engine::TypeBuilder<ShowerPlatform>& type);

  Engine::Event<> OnTap;

  void OnSpongeStay();
  void OnSpongeExit();

 private:
  void OnFirstFrame() override;
  void OnPointerTap() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void Jump();
  void Splash();
  void AttachSoapBubbles(Actor& actor);
  void ShedSoapBubbles();
  void SetSpriteMask(Engine::Ref<Engine::Picture> picture);

  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Curve _jumpingCurve{Engine::Ease::Linear};
  Engine::Ref<Engine::ParticleSystem> _splashParticleSystem;
  bool _leftPlatform = false;
  Engine::Ref<Engine::ParticleSystem> _soapBubblesTemplate;
  Engine::Ref<Engine::Picture> _actorFrontSpriteMask;

  /// On the occupant.
  Engine::Ref<Engine::ParticleSystem> _soapBubbles;
  /// Every second tap makes a jump.
  bool _splash = false;
  bool _spongeOverActor = false;
};

/// The water, and the sponge that is there while a pet is.
class Shower : public Engine::Behaviour {
 public:
  static constexpr float SpongeParticleEmittingDistance = 2, SpongeOnActorDistance = 3, SpongeYOffsetFromBathTub = 2;
  /// Seconds after the last tap.
  static constexpr float WaterTime = 3;

  static void Describe(Engine::TypeBuilder<Shower>& type);

  void TurnShowerOn();
  void TurnShowerOff();

 private:
  void OnFirstFrame() override;
  void OnPointerTap();
  void HandleActorReceived(Actor& actor);
  void HandleActorRemoved(Actor& actor);
  void Sponge_OnPointerDown(const Framework::Core::DownInputData& input);
  void Sponge_OnPointerHold(const Framework::Core::HoldInputData& input);
  void PutSpongeBack();
  /// Starts the sound unless it is playing, or stops it.
  void Sound(Engine::Ref<Engine::SoundController>& playing, Engine::Ref<Engine::SoundGroup> sound, bool on);

  Engine::Ref<Framework::Core::Clickable> _clickable, _spongeClickable;
  Engine::Ref<ShowerPlatform> _leftShowerPlatform, _rightShowerPlatform;
  Engine::Ref<Engine::ParticleSystem> _spongeBubblesParticleSystem, _showerParticleSystem, _waterBubblesParticleSystem;
  Engine::Curve _spongeCurve{Engine::Ease::Linear};
  /// The tub.
  Engine::Ref<Engine::Transform> _showerSpritePosition;
  Engine::Ref<Engine::SoundGroup> _waterRunningSound, _waterBubblingSound, _holdingSpongeSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;

  Engine::Ref<Engine::SoundController> _waterRunningSoundController, _waterBubblingSoundController;
  Engine::Ref<Engine::SoundController> _spongeSoundController;
  Engine::Vec3 _spongeInitialPosition;
  Engine::Vec2 _spongeInHandOffset;
  std::vector<Engine::Ref<Actor>> _bathers;
};

}  // namespace Game
