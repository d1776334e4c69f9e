/*
 * Keeps a sound group's switch in the preferences and its level on the mixer, both under the same
 * parameter name. `Toggle` and `SetToPreferencesValue` go through `Set`, which writes both and
 * then raises `OnChanged`. The two `Fake` methods touch the level only and tell nobody, so the
 * stored switch can be applied again later.
 */
#include "game/ui/audio_mixer_group_handler.h"

#include "engine/platform/preferences.h"

namespace Game {

using namespace Engine;

namespace {

using Group = AudioMixerGroupHandler::AudioMixerGroup;

struct ChangedEvent : Event<Group> {};

std::string_view ParameterOf(Group group) {
  switch (group) {
    case Group::UIGroup: return AudioMixerGroupHandler::UIGroup;
    case Group::SoundsGroup: return AudioMixerGroupHandler::SoundsGroup;
    case Group::MusicGroup: return AudioMixerGroupHandler::MusicGroup;
    // The empty name makes `Set` skip the preferences.
    case Group::None: Log::Warning("AudioMixerGroup value cannot be None!"); return {};
  }
  Log::Warning("Sound group string not found in AudioMixerGroupHandler");
  return {};
}

int StoredSwitch(Group group) {
  return Preferences::GetInt(ParameterOf(group), AudioMixerGroupHandler::PREFS_DEFAULT_VALUE);
}

}  // namespace

REGISTER_TYPE(AudioMixerGroupHandler, "AudioMixerGroupHandler");
REGISTER_ENUM(Group, "AudioMixerGroupHandler+AudioMixerGroup", None, UIGroup, SoundsGroup, MusicGroup);

void AudioMixerGroupHandler::Describe(TypeBuilder<AudioMixerGroupHandler>& type) {
  using Self = AudioMixerGroupHandler;
  type.Base<Behaviour>()
      .Field("_audioMixer", &Self::_audioMixer, Required)
      .Property("UIVolume", [](Self& self) { return self.GetMixerGroupVolume(Group::UIGroup); })
      .Property("SoundsVolume", [](Self& self) { return self.GetMixerGroupVolume(Group::SoundsGroup); })
      .Property("MusicVolume", [](Self& self) { return self.GetMixerGroupVolume(Group::MusicGroup); });
}

// Belongs to no instance, so listeners can subscribe and unsubscribe while there is no handler.
Event<Group>& AudioMixerGroupHandler::OnChanged() { return Service<ChangedEvent>(); }

void AudioMixerGroupHandler::OnCreate() {
  // Must come before the loop: `Set` raises `OnChanged`, and listeners reach the handler through
  // `Instance`.
  _instance = this;
  for (const Group group : {Group::UIGroup, Group::SoundsGroup, Group::MusicGroup}) SetToPreferencesValue(group);
}

void AudioMixerGroupHandler::Toggle(Group mixerGroup, bool isOn, float volume) { Set(mixerGroup, isOn, volume); }

void AudioMixerGroupHandler::Set(Group mixerGroup, int isOn, float volume) {
  const std::string_view parameter = ParameterOf(mixerGroup);
  // `volume` is the level for a group that is off; one that is on gets the fixed level whatever
  // was passed.
  _audioMixer->SetFloat(parameter, isOn > 0 ? NON_MUTED_DEFAULT_VOLUME : volume);
  if (!parameter.empty()) Preferences::SetInt(parameter, isOn);
  // Raised last, so that a listener reads the new level and can put its own on top, as
  // `ViewMainScreen` does.
  OnChanged().Raise(mixerGroup);
}

int AudioMixerGroupHandler::SetToPreferencesValue(Group mixerGroup) {
  const int isOn = StoredSwitch(mixerGroup);
  Set(mixerGroup, isOn);
  return isOn;
}

void AudioMixerGroupHandler::FakeMute(Group mixerGroup, float volume) {
  _audioMixer->SetFloat(ParameterOf(mixerGroup), volume);
}

void AudioMixerGroupHandler::FakeSyncGroup(Group mixerGroup, Group syncWithMixerGroup) {
  FakeMute(mixerGroup, GetMixerGroupVolume(syncWithMixerGroup));
}

float AudioMixerGroupHandler::GetMixerGroupVolume(Group mixerGroup) const {
  const std::optional<float> volume = _audioMixer->GetFloat(ParameterOf(mixerGroup));
  if (!volume) Log::Warning("Could not get value!");
  return volume.value_or(1);
}

bool AudioMixerGroupHandler::IsMixerGroupOn(Group mixerGroup) const {
  // The bar lies halfway to the muted level: if that were -80, a group at -30 would count as on
  // and one at -60 as off.
  return GetMixerGroupVolume(mixerGroup) > MUTED_DEFAULT_VOLUME / 2;
}

// Reads the stored switch, so unlike `IsMixerGroupOn` it isn't affected by `FakeMute`.
bool AudioMixerGroupHandler::ShouldMixerGroupBeOn(Group mixerGroup) const { return StoredSwitch(mixerGroup) > 0; }

}  // namespace Game
