#pragma once

#include "engine/audio/sound_group.h"
#include "game/collections/stickers/sticker_wheel.h"

namespace Game {

/// The sounds of the sticker popup, for it, its wheel and its screens.
class PopupStickersSystemSoundsHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<PopupStickersSystemSoundsHandler>& type);
  static Engine::Ref<PopupStickersSystemSoundsHandler> Instance() { return _instance; }

  void PlayOpenStickerPackSound() { Play(_openStickerPackSound); }
  void PlayReceiveStickerPackSound() { Play(_receiveStickerPackSound); }
  /// The one that plays now, which a spin raises the pitch of.
  Engine::Ref<Engine::AudioSource> PlaySpinFortuneWheelSound();
  void StopSpinFortuneWheelSound();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Engine::Ref<Engine::AudioSource> Play(Engine::Ref<Engine::SoundGroup> group);

  static inline Engine::Ref<PopupStickersSystemSoundsHandler> _instance;
  Engine::Ref<Engine::SoundGroup> _openStickerPackSound, _receiveStickerPackSound, _spinFortuneWheelSound;
  Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
  Engine::Ref<Engine::AudioSource> _spinFortuneWheelSoundController;
};

}  // namespace Game
