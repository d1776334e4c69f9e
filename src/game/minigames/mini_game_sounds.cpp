#include "game/minigames/mini_game_sounds.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(MiniGameSounds, "MiniGameSounds");

void MiniGameSounds::Describe(TypeBuilder<MiniGameSounds>& type) {
  type.Base<Behaviour>()
      .Field("ThemeSound", &MiniGameSounds::ThemeSound, Required)
      .Field("AudioMixerGroup", &MiniGameSounds::AudioMixerGroup)
      .Field("_music", &MiniGameSounds::_music, FromSelf | Required);
}

void MiniGameSounds::PlayThemeSound() {
  constexpr float FadeSeconds = 1;
  Tweens::Complete(_music);
  const float volume = _music->Volume();
  _music->SetClip(ThemeSound);
  _music->SetVolume(0);
  _music->Play();
  Tweens::Volume(*_music, volume, FadeSeconds);
}

Ref<SoundController> MiniGameSounds::Play(Ref<SoundGroup> sound) const {
  return sound ? sound->Play(GetTransform(), AudioMixerGroup) : nullptr;
}

}  // namespace Game
