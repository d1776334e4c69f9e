#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace Engine {

/// Where positioned sounds are heard from: the one enabled last. With none enabled they are heard as if unpositioned.
class AudioListener : public Behaviour {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Plays a clip while it is active and enabled. Its state follows unscaled game time, with or without a device.
class AudioSource : public Behaviour {
 public:
  enum class Rolloff { Logarithmic, Linear, Custom };

  static void Describe(TypeBuilder<AudioSource>& type);

  /// From the start, or from the time set while it was stopped.
  void Play() { PlayDelayed(0); }
  /// Counts as playing during the delay.
  void PlayDelayed(float seconds);
  /// On top of whatever is playing.
  void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
  void Stop();
  void Pause() { _paused = true; }
  void Resume() { _paused = false; }
  bool IsPlaying() const { return !_paused && !_playbacks.empty(); }

  Ref<AudioClip> Clip() const { return _clip; }
  /// Another clip stops the one that is playing.
  void SetClip(Ref<AudioClip> clip);
  /// Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);

  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = Clamp01(volume); }
  /// A factor on speed and frequency.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool PlayOnAwake() const { return _playOnAwake; }
  /// Whether it plays whenever it is enabled.
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  Ref<MixerGroup> Output() const { return _output; }
  void SetOutput(Ref<MixerGroup> group) { _output = group; }

  /// How much its position counts, from 0 to 1. Distances are measured in x and y.
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend) { _spatialBlend = Clamp01(blend); }
  /// Degrees: at 360 it comes from all round, wherever it is.
  float Spread() const { return _spread; }
  void SetSpread(float degrees) { _spread = Clamp(degrees, 0, 360); }
  /// `Custom` eases between the two distances.
  Rolloff GetRolloff() const { return _rolloff; }
  void SetRolloff(Rolloff rolloff) { _rolloff = rolloff; }
  float MinDistance() const { return _minDistance; }
  void SetMinDistance(float distance) { _minDistance = distance; }
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance) { _maxDistance = distance; }

  /// The volume that reaches the listener, after distance, mixer and master volume.
  float HeardVolume() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// Neither playing nor paused in the middle of a sound.
  bool IsIdle() const { return _playbacks.empty(); }

 private:
  friend class AudioSystem;

  struct Playback {
    Ref<AudioClip> clip;
    float volume = 1;
    bool oneShot = false;
    double time = 0;
    float delay = 0;
    /// Of the audio output; 0 for none yet.
    std::uint64_t voice = 0;
  };

  void Start(Playback playback);
  void StopClip();
  /// Runs a frame, and says whether anything is left to play.
  bool Advance();
  bool Advance(Playback& playback, float gain, float pan);
  Vec2 OffsetFromListener() const;
  float Attenuation(float distance) const;

  Ref<AudioClip> _clip;
  Ref<MixerGroup> _output;
  float _volume = 1, _pitch = 1;
  bool _loop = false, _playOnAwake = true;
  float _spatialBlend = 0, _spread = 0;
  Rolloff _rolloff = Rolloff::Linear;
  float _minDistance = 7, _maxDistance = 15;

  std::vector<Playback> _playbacks;
  float _startTime = 0;
  bool _paused = false;
};

}  // namespace Engine
