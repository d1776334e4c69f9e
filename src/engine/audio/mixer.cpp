/*
 * Turns named decibel levels into the linear gains that sources multiply into their volume. A
 * group holds just its mixer and a parameter name, and looks the level up whenever its gain is
 * asked for. A changed level is therefore heard at the source's next frame without anyone being
 * told.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_system.h"

namespace Engine {

REGISTER_TYPE(AudioMixer, "Engine.AudioMixer");
REGISTER_TYPE(MixerGroup, "Engine.MixerGroup");

// 0 dB gives 1 and -20 dB gives 0.1. At -80 the formula would still give 0.0001, so silence is
// made an exact 0.
float DecibelsToGain(float decibels) { return decibels > SilentDecibels ? std::pow(10.0f, decibels / 20) : 0; }

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
  type.Base<Asset>().Field("parameters", &AudioMixer::_parameters);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const auto found = _parameters.find(std::string(parameter));
  if (found == _parameters.end()) return false;
  found->second = decibels;
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const auto found = _parameters.find(std::string(parameter));
  return found == _parameters.end() ? std::nullopt : std::optional(found->second);
}

void MixerGroup::Describe(TypeBuilder<MixerGroup>& type) {
  type.Base<Asset>()
      .Field("mixer", &MixerGroup::_mixer, Required)
      .Field("parameter", &MixerGroup::_parameter, Required)
      .Field("default", &MixerGroup::_default);
}

// A parameter the mixer lacks counts as 0 dB, which is the same gain of 1 as having no mixer.
float MixerGroup::Gain() const { return _mixer ? DecibelsToGain(_mixer->GetFloat(_parameter).value_or(0)) : 1; }

void MixerGroup::Check(Findings& findings) const {
  if (_mixer && !_mixer->GetFloat(_parameter)) findings.Report("the mixer has no parameter " + _parameter);
}

float Audio::MasterVolume() { return Service<AudioSystem>().masterVolume; }

void Audio::SetMasterVolume(float volume) { Service<AudioSystem>().masterVolume = Clamp01(volume); }

}  // namespace Engine
