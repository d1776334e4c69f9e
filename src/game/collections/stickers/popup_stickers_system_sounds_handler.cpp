/*
 * Plays the sticker popup's sounds through one mixer group and keeps hold of the spin sound alone,
 * so that it can be changed or stopped while it plays.
 */
#include "game/collections/stickers/popup_stickers_system_sounds_handler.h"

#include "engine/audio/sound_group.h"
#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(PopupStickersSystemSoundsHandler, "PopupStickersSystemSoundsHandler");

void PopupStickersSystemSoundsHandler::Describe(TypeBuilder<PopupStickersSystemSoundsHandler>& type) {
  type.Base<Behaviour>()
      .Field("_openStickerPackSound", &PopupStickersSystemSoundsHandler::_openStickerPackSound)
      .Field("_receiveStickerPackSound", &PopupStickersSystemSoundsHandler::_receiveStickerPackSound)
      .Field("_spinFortuneWheelSound", &PopupStickersSystemSoundsHandler::_spinFortuneWheelSound)
      .Field("AudioMixerGroup", &PopupStickersSystemSoundsHandler::AudioMixerGroup);
}

void PopupStickersSystemSoundsHandler::OnCreate() {
  // A second handler only logs a warning, then takes over as the one that Instance returns.
  if (_instance) {
    Log::Warning("Multiple {} instances exist! You should only have one popup of this type open!",
                 "PopupStickersSystemSoundsHandler");
  }
  _instance = this;
}

void PopupStickersSystemSoundsHandler::OnDestroy() {
  // The wheel raises the spin sound's pitch with a tween, which goes with the handler.
  Tweens::Kill(_spinFortuneWheelSoundController);
}

// A sound left unset gives null instead of an error, so the caller must be ready for no source.
Ref<AudioSource> PopupStickersSystemSoundsHandler::Play(Ref<SoundGroup> group) {
  return group ? Ref<AudioSource>(group->Play(GetTransform(), AudioMixerGroup)) : nullptr;
}

Ref<AudioSource> PopupStickersSystemSoundsHandler::PlaySpinFortuneWheelSound() {
  // The handle keeps one source, so an earlier spin sound is stopped before its handle is
  // overwritten; otherwise nothing here could stop it.
  StopSpinFortuneWheelSound();
  _spinFortuneWheelSoundController = Play(_spinFortuneWheelSound);
  return _spinFortuneWheelSoundController;
}

void PopupStickersSystemSoundsHandler::StopSpinFortuneWheelSound() {
  if (_spinFortuneWheelSoundController) _spinFortuneWheelSoundController->Stop();
  // With the handle cleared, a second stop does nothing.
  _spinFortuneWheelSoundController = nullptr;
}

}  // namespace Game
