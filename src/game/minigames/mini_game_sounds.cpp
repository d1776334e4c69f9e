#include "game/minigames/mini_game_sounds.h"

#include "game/ui/music_handler.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(MiniGameSounds, "MiniGameSounds");

void MiniGameSounds::Describe(TypeBuilder<MiniGameSounds>& type) {
  type.Base<Behaviour>()
      .Field("ThemeSound", &MiniGameSounds::ThemeSound, Required)
      .Field("AudioMixerGroup", &MiniGameSounds::AudioMixerGroup);
}

void MiniGameSounds::PlayThemeSound() {
  // The town's theme comes back by itself when the game's scene closes.
  if (const auto music = MusicHandler::Instance()) music->SetMusic(ThemeSound, true);
}

Ref<SoundController> MiniGameSounds::Play(Ref<SoundGroup> sound) const {
  return sound ? sound->Play(GetTransform(), AudioMixerGroup) : nullptr;
}

}  // namespace Game
