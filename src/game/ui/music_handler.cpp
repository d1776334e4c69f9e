#include "game/ui/music_handler.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(MusicHandler, "MusicHandler");

void MusicHandler::Describe(TypeBuilder<MusicHandler>& type) {
  type.Base<Behaviour>()
      .Field("_audioSource", &MusicHandler::_audioSource, FromChildren | Required)
      .Field("_gameViewThemeMusic", &MusicHandler::_gameViewThemeMusic)
      .Field("_splashViewThemeMusic", &MusicHandler::_splashViewThemeMusic)
      .Method("SetSplashViewThemeMusic", &MusicHandler::SetSplashViewThemeMusic)
      .Method("SetGameViewThemeMusic", &MusicHandler::SetGameViewThemeMusic)
      .Method("SetVolume", &MusicHandler::SetVolume)
      .Property("AudioSourceVolume", &MusicHandler::AudioSourceVolume)
      .Property("IsMuted", &MusicHandler::IsMuted)
      .Property("ClipName", [](MusicHandler& self) {
        const auto clip = self._audioSource->Clip();
        return clip ? clip->Name() : std::string();
      });
}

void MusicHandler::OnCreate() {
  Destroy(_instance.Get());
  _instance = this;
  _firstEntry = true;
  _volumeWhenUnmuted = _audioSource->Volume();
}

void MusicHandler::OnFirstFrame() {
  if (const auto views = UIViewsHandler::Instance()) {
    views->OnUIViewChanged.Subscribe(this, &MusicHandler::HandleViewChanged);
  }
}

void MusicHandler::OnDestroy() {
  Tweens::Kill(_audioSource);
  if (const auto views = UIViewsHandler::Instance())
    views->OnUIViewChanged.Unsubscribe(this, &MusicHandler::HandleViewChanged);
  if (_instance == this) _instance = nullptr;
}

void MusicHandler::HandleViewChanged(UIViewsHandler::UIViewType view) {
  // The first view is the one the game starts on, whose music already plays.
  if (_firstEntry) {
    _firstEntry = false;
    return;
  }
  if (view == UIViewsHandler::UIViewType::GameView) SetGameViewThemeMusic(true);
  if (view == UIViewsHandler::UIViewType::SplashView) SetSplashViewThemeMusic(true);
}

float MusicHandler::IntendedVolume() const { return _fade.IsAlive() ? _fadeTarget : _audioSource->Volume(); }

void MusicHandler::SetMusic(Ref<AudioClip> clip, bool fade) {
  if (!fade || _muted) {
    // Muted, the source stays silent and unmuting brings it back; starting a fade from here would forget the level.
    PlayMusic(clip);
    return;
  }
  // The level to come back to is where the music is meant to be, not where a fade in progress has got to: a switch
  // during a fade would otherwise settle lower each time.
  const float volume = IntendedVolume();
  Tweens::Kill(_audioSource);
  _audioSource->SetVolume(0);
  PlayMusic(clip);
  SetVolumeWithFade(volume, FadeSeconds);
}

void MusicHandler::PlayMusic(Ref<AudioClip> clip) {
  _audioSource->SetClip(clip);
  _audioSource->SetTime(0);
  _audioSource->Play();
}

void MusicHandler::SetVolume(float volume) {
  if (_muted) {
    Log::Warning("The music Audio Source is muted!");
    _volumeWhenUnmuted = volume;
    return;
  }
  Tweens::Kill(_audioSource);
  _audioSource->SetVolume(volume);
}

Tween MusicHandler::SetVolumeWithFade(float volume, float fadeDuration) {
  if (_muted) {
    Log::Warning("The music Audio Source is muted!");
    _volumeWhenUnmuted = volume;
    return {};
  }
  return FadeTo(volume, fadeDuration);
}

Tween MusicHandler::FadeTo(float volume, float fadeDuration) {
  Tweens::Kill(_audioSource);
  _fadeTarget = volume;
  _fade = Tweens::Volume(*_audioSource, volume, fadeDuration);
  return _fade;
}

Tween MusicHandler::Mute(bool fade, float fadeDuration) {
  if (_muted) return {};
  // What unmuting restores is the level the music was heading for, so muting halfway through a fade-in loses nothing.
  _volumeWhenUnmuted = IntendedVolume();
  Tween tween;
  if (fade) {
    tween = FadeTo(0, fadeDuration);
  } else {
    Tweens::Kill(_audioSource);
    _audioSource->SetVolume(0);
  }
  _muted = true;
  return tween;
}

Tween MusicHandler::Unmute(bool fade, float fadeDuration) {
  if (!_muted) return {};
  _muted = false;
  if (fade) return FadeTo(_volumeWhenUnmuted, fadeDuration);
  Tweens::Kill(_audioSource);
  _audioSource->SetVolume(_volumeWhenUnmuted);
  return {};
}

void MusicHandler::PlayMusicWithFadeIn(Ref<AudioClip> clip, float volumeToFadeTo) {
  PlayMusic(clip);
  SetVolumeWithFade(volumeToFadeTo, FadeSeconds);
}

}  // namespace Game

namespace Game {

/// Switches the music to a scene's own theme while the scene is open.
class SceneMusic : public Behaviour {
 public:
  static void Describe(TypeBuilder<SceneMusic>& type) {
    type.Base<Behaviour>().Field("_clip", &SceneMusic::_clip, Required);
  }

 private:
  void OnFirstFrame() override {
    if (const auto music = MusicHandler::Instance()) music->SetMusic(_clip, true);
  }

  Ref<AudioClip> _clip;
};

REGISTER_TYPE(SceneMusic, "SceneMusic");

}  // namespace Game
