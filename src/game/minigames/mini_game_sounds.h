#pragma once

#include "engine/audio/sound_group.h"

namespace Game {

/// The base of a game's sound table. Its theme is played by the music player.
class MiniGameSounds : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MiniGameSounds>& type);

  /// Fades it in from its start.
  void PlayThemeSound();

 protected:
  /// Null if the group is not set.
  Engine::Ref<Engine::SoundController> Play(Engine::Ref<Engine::SoundGroup> sound) const;

 private:
  Engine::Ref<Engine::AudioClip> ThemeSound;
  Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
};

}  // namespace Game
