#pragma once

#include "engine/audio/mixer.h"
#include "engine/engine.h"

namespace Game {

/// The player's sound switches: sets the mixer's levels and remembers the choice.
class AudioMixerGroupHandler : public Engine::Behaviour {
 public:
  enum class AudioMixerGroup { None = 0, UIGroup = 1, SoundsGroup = 2, MusicGroup = 3 };

  static constexpr int PREFS_DEFAULT_VALUE = 1;
  static constexpr float MUTED_DEFAULT_VOLUME = -80;
  static constexpr float NON_MUTED_DEFAULT_VOLUME = 0;
  // The mixer's parameters, and also the preference keys.
  static constexpr std::string_view UIGroup = "UIVolume", SoundsGroup = "SoundsVolume", MusicGroup = "MusicVolume";

  static void Describe(Engine::TypeBuilder<AudioMixerGroupHandler>& type);
  static Engine::Ref<AudioMixerGroupHandler> Instance() { return _instance; }
  static Engine::Event<AudioMixerGroup>& OnChanged();

  /// `volume` is the level when off, in decibels.
  void Toggle(AudioMixerGroup mixerGroup, bool isOn, float volume = MUTED_DEFAULT_VOLUME);
  void Set(AudioMixerGroup mixerGroup, int isOn, float volume = MUTED_DEFAULT_VOLUME);
  /// Applies the stored switch and returns it.
  int SetToPreferencesValue(AudioMixerGroup mixerGroup);

  // These two neither store nor announce anything.
  void FakeMute(AudioMixerGroup mixerGroup, float volume = MUTED_DEFAULT_VOLUME);
  void FakeSyncGroup(AudioMixerGroup mixerGroup, AudioMixerGroup syncWithMixerGroup);

  float GetMixerGroupVolume(AudioMixerGroup mixerGroup) const;
  /// By its level now.
  bool IsMixerGroupOn(AudioMixerGroup mixerGroup) const;
  /// By the stored switch.
  bool ShouldMixerGroupBeOn(AudioMixerGroup mixerGroup) const;

 private:
  void OnCreate() override;

  static inline Engine::Ref<AudioMixerGroupHandler> _instance;

  Engine::Ref<Engine::AudioMixer> _audioMixer;
};

}  // namespace Game
