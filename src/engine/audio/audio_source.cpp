/*
 * Keeps a list of playbacks per source, at most one of them for the source's own clip and the rest
 * one-shots, and moves them on by unscaled frame time. Starting a sound only records it and
 * registers the source with the audio system; the device voice is opened by the first Advance that
 * finds no delay left. Advance tells the system whether anything remains, and the system drops the
 * source when nothing does. Since time is counted here and not asked of the device, sounds also
 * run and end when there is no output.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/tween/ease.h"

namespace Engine {

REGISTER_TYPE(AudioListener, "Engine.AudioListener");
REGISTER_TYPE(AudioSource, "Engine.AudioSource");
REGISTER_ENUM(AudioSource::Rolloff, "Engine.AudioSource+Rolloff", Logarithmic, Linear, Custom);

namespace {

/// A sound this far to one side, well off the screen, comes from that speaker alone.
constexpr float FullPanDistance = 14;
constexpr float HighestPitch = 16;

void Cut(std::uint64_t voice) {
  if (AudioOutput* output = Service<AudioSystem>().Output()) output->Cut(voice);
}

}  // namespace

// Appending keeps the listeners in the order they were enabled, so disabling the last one hands
// hearing back to the one before it.
void AudioListener::OnEnable() { Service<AudioSystem>().listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(Service<AudioSystem>().listeners, this); }

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Base<Behaviour>()
      .Field("clip", &AudioSource::_clip)
      .Field("output", &AudioSource::_output)
      .Field("volume", &AudioSource::_volume)
      .Field("pitch", &AudioSource::_pitch)
      .Field("loop", &AudioSource::_loop)
      .Field("playOnAwake", &AudioSource::_playOnAwake)
      .Field("spatialBlend", &AudioSource::_spatialBlend)
      .Field("spread", &AudioSource::_spread)
      .Field("rolloff", &AudioSource::_rolloff)
      .Field("minDistance", &AudioSource::_minDistance)
      .Field("maxDistance", &AudioSource::_maxDistance)
      .Property("IsPlaying", &AudioSource::IsPlaying)
      .Property("HeardVolume", &AudioSource::HeardVolume)
      .Method("Play", &AudioSource::Play)
      .Method("PlayOneShot", [](AudioSource& source, Ref<AudioClip> clip) { source.PlayOneShot(clip); })
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("Resume", &AudioSource::Resume);
}

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::PlayDelayed(float seconds) {
  StopClip();
  // The time set while stopped is used up here, even if Start turns the clip down, so the next
  // Play begins at 0.
  Start({.clip = _clip, .time = std::exchange(_startTime, 0), .delay = seconds});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume) {
  Start({.clip = clip, .volume = volume, .oneShot = true});
}

void AudioSource::Start(Playback playback) {
  if (!IsActiveAndEnabled() || !playback.clip || playback.clip->Length() <= 0) return;
  // The pause belongs to the whole source, so starting even a one-shot resumes everything else it
  // was playing.
  _paused = false;
  _playbacks.push_back(playback);
  Service<AudioSystem>().Follow(*this);
}

void AudioSource::Stop() {
  for (const Playback& playback : std::exchange(_playbacks, {})) Cut(playback.voice);
}

void AudioSource::StopClip() {
  const auto playback = std::ranges::find(_playbacks, false, &Playback::oneShot);
  if (playback == _playbacks.end()) return;
  Cut(playback->voice);
  _playbacks.erase(playback);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  if (clip != _clip) StopClip();
  _clip = clip;
}

float AudioSource::Time() const {
  const auto playback = std::ranges::find(_playbacks, false, &Playback::oneShot);
  return playback == _playbacks.end() ? _startTime : float(playback->time);
}

void AudioSource::SetTime(float seconds) {
  // Without a clip, or for a negative or NaN time, this gives 0.
  seconds = _clip && seconds > 0 ? std::min(seconds, _clip->Length()) : 0;
  const auto playback = std::ranges::find(_playbacks, false, &Playback::oneShot);
  if (playback == _playbacks.end()) {
    _startTime = seconds;
  } else {
    // With the voice back at 0, the next Advance that reaches the device starts a new one at the
    // new time.
    Cut(std::exchange(playback->voice, 0));
    playback->time = seconds;
  }
}

Vec2 AudioSource::OffsetFromListener() const {
  const auto& listeners = Service<AudioSystem>().listeners;
  if (_spatialBlend <= 0 || listeners.empty()) return {0, 0};
  return GetTransform().Position() - listeners.back()->GetTransform().Position();
}

// With the default distances of 7 and 15, a sound at 11 gets 0.5 from the linear curve and 7 / 11,
// about 0.64, from the logarithmic one.
float AudioSource::Attenuation(float distance) const {
  if (distance <= _minDistance) return 1;
  // Negated so that a NaN distance is silent too. It also ends the logarithmic curve, which would
  // still be at 7 / 15, about 0.47, by default.
  if (!(distance < _maxDistance)) return 0;
  if (_rolloff == Rolloff::Logarithmic) return _minDistance / distance;
  const float nearness = InverseLerp(_maxDistance, _minDistance, distance);
  return _rolloff == Rolloff::Linear ? nearness : Evaluate(Ease::InOutSine, nearness);
}

float AudioSource::HeardVolume() const {
  AudioSystem& system = Service<AudioSystem>();
  const Ref<MixerGroup> group = _output ? _output : system.DefaultGroup();
  const float distanceGain = Lerp(1.0f, Attenuation(glm::length(OffsetFromListener())), _spatialBlend);
  return _volume * distanceGain * (group ? group->Gain() : 1) * system.masterVolume;
}

bool AudioSource::Advance() {
  if (_playbacks.empty()) return false;
  const float gain = HeardVolume();
  // An offset of 7 is half of the full distance; with a blend of 1 and a spread of 180 the pan is
  // 0.5 * 1 * 0.5 = 0.25.
  const float pan = Clamp(OffsetFromListener().x / FullPanDistance, -1, 1) * _spatialBlend * (1 - _spread / 360);
  for (auto playback = _playbacks.begin(); playback != _playbacks.end();) {
    playback = Advance(*playback, gain, pan) ? std::next(playback) : _playbacks.erase(playback);
  }
  return !_playbacks.empty();
}

bool AudioSource::Advance(Playback& playback, float gain, float pan) {
  // A paused source still goes through the steps below with a step of 0, so that the device is
  // told of the pause.
  const float step = _paused ? 0 : Engine::Time::UnscaledDelta();
  if (playback.delay > 0) {
    playback.delay -= step;
    return true;
  }

  // A pitch of zero or less holds the sound: its voice is paused and its time stands still, so it
  // doesn't end by itself.
  const float pitch = _pitch > 0 ? std::min(_pitch, HighestPitch) : 0;
  const bool loop = _loop && !playback.oneShot;
  AudioOutput* output = Service<AudioSystem>().Output();
  if (output) {
    const AudioOutput::Controls controls{gain * playback.volume, pitch, pan, loop, _paused || pitch == 0};
    try {
      if (playback.voice) {
        output->Control(playback.voice, controls);
      } else {
        // If this gives 0 because too many sounds are playing, the playback runs on silently and
        // tries again next frame from wherever its time has got to.
        playback.voice = output->Start(playback.clip->File(), playback.time, controls);
      }
    } catch (...) {
      ReportFailure(this);
      return false;
    }
  }

  const double length = playback.clip->Length();
  playback.time += step * pitch;
  // With a length of 2 s, a time of 2.2 wraps to 0.2, so a loop doesn't reach the end below.
  if (loop) playback.time = std::fmod(playback.time, length);
  if (playback.time < length) return true;
  if (output) output->LetFinish(playback.voice);
  return false;
}

}  // namespace Engine
