#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "game/ui/ui_views_handler.h"

namespace Game {

/// The one player of background music: the title and the town each have a theme, and scenes switch to their own.
/// The newest one made is `Instance`.
class MusicHandler : public Engine::Behaviour {
 public:
  static constexpr float FadeSeconds = 1;

  static void Describe(Engine::TypeBuilder<MusicHandler>& type);
  static Engine::Ref<MusicHandler> Instance() { return _instance; }

  /// With `fade`, the new clip swells from silence to the volume the music is meant to have.
  void SetMusic(Engine::Ref<Engine::AudioClip> clip, bool fade);
  void SetSplashViewThemeMusic(bool fade) { SetMusic(_splashViewThemeMusic, fade); }
  void SetGameViewThemeMusic(bool fade) { SetMusic(_gameViewThemeMusic, fade); }

  // While muted these only change the volume that unmuting goes back to.
  void SetVolume(float volume);
  Engine::Tween SetVolumeWithFade(float volume, float fadeDuration);
  Engine::Tween FadeVolumeOut(float fadeDuration) { return SetVolumeWithFade(0, fadeDuration); }

  Engine::Tween Mute(bool fade, float fadeDuration = FadeSeconds);
  Engine::Tween Unmute(bool fade, float fadeDuration = FadeSeconds);
  bool IsMuted() const { return _muted; }

  void PlayMusicWithFadeIn(Engine::Ref<Engine::AudioClip> clip, float volumeToFadeTo);
  void PlayMusic(Engine::Ref<Engine::AudioClip> clip);

  float AudioSourceVolume() const { return _audioSource->Volume(); }
  /// Where the volume is going: the end of a running fade, else where it is.
  float IntendedVolume() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void HandleViewChanged(UIViewsHandler::UIViewType view);
  Engine::Tween FadeTo(float volume, float fadeDuration);

  Engine::Ref<Engine::AudioSource> _audioSource;
  Engine::Ref<Engine::AudioClip> _gameViewThemeMusic, _splashViewThemeMusic;
  bool _muted = false;
  bool _firstEntry = true;
  float _volumeWhenUnmuted = 1;
  /// The fade in progress, and where it ends.
  Engine::Tween _fade;
  float _fadeTarget = 0;

  static inline Engine::Ref<MusicHandler> _instance;
};

}  // namespace Game
