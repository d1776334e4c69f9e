/*
 * Declares the behaviour that turns events in a pet's life into sounds, with one stored controller
 * for the loop that is playing.
 */
#pragma once

#include "engine/audio/sound_group.h"
#include "game/actors/animation/actor_animation_info.h"

namespace Game {

class Actor;
class ActorStateInfo;

/// A pet's voice.
class ActorAudio : public Engine::Behaviour {
 public:
  /// In percent.
  static constexpr float ChanceWhenGrabbing = 50, ChanceWhenInsideXPGrantingInteractable = 50;

  static void Describe(Engine::TypeBuilder<ActorAudio>& type);

  /// A loop replaces the loop before it.
  void Play(Engine::Ref<Engine::SoundGroup> sound);

 private:
  void OnFirstFrame() override;
  void HandleAnimation(ActorAnimationType type);
  void PlayByChance(Engine::Ref<Engine::SoundGroup> sound, float percent);

  Engine::Ref<Actor> _actor;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::SoundGroup> _levelUpSound, _loveSound, _happySound, _actionSound, _pickUpSound;
  // Compared by address with the state that is set, so it has to refer to the very object that the
  // pet's states use.
  Engine::Ref<ActorStateInfo> _happyState;
  // Holds loops only, and is null until the first one.
  Engine::Ref<Engine::SoundController> _soundController;
};

}  // namespace Game
