#pragma once

#include "engine/engine.h"

namespace Engine {

/// At or below this many decibels a sound is silent.
inline constexpr float SilentDecibels = -80;

float DecibelsToGain(float decibels);

/// Named levels, in decibels, that mixer groups follow.
class AudioMixer : public Asset {
 public:
  static void Describe(TypeBuilder<AudioMixer>& type);

  /// False, and nothing changes, if the mixer has no such parameter.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  std::map<std::string, float> _parameters;
};

/// What a sound plays through.
class MixerGroup : public Asset {
 public:
  static void Describe(TypeBuilder<MixerGroup>& type);

  float Gain() const;

  /// Whether sounds that name no group go through this one, so that none escapes the player's switches.
  bool IsDefault() const { return _default; }

 private:
  void Check(Findings& findings) const override;

  Ref<AudioMixer> _mixer;
  std::string _parameter;
  bool _default = false;
};

namespace Audio {

/// From 0 to 1, over everything.
float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace Audio
}  // namespace Engine
